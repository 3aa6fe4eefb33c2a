/*
 * Opens one unit's first-generation tables, keeps them in a map under their upper-case file names,
 * and runs the row appends, cascade deletions and editing rules on them. Vytvor leads the start:
 * settings and password, chain tables, the views of NAVRH.DB, the management-set tables, then the
 * table events; Zavri takes it all down again. Callers and helpers share the same table objects
 * and their cursors, so a helper that sets a range cancels it before another method relies on that
 * table. NAVRH.DB is open both as a plain table, used for counting, and as four ranged views that
 * show the current storey. The flag udalosti_ silences most event handlers while a saver writes,
 * and citace_ holds ID counters in memory during a write batch.
 */
#include "storage/paradox97/ovr97.h"

#include "dialogs/phspom/phspom.h"
#include "dialogs/species/speciesgroups.h"
#include "dialogs/tables/tablehelpers.h"
#include "dialogs/utils/numberhelpers.h"
#include "platform/db/session.h"
#include "platform/db/sql/query.h"
#include "platform/db/writebatch.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "storage/paradox97/tableset97.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TDataSetState;
using platform::db::TTable;

namespace {

const QString kId = QStringLiteral("ID");
const QString kIdDb = QStringLiteral("ID.DB");
const QString kNavrh = QStringLiteral("NAVRH.DB");

// The unit's tables of the management-set directory that the module opens
// when they exist; the organisation levels are created when missing.
const char* const kTabulkyPHS[] = {"MAJETKY.DB", "KATASTRY.DB", "OLH.DB",  "KATEGPOR.DB",
                                   "TAB_HS.DB",  "MEL_DREV.DB", "ORGUR1.DB", "ORGUR2.DB"};

QString VazbaTabulky(const TTable& t) { return t.Fields(0).FieldName(); } // VAZBA leads every child table

// A null stays null instead of turning into 0. The write goes through the field, so it fires the
// field's OnChange handler when one is set.
void Zaokrouhli(TTable& t, const char* sloupec)
{
    platform::db::TField& f = t.FieldByName(QLatin1String(sloupec));
    if (!f.IsNull())
        f.SetAsFloat(dialogs::Round2(f.AsFloat()));
}

} // namespace

TOvr::TOvr() : seznamPhs_(std::make_unique<dialogs::TPhsPom>()) {}

TOvr::~TOvr() { Zavri(); }

// Works on a module that was never opened or only half opened: Vytvor calls it both before it
// starts and after a failure. The searches are detached first because they point at data sources
// destroyed below. The directories and the management-set list keep their last values.
void TOvr::Zavri()
{
    hledaniNavrh_.SetDataSource(nullptr);
    hledaniTezob_.SetDataSource(nullptr);
    for (auto& pohled : pohledy_)
        pohled.reset();
    for (auto& zdroj : zdrojePohledu_)
        zdroj.reset();
    for (auto& [jmeno, tabulka] : tabulky_)
        tabulka->Close();
    tabulky_.clear();
    otevreny_ = false;
}

bool TOvr::Vytvor(const TNastaveniOvr& nastaveni, QString& chyba)
{
    // A module already open is closed before anything can fail, so a false answer never leaves the
    // former unit's tables behind.
    Zavri();
    const QString adresarNastaveni =
        nastaveni.AdresarNastaveni.isEmpty() ? QCoreApplication::applicationDirPath() : nastaveni.AdresarNastaveni;
    const QString ini = platform::ResolveInDir(adresarNastaveni, QStringLiteral("vzv.ini"));
    QString adresar = nastaveni.Adresar;
    // Done even when the caller names the directory, since the session needs the password before
    // the first table is opened.
    if (QFileInfo::exists(ini)) {
        platform::IniFile nastaveniIni(ini);
        // The table password is a setting, never shown or logged.
        const QString heslo = nastaveniIni.ReadString(QStringLiteral("DATABASE"), QStringLiteral("HESLO"));
        if (!heslo.isEmpty())
            platform::db::TSession::Default().AddPassword(heslo);
    }
    if (adresar.isEmpty()) {
        platform::IniFile nastaveniIni(ini);
        const QString data =
            nastaveniIni.ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("path=\\wzv\\data\\zdroj"));
        const QString manager =
            nastaveniIni.ReadString(QStringLiteral("DATABASE"), QStringLiteral("MANAGER"), QStringLiteral("ANO")).left(80);
        // Takes what follows the first "=": "path=\wzv\data\zdroj" gives "\wzv\data\zdroj".
        // Without a "=" indexOf answers -1, so mid(0) takes the whole text.
        adresar = platform::MapPath(data.mid(data.indexOf(QLatin1Char('=')) + 1));
        if (manager != QLatin1String("NE")) {
            adresar = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej adresář dat zevlu97."), adresar);
            // An empty answer ends the opening before the ini file is written, so the stored path
            // survives.
            if (adresar.isEmpty()) {
                chyba = QStringLiteral("Neuspěšné otevření souboru s údaji.");
                return false;
            }
            // Written with a "PATH=" prefix, the form the reading above strips, so the next start
            // offers this directory.
            nastaveniIni.WriteString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=") + adresar);
        }
    }
    if (!QFileInfo(adresar).isDir()) {
        chyba = QStringLiteral("Adresář dat %1 neexistuje.").arg(adresar);
        return false;
    }
    // The management-set directory is a sibling of the data directory: data in /wzv/data/zdroj
    // means PHS is looked for in /wzv/data.
    adresar_ = QDir::cleanPath(adresar);
    QDir rodic(adresar_);
    rodic.cdUp();
    phs_ = platform::ResolveInDir(rodic.path(), QStringLiteral("PHS"));
    // A database error becomes the message in `chyba`, and the tables opened before it are closed
    // again; exceptions of other kinds pass to the caller.
    try {
        OtevriTabulky();
        OtevriPHS(nastaveni);
    } catch (const EDatabaseError& e) {
        chyba = QStringLiteral("Data zevlu97 v adresáři %1 nelze otevřít: %2").arg(adresar_, e.Message());
        Zavri();
        return false;
    }
    // The handlers hang on the table and view objects themselves, so these must all exist by now;
    // an object opened anew later would come without them.
    NastavUdalosti();
    otevreny_ = true;
    NactiSeznamPHS();
    return true;
}

// Starts from an empty list, so the former unit's list cannot show through. It runs after the
// module counts as open, because a list that cannot be read is only warned about.
void TOvr::NactiSeznamPHS()
{
    *seznamPhs_ = dialogs::TPhsPom();
    if (!QFileInfo(phs_).isDir())
        return; // a set without its management-set directory has no list (a new target before its PHS is copied)
    try {
        dialogs::NactiPHSPom(phs_, *seznamPhs_);
    } catch (const dialogs::TPhsPomError& e) {
        *seznamPhs_ = dialogs::TPhsPom(); // nothing half-read stays
        platform::Ui().Warn(QStringLiteral("Seznam hospodářských souborů nelze načíst: ") + QString::fromStdString(e.what()));
    }
}

// The file must be one the set declares, as its declaration is used unchecked. The table enters
// the map only after Open succeeded, so a failure leaves no closed entry; an entry of the same
// name is replaced.
void TOvr::OtevriData(const QString& soubor)
{
    auto tabulka = std::make_unique<TTable>(TabulkaSady97(soubor)->Jmeno());
    tabulka->SetDatabaseName(adresar_);
    tabulka->SetTableName(soubor);
    tabulka->Open();
    tabulky_[soubor.toUpper()] = std::move(tabulka);
}

// A missing column counts only when it is not on the list of optional ones.
bool TOvr::MaVsechnySloupce(TTable& t, const QString& soubor) const
{
    for (const TSloupecSady& s : TabulkaSady97(soubor)->Sloupce)
        if (!t.FindField(s.Jmeno) && !JeNepovinnySloupec97(soubor, s.Jmeno))
            return false;
    return true;
}

// Opens a table that older sets have without its later columns: each
// statement in turn adds one, with its request to the user, until the table
// has every declared column.
void TOvr::OtevriSUpravou(const QString& soubor, const QStringList& prikazy, const QStringList& zpravy,
                          bool prvniSmiSelhat)
{
    // Each pass opens, checks and, if a column is missing, runs statement i. JINE_POZ.DB without
    // both columns takes three passes: the first adds Vyuziti, the second Kategorie, the third
    // only checks. If Kategorie alone is missing, the first statement fails on the existing
    // Vyuziti, which is allowed there, and the second pass adds the other. A column still missing
    // after the last statement is an error.
    for (qsizetype i = 0;; ++i) {
        OtevriData(soubor);
        if (MaVsechnySloupce(Tabulka(soubor), soubor))
            return;
        if (i >= prikazy.size())
            throw EDatabaseError(QStringLiteral("Tabulce %1 chybí sloupec, který data zevlu97 vyžadují.").arg(soubor));
        // The statement restructures the file, so the module's own open table has to go first; the
        // next pass opens it again with the new column.
        Tabulka(soubor).Close();
        tabulky_.erase(soubor.toUpper());
        platform::db::TQuery query(QStringLiteral("Query2"));
        query.SetDatabaseName(adresar_);
        query.SQL() << prikazy[i];
        // A statement that must succeed announces its request beforehand. One that may fail
        // announces it only after success, so the user is not asked to fill in a column that was
        // not added.
        const bool smiSelhat = prvniSmiSelhat && i == 0;
        if (!smiSelhat)
            platform::Ui().Inform(zpravy[i]);
        try {
            query.ExecSQL();
            if (smiSelhat)
                platform::Ui().Inform(zpravy[i]);
        } catch (const EDatabaseError&) {
            if (!smiSelhat)
                throw;
        }
    }
}

void TOvr::OtevriTabulky()
{
    // The three land tables need the upgrade path below and ID.DB is opened after them. A table
    // already in the map is skipped, so a repeated call keeps its object together with its events.
    for (const TTabulkaSady& decl : TabulkySady97()) {
        const QString& s = decl.Soubor;
        if (s == QLatin1String("BEZLESI.DB") || s == QLatin1String("JINE_POZ.DB") || s == QLatin1String("OST_POZ.DB") ||
            s == kIdDb || tabulky_.count(s.toUpper()))
            continue;
        OtevriData(s);
    }
    // The exact statements of the upgrades, double blanks included.
    OtevriSUpravou(QStringLiteral("BEZLESI.DB"), {QStringLiteral("ALTER TABLE BEZLESI  ADD Vyuziti CHAR(2)")},
                   {QStringLiteral("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy.")}, false);
    OtevriSUpravou(QStringLiteral("JINE_POZ.DB"),
                   {QStringLiteral("ALTER TABLE JINE_POZ ADD Vyuziti CHAR(2)"),
                    QStringLiteral("ALTER TABLE JINE_POZ ADD Kategorie CHAR(14)")},
                   {QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."),
                    QStringLiteral("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy.")},
                   true);
    OtevriSUpravou(QStringLiteral("OST_POZ.DB"), {QStringLiteral("ALTER TABLE OST_POZ  ADD Vyuziti CHAR(2)")},
                   {QStringLiteral("V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Opravy.")}, false);
    if (!tabulky_.count(kIdDb))
        OtevriData(kIdDb);
    // Comes after the chain because the views take their range from the current row of ETAZ.DB.
    OtevriPohledy();
}

namespace {

// The views of NAVRH.DB in the order of the range step, with the kinds each
// admits.
struct TDruhyPohledu {
    const char* Jmeno;
    // Lowest and highest kind of the view, both included.
    int Od;
    int Do;
};
// Indexed by the enum kNavrhTV to kNavrhZal, so the rows must keep that order. TB_ZAL shows kinds
// 0 to 7, more than the 1 to 5 that ZalesneniPovoleno lets through.
constexpr TDruhyPohledu kDruhyPohledu[] = {{"TB_NAVRH", 11, 11}, {"TB_TEZOB", 10, 10}, {"TB_Pror", 12, 12}, {"TB_ZAL", 0, 7}};
constexpr int kPoradiRozsahu[] = {2, 1, 0, 3}; // TB_Pror, TB_TEZOB, TB_NAVRH, TB_ZAL

} // namespace

// Each view is a separate table object over NAVRH.DB with its own cursor, range and events, so
// moving one disturbs neither the others nor the plain table that RadkuTezby counts on. Views
// already open are kept.
void TOvr::OtevriPohledy()
{
    for (int i = 0; i < kPohledu; ++i) {
        if (pohledy_[i])
            continue;
        auto pohled = std::make_unique<TTable>(QLatin1String(kDruhyPohledu[i].Jmeno));
        pohled->SetDatabaseName(adresar_);
        pohled->SetTableName(kNavrh);
        // NastavRozsahyNavrhu passes its bounds in exactly this order of fields; another index
        // would make the ranges select the wrong rows.
        pohled->SetIndexFieldNames(QStringLiteral("Vazba;N_Druh_vykonu;ID"));
        pohled->Open();
        zdrojePohledu_[i] = std::make_unique<platform::db::TDataSource>(pohled.get());
        pohledy_[i] = std::move(pohled);
    }
    hledaniNavrh_.SetDataSource(zdrojePohledu_[kNavrhTV].get());
    hledaniTezob_.SetDataSource(zdrojePohledu_[kNavrhTO].get());
    for (dialogs::TKSekvenFind* h : {&hledaniNavrh_, &hledaniTezob_}) {
        h->SetDataField(QStringLiteral("N_Zkratka_Dreviny"));
        h->SetFindStyle(dialogs::TFindStyle::FromTop);
    }
    NastavRozsahyNavrhu();
}

TTable& TOvr::Pohled(int i)
{
    if (!pohledy_[i])
        throw EDatabaseError(QStringLiteral("Pohled %1 na návrhy není otevřen.").arg(QLatin1String(kDruhyPohledu[i].Jmeno)));
    return *pohledy_[i];
}

void TOvr::NastavRozsahyNavrhu()
{
    double etazId = 0;
    // With ETAZ.DB missing, closed or empty the link stays 0, which leaves the views on rows
    // linked to no storey.
    if (TTable* etaz = NajdiTabulku(QStringLiteral("ETAZ.DB")); etaz && etaz->Active() && !etaz->IsEmpty())
        etazId = etaz->FieldByName(kId).AsFloat();
    for (const int i : kPoradiRozsahu) {
        TTable* pohled = pohledy_[i].get();
        if (!pohled || !pohled->Active())
            continue;
        dialogs::UlozPokudEdituje(*pohled);
        // For storey 57, TB_ZAL runs from (57, 0, 0) to (57, 7, 900000) and TB_NAVRH from (57, 11,
        // 0) to (57, 11, 900000). The lower ID bound must be 0, since VyplnTezbu gives a new row
        // ID 0 until its real one is counted.
        pohled->SetRange({etazId, kDruhyPohledu[i].Od, 0}, {etazId, kDruhyPohledu[i].Do, 900000});
    }
}

void TOvr::OtevriPHS(const TNastaveniOvr& nastaveni)
{
    if (!QFileInfo(phs_).isDir())
        return; // a set without its management-set directory: the code lists answer without these tables
    for (const char* jmeno : kTabulkyPHS) {
        const QString soubor = QLatin1String(jmeno);
        const bool orgur = soubor.startsWith(QLatin1String("ORGUR"));
        auto tabulka = std::make_unique<TTable>(soubor.left(soubor.indexOf(QLatin1Char('.'))));
        tabulka->SetDatabaseName(phs_);
        tabulka->SetTableName(soubor);
        bool novy = false;
        // Only the two organisation tables are created when missing. The others are simply left
        // out of the map, so code that needs one of them has to ask NajdiTabulku and expect
        // nullptr.
        if (!tabulka->Exists()) {
            if (!orgur)
                continue;
            // Columns and primary key have to be defined before CreateTable; both columns are
            // required, and KOD as the key admits each code once.
            tabulka->FieldDefs().Add(QStringLiteral("KOD"), platform::db::TFieldType::ftInteger, 0, true);
            tabulka->FieldDefs().Add(QStringLiteral("POPIS"), platform::db::TFieldType::ftString, 20, true);
            tabulka->IndexDefs().Add(QString(), QStringLiteral("KOD"), platform::db::ixPrimary);
            tabulka->SetTableType(platform::db::TTableType::ttParadox);
            tabulka->CreateTable();
            novy = true;
        }
        tabulka->Open();
        // The request comes after Open, because the host's form works on the open table.
        if (novy) {
            const QString vyzva = soubor == QLatin1String("ORGUR1.DB")
                                      ? QStringLiteral("Zapiš čiselník správ( lesních závodů ).")
                                      : QStringLiteral("Zapiš čiselník revírů");
            if (nastaveni.VyplnTabulku)
                nastaveni.VyplnTabulku(*tabulka, vyzva);
            else
                platform::Ui().Inform(vyzva);
        }
        // Stored without toUpper: the names in kTabulkyPHS are already upper-case, as the lookup
        // requires.
        tabulky_[soubor] = std::move(tabulka);
    }
}

void TOvr::NastavUdalosti()
{
    // This handler and the rounding of ETAZ.DB below do not ask udalosti_, so they also change
    // rows that a saver writes under TBezUdalosti.
    Tabulka(QStringLiteral("PS.DB")).BeforePost = [](TTable& t) {
        platform::db::TField& psk = t.FieldByName(QStringLiteral("PSK"));
        if (psk.IsNull() || psk.AsString().trimmed().isEmpty())
            psk.SetAsString(QStringLiteral("vv"));
        Zaokrouhli(t, "PSK_P0");
        Zaokrouhli(t, "PSK_V");
        Zaokrouhli(t, "PSK_P");
    };
    TTable& etaz = Tabulka(QStringLiteral("ETAZ.DB"));
    etaz.BeforePost = [](TTable& t) {
        Zaokrouhli(t, "ETAZ_PP");
        Zaokrouhli(t, "ETAZ_PS");
    };
    // The proposal views follow the current storey.
    etaz.BeforeEdit = etaz.AfterEdit = etaz.AfterPost = [this](TTable&) {
        if (udalosti_)
            NastavRozsahyNavrhu();
    };
    // The field changes while the storey row is being edited, which is the state ZmenaHS needs to
    // write its columns. Clearing the management set leaves the copied values alone.
    etaz.FieldByName(QStringLiteral("HS")).OnChange = [this](platform::db::TField& hs) {
        if (udalosti_ && !hs.IsNull())
            ZmenaHS(qint32(hs.AsInteger()));
    };
    NastavUdalostiZalesneni();
    NastavUdalostiTezby();
}

// How an afforestation amount was entered: a share sets ZpZadTV "1", an
// area "2". Before a post the area is rounded to 2 decimals (not counting as
// entered), and a row of a kind that is not stored here, or of kinds 1 to 5
// with an unknown species, is cancelled.
void TOvr::NastavUdalostiZalesneni()
{
    TTable& zal = TB_ZAL();
    platform::db::TField& plocha = zal.FieldByName(QStringLiteral("N_Plocha"));
    // Builds the handler for one mark. It keeps a reference to the view, which stays valid because
    // the handler belongs to a field of that same view.
    const auto zpusob = [this, &zal](const char* hodnota) {
        return [this, &zal, hodnota](platform::db::TField&) {
            if (udalosti_)
                zal.FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QLatin1String(hodnota));
        };
    };
    zal.FieldByName(QStringLiteral("N_Procento")).OnChange = zpusob("1");
    plocha.OnChange = zpusob("2");
    zal.BeforePost = [this, &plocha](TTable& t) {
        if (!udalosti_)
            return;
        {
            // The handler is taken off while rounding. Otherwise a row entered by share, marked
            // "1", would turn to "2" merely because its area went from 1.237 to 1.24.
            auto zmena = std::exchange(plocha.OnChange, {});
            Zaokrouhli(t, "N_Plocha");
            plocha.OnChange = std::move(zmena);
        }
        if (ZalesneniPovoleno(int(t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger()),
                              t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString(), MistoEtaze()))
            return;
        // Discards the row and returns the view to editing when a row remains. Abort then raises
        // EAbort, so the post under way stops and does not store the cancelled row.
        t.Cancel();
        if (t.Active() && !t.IsEmpty())
            t.Edit();
        platform::db::Abort();
    };
}

// The current storey named as the afforestation message names it: ODD, DIL
// and POR run together, a blank, ETAZ.
QString TOvr::MistoEtaze()
{
    // A table that is missing, closed or empty contributes an empty text, so the message can still
    // be built. Values "101", "A", "b" and "1" give "101Ab 1".
    const auto text = [this](const char* soubor, const char* sloupec) {
        TTable* t = NajdiTabulku(QLatin1String(soubor));
        return t && t->Active() && !t->IsEmpty() ? t->FieldByName(QLatin1String(sloupec)).AsString().trimmed() : QString();
    };
    return text("ODDELENI.DB", "ODD") + text("DILEC.DB", "DIL") + text("POROST.DB", "POR") + QLatin1Char(' ') +
           text("ETAZ.DB", "ETAZ");
}

// Case and extension do not matter: "porost" finds POROST.DB. The four views are not in the map.
// The pointer belongs to the module and is dead after Zavri.
TTable* TOvr::NajdiTabulku(const QString& soubor)
{
    QString klic = soubor.toUpper();
    if (!klic.endsWith(QLatin1String(".DB")))
        klic += QLatin1String(".DB");
    auto it = tabulky_.find(klic);
    return it == tabulky_.end() ? nullptr : it->second.get();
}

TTable& TOvr::Tabulka(const QString& soubor)
{
    if (TTable* t = NajdiTabulku(soubor))
        return *t;
    throw EDatabaseError(QStringLiteral("Tabulka %1 není otevřena.").arg(soubor));
}

// The link is set first, then the caller's columns, so that the first post already carries the
// whole key. On any exception the unfinished row is cancelled and the exception passed on, which
// leaves no half row behind.
qint64 TOvr::PridejRadek(const QString& soubor, qint64 vazba, const std::function<void(TTable&)>& vyplnit)
{
    const TTabulkaSady* decl = TabulkaSady97(soubor);
    TTable& t = Tabulka(soubor);
    t.Append();
    try {
        t.FieldByName(VazbaTabulky(t)).SetAsFloat(double(vazba));
        if (vyplnit)
            vyplnit(t);
        // A table without a counter is posted here, so a repeated key shows up at this Post; Edit
        // then gives the caller the same state as the branch with an ID.
        if (!decl || decl->Citac.isEmpty()) {
            t.Post();
            t.Edit();
            return 0;
        }
        dialogs::PridelNoveID(Tabulka(kIdDb), t, decl->Citac);
    } catch (...) {
        if (t.State() != TDataSetState::dsBrowse)
            t.Cancel();
        throw;
    }
    return qint64(t.FieldByName(kId).AsFloat());
}

// Differs from PridejRadek in posting just once, with the ID already in place, and in not
// reopening the row for editing.
qint64 TOvr::ZapisRadek(const QString& soubor, qint64 vazba, const std::function<void(TTable&)>& vyplnit)
{
    const TTabulkaSady* decl = TabulkaSady97(soubor);
    TTable& t = Tabulka(soubor);
    qint64 id = 0;
    t.Append();
    try {
        t.FieldByName(VazbaTabulky(t)).SetAsFloat(double(vazba));
        if (vyplnit)
            vyplnit(t);
        if (decl && !decl->Citac.isEmpty()) {
            // Taken after `vyplnit`, so a fill that throws uses up no ID. If the post itself
            // fails, the number is not given back and a gap remains.
            id = DalsiIDRadku(decl->Citac);
            t.FieldByName(kId).SetAsInteger(id);
        }
        t.Post();
    } catch (...) {
        if (t.State() != TDataSetState::dsBrowse)
            t.Cancel();
        throw;
    }
    return id;
}

// Outside counting in memory each call goes to ID.DB. Inside it, only the first call per counter
// does: if that gives 120, both numbers start at 120, the next two rows get 121 and 122 without
// touching the file, and Zapis later stores 122.
qint64 TOvr::DalsiIDRadku(const QString& citac)
{
    if (!citace_)
        return dialogs::DalsiID(Tabulka(kIdDb), citac);
    auto it = citace_->find(citac);
    if (it != citace_->end())
        return ++it->second.Posledni;
    const qint64 id = dialogs::DalsiID(Tabulka(kIdDb), citac);
    citace_->emplace(citac, TCitac{id, id});
    return id;
}

TOvr::TCitaceVPameti::TCitaceVPameti(TOvr& ovr) : ovr_(ovr)
{
    // Only the outermost object starts the counting, and only when a batch covers ID.DB. Any other
    // instance stays idle, so its end cannot stop the counting of the one around it.
    if (ovr.citace_ || !platform::db::TWriteBatch::Covering(ovr.Tabulka(kIdDb).FilePath()))
        return;
    ovr.citace_.emplace();
    vlastni_ = true;
}

void TOvr::TCitaceVPameti::Zapis()
{
    if (!vlastni_)
        return;
    // Counters already stored are skipped, so after a successful Zapis the destructor's own call
    // writes nothing. Zapsany moves only after the write, so a counter whose write failed still
    // counts as unwritten.
    for (auto& [citac, stav] : *ovr_.citace_)
        if (stav.Posledni != stav.Zapsany) {
            dialogs::NastavCitac(ovr_.Tabulka(kIdDb), citac, stav.Posledni);
            stav.Zapsany = stav.Posledni;
        }
}

TOvr::TCitaceVPameti::~TCitaceVPameti()
{
    if (!vlastni_)
        return;
    // A destructor must not throw, so an error is lost here. A saver that has to know whether the
    // counters were stored calls Zapis itself beforehand.
    try {
        Zapis();
    } catch (const std::exception&) {
        // a save that failed is given up with its batch
    }
    // Runs even after a failed write: the numbers in memory end with this object, and later IDs
    // are counted in the file again.
    ovr_.citace_.reset();
}

TOvr::TBezUdalosti::~TBezUdalosti()
{
    // Nested objects work because each puts back the state it found. An inner one finds false and
    // returns at once; only the outermost turns the events on again and sets the views.
    ovr_.udalosti_ = puvodni_;
    if (!puvodni_)
        return;
    try {
        ovr_.NastavRozsahyNavrhu();
    } catch (const std::exception&) {
        // nothing of the views was pending: the saver writes past them
    }
}

void TOvr::SmazRadky(TTable& tabulka)
{
    if (!tabulka.Active())
        tabulka.Open();
    dialogs::UlozPokudEdituje(tabulka);
    // Goes to the last row anew each time, since a deletion moves the cursor. With a range set,
    // only its rows go and the loop ends when the range is empty.
    for (tabulka.Last(); !tabulka.IsEmpty(); tabulka.Last())
        tabulka.Delete();
}

// The row itself goes last: if a deletion below it fails, the rows that remain still hang on an
// existing parent. An ID the table lacks is no error, and rows linked to it are deleted all the
// same.
void TOvr::SmazRadek(const QString& soubor, qint64 id)
{
    for (const TTabulkaSady* dite : PodrizeneTabulky97(soubor)) {
        if (dite->Soubor == QLatin1String("PREKRYV.DB"))
            continue; // a stand's overlaps stay
        TTable& t = Tabulka(dite->Soubor);
        dialogs::UlozPokudEdituje(t);
        t.SetRange({double(id)}, {double(id)});
        if (dite->Sloupec(kId)) {
            // The IDs are gathered and the range cancelled before going deeper, because the
            // recursive call locates and deletes in this same table and would upset a walk still
            // in progress.
            std::vector<qint64> deti;
            for (t.First(); !t.Eof(); t.Next())
                deti.push_back(qint64(t.FieldByName(kId).AsFloat()));
            t.CancelRange();
            for (auto it = deti.rbegin(); it != deti.rend(); ++it)
                SmazRadek(dite->Soubor, *it);
        } else {
            // Rows without an ID can have nothing linked to them, so the range is emptied
            // directly.
            SmazRadky(t);
            t.CancelRange();
        }
    }
    TTable& t = Tabulka(soubor);
    dialogs::UlozPokudEdituje(t);
    if (t.Locate(kId, {double(id)}))
        t.Delete();
}

void TOvr::SmazVsechnaOddeleni()
{
    TTable& odd = Tabulka(QStringLiteral("ODDELENI.DB"));
    dialogs::UlozPokudEdituje(odd);
    // IDs are collected first because each SmazRadek moves the cursor of ODDELENI.DB. The header
    // row stays, and so do rows below whose link names no compartment, as nothing here reaches
    // them.
    std::vector<qint64> ids;
    for (odd.First(); !odd.Eof(); odd.Next())
        ids.push_back(qint64(odd.FieldByName(kId).AsFloat()));
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        SmazRadek(QStringLiteral("ODDELENI.DB"), *it);
}

void TOvr::ZmenaHS(qint32 hs)
{
    TTable& etaz = Tabulka(QStringLiteral("ETAZ.DB"));
    TTable* tabHs = NajdiTabulku(QStringLiteral("TAB_HS.DB"));
    // TAB_HS.DB is optional; without it or with no rows the storey keeps its values.
    if (!tabHs || tabHs->IsEmpty())
        return;
    // Lands on the first key not below `hs`, or past the end. With keys 10, 20 and 30, 15 takes
    // row 20, and 35 falls back to the last row, 30.
    tabHs->FindNearest({hs});
    if (tabHs->Eof())
        tabHs->Last();
    for (const char* s : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY"})
        etaz.FieldByName(QLatin1String(s)).SetAsInteger(tabHs->FieldByName(QLatin1String(s)).AsInteger());
    // The cast cuts the fraction off and does not round: 25.8 is stored as 25.
    etaz.FieldByName(QStringLiteral("MZD")).SetAsInteger(qint64(tabHs->FieldByName(QStringLiteral("POD_MEL_DR")).AsFloat()));
}

// Counts on the plain table and not on the view, because it is called while the view is in the
// middle of an insert. The unposted row is therefore not in the number.
int TOvr::RadkuTezby(qint64 etazId, int druh)
{
    TTable& navrh = Tabulka(kNavrh);
    dialogs::UlozPokudEdituje(navrh);
    navrh.SetRange({double(etazId), druh}, {double(etazId), druh});
    const int radku = navrh.RecordCount();
    navrh.CancelRange();
    return radku;
}

// One entry per species row, in table order; VyplnTezbu picks the next species by position in this
// list. The former row is found again afterwards, since the method also runs inside the AfterPost
// of DREVINA.DB.
QStringList TOvr::DrevinyEtaze(qint64 etazId)
{
    TTable& drevina = Tabulka(QStringLiteral("DREVINA.DB"));
    dialogs::UlozPokudEdituje(drevina);
    const double puvodni = dialogs::IsDataSetEmpty(drevina) ? -1 : drevina.FieldByName(kId).AsFloat();
    drevina.SetRange({double(etazId)}, {double(etazId)});
    QStringList dreviny;
    for (drevina.First(); !drevina.Eof(); drevina.Next())
        dreviny << drevina.FieldByName(QStringLiteral("DR_ZKR")).AsString();
    drevina.CancelRange();
    if (puvodni >= 0)
        drevina.Locate(kId, {puvodni}); // the row being posted stays current
    return dreviny;
}

void TOvr::NastavUdalostiTezby()
{
    // A row left without its species gives way to the new one.
    const auto smazBezDreviny = [this](const char* sloupec) {
        // Builds the BeforeInsert handler for one species column. It looks at the current row
        // only, so a blank row elsewhere in the table stays.
        return [this, sloupec](TTable& t) {
            if (udalosti_ && !dialogs::IsDataSetEmpty(t) && t.FieldByName(QLatin1String(sloupec)).AsString().trimmed().isEmpty())
                t.Delete();
        };
    };
    TTable& drevina = Tabulka(QStringLiteral("DREVINA.DB"));
    drevina.BeforeInsert = smazBezDreviny("DR_ZKR");
    TB_NAVRH().BeforeInsert = smazBezDreviny("N_Zkratka_dreviny");
    TB_TEZOB().BeforeInsert = smazBezDreviny("N_Zkratka_dreviny");
    TB_NAVRH().AfterInsert = [this](TTable& t) {
        if (udalosti_)
            VyplnTezbu(t, 11);
    };
    TB_TEZOB().AfterInsert = [this](TTable& t) {
        if (udalosti_)
            VyplnTezbu(t, 10);
    };
    // A species row is posted with its ID (the counter is written before);
    // that post adds the felling rows.
    drevina.AfterPost = [this](TTable& t) {
        if (udalosti_)
            PoUlozeniDreviny(qint64(t.FieldByName(VazbaTabulky(t)).AsFloat()));
    };
}

void TOvr::VyplnTezbu(TTable& pohled, int druh)
{
    TTable& etaz = Tabulka(QStringLiteral("ETAZ.DB"));
    const bool maEtaz = !dialogs::IsDataSetEmpty(etaz);
    const qint64 etazId = maEtaz ? qint64(etaz.FieldByName(kId).AsFloat()) : 0;
    const qint64 vek = maEtaz ? etaz.FieldByName(QStringLiteral("VEK")).AsInteger() : 0;
    const int radku = RadkuTezby(etazId, druh);
    const QStringList dreviny = DrevinyEtaze(etazId);
    // The number of stored rows doubles as the index of the next species. With species SM and BK
    // and one row stored, index 1 gives BK; with two rows stored nothing is left and the insert is
    // refused.
    if (radku >= dreviny.size()) {
        platform::Ui().Warn(QStringLiteral("Nelze přidávat, chybí další dřevina."));
        pohled.Cancel();
        if (!dialogs::IsDataSetEmpty(pohled))
            pohled.Edit();
        // Raises EAbort out of Insert, which PridejTezbu catches and answers with false.
        platform::db::Abort();
    }
    pohled.FieldByName(QStringLiteral("Vazba")).SetAsFloat(double(etazId));
    pohled.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(druh);
    pohled.FieldByName(QStringLiteral("N_Zkratka_dreviny")).SetAsString(dreviny[radku]);
    // For tending felling, age 40 gives 1 and age 41 gives 2; regeneration felling gets 2 at any
    // age.
    const int nalehavost = druh == 10 ? 2 : (vek < 41 ? 1 : 2);
    pohled.FieldByName(QStringLiteral("N_Nalehavost")).SetAsInteger(nalehavost);
    if (druh == 10)
        pohled.FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("1"));
    pohled.FieldByName(QStringLiteral("N_Objem")).SetAsFloat(0);
    pohled.FieldByName(QStringLiteral("N_Plocha")).SetAsFloat(0);
    pohled.FieldByName(QStringLiteral("Pocet_Zasahu")).SetAsInteger(1);
    pohled.FieldByName(QStringLiteral("Duvod")).SetAsInteger(0);
    // ID 0 until the counter gives one: a first counter row posts the row
    // before its ID, and it must stay within the view's range.
    pohled.FieldByName(kId).SetAsFloat(0);
    dialogs::PridelNoveID(Tabulka(kIdDb), pohled, QStringLiteral("NAVRH"));
}

// Adds at most one row per kind on each call. With three species, two tending rows and no
// regeneration row, tending gets its third row and regeneration stays empty.
void TOvr::PoUlozeniDreviny(qint64 etazId)
{
    const qsizetype dreviny = DrevinyEtaze(etazId).size();
    for (const int druh : {11, 10}) {
        const int radku = RadkuTezby(etazId, druh);
        if (radku > 0 && radku < dreviny)
            PridejTezbu(etazId, druh);
    }
}

bool TOvr::PridejTezbu(qint64 etazId, int druh)
{
    TTable& etaz = Tabulka(QStringLiteral("ETAZ.DB"));
    // The storey table is moved only when another storey is current, after posting its pending
    // edit. A storey that no longer exists answers false.
    if (dialogs::IsDataSetEmpty(etaz) || qint64(etaz.FieldByName(kId).AsFloat()) != etazId) {
        dialogs::UlozPokudEdituje(etaz);
        if (!etaz.Locate(kId, {double(etazId)}))
            return false;
    }
    // Needed before Insert: the insert events work from the current storey and the view's range,
    // and the move above does not set the ranges.
    NastavRozsahyNavrhu();
    TTable& pohled = druh == 10 ? TB_TEZOB() : TB_NAVRH();
    try {
        pohled.Insert();
    } catch (const platform::db::EAbort&) {
        return false;
    }
    if (pohled.State() == TDataSetState::dsInsert) { // the events are off: nothing fills the row
        pohled.Cancel();
        return false;
    }
    return true;
}

// A kind outside 1 to 5 is refused without a word; only the refused species is reported. A blank
// species passes.
bool TOvr::ZalesneniPovoleno(int druh, const QString& dreviny, const QString& kde)
{
    if (druh < 1 || druh > 5)
        return false;
    const QString kod = dreviny.trimmed();
    if (kod.isEmpty() || dialogs::SkupinaRTDreviny(kod) != 14)
        return true;
    platform::Ui().Warn(QStringLiteral("Chybně zales.dřevina ") + kde + QStringLiteral(" \"") + kod + QStringLiteral("\""));
    return false;
}

// The repeat is found by the table's key, not by a search: both values are set before the first
// post, which then fails, and PridejRadek cancels the row. Database errors other than a key
// violation are passed on.
bool TOvr::PridejPoskozeni(qint64 drevinaId, int druh, int stupen)
{
    try {
        PridejRadek(QStringLiteral("POSKOZ.DB"), drevinaId, [&](TTable& t) {
            t.FieldByName(QStringLiteral("Druh_poskozeni")).SetAsInteger(druh);
            t.FieldByName(QStringLiteral("Stupen_poskozeni")).SetAsInteger(stupen);
        });
    } catch (const EDatabaseError& e) {
        if (e.Code() != platform::db::TDbErrorCode::KeyViolation)
            throw;
        platform::Ui().Warn(QStringLiteral("U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. "
                                           "Ruším poslední řádek."));
        return false;
    }
    return true;
}

} // namespace storage
