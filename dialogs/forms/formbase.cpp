#include "dialogs/forms/formbase.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

QFont FontFormulare(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

TMalyForm::TMalyForm(QWidget* parent) : QDialog(parent) { setModal(true); }

void TMalyForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activeControl_)
        activeControl_->setFocus(Qt::OtherFocusReason);
}

QLabel* TMalyForm::NewLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(FontFormulare());
    return label;
}

QLineEdit* TMalyForm::NewEdit(const QString& name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFont(FontFormulare());
    return edit;
}

QPushButton* TMalyForm::NewButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

QFrame* TMalyForm::NewBevel()
{
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    return bevel;
}

void TPotvrzovaciForm::FormShow() { Potvrzeno = false; }

void TPotvrzovaciForm::showEvent(QShowEvent* event)
{
    FormShow();
    TMalyForm::showEvent(event);
}

} // namespace dialogs
