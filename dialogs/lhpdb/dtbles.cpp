#include "dialogs/lhpdb/dtbles.h"

#include "dialogs/forms/databaseforms.h"
#include "dialogs/lhpdb/dtbvyb.h"
#include "dialogs/lhpdb/mrizkadotazu.h"
#include "dialogs/lhpdb/prihlaseni.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"
#include "platform/ui/interaction.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace dialogs {

TFU_DTB_LES::TFU_DTB_LES(const platform::db::TSession& session, QWidget* parent)
    : QDialog(parent), session_(session), db_(std::make_unique<platform::db::TServerDatabase>())
{
    setObjectName(QStringLiteral("FU_DTB_LES"));
    setWindowTitle(QStringLiteral("Seznam LHC"));
    GU_LHC = new QTableWidget(this);
    GU_LHC->setObjectName(QStringLiteral("GU_LHC"));
    GU_LHC->setColumnCount(3);
    GU_LHC->setHorizontalHeaderLabels({QStringLiteral("LHC_KOD"), QStringLiteral("LHC_KOD_ID"), QStringLiteral("LHC_NAZ")});
    GU_LHC->setSelectionBehavior(QAbstractItemView::SelectRows);
    GU_LHC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->hide();
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    auto tlacitko = [this](const char* jmeno, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        return b;
    };
    Button6 = tlacitko("Button6", "Zobraz jen LHC");
    ButLHCVybery = tlacitko("ButLHCVybery", "LHC výběry");
    Button5 = tlacitko("Button5", "Zrus LHC");
    ButCopyLHC = tlacitko("ButCopyLHC", "Kopíruj LHC");
    Button3 = tlacitko("Button3", "Přečísluj  LHC ");
    Button4 = tlacitko("Button4", "VybČárka");
    Button7 = tlacitko("Button7", "OprČarka");
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {Button6, ButLHCVybery, Button5, ButCopyLHC, Button3, Button4, Button7})
        tlacitka->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(tlacitka);
    v->addWidget(Edit1);
    v->addWidget(GU_LHC, 3);
    v->addWidget(DBGrid1, 3);
    v->addWidget(RichEdit1, 1);
    connect(Button6, &QPushButton::clicked, this, &TFU_DTB_LES::OtevriSeznamLHC);
    connect(ButLHCVybery, &QPushButton::clicked, this, &TFU_DTB_LES::ButLHCVyberyClick);
    connect(Button5, &QPushButton::clicked, this, &TFU_DTB_LES::Button5Click);
    connect(ButCopyLHC, &QPushButton::clicked, this, &TFU_DTB_LES::ButCopyLHCClick);
    connect(Button3, &QPushButton::clicked, this, &TFU_DTB_LES::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFU_DTB_LES::Button4Click);
    connect(Button7, &QPushButton::clicked, this, &TFU_DTB_LES::Button7Click);
}

TFU_DTB_LES::~TFU_DTB_LES() = default;

void TFU_DTB_LES::Stav(const QString& text) { Edit1->setText(text); }

std::optional<storage::TPolozkaLHC> TFU_DTB_LES::AktualniLHC() const
{
    const int r = GU_LHC->currentRow();
    if (r < 0 || r >= int(seznam_.size()))
        return std::nullopt;
    return seznam_[size_t(r)];
}

bool TFU_DTB_LES::OtevriSeznamLHC()
{
    const std::optional<storage::TPolozkaLHC> bylo = AktualniLHC();
    Stav(QStringLiteral("Přihašení do databáze"));
    if (!PripojDatabazi(*db_, session_, QStringLiteral("LHP"), QStringLiteral("LHP"), this)) {
        platform::Ui().Warn(QStringLiteral("Databáze LHC nebude otevřena."));
        return false;
    }
    Stav(QStringLiteral("Otvírám tabulku QuLHC"));
    try {
        seznam_ = storage::TLhpDatabaze(*db_).SeznamLHC();
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
        return false;
    }
    GU_LHC->setRowCount(int(seznam_.size()));
    for (int r = 0; r < int(seznam_.size()); ++r) {
        const storage::TPolozkaLHC& l = seznam_[size_t(r)];
        GU_LHC->setItem(r, 0, new QTableWidgetItem(QString::number(l.Kod)));
        GU_LHC->setItem(r, 1, new QTableWidgetItem(QString::number(l.Id)));
        GU_LHC->setItem(r, 2, new QTableWidgetItem(l.Nazev));
    }
    if (bylo)
        PresunNaLHC(bylo->Kod, bylo->Id);
    else if (!seznam_.empty())
        GU_LHC->selectRow(0);
    Stav(QStringLiteral("Tabulka LHC nastavena."));
    return true;
}

void TFU_DTB_LES::PresunNaLHC(qint32 kod, qint32 id)
{
    int r = 0;
    while (r < int(seznam_.size()) && (seznam_[size_t(r)].Kod < kod || (seznam_[size_t(r)].Kod == kod && seznam_[size_t(r)].Id < id)))
        ++r;
    // Past the end: the last unit.
    if (r >= int(seznam_.size()))
        r = int(seznam_.size()) - 1;
    if (r >= 0)
        GU_LHC->selectRow(r);
}

std::optional<storage::TParLHC> TFU_DTB_LES::NovyPar(storage::TLhpDatabaze& lhp, const storage::TParLHC& navrh, const QString& zprava)
{
    TFVybLHCID form(this);
    form.setWindowTitle(QStringLiteral("Zadej LHC"));
    form.ELHC_KOD->setText(QString::number(navrh.Kod));
    form.ELHC_KOD_ID->setText(QString::number(navrh.Id));
    while (form.exec() == QDialog::Accepted && form.Potvrzeno) {
        const storage::TParLHC par{form.ELHC_KOD->text().toInt(), form.ELHC_KOD_ID->text().toInt()};
        if (!lhp.Existuje(par))
            return par;
        platform::Ui().Warn(zprava.arg(par.Kod).arg(par.Id));
    }
    return std::nullopt;
}

void TFU_DTB_LES::Button5Click()
{
    const std::optional<storage::TPolozkaLHC> l = AktualniLHC();
    if (!l)
        return;
    const QString otazka = QStringLiteral("LHC_KOD:%1 ID:%2  %3\nbude nenávratně smazán. Mám to opravdu učinit ?").arg(l->Kod).arg(l->Id).arg(l->Nazev);
    if (platform::Ui().Ask(otazka) != platform::Answer::Yes)
        return;
    QString chyba;
    if (!storage::TLhpDatabaze(*db_).Smaz({l->Kod, l->Id}, chyba)) {
        platform::Ui().Warn(chyba);
        return;
    }
    Stav(QStringLiteral("obnovuji seznam lhc"));
    OtevriSeznamLHC();
    Stav(QStringLiteral("LHC smazáno"));
}

void TFU_DTB_LES::ButCopyLHCClick()
{
    const std::optional<storage::TPolozkaLHC> l = AktualniLHC();
    if (!l)
        return;
    // The target database, logged in on a connection of its own.
    platform::db::TServerDatabase nova;
    if (!PripojDatabazi(nova, session_, QStringLiteral("LHP"), QStringLiteral("LHP"), this))
        return;
    try {
        storage::TLhpDatabaze cil(nova);
        const std::optional<storage::TParLHC> par =
            NovyPar(cil, {l->Kod, l->Id}, QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje. Zadej znovu."));
        if (!par)
            return;
        RichEdit1->clear();
        Stav(QStringLiteral("Kopíruju řádek LHC"));
        QString chyba;
        if (!storage::TLhpDatabaze(*db_).Kopiruj({l->Kod, l->Id}, cil, *par, chyba)) {
            platform::Ui().Warn(chyba);
            return;
        }
        Stav(QStringLiteral("Hotovo - zkopírováno LHC"));
        OtevriSeznamLHC();
        PresunNaLHC(par->Kod, par->Id);
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
}

void TFU_DTB_LES::Button3Click()
{
    const std::optional<storage::TPolozkaLHC> l = AktualniLHC();
    if (!l)
        return;
    try {
        storage::TLhpDatabaze lhp(*db_);
        const std::optional<storage::TParLHC> par =
            NovyPar(lhp, {l->Kod, l->Id}, QStringLiteral("Nelze přejmenovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" již existuje. Zadej znovu."));
        if (!par)
            return;
        QString chyba;
        if (!lhp.Precisluj({l->Kod, l->Id}, *par, chyba)) {
            platform::Ui().Warn(chyba);
            return;
        }
        Stav(QStringLiteral("Nastavuju přečíslované LHC "));
        OtevriSeznamLHC();
        PresunNaLHC(par->Kod, par->Id);
        Stav(QStringLiteral("Přečíslování LHC provedeno "));
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
}

void TFU_DTB_LES::ZobrazSkupiny(bool skupiny)
{
    GU_LHC->setVisible(!skupiny);
    DBGrid1->setVisible(skupiny);
}

void TFU_DTB_LES::Button4Click()
{
    if (!DBGrid1->isHidden()) {
        DBGrid1->clear();
        DBGrid1->setRowCount(0);
        ZobrazSkupiny(false);
        return;
    }
    ZobrazSkupiny(true);
    RichEdit1->clear();
    try {
        storage::TLhpDatabaze lhp(*db_);
        platform::db::TServerQuery q(*db_);
        lhp.OtevriSkupinySApostrofem(q);
        ZobrazDotaz(DBGrid1, q);
        for (const QString& radek : lhp.SkupinySApostrofem())
            RichEdit1->append(radek);
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
}

void TFU_DTB_LES::Button7Click()
{
    ZobrazSkupiny(true);
    try {
        storage::TLhpDatabaze lhp(*db_);
        for (const storage::TKlicSkupiny& k : lhp.KliceSkupinSApostrofem()) {
            Stav(QStringLiteral("LHC %1 PSK %2%3%4 %5").arg(k.Kod).arg(k.Odd).arg(k.Dil, k.Por, k.Psk));
            platform::db::TServerQuery q(*db_);
            lhp.OtevriSkupinu(q, k);
            ZobrazDotaz(DBGrid1, q);
            q.Close();
        }
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    ZobrazSkupiny(false);
}

void TFU_DTB_LES::ButLHCVyberyClick()
{
    const std::optional<storage::TPolozkaLHC> l = AktualniLHC();
    if (!l)
        return;
    auto* okno = new TFDtbVyb(session_, db_->Alias().Name, this);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    if (!okno->Otevri({l->Kod, l->Id}, l->Nazev)) {
        delete okno;
        return;
    }
    okno->show();
}

} // namespace dialogs
