#include "dialogs/forms/questionforms.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dialogs {
namespace {

QPushButton* SIkonou(QPushButton* button, QStyle::StandardPixmap icon)
{
    button->setIcon(button->style()->standardIcon(icon));
    return button;
}

QVBoxLayout* VnitrekBevelu(QFrame* bevel)
{
    auto* layout = new QVBoxLayout(bevel);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    return layout;
}

} // namespace

TdotazF1::TdotazF1(QWidget* parent) : TPotvrzovaciForm(parent)
{
    setObjectName(QStringLiteral("dotazF1"));
    setFont(FontFormulare());
    Bevel1 = NewBevel();
    Bevel1->setFixedHeight(57);
    Label1 = NewLabel(QStringLiteral("Label1"), QString());
    Label2 = NewLabel(QStringLiteral("Label2"), QString());
    Label3 = NewLabel(QStringLiteral("Label3"), QString());
    QVBoxLayout* texts = VnitrekBevelu(Bevel1);
    for (QLabel* l : {Label1, Label2, Label3})
        texts->addWidget(l);
    OKBtn = SIkonou(NewButton(QStringLiteral("OKBtn"), QStringLiteral("Ano")), QStyle::SP_DialogOkButton);
    CancelBtn =
        SIkonou(NewButton(QStringLiteral("CancelBtn"), QStringLiteral("Ne")), QStyle::SP_DialogCancelButton);
    ButAnoVsem = NewButton(QStringLiteral("ButAnoVsem"), QStringLiteral("Ano všem"));
    ButNeVsem = NewButton(QStringLiteral("ButNeVsem"), QStringLiteral("Ne všem"));
    ButAnoVsem->hide();
    ButNeVsem->hide();
    OKBtn->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, ButAnoVsem, ButNeVsem})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    resize(509, 91);
    SetActiveControl(CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &TdotazF1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TdotazF1::CancelBtnClick);
    connect(ButAnoVsem, &QPushButton::clicked, this, &TdotazF1::ButAnoVsemClick);
    connect(ButNeVsem, &QPushButton::clicked, this, &TdotazF1::ButNeVsemClick);
    connect(this, &QDialog::finished, this, &TdotazF1::FormClose);
}

void TdotazF1::FormShow()
{
    TPotvrzovaciForm::FormShow();
    ProVsechny = false;
}

void TdotazF1::OKBtnClick()
{
    ProVsechny = false;
    Potvrzeno = true;
    accept();
}

void TdotazF1::CancelBtnClick()
{
    Potvrzeno = false;
    ProVsechny = false;
    reject();
}

void TdotazF1::ButAnoVsemClick()
{
    ProVsechny = true;
    Potvrzeno = true;
    accept();
}

void TdotazF1::ButNeVsemClick()
{
    ProVsechny = true;
    Potvrzeno = false;
    reject();
}

void TdotazF1::FormClose() { QApplication::processEvents(); }

TFdotazZad::TFdotazZad(QWidget* parent) : TPotvrzovaciForm(parent)
{
    setObjectName(QStringLiteral("FdotazZad"));
    setFont(FontFormulare());
    Bevel1 = NewBevel();
    Bevel1->setFixedHeight(137);
    Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("Label1"));
    Label2 = NewLabel(QStringLiteral("Label2"), QStringLiteral("Label2"));
    Edit1 = NewEdit(QStringLiteral("Edit1"));
    Label3 = NewLabel(QStringLiteral("Label3"), QStringLiteral("Label1"));
    Label4 = NewLabel(QStringLiteral("Label4"), QStringLiteral("Label2"));
    Edit2 = NewEdit(QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setText(QStringLiteral("Edit1"));
        e->setMinimumWidth(481);
    }
    QVBoxLayout* inside = VnitrekBevelu(Bevel1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Edit1, Label3, Label4, Edit2})
        inside->addWidget(w);
    OKBtn = SIkonou(NewButton(QStringLiteral("OKBtn"), QStringLiteral("Aplikuj")), QStyle::SP_DialogOkButton);
    CancelBtn =
        SIkonou(NewButton(QStringLiteral("CancelBtn"), QStringLiteral("Storno")), QStyle::SP_DialogCancelButton);
    OKBtn->setDefault(true);
    CheckBox1 = new QCheckBox(QStringLiteral("CheckBox1"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    resize(505, 183);
    SetActiveControl(CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &TFdotazZad::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFdotazZad::CancelBtnClick);
}

void TFdotazZad::OKBtnClick()
{
    Potvrzeno = true;
    accept();
}

void TFdotazZad::CancelBtnClick()
{
    Potvrzeno = false;
    reject();
}

} // namespace dialogs
