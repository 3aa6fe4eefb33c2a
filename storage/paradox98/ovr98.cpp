/*
 * Opens the tables of one data directory, hands them out by upper-cased name and numbers new rows
 * from the counters in ID.DB. Vytvor opens the data tables first, then the views on NAVRH.DB, then
 * ties events, ranges and finders to them; the layout upgrades follow unless the set is read-only,
 * and a failure on the way closes everything again. From then on tables are taken through Tabulka
 * or NajdiTabulku, which also bring the views to the current storey. New IDs come from NoveID,
 * either one at a time from ID.DB or from the blocks of a living TZasobaID.
 */
#include "storage/paradox98/ovr98.h"

#include "platform/db/session.h"
#include "platform/db/writebatch.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/tableset.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TTable;

// Pending edits are posted before Zavri, which only closes and frees. The exception must not leave
// a destructor, since that would end the program.
TOvr98::~TOvr98()
{
    try {
        UlozAZavriTabulky();
    } catch (const EDatabaseError&) {
        // A pending row that cannot be posted is dropped with the module.
    }
    Zavri();
}

// Finders point at data sources and data sources at tables, so they are dropped in that order
// before the tables go. Vytvor calls this first, so it also has to work on a module that was never
// opened.
void TOvr98::Zavri()
{
    pocitadlo_.reset();
    hledace_.clear();
    zdroje_.clear();
    for (auto& [jmeno, tabulka] : tabulky_)
        tabulka->Close();
    tabulky_.clear();
    for (auto& [jmeno, tabulka] : hostitele_)
        tabulka->Close();
    hostitele_.clear();
    // A host's own range step is dropped here too. As Vytvor begins with Zavri, a host sets its
    // replacement after the creation.
    RozsahNavrhu = nullptr;
    udalostiDrevin_ = false;
    otevreny_ = false;
    pametRadku_ = false;
    znameRadky_.clear();
}

void TOvr98::ZacniPametRadku()
{
    znameRadky_.clear();
    pametRadku_ = true;
}

// Each key value is preceded by the separator 0x1f, so the keys (1, 23) and (12, 3) of one table
// stay different. The table name is upper-cased, so its spelling does not matter.
QString TOvr98::KlicZnamehoRadku(const QString& soubor, const QVariantList& klic)
{
    QString k = soubor.toUpper();
    for (const QVariant& v : klic)
        k += QChar(0x1f) + v.toString();
    return k;
}

void TOvr98::PamatujRadek(const QString& soubor, const QVariantList& klic, std::vector<QVariant> hodnoty)
{
    if (pametRadku_)
        znameRadky_[KlicZnamehoRadku(soubor, klic)] = std::move(hodnoty);
}

// The pointer leads into znameRadky_: remembering other rows leaves it valid, but ZacniPametRadku,
// Zavri and PrejmenujDatabazi clear the map and end its life.
const std::vector<QVariant>* TOvr98::ZnamyRadek(const QString& soubor, const QVariantList& klic) const
{
    const auto it = znameRadky_.find(KlicZnamehoRadku(soubor, klic));
    return it == znameRadky_.end() ? nullptr : &it->second;
}

bool TOvr98::Vytvor(const QString& adresar, QString& chyba)
{
    Zavri();
    adresar_ = adresar;
    upravene_.clear();
    // The directory given by the settings serves one creation and is then cleared; a later
    // creation without it takes the sibling again. Data in /les/DATA has its PHS looked up in
    // /les, and where cdUp fails phs_ stays empty.
    if (phsZNastaveni_.isEmpty()) {
        QDir d(adresar_);
        phs_ = d.cdUp() ? platform::ResolveInDir(d.path(), QStringLiteral("PHS")) : QString();
    } else {
        phs_ = phsZNastaveni_;
        phsZNastaveni_.clear();
    }
    jenProCteni_ = NastaveniOvr98().JenProCteni;
    for (const TTabulkaSady& decl : TabulkySady()) {
        if (decl.Skupina != TSkupinaTabulek::Data)
            continue;
        try {
            if (!jenProCteni_ && !QFileInfo::exists(platform::ResolveInDir(adresar, decl.Soubor)))
                VytvorTabulku(adresar, decl, Edice);
            auto tabulka = std::make_unique<TTable>(decl.Jmeno());
            tabulka->SetDatabaseName(adresar);
            tabulka->SetTableName(decl.Soubor);
            tabulka->SetReadOnly(jenProCteni_);
            tabulka->Open();
            tabulky_[decl.Soubor.toUpper()] = std::move(tabulka);
        } catch (const EDatabaseError& e) {
            chyba = QStringLiteral("Tabulku %1 v adresáři %2 nelze otevřít: %3").arg(decl.Soubor, adresar, e.Message());
            Zavri();
            return false;
        }
    }
    // The order matters: VytvorHledace takes TB_NAVRH and TB_TEZOB through Tabulka, which throws
    // for a view that is not yet in tabulky_.
    try {
        OtevriPohledy();
        PripojUdalosti();
        NastavRozsahy();
        VytvorHledace();
    } catch (const EDatabaseError& e) {
        chyba = QStringLiteral("Pohledy tabulky NAVRH.DB v adresáři %1 nelze otevřít: %2").arg(adresar, e.Message());
        Zavri();
        return false;
    }
    // The management-set directory (the data directory's sibling PHS) and
    // the unit's tables are brought up to the declared layout.
    if (jenProCteni_) {
        PripravTabulkyHostitelu();
        otevreny_ = true;
        return true; // a read-only set is read as it is
    }
    try {
        const QString phs = AdresarPHS();
        if (QFileInfo(phs).isDir()) {
            // a code-list save stopped in its batch is settled before the
            // tables are looked at (read-only, which refuses a half table)
            platform::db::RecoverStoppedBatches(phs);
            DoplnTabulkyPHS(phs);
        }
        const bool etaz = JeNejstarsi(revize_) ? DoplnStarsiSloupce() : DoplnChybejiciSloupce();
        if (!etaz) {
            chyba = QStringLiteral("Tabulku ETAZ.DB v adresáři %1 nelze doplnit.").arg(adresar);
            Zavri();
            return false;
        }
    } catch (const EDatabaseError& e) {
        chyba = QStringLiteral("Tabulky v adresáři %1 nelze doplnit: %2").arg(adresar, e.Message());
        Zavri();
        return false;
    }
    PripravTabulkyHostitelu();
    otevreny_ = true;
    return true;
}

void TOvr98::PripravTabulkyHostitelu()
{
    const QString ciselnik =
        AdresarCiselniku.isEmpty() ? platform::ResolveInDir(platform::ProgramDir(), QStringLiteral("CISELNIK")) : AdresarCiselniku;
    const std::pair<const char*, QString> kTabulky[] = {{"KATEGPOR.DB", AdresarPHS()}, {"ZvlStPOR.DB", AdresarPHS()},
                                                        {"Probir.DB", AdresarPHS()},   {"PLT_LT.DB", AdresarPHS()},
                                                        {"2001ku3q852.DB", ciselnik}};
    // The tables are only described, not opened, so the creation does not depend on these files
    // being there.
    for (const auto& [soubor, adresar] : kTabulky) {
        auto t = std::make_unique<TTable>();
        t->SetDatabaseName(adresar);
        t->SetTableName(QLatin1String(soubor));
        t->SetReadOnly(jenProCteni_);
        hostitele_[QString::fromLatin1(soubor).toUpper()] = std::move(t);
    }
}

TTable* TOvr98::TabulkaHostitele(const QString& soubor)
{
    auto it = hostitele_.find(soubor.toUpper());
    return it == hostitele_.end() ? nullptr : it->second.get();
}

void TOvr98::VytvorHledace()
{
    static const char* const kHledace[][3] = {
        {"HledejNavrh", "TB_NAVRH", "N_Zkratka_Dreviny"}, {"HledejTezbu", "TB_TEZOB", "N_Zkratka_Dreviny"},
        {"HledejDrevinu", "DREVINA.DB", "DR_ZKR"},         {"HledejOddeleni", "ODDELENI.DB", "ODD"},
        {"HledejDilec", "DILEC.DB", "DIL"},                {"HledejPorost", "POROST.DB", "POR"},
        {"HledejPS", "PS.DB", "PSK"},                      {"HledejBezlesi", "BEZLESI.DB", "BZL"},
        {"HledejOstPoz", "OST_POZ.DB", "OST"},             {"HledejJinePoz", "JINE_POZ.DB", "JP"},
        {"HledejPrekryv", "PREKRYV.DB", "Ktg_Str"},        {"HledejZvlSt", "ZvlSt.DB", "ZVL_STATUT"},
        {"HledejPoskozeni", "POSKOZ.DB", "POSKOZ_D"},
    };
    // A finder keeps a pointer to its source, which zdroje_ owns by table name. A source is made
    // only when the table has none, so finders over one table would share it.
    for (const auto& h : kHledace) {
        const QString tabulka = QString::fromLatin1(h[1]).toUpper();
        auto& zdroj = zdroje_[tabulka];
        if (!zdroj)
            zdroj = std::make_unique<platform::db::TDataSource>(&Tabulka(tabulka));
        dialogs::TKSekvenFind& f = hledace_[QLatin1String(h[0])];
        f.SetDataSource(zdroj.get());
        f.SetDataField(QLatin1String(h[2]));
        f.SetFindStyle(dialogs::TFindStyle::FromTop);
    }
}

// The name must match in case too, unlike the table names, which are upper-cased before the
// search.
dialogs::TKSekvenFind* TOvr98::Hledej(const QString& jmeno)
{
    auto it = hledace_.find(jmeno);
    return it == hledace_.end() ? nullptr : &it->second;
}

void TOvr98::PrejmenujDatabazi(const QString& aliasNeboAdresar)
{
    platform::db::TSession& session = platform::db::TSession::Default();
    const QString adresar =
        session.IsAlias(aliasNeboAdresar) ? session.DatabaseDirectory(aliasNeboAdresar) : aliasNeboAdresar;
    if (!QFileInfo(adresar).isDir())
        return; // the database cannot be opened: nothing changes
    pametRadku_ = false; // the rows remembered are those of the other database
    znameRadky_.clear();
    // Pending edits belong to the old database, so they are posted while the tables still point
    // there; only then does adresar_ change.
    try {
        UlozAZavriTabulky();
    } catch (const EDatabaseError&) {
    }
    pocitadlo_.reset();
    adresar_ = adresar;
    QDir d(adresar_);
    phs_ = d.cdUp() ? platform::ResolveInDir(d.path(), QStringLiteral("PHS")) : QString();
    // The same TTable objects are pointed elsewhere and opened again, views included, so data
    // sources and finders that refer to them need no new setup.
    for (auto& [jmeno, t] : tabulky_) {
        t->SetDatabaseName(adresar_);
        try {
            t->Open();
        } catch (const EDatabaseError&) {
            // left closed
        }
    }
    NastavRozsahy();
}

// Each view is a separate cursor on NAVRH.DB, stored under its component name. NajdiTabulku tells
// a view from a file by the missing .DB ending, so a view's name must not end that way.
void TOvr98::OtevriPohledy()
{
    std::vector<QString> jmena;
    for (const TPohledNavrhu& p : PohledyNavrhu())
        jmena.push_back(p.Komponenta);
    jmena.push_back(QStringLiteral("Tb_navrh1"));
    for (const QString& jmeno : jmena) {
        auto t = std::make_unique<TTable>(jmeno);
        t->SetDatabaseName(adresar_);
        t->SetTableName(QStringLiteral("NAVRH.DB"));
        t->Open();
        tabulky_[jmeno.toUpper()] = std::move(t);
    }
}

TTable* TOvr98::NajdiTabulku(const QString& soubor)
{
    auto it = tabulky_.find(soubor.toUpper());
    if (it == tabulky_.end())
        return nullptr;
    if (rozsahZastaraly_ && !soubor.endsWith(QLatin1String(".DB"), Qt::CaseInsensitive)) {
        // The flag goes down before the range step runs, because that step gets the module and may
        // take views through this method; with the flag still up it would start itself again
        // without end.
        rozsahZastaraly_ = false; // a view: brought to the current storey first
        NastavRozsahy();
    }
    return it->second.get();
}

TTable& TOvr98::Tabulka(const QString& soubor)
{
    TTable* t = NajdiTabulku(soubor);
    if (!t)
        throw EDatabaseError(QStringLiteral("Tabulka %1 není otevřena.").arg(soubor));
    return *t;
}

qint32 TOvr98::NoveID(const QString& citac) { return zasoba_ ? zasoba_->Dalsi(citac) : RezervujID(citac, 1); }

// With the counter at 41 and `pocet` 5 the IDs are 42 to 46: 46 is written and 42 answered. Zero
// or a negative `pocet` counts as 1.
qint32 TOvr98::RezervujID(const QString& citac, qint32 pocet)
{
    pocet = qMax(pocet, 1);
    // The counter as it is in the file, under the table's lock: another
    // program taking IDs from the same counter waits for this one.
    qint64 prvni = 0;
    Tabulka(QStringLiteral("ID.DB"))
        .ReadModifyWrite(QStringLiteral("TABULKA"), {citac}, QStringLiteral("ID"), [&](const QVariant& stav) {
            // An empty counter reads as 0, so its first ID is 1. The sum is kept in 64 bits and
            // checked before a value is returned for writing; at 899998 a request for 3 IDs would
            // end at 900001 and is refused whole.
            prvni = qint64(stav.toDouble()) + 1;
            const qint64 posledni = prvni + pocet - 1;
            if (posledni > kNejvyssiID)
                throw EDatabaseError(QStringLiteral("Čítač %1 v tabulce ID.DB přesáhl %2; další řádky by nebyly vidět. "
                                                    "Přečíslujte prosím tabulku.")
                                         .arg(citac)
                                         .arg(kNejvyssiID));
            return QVariant(double(posledni));
        });
    return qint32(prvni);
}

void TOvr98::VratID(const QString& citac, qint32 od, qint32 az)
{
    // A block given out to its end arrives here with `od` one above `az`, so there is nothing to
    // return.
    if (od > az)
        return;
    TTable* id = NajdiTabulku(QStringLiteral("ID.DB"));
    if (!id)
        return;
    try {
        // Given back only while no other program took IDs after them.
        id->ReadModifyWrite(QStringLiteral("TABULKA"), {citac}, QStringLiteral("ID"), [&](const QVariant& stav) {
            // For a block 101 to 356 whose last given ID is 120, `od` is 121 and `az` 356: a
            // counter still at 356 goes back to 120, and any other value is returned unchanged.
            return stav.isValid() && qint64(stav.toDouble()) == az ? QVariant(double(od - 1)) : stav;
        });
    } catch (const std::exception&) {
        // The IDs stay taken: a gap in the numbering, nothing lost.
    }
}

// The first scope registers itself and owns the blocks. One created while another lives finds
// zasoba_ set, keeps no blocks and passes its requests on.
TZasobaID::TZasobaID(TOvr98& ovr, qint32 prvniBlok)
    : ovr_(ovr), vlastni_(ovr.zasoba_ == nullptr), prvniBlok_(qBound(1, prvniBlok, kNejvetsiBlok))
{
    if (vlastni_)
        ovr_.zasoba_ = this;
}

TZasobaID::~TZasobaID()
{
    if (!vlastni_)
        return;
    ovr_.zasoba_ = nullptr;
    for (const auto& [citac, blok] : bloky_)
        ovr_.VratID(citac, blok.Dalsi, blok.Konec - 1);
}

qint32 TZasobaID::Dalsi(const QString& citac)
{
    // NoveID leads from here to the owning scope, whose own Dalsi serves the request from its
    // block.
    if (!vlastni_)
        return ovr_.NoveID(citac);
    TBlok& blok = bloky_[citac];
    if (blok.Dalsi >= blok.Konec) {
        // What is left of the block was given out whole; the next one never
        // reaches past kNejvyssiID, so the refusal comes only when not even
        // one ID is left, with NoveID's message.
        TTable& id = ovr_.Tabulka(QStringLiteral("ID.DB"));
        // This reading only sizes the block; the numbers come from RezervujID, which reads the
        // counter again under the lock.
        const qint64 stav = id.FindKey({citac}) ? qint64(id.FieldByName(QStringLiteral("ID")).AsFloat()) : 0;
        const qint32 velikost = blok.Velikost > 0 ? blok.Velikost : prvniBlok_;
        // At 899990 a block of 256 shrinks to 10 and ends exactly at 900000. With the counter at
        // the limit the lower bound 1 still sends a request, so that RezervujID refuses it.
        const qint32 pocet = qint32(std::clamp<qint64>(TOvr98::kNejvyssiID - stav, 1, velikost));
        blok.Dalsi = ovr_.RezervujID(citac, pocet);
        blok.Konec = blok.Dalsi + pocet;
        // Doubling starts from the intended size, not from a shortened one: 256, 512, 1024 and so
        // on. When the reservation throws, the block stays used up and the next call tries again.
        blok.Velikost = qMin(velikost * 2, kNejvetsiBlok);
    }
    return blok.Dalsi++;
}

} // namespace storage
