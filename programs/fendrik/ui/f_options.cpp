/*
 * Lets the user choose the options of the outlook and hands them over as a TVolby. The check boxes
 * and radio buttons are themselves the store of their choices, while the number of decades lives
 * in dekad_ and changes only in Potvrdit. showEvent takes a snapshot of the buttons each time the
 * window appears, and Zpet puts that snapshot back. The same dialog object has to be kept between
 * openings, or the choices would return to the defaults of the constructor.
 */
#include "programs/fendrik/ui/f_options.h"

#include "platform/ui/interaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fendrik {

namespace {

// Returns the pointer in its own type, so that a widget can be created, named and assigned to its
// member in one expression. Scripted runs address the widgets by these names.
template <class W>
W* Pojmenuj(W* w, const char* jmeno)
{
    w->setObjectName(QLatin1String(jmeno));
    return w;
}

QGroupBox* Skupina(const QString& nadpis, std::initializer_list<QWidget*> prvky)
{
    auto* box = new QGroupBox(nadpis);
    QFont tucne = box->font();
    tucne.setBold(true);
    box->setFont(tucne);
    auto* l = new QVBoxLayout(box);
    for (QWidget* w : prvky) {
        w->setFont(QFont());
        l->addWidget(w);
    }
    return box;
}

} // namespace

TFOptions::TFOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOptions"));
    setWindowTitle(QStringLiteral("Volitelná nastavení"));
    CBOchr = Pojmenuj(new QCheckBox(QStringLiteral("v kategorii ochranných lesů")), "CBOchr");
    CBZony = Pojmenuj(new QCheckBox(QStringLiteral("v 1. zónách NP, v 1. zónách CHKO, NPR a PR (§8, odst. 12 vyhl. č. 84/96 )")), "CBZony");
    CBOchr->setChecked(true);
    CBZony->setChecked(true);
    RBModel = Pojmenuj(new QRadioButton(QStringLiteral("odvozenou z těžebních procent ")), "RBModel");
    RBSkut = Pojmenuj(new QRadioButton(QStringLiteral("umístěnou v etážích")), "RBSkut");
    RBEtat = Pojmenuj(new QRadioButton(QStringLiteral("rozpočítanou z etátu")), "RBEtat");
    RBModelProb = Pojmenuj(new QRadioButton(QStringLiteral("odvozenou z probírkových procent ")), "RBModelProb");
    RBSkutProb = Pojmenuj(new QRadioButton(QStringLiteral("umístěnou v etážích")), "RBSkutProb");
    RBEtatProb = Pojmenuj(new QRadioButton(QStringLiteral("rozpočítanou z etátu")), "RBEtatProb");
    RBModel->setChecked(true);
    RBModelProb->setChecked(true);
    // Each trio has its own exclusive group: a choice for the obnovni buttons leaves the vychovna
    // buttons alone, and with one button checked beforehand a group is never without a choice.
    auto* obnovni = new QButtonGroup(this);
    for (QRadioButton* b : {RBModel, RBSkut, RBEtat})
        obnovni->addButton(b);
    auto* vychovna = new QButtonGroup(this);
    for (QRadioButton* b : {RBModelProb, RBSkutProb, RBEtatProb})
        vychovna->addButton(b);
    CBPocDec = Pojmenuj(new QComboBox, "CBPocDec");
    // Being editable, the box can hold any text, so Potvrdit parses and checks it. The items
    // offered here and the bounds tested there must stay the same, 2 to 10.
    CBPocDec->setEditable(true);
    for (int n = 2; n <= 10; ++n)
        CBPocDec->addItem(QString::number(n));
    auto* potvrdit = Pojmenuj(new QPushButton(QStringLiteral("Potvrdit")), "BitBtn1");
    auto* zpet = Pojmenuj(new QPushButton(QStringLiteral("Zpět")), "BitBtn2");
    connect(potvrdit, &QPushButton::clicked, this, &TFOptions::Potvrdit);
    connect(zpet, &QPushButton::clicked, this, &TFOptions::Zpet);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Skupina(QStringLiteral("Do výpočtu zařadit porosty  "), {CBOchr, CBZony}));
    l->addWidget(Skupina(QStringLiteral("V 1. decenniu počítat s obnovní těžbou"), {RBModel, RBSkut, RBEtat}));
    l->addWidget(Skupina(QStringLiteral("V 1. decenniu počítat s výchovnou těžbou"), {RBModelProb, RBSkutProb, RBEtatProb}));
    auto* dekady = new QHBoxLayout;
    dekady->addWidget(new QLabel(QStringLiteral("Volba počtu decennií:")));
    dekady->addWidget(CBPocDec);
    l->addLayout(dekady);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(potvrdit);
    tlacitka->addWidget(zpet);
    l->addLayout(tlacitka);
}

void TFOptions::showEvent(QShowEvent* event)
{
    // The order matters: places 0 and 1 are the check boxes, 2 to 7 the radio buttons in the order
    // of the array in Zpet. A new option has to be added in both places and to the size of
    // snimek_.
    snimek_ = {CBOchr->isChecked(), CBZony->isChecked(), RBModel->isChecked(), RBSkut->isChecked(),
               RBEtat->isChecked(), RBModelProb->isChecked(), RBSkutProb->isChecked(), RBEtatProb->isChecked()};
    // Drops a number typed but not confirmed at an earlier opening; this is why Zpet does not have
    // to restore the decades.
    CBPocDec->setCurrentText(QString::number(dekad_));
    QDialog::showEvent(event);
}

void TFOptions::Potvrdit()
{
    bool cislo = false;
    const int n = CBPocDec->currentText().trimmed().toInt(&cislo);
    // Text that is not a whole number, such as "", "abc" or "3.5", is accepted without a warning
    // and means 4 decades. A whole number is range-checked: 12 is refused and the window stays
    // open, 3 is stored.
    if (!cislo)
        dekad_ = 4;
    else if (n < 2 || n > 10) {
        // Outside the list: refused, the last value kept.
        platform::Ui().Warn(QStringLiteral("Počet decennií musí být od 2 do 10."), windowTitle());
        CBPocDec->setCurrentText(QString::number(dekad_));
        return;
    } else
        dekad_ = n;
    accept();
}

void TFOptions::Zpet()
{
    CBOchr->setChecked(snimek_[0]);
    CBZony->setChecked(snimek_[1]);
    QRadioButton* const tlacitka[] = {RBModel, RBSkut, RBEtat, RBModelProb, RBSkutProb, RBEtatProb};
    // Only the buttons that were on are set. Checking one clears the others of its group, whereas
    // an exclusive group ignores an attempt to uncheck its current button.
    for (int i = 0; i < 6; ++i)
        if (snimek_[size_t(2 + i)])
            tlacitka[i]->setChecked(true);
    reject();
}

TVolby TFOptions::Volby() const
{
    TVolby v;
    v.Ochranne = CBOchr->isChecked();
    v.Zony = CBZony->isChecked();
    // Model is the result when neither of the other two buttons is checked, so RBModel itself is
    // not asked.
    v.Obnovni = RBSkut->isChecked() ? TZdrojTezby::Skut : RBEtat->isChecked() ? TZdrojTezby::Etat : TZdrojTezby::Model;
    v.Vychovna = RBSkutProb->isChecked()  ? TZdrojTezby::Skut
                 : RBEtatProb->isChecked() ? TZdrojTezby::Etat
                                           : TZdrojTezby::Model;
    // Taken from the last confirmed value and not from the box, whose text may be half typed or
    // out of range.
    v.Dekad = dekad_;
    return v;
}

} // namespace fendrik
