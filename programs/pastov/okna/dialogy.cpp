/*
 * Builds three small dialogs in code, with object names set on the windows and on many of their
 * controls. The species choice is read through Vybrana after the dialog has closed. The tuning
 * window shows tables filled once at construction, and notebook values that are copied from the
 * shared program state when Obnov is called. The controls are children of their dialogs, so Qt
 * deletes them together with the window.
 */
#include "programs/pastov/okna/dialogy.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/prumerka.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/okna/program.h"
#include "programs/pastov/okna/prvky.h"

#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastov {

// Keeps a reference to the program for the destructor, so the program has to outlive the dialog.
TVyberNoveDrev::TVyberNoveDrev(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    Stopa(QStringLiteral("TVyberNoveDrev.AfterCreate - begin"));
    setObjectName(QStringLiteral("VyberNoveDrev"));
    setWindowTitle(QStringLiteral("Nová dřevina"));
    seznam_ = new QComboBox(this);
    seznam_->setObjectName(QStringLiteral("SeznVsechDrev"));
    seznam_->addItems(DrevZkratky());
    auto* vybrat = Tlacitko(this, "BVybrat", QStringLiteral("Vybrat"));
    vybrat->setDefault(true);
    auto* zrusit = Tlacitko(this, "BZrusit", QStringLiteral("Zrušit"));
    connect(vybrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(zrusit, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(seznam_);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(vybrat);
    tlacitka->addWidget(zrusit);
    l->addLayout(tlacitka);
    // The destructor passes the same two keys to UlozPolohu; change them in both places or the
    // stored position is no longer found.
    NactiPolohu(*this, program_, "NovaDrevLeva", "NovaDrevHorni");
    Stopa(QStringLiteral("TVyberNoveDrev.AfterCreate - end"));
}

// Runs however the dialog was closed, by either button or by the window frame. The widget part of
// the object still exists here, because base classes are destroyed after this body.
TVyberNoveDrev::~TVyberNoveDrev()
{
    UlozPolohu(*this, program_, "NovaDrevLeva", "NovaDrevHorni");
}

// Answers the current entry even after "Zrušit", so the caller has to look at the dialog result
// first. An empty list gives an empty string.
QString TVyberNoveDrev::Vybrana() const
{
    return seznam_->currentText();
}

// `sestava` runs on each click of its button. The number fields and check boxes carry no values of
// the notebook until Obnov is called.
TLadeni::TLadeni(TProgram& program, std::function<void()> sestava, QWidget* parent) : QDialog(parent), program_(program)
{
    Stopa(QStringLiteral("TLadeni.FormCreate - begin"));
    setObjectName(QStringLiteral("Ladeni"));
    setWindowTitle(QStringLiteral("Ladeni"));
    auto* l = new QVBoxLayout(this);
    auto* memo = new QHBoxLayout;
    const std::pair<const char*, ETabulka> tabulky[] = {{"DrevJmCs", ETabulka::JmCs}, {"DrevPastov", ETabulka::Pastov},
                                                        {"DrevJL", ETabulka::JL},     {"DrevTab", ETabulka::Tab},
                                                        {"DrevKod", ETabulka::Kod}};
    // Captures by reference, which is enough because it is called within this constructor only.
    // The memos line up in the order of the calls.
    auto pridejMemo = [&](const char* jmeno, const QStringList& radky) {
        auto* m = new QPlainTextEdit(radky.join(QLatin1Char('\n')), this);
        m->setObjectName(QLatin1String(jmeno));
        m->setReadOnly(true);
        memo->addWidget(m);
    };
    Stopa(QStringLiteral("TLadeni.AfterCreate - DrevZkratky.clear"));
    pridejMemo("DrevZkratky", DrevZkratky());
    Stopa(QStringLiteral("TLadeni.AfterCreate - DrevZkratky.Lines.Add"));
    pridejMemo("DrevJako", DrevJako());
    for (const auto& [jmeno, t] : tabulky)
        pridejMemo(jmeno, Tabulka(t));
    l->addLayout(memo);
    auto* seznam = new QComboBox(this);
    seznam->setObjectName(QStringLiteral("SeznamDrevin"));
    seznam->addItems({QStringLiteral("smrk"), QStringLiteral("borovice")});
    l->addWidget(seznam);
    auto* f = new QFormLayout;
    // Hands back the new field so that the caller can keep the pointer; Obnov writes through it
    // later.
    auto edit = [&](const char* jmeno, const char* popis) {
        QLineEdit* e = Edit(this, jmeno, true);
        f->addRow(QString::fromUtf8(popis), e);
        return e;
    };
    pocetZaznamu_ = edit("Edit5", "manualy.count");
    pocetDrevin_ = edit("Edit1", "Vyb. Drevin.count");
    klic_ = edit("Edit2", "Klic zaznamu");
    l->addLayout(f);
    // The order of these captions is the order of `hodnoty` in Obnov, since the two are matched by
    // position alone. The boxes are disabled because they show state and do not change it.
    for (const char* popis : {"Po Startu", "Je nova drev.", "Vybrana drevina", "Vyplneny cetn", "Vyplnena tl", "Zaznamenano",
                              "Vypocteno", "Vyplnena vyska", "Zmena cetn", "Zmena tl", "Zmena Vysky", "Ulozeno"}) {
        auto* c = new QCheckBox(QString::fromUtf8(popis), this);
        c->setEnabled(false);
        priznaky_.push_back(c);
        l->addWidget(c);
    }
    auto* konec = Tlacitko(this, "BKonec", QStringLiteral("Konec"));
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    auto* tisk = Tlacitko(this, "BSestava", QStringLiteral("Sestava"));
    // The callback is moved into the connection, so the parameter must not be used after this
    // line.
    connect(tisk, &QPushButton::clicked, this, std::move(sestava));
    auto* prumerka = Tlacitko(this, "BPrumerka", QStringLiteral("Prumerka"));
    connect(prumerka, &QPushButton::clicked, this, [] { VstupPrumerky().UkazPrevodnik(); });
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {konec, tisk, prumerka})
        tlacitka->addWidget(b);
    l->addLayout(tlacitka);
}

// Copies from the program into the window, never back. Nothing here follows later changes, so the
// values are as old as the last call.
void TLadeni::Obnov()
{
    const TStavZapisniku& z = program_.Zapisnik;
    pocetZaznamu_->setText(QString::number(z.Porost.Dreviny.size()));
    // A different list from the one above: the notebook's own species entries, not those of the
    // stand.
    pocetDrevin_->setText(QString::number(z.Dreviny.size()));
    klic_->setText(QString::number(z.Drzeni.KlicZazn));
    const bool hodnoty[] = {z.P.PoStartu,    z.P.JeNovaDrev, z.P.VybranaDrevina, z.P.VyplnenyCetn,
                            z.P.VyplnenaTl,  z.P.Zaznamenano, z.P.Vypocteno,     z.P.VyplnenaVyska,
                            z.P.ZmenaCetn,   z.P.ZmenaTl,    z.P.ZmenaVysky,     z.Drzeni.Ulozeno};
    // Runs to the number of boxes, so a caption added in the constructor needs a value above, or
    // the read goes past the array.
    for (std::size_t i = 0; i < priznaky_.size(); ++i)
        priznaky_[i]->setChecked(hodnoty[i]);
}

// No pointer to the memo is kept: the dialog owns it, and text typed into it is not read by this
// class.
TFStav::TFStav(QWidget* parent) : QDialog(parent)
{
    Stopa(QStringLiteral("TFStav.FormCreate"));
    setObjectName(QStringLiteral("FStav"));
    setWindowTitle(QStringLiteral("FStav"));
    auto* l = new QVBoxLayout(this);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    l->addWidget(memo);
    auto* konec = Tlacitko(this, "BKonec", QStringLiteral("Konec"));
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(konec);
}

} // namespace pastov
