/*
 * Builds a window around one read-only text box and fills that box from an RTF document that the
 * caller keeps and passes in for each refresh.
 */
#include "programs/brandul/areas/f_richedit.h"

#include "platform/office/rtf.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace brandul::areas {

// Qt::Window makes this a window of its own even with a parent, which still deletes it.
TFRichEd::TFRichEd(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FRichEd"));
    setWindowTitle(QStringLiteral("FRichEd"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    richEdit1_ = new QTextEdit(this);
    richEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    richEdit1_->setReadOnly(true);
    richEdit1_->setPlainText(QStringLiteral("RichEdit1"));
    layout->addWidget(richEdit1_);
    resize(800, 500);
}

void TFRichEd::Zobraz(const platform::office::TRtfDocument& dokument)
{
    dokument.RenderTo(*richEdit1_->document());
}

} // namespace brandul::areas
