#include "dialogs/lhpdb/dtbvyb.h"

#include "dialogs/forms/databaseforms.h"
#include "dialogs/forms/qtdotazy.h"
#include "dialogs/lhpdb/mrizkadotazu.h"
#include "dialogs/lhpdb/prihlaseni.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/session.h"
#include "platform/db/types.h"
#include "platform/ui/interaction.h"
#include "storage/oracle/lhpdatabaze.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace dialogs {

using storage::TDruhCasti;

namespace {

// The selection lists: the columns of the rows of the unit, in key order.
struct TSeznam {
    TDruhCasti Druh;
    const char* Sql;
};

constexpr TSeznam kSeznamy[] = {
    {TDruhCasti::Oddeleni, "select distinct odd, odd_id from lhp.porost where lhc_kod = :kod and lhc_kod_id = :id order by odd, odd_id"},
    {TDruhCasti::Porost, "select odd, odd_id, dil, por from lhp.porost where lhc_kod = :kod and lhc_kod_id = :id order by odd, odd_id, dil, por"},
    {TDruhCasti::Skupina,
     "select odd, odd_id, dil, por, psk from lhp.porost_skup where lhc_kod = :kod and lhc_kod_id = :id order by odd, odd_id, dil, por, psk"},
    {TDruhCasti::Bezlesi, "select odd, odd_id, dil, por, bzl, bzl_id from lhp.bezlesi where lhc_kod = :kod and lhc_kod_id = :id "
                          "order by odd, odd_id, dil, por, bzl, bzl_id"},
    {TDruhCasti::JinyPozemek, "select odd, odd_id, dil, por, jp, jp_id from lhp.jine_poz where lhc_kod = :kod and lhc_kod_id = :id "
                              "order by odd, odd_id, dil, por, jp, jp_id"},
};

const char* const kHotovoKopie[] = {"", "Hotovo - Kopírování oddělění proběhlo.", "Hotovo - Kopírování porostu proběhlo.",
                                    "Hotovo - Kopírování porostní skupiny proběhlo.", "Hotovo - Kopírování bezlesí proběhlo.",
                                    "Hotovo - Kopírování jiného pozemku proběhlo."};
const char* const kHotovoMazani[] = {"", "Hotovo - Mazání oddělění proběhlo.", "Hotovo - Mazání porostu proběhlo.",
                                     "Hotovo - Mazání porostní skupiny proběhlo.", "Hotovo - Mazání bezlesí proběhlo.",
                                     "Hotovo - Mazání jiného pozemku proběhlo."};

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), rodic);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

QLabel* Popisek(QWidget* rodic, const char* jmeno)
{
    auto* l = new QLabel(rodic);
    l->setObjectName(QLatin1String(jmeno));
    return l;
}

QStringList HodnotyRadku(const QTableWidget* tabulka, int radek)
{
    QStringList hodnoty;
    for (int i = 0; i < tabulka->columnCount(); ++i)
        hodnoty << (tabulka->item(radek, i) ? tabulka->item(radek, i)->text() : QString());
    return hodnoty;
}

} // namespace

TFDtbVyb::TFDtbVyb(const platform::db::TSession& session, QString alias, QWidget* parent)
    : QDialog(parent), session_(session), alias_(std::move(alias)), vlastniDb_(std::make_unique<platform::db::TServerDatabase>()),
      db_(vlastniDb_.get())
{
    Sestav();
}

TFDtbVyb::TFDtbVyb(TFDtbVyb& opener, const storage::TParLHC& lhc, const QString& nazev)
    : QDialog(&opener), session_(opener.session_), alias_(opener.alias_), db_(opener.db_), jeKontrola_(true)
{
    Sestav();
    Popisky(lhc, nazev);
    setWindowTitle(QStringLiteral("Kontrola %1-%2 %3").arg(lhc.Kod).arg(lhc.Id).arg(nazev));
    for (QPushButton* b : {ButTrans, ButMove, ButCopy, ButDestinLHC})
        b->hide();
    ButODDClick();
}

void TFDtbVyb::Sestav()
{
    setObjectName(QStringLiteral("FDtbVyb"));
    LLHC_KOD = Popisek(this, "LLHC_KOD");
    LLHC_KOD_ID = Popisek(this, "LLHC_KOD_ID");
    LLHC_NAZ = Popisek(this, "LLHC_NAZ");
    LLHC_KODcopy = Popisek(this, "LLHC_KODcopy");
    LLHC_KOD_IDCopy = Popisek(this, "LLHC_KOD_IDCopy");
    LLHC_NAZcopy = Popisek(this, "LLHC_NAZcopy");
    LOdd = Popisek(this, "LOdd");
    LODD_ID = Popisek(this, "LODD_ID");
    LMazano = Popisek(this, "LMazano");
    LMazano->setText(QStringLiteral("Mazáno"));
    LMazano->hide();
    InfoEdit = new QLineEdit(this);
    InfoEdit->setObjectName(QStringLiteral("InfoEdit"));
    InfoEdit->setReadOnly(true);
    DBVyber = new QTableWidget(this);
    DBVyber->setObjectName(QStringLiteral("DBVyber"));
    DBVyber->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBVyber->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    ButODD = Tlacitko(this, "ButODD", "Výběr ODD");
    ButPOR = Tlacitko(this, "ButPOR", "Výběr POR");
    ButPSK = Tlacitko(this, "ButPSK", "Výběr PSK");
    Button1 = Tlacitko(this, "Button1", "Výběr BZL");
    Button2 = Tlacitko(this, "Button2", "Výběr JP");
    ButCopy = Tlacitko(this, "ButCopy", "Kopíruj do jiného LHC");
    ButMove = Tlacitko(this, "ButMove", "Přesuň do jiného LHC");
    ButDelete = Tlacitko(this, "ButDelete", "Smaž");
    ButDeleteBezBZL = Tlacitko(this, "ButDeleteBezBZL", "Smaž por.půdu");
    ButDestinLHC = Tlacitko(this, "ButDestinLHC", "LHC do něhož se kopíruje");
    ButTrans = Tlacitko(this, "ButTrans", "Ukonči transakci");

    auto* hlavicka = new QHBoxLayout;
    for (QLabel* l : {LLHC_KOD, LLHC_KOD_ID, LLHC_NAZ, LMazano})
        hlavicka->addWidget(l);
    auto* vybery = new QHBoxLayout;
    for (QPushButton* b : {ButODD, ButPOR, ButPSK, Button1, Button2})
        vybery->addWidget(b);
    auto* akce = new QHBoxLayout;
    for (QPushButton* b : {ButCopy, ButMove, ButDelete, ButDeleteBezBZL, ButDestinLHC, ButTrans})
        akce->addWidget(b);
    auto* cil = new QHBoxLayout;
    for (QLabel* l : {LLHC_KODcopy, LLHC_KOD_IDCopy, LLHC_NAZcopy})
        cil->addWidget(l);
    cil->addWidget(new QLabel(QStringLiteral("Přiřazení ODD_ID :"), this));
    cil->addWidget(LOdd);
    cil->addWidget(LODD_ID);
    auto* v = new QVBoxLayout(this);
    v->addLayout(hlavicka);
    v->addLayout(vybery);
    v->addWidget(InfoEdit);
    v->addWidget(DBVyber, 3);
    v->addLayout(akce);
    v->addLayout(cil);
    v->addWidget(RichEdit1, 1);

    connect(ButODD, &QPushButton::clicked, this, &TFDtbVyb::ButODDClick);
    connect(ButPOR, &QPushButton::clicked, this, &TFDtbVyb::ButPORClick);
    connect(ButPSK, &QPushButton::clicked, this, &TFDtbVyb::ButPSKClick);
    connect(Button1, &QPushButton::clicked, this, &TFDtbVyb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFDtbVyb::Button2Click);
    connect(ButCopy, &QPushButton::clicked, this, &TFDtbVyb::ButCopyClick);
    connect(ButMove, &QPushButton::clicked, this, &TFDtbVyb::ButMoveClick);
    connect(ButDelete, &QPushButton::clicked, this, &TFDtbVyb::ButDeleteClick);
    connect(ButDeleteBezBZL, &QPushButton::clicked, this, &TFDtbVyb::ButDeleteBezBZLClick);
    connect(ButDestinLHC, &QPushButton::clicked, this, &TFDtbVyb::ButDestinLHCClick);
    connect(ButTrans, &QPushButton::clicked, this, &TFDtbVyb::ButTransClick);
}

TFDtbVyb::~TFDtbVyb()
{
    delete kontrola_;
    if (jeKontrola_)
        return; // the opener's transaction stays the opener's
    // Closing without the question: what was not written for good goes.
    if (db_->Connected()) {
        try {
            db_->Rollback();
            if (zamceno_)
                storage::UvolniLHC(*db_, lhc_);
        } catch (const platform::db::EDatabaseError&) {
            // The connection is gone; the server has dropped the lock and the transaction.
        }
    }
}

bool TFDtbVyb::Otevri(const storage::TParLHC& lhc, const QString& nazev)
{
    Popisky(lhc, nazev);
    setWindowTitle(QStringLiteral("Výběry %1-%2 %3").arg(lhc.Kod).arg(lhc.Id).arg(nazev));
    platform::db::TServerAlias a;
    QString chyba;
    if (!platform::db::ReadServerAlias(session_, alias_, a, chyba) || !db_->Connect(a, {}, chyba)) {
        if (!PripojDatabazi(*db_, session_, a.UserName, alias_, this))
            return false;
    }
    try {
        if (!storage::ZamkniLHC(*db_, lhc_)) {
            platform::Ui().Warn(QStringLiteral("Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC."));
            return false;
        }
        zamceno_ = true;
        db_->StartTransaction();
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
        return false;
    }
    ButODDClick();
    return true;
}

void TFDtbVyb::Popisky(const storage::TParLHC& lhc, const QString& nazev)
{
    lhc_ = lhc;
    LLHC_KOD->setText(QString::number(lhc.Kod));
    LLHC_KOD_ID->setText(QString::number(lhc.Id));
    LLHC_NAZ->setText(nazev);
}

void TFDtbVyb::Stav(const QString& text) { InfoEdit->setText(text); }

void TFDtbVyb::Vyber(TDruhCasti druh)
{
    // A list shown again comes back to the same row when it still has it
    // (else to the row in its place).
    const int radek = druh_ == druh ? DBVyber->currentRow() : -1;
    const QStringList klic = radek >= 0 ? HodnotyRadku(DBVyber, radek) : QStringList();
    druh_ = druh;
    DBVyber->clear();
    DBVyber->setRowCount(0);
    try {
        platform::db::TServerQuery q(*db_);
        q.SQL() << QLatin1String(kSeznamy[int(druh) - 1].Sql);
        q.ParamByName(QStringLiteral("kod")).SetAsInteger(lhc_.Kod);
        q.ParamByName(QStringLiteral("id")).SetAsInteger(lhc_.Id);
        q.Open();
        const int r = ZobrazDotaz(DBVyber, q);
        int novy = radek >= 0 && radek < r ? radek : 0;
        for (int i = 0; !klic.isEmpty() && i < r; ++i)
            if (HodnotyRadku(DBVyber, i) == klic) {
                novy = i;
                break;
            }
        if (r > 0)
            DBVyber->selectRow(novy);
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
}

void TFDtbVyb::ButODDClick() { Vyber(TDruhCasti::Oddeleni); }
void TFDtbVyb::ButPORClick() { Vyber(TDruhCasti::Porost); }
void TFDtbVyb::ButPSKClick() { Vyber(TDruhCasti::Skupina); }
void TFDtbVyb::Button1Click() { Vyber(TDruhCasti::Bezlesi); }
void TFDtbVyb::Button2Click() { Vyber(TDruhCasti::JinyPozemek); }

std::optional<storage::TCastLHC> TFDtbVyb::VybranaCast() const
{
    const int r = DBVyber->currentRow();
    if (!druh_ || r < 0 || r >= DBVyber->rowCount())
        return std::nullopt;
    auto bunka = [&](int sloupec) { return DBVyber->item(r, sloupec) ? DBVyber->item(r, sloupec)->text() : QString(); };
    storage::TCastLHC c;
    c.Druh = *druh_;
    c.Odd = bunka(0).toInt();
    c.OddId = bunka(1).toInt();
    if (c.Druh != TDruhCasti::Oddeleni) {
        c.Dil = bunka(2);
        c.Por = bunka(3);
    }
    if (c.Druh == TDruhCasti::Skupina)
        c.Psk = bunka(4);
    if (c.Druh == TDruhCasti::Bezlesi || c.Druh == TDruhCasti::JinyPozemek)
        c.Cislo = bunka(4).toInt();
    return c;
}

bool TFDtbVyb::VyberCilovyLHC()
{
    UkonciTransakci();
    TFVybLHCID form(this);
    form.setWindowTitle(QStringLiteral("Zadej LHC"));
    form.ELHC_KOD->setText(QString::number(lhc_.Kod));
    form.ELHC_KOD_ID->setText(QString::number(lhc_.Id));
    storage::TLhpDatabaze lhp(*db_);
    while (form.exec() == QDialog::Accepted && form.Potvrzeno) {
        const storage::TParLHC par{form.ELHC_KOD->text().toInt(), form.ELHC_KOD_ID->text().toInt()};
        try {
            for (const storage::TPolozkaLHC& l : lhp.SeznamLHC())
                if (l.Kod == par.Kod && l.Id == par.Id) {
                    cil_ = par;
                    LLHC_KODcopy->setText(QString::number(par.Kod));
                    LLHC_KOD_IDCopy->setText(QString::number(par.Id));
                    LLHC_NAZcopy->setText(l.Nazev);
                    return true;
                }
        } catch (const platform::db::EDatabaseError& e) {
            platform::Ui().Error(e.Message());
            return false;
        }
        platform::Ui().Warn(QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" neexistuje. Zadej znovu.").arg(par.Kod).arg(par.Id));
    }
    return false;
}

void TFDtbVyb::Kopie(bool presun)
{
    if (!cil_ && !VyberCilovyLHC())
        return;
    const std::optional<storage::TCastLHC> cast = VybranaCast();
    if (!cast) {
        platform::Ui().Warn(QStringLiteral("Chyba při výběru pole"));
        return;
    }
    PriradOddId(*cast);
    storage::TCastiLHC casti(*db_);
    QString chyba;
    const std::optional<qint32> oddId = DejOddId();
    if (!(presun ? casti.Presun(lhc_, *cil_, *cast, oddId, chyba) : casti.Kopiruj(lhc_, *cil_, *cast, oddId, chyba))) {
        platform::Ui().Warn(chyba);
        return;
    }
    if (presun)
        LMazano->show();
    RichEdit1->append(QStringLiteral("%1 %2 → %3").arg(presun ? QStringLiteral("Přesunuto") : QStringLiteral("Zkopírováno"), cast->Text(), cil_->Text()));
    Stav(QString::fromUtf8(kHotovoKopie[int(cast->Druh)]));
    Vyber(cast->Druh);
}

void TFDtbVyb::PriradOddId(const storage::TCastLHC& cast)
{
    if (LOdd->text() == QString::number(cast.Odd))
        return;
    QStringList id;
    try {
        for (qint32 i : storage::TCastiLHC(*db_).OddIdVCili(*cil_, cast.Odd))
            id << QString::number(i);
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
        return;
    }
    LOdd->setText(QString::number(cast.Odd));
    LODD_ID->clear();
    if (id.isEmpty())
        return;
    TVolbaODDID volba{QString::number(cast.Odd), id, id.first()};
    for (;;) {
        TDotazyQt(this).VolbaODDID(volba);
        volba.NoveID = volba.NoveID.trimmed();
        bool cislo = false;
        volba.NoveID.toInt(&cislo);
        if (volba.NoveID.isEmpty() || cislo)
            break;
        platform::Ui().Warn(kZadaniNeniVPoradku);
    }
    LODD_ID->setText(volba.NoveID);
}

std::optional<qint32> TFDtbVyb::DejOddId() const
{
    if (LODD_ID->text().isEmpty())
        return std::nullopt; // the source's
    return LODD_ID->text().toInt();
}

void TFDtbVyb::ButCopyClick() { Kopie(false); }
void TFDtbVyb::ButMoveClick() { Kopie(true); }

void TFDtbVyb::Smaz(bool plne)
{
    const std::optional<storage::TCastLHC> cast = VybranaCast();
    if (!cast) {
        platform::Ui().Warn(QStringLiteral("Chyba při výběru pole"));
        return;
    }
    if (!plne && (cast->Druh == TDruhCasti::Bezlesi || cast->Druh == TDruhCasti::JinyPozemek)) {
        platform::Ui().Warn(cast->Druh == TDruhCasti::Bezlesi ? QStringLiteral("Bezlesí není porostní půda.")
                                                              : QStringLiteral("Jiný pozemek není porostní půda."));
        return;
    }
    storage::TCastiLHC casti(*db_);
    QString chyba;
    if (!casti.Smaz(lhc_, *cast, chyba, plne)) {
        platform::Ui().Warn(chyba);
        return;
    }
    LMazano->show();
    if (cast->Druh != TDruhCasti::Oddeleni && (!plne || cast->Druh != TDruhCasti::Porost))
        NabidniSmazaniPorostu(*cast);
    Stav(QString::fromUtf8(kHotovoMazani[int(cast->Druh)]));
    Vyber(cast->Druh);
}

void TFDtbVyb::NabidniSmazaniPorostu(const storage::TCastLHC& cast)
{
    storage::TCastiLHC casti(*db_);
    try {
        if (casti.PorostMaRadky(lhc_, cast))
            return;
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
        return;
    }
    const QString otazka = QStringLiteral("Porost  %1%2%3  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.\nMám jej smazat ?")
                               .arg(cast.Odd)
                               .arg(cast.Dil, cast.Por);
    if (platform::Ui().Ask(otazka) != platform::Answer::Yes)
        return;
    storage::TCastLHC porost = cast;
    porost.Druh = TDruhCasti::Porost;
    QString chyba;
    if (!casti.Smaz(lhc_, porost, chyba))
        platform::Ui().Warn(chyba);
}

void TFDtbVyb::ButDeleteClick() { Smaz(true); }
void TFDtbVyb::ButDeleteBezBZLClick() { Smaz(false); }

void TFDtbVyb::ButDestinLHCClick()
{
    if (kontrola_) {
        kontrola_->showNormal();
        kontrola_->raise();
        kontrola_->activateWindow();
        return;
    }
    if (!cil_ && !VyberCilovyLHC())
        return;
    kontrola_ = new TFDtbVyb(*this, *cil_, LLHC_NAZcopy->text());
    kontrola_->setAttribute(Qt::WA_DeleteOnClose);
    kontrola_->show();
}

void TFDtbVyb::UkonciTransakci()
{
    if (jeKontrola_ || !db_->Connected())
        return;
    try {
        if (cil_ || LMazano->isVisible()) {
            TFUkonTrans form(this);
            form.setWindowTitle(QStringLiteral("Ukončení transakce"));
            form.exec();
            if (form.Potvrzeno) {
                platform::Ui().Inform(QStringLiteral("Bude provedeno definitvní zapsání změn z poslední transakce. Pokud tomu chces "
                                                     "zabránit, musíš ihned násilně přerusit aplikaci."));
                db_->Commit();
                Stav(QStringLiteral("provedeno definitvní zapsání změn z poslední transakce."));
            } else {
                db_->Rollback();
                Stav(QStringLiteral("Změny z poslední transakce byly opět smazány."));
            }
        } else {
            db_->Commit();
        }
        db_->StartTransaction();
    } catch (const platform::db::EDatabaseError& e) {
        platform::Ui().Error(e.Message());
    }
    cil_.reset();
    LLHC_KODcopy->clear();
    LLHC_KOD_IDCopy->clear();
    LLHC_NAZcopy->clear();
    LOdd->clear();
    LODD_ID->clear();
    LMazano->hide();
    delete kontrola_;
    RichEdit1->clear();
    if (druh_)
        Vyber(*druh_);
}

void TFDtbVyb::ButTransClick() { UkonciTransakci(); }

void TFDtbVyb::closeEvent(QCloseEvent* event)
{
    UkonciTransakci();
    QDialog::closeEvent(event);
}

void TFDtbVyb::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && druh_ && db_->Connected())
        Vyber(*druh_);
}

} // namespace dialogs
