#include "framework/forms/anonedialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

namespace framework {
namespace {
QFont SansSerif(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

TAnoNeDialog::TAnoNeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AnoNeDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(SansSerif(11, false));
    setFixedSize(310, 175);
    setModal(true);

    bevel_ = new QFrame(this);
    bevel_->setObjectName(QStringLiteral("Bevel1"));
    bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel_->setGeometry(8, 8, 297, 111);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(16, 24, 281, 81);
    memo_->setReadOnly(true);
    memo_->setFont(SansSerif(13, true));
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    memo_->setPalette(palette);
    memo_->setPlainText(QString()); // one empty line; the question follows it

    ano_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), QStringLiteral("&Ano"), this);
    ano_->setObjectName(QStringLiteral("btAno"));
    ano_->setGeometry(75, 127, 75, 44);
    connect(ano_, &QPushButton::clicked, this, &QDialog::accept);

    ne_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), QStringLiteral("&Ne"), this);
    ne_->setObjectName(QStringLiteral("btNe"));
    ne_->setGeometry(168, 127, 75, 44);
    connect(ne_, &QPushButton::clicked, this, &QDialog::reject);
}

void TAnoNeDialog::AddLine(const QString& text)
{
    QTextCursor cursor(memo_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(text);
}

void TAnoNeDialog::showEvent(QShowEvent* event)
{
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool AskYesNo(const QString& text)
{
    TAnoNeDialog dialog;
    dialog.AddLine(text);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace framework
