/*
 * Checks, creates and upgrades the data tables, reads and writes the settings file, and manages
 * the two database connections. CheckDataDirectory classifies a directory, and OtevriAdresarDat
 * acts on that state: it connects, creates tables if the directory is empty, upgrades them and
 * saves the path. The upgrade runs on every opening, so each of its steps first tests whether it
 * is needed. The stand code built by KodPorostu is stored in RelPor at the same time.
 */
#include "programs/davudere/core/tabulky.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace davudere {

using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// One column of a table to be created. Velikost is the length of a text column and stays 0 for
// types of fixed size; Povinny marks a column that must have a value.
struct TSloupec {
    const char* Jmeno;
    TFieldType Typ;
    int Velikost = 0;
    bool Povinny = false;
};

using enum TFieldType;

// The first layout of each table, in column order (the upgrade adds
// KODPOROSTU and STRANKA).
const TSloupec kSloupceRelPor[] = {
    {"KLIC", ftInteger, 0, true}, {"USED", ftBoolean}, {"LHC_KOD", ftInteger}, {"LHC_NAZ", ftString, 80},
    {"ODD", ftSmallint},          {"DIL", ftString, 1}, {"POR", ftString, 1},  {"PSK", ftString, 15},
    {"ETAZ", ftString, 3},        {"PLOCHA", ftFloat},  {"VEK", ftInteger},    {"POPIS", ftString, 80},
    {"KOMENT", ftMemo, 10},
};
// SVAH and OPRAVNY_KOEF belong to this layout already, so the upgrade adds them only to tables
// created without them.
const TSloupec kSloupceRelZap[] = {
    {"KLIC", ftInteger},   {"STANOVISKO", ftSmallint}, {"SVAH", ftFloat},      {"OPRAVNY_KOEF", ftFloat},
    {"DR_ZKR", ftString, 3}, {"DR_KOD", ftSmallint},   {"POR_V_ZAP", ftSmallint}, {"ZAUJATO", ftFloat},
};
const TSloupec kSloupceRelVys[] = {
    {"KLIC", ftInteger}, {"STANOVISKO", ftSmallint}, {"DR_ZKR", ftString, 3},
    {"DR_KOD", ftSmallint}, {"VYSKA", ftFloat},      {"TLOUSTKA", ftFloat},
};
const TSloupec kSloupceRelSest[] = {
    {"KLIC", ftInteger},     {"PLOCHA", ftFloat},     {"ZAKM", ftFloat},      {"DR_ZKR", ftString, 3},
    {"DR_KOD", ftSmallint},  {"POR_V_ZAP", ftSmallint}, {"DR_ZAKM", ftFloat}, {"DR_PLO", ftFloat},
    {"DR_PLO_RED", ftFloat}, {"DR_PLO_RHA", ftFloat}, {"DR_ZAST", ftFloat},   {"JEHL", ftBoolean},
    {"ZAUJATO", ftFloat},    {"VYSKA", ftFloat},      {"TLOUSTKA", ftFloat},  {"JVT", ftFloat},
    {"GHA", ftFloat},        {"ZTJ", ftFloat},        {"ZTL", ftFloat},       {"ZT", ftFloat},
    {"ZHA", ftFloat},        {"ZHA_JEHL", ftFloat},   {"ZHA_LIST", ftFloat},  {"DR_ZAS_J", ftFloat},
    {"DR_ZAS_L", ftFloat},   {"DR_ZAS_CEL", ftFloat},
};

// Replaces a table: an existing one is deleted with its data, so callers must have settled that
// beforehand. The column count N is taken from the array itself.
template <size_t N>
void VytvorTabulku(const QString& adresar, const char* jmeno, const TSloupec (&sloupce)[N], bool klicKlic)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QString::fromLatin1(jmeno));
    t.SetTableType(platform::db::TTableType::ttParadox);
    if (t.Exists())
        t.DeleteTable();
    // A companion left without its table would be taken for the new one's.
    for (const char* pripona : {".px", ".mb"}) {
        // The base name drops an extension if the table name has one, so RelPor leads to RelPor.px
        // and RelPor.mb.
        const QString zbytek = platform::ResolveInDir(adresar, QFileInfo(t.TableName()).completeBaseName() + QLatin1String(pripona));
        if (QFileInfo::exists(zbytek))
            QFile::remove(zbytek);
    }
    t.FieldDefs().Clear();
    for (const TSloupec& s : sloupce)
        t.FieldDefs().Add(QString::fromLatin1(s.Jmeno), s.Typ, s.Velikost, s.Povinny);
    // Only RelPor asks for this, having one row per stand. The other tables hold several rows with
    // the same KLIC, which a primary key would reject. A Paradox primary index has no name, and it
    // is the RelPor.px that CheckDataDirectory looks for.
    if (klicKlic)
        t.IndexDefs().Add(QString(), QStringLiteral("KLIC"), platform::db::ixPrimary);
    t.CreateTable();
}

// Whether the table's field definitions name the column (the table opened
// and closed for the look).
bool MaSloupec(const QString& adresar, const char* tabulka, const char* sloupec)
{
    TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QString::fromLatin1(tabulka));
    t.Open();
    const bool ma = t.FindField(QString::fromLatin1(sloupec)) != nullptr;
    // Closed again before the answer, so that a following "alter table" does not meet a table held
    // open by this check.
    t.Close();
    return ma;
}

void Proved(const QString& adresar, const QStringList& radky)
{
    platform::db::TQuery q;
    q.SetDatabaseName(adresar);
    q.SQL() = radky;
    q.ExecSQL();
}

QString TextPole(const TTable& t, const char* jmeno)
{
    const platform::db::TField* pole = t.FindField(QString::fromLatin1(jmeno));
    // A missing column reads as empty text instead of raising an error.
    return pole ? pole->AsString() : QString();
}

QString SouborNastaveni(const QString& adresarProgramu)
{
    return platform::ResolveInDir(adresarProgramu, QStringLiteral("Davudere.ini"));
}

} // namespace

TStavAdresare CheckDataDirectory(const QString& adresar)
{
    TStavAdresare stav;
    // A path that is empty or not a directory gets the default state, and no files are looked for.
    if (adresar.isEmpty() || !QFileInfo(adresar).isDir())
        return stav;
    static const char* const kSoubory[] = {"RelPor.db", "RelPor.px", "RelZap.db", "RelVys.db", "RelSest.db"};
    int nalezeno = 0;
    for (const char* s : kSoubory)
        nalezeno += platform::ExistsInDir(adresar, QString::fromLatin1(s)) ? 1 : 0;
    // All five files make the directory complete. With three of five it is neither complete nor
    // empty, and the user has to decide. With none it is either empty or foreign, which the next
    // block settles.
    stav.Uplny = nalezeno == int(std::size(kSoubory));
    stav.Prazdny = nalezeno == 0;
    if (stav.Prazdny) {
        QStringList vlastni;
        // Rel_drev and Rel_koef are listed as own tables, so a directory holding just those is not
        // foreign. This lets the program's directory, the default data path, be used for new data.
        for (const char* t : {kRelPor, kRelZap, kRelVys, kRelSest, kRelDrev, kRelKoef})
            vlastni << QString::fromLatin1(t);
        stav.Cizi = !platform::OtherTablesInDir(adresar, vlastni).isEmpty();
        stav.Prazdny = !stav.Cizi;
        // An empty directory also counts as complete, because its tables can be created without
        // asking; callers test Uplny alone to accept it.
        stav.Uplny = stav.Prazdny;
    }
    return stav;
}

QString ZpravaCizihoAdresare(const QString& adresar)
{
    return QStringLiteral("Adresář %1 obsahuje jiné tabulky a žádnou tabulku Davudere; data do něj nebudou založena.")
        .arg(QDir::toNativeSeparators(adresar));
}

void CreateDavudereTables(const QString& adresar)
{
    // RelPor is the only one of the four created with a key.
    VytvorTabulku(adresar, kRelPor, kSloupceRelPor, true);
    VytvorTabulku(adresar, kRelZap, kSloupceRelZap, false);
    VytvorTabulku(adresar, kRelVys, kSloupceRelVys, false);
    VytvorTabulku(adresar, kRelSest, kSloupceRelSest, false);
}

// Brings the tables up to the present layout and answers the LHC code and name of the first used
// stand, which serve as defaults for new stands. With no used stand the defaults stay unset.
TVychoziLhc UpgradeDavudereTables(const QString& adresar)
{
    if (!MaSloupec(adresar, kRelSest, "STRANKA"))
        Proved(adresar, {QStringLiteral("alter table RelSest"), QStringLiteral("add STRANKA SMALLINT")});
    // An added column is blank in the existing rows, so it is filled at once, SVAH with 0 and
    // OPRAVNY_KOEF with 1. The filling is tied to the adding, and values entered later are not
    // overwritten at the next opening.
    if (!MaSloupec(adresar, kRelZap, "SVAH")) {
        Proved(adresar, {QStringLiteral("alter table RelZap"), QStringLiteral("add SVAH numeric")});
        Proved(adresar, {QStringLiteral("Update RelZap"), QStringLiteral("set SVAH=0")});
    }
    if (!MaSloupec(adresar, kRelZap, "OPRAVNY_KOEF")) {
        Proved(adresar, {QStringLiteral("alter table RelZap"), QStringLiteral("add OPRAVNY_KOEF numeric")});
        Proved(adresar, {QStringLiteral("Update RelZap"), QStringLiteral("set OPRAVNY_KOEF=1")});
    }
    // Has to come before the loop below, which reads and writes KODPOROSTU in each row.
    if (!MaSloupec(adresar, kRelPor, "KODPOROSTU"))
        Proved(adresar, {QStringLiteral("alter table RelPor"), QStringLiteral("add KODPOROSTU char(30)")});

    TVychoziLhc vychozi;
    bool nalezen = false;
    TTable por;
    por.SetDatabaseName(adresar);
    por.SetTableName(QString::fromLatin1(kRelPor));
    por.Open();
    for (por.First(); !por.Eof(); por.Next()) {
        const QString kod = KodPorostu(por);
        // Only rows whose stored code differs from the computed one are written, so a repeated
        // opening normally changes nothing. Unused rows are brought up to date too.
        if (por.FieldByName(QStringLiteral("KODPOROSTU")).AsString() != kod) {
            por.Edit();
            por.FieldByName(QStringLiteral("KODPOROSTU")).SetAsString(kod);
            por.Post();
            por.FlushBuffers();
        }
        if (!nalezen && por.FieldByName(QStringLiteral("USED")).AsBoolean()) {
            nalezen = true;
            vychozi.LhcKod = por.FieldByName(QStringLiteral("LHC_KOD")).Value();
            vychozi.LhcNaz = por.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
        }
    }
    por.Close();
    return vychozi;
}

QString KodPorostu(const TTable& relPor)
{
    QString kod;
    // The parts are joined in this order without separators, and then spaces are removed: 123, 5,
    // A, b and "1 a" with an empty ETAZ give "1235Ab1a". Changing the order would change the codes
    // by which KlicPorostu finds stands.
    for (const char* s : {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ"})
        kod += TextPole(relPor, s);
    kod.remove(QLatin1Char(' '));
    return kod;
}

TNastaveni CtiNastaveni(const QString& adresarProgramu)
{
    TNastaveni n;
    const QString soubor = SouborNastaveni(adresarProgramu);
    // Recorded separately because Path gets a default when the file is missing, so Path alone does
    // not tell whether a directory was ever saved.
    n.Existuje = QFileInfo::exists(soubor);
    const platform::IniFile ini(soubor);
    n.Path = ini.ReadString(QStringLiteral("DataBase"), QStringLiteral("Path"), adresarProgramu);
    // A missing entry counts as "Stanoviska" and gives true; another text, such as the "Celkove"
    // written by ZapisVkladani, gives false.
    n.Stanoviska = ini.ReadString(QStringLiteral("Data"), QStringLiteral("Vkladani"), QStringLiteral("Stanoviska")) ==
                   QLatin1String("Stanoviska");
    return n;
}

void ZapisCestu(const QString& adresarProgramu, const QString& adresarDat)
{
    platform::IniFile ini(SouborNastaveni(adresarProgramu));
    ini.WriteString(QStringLiteral("DataBase"), QStringLiteral("Path"), adresarDat);
}

void ZapisVkladani(const QString& adresarProgramu, bool stanoviska)
{
    platform::IniFile ini(SouborNastaveni(adresarProgramu));
    ini.WriteString(QStringLiteral("Data"), QStringLiteral("Vkladani"),
                    stanoviska ? QStringLiteral("Stanoviska") : QStringLiteral("Celkove"));
}

TSpojeni::TSpojeni() : davudere_(QString::fromLatin1(kDBDavudere)), relData_(QString::fromLatin1(kDBRelData))
{
    for (platform::db::TDatabase* db : {&davudere_, &relData_}) {
        db->SetLoginPrompt(false);
        // A placeholder path until Nastav sets the real directories.
        db->Params() = QStringList{QStringLiteral("PATH=.")};
    }
    // The program's own tables are only read; writing goes to the data connection.
    davudere_.SetReadOnly(true);
}

TSpojeni::~TSpojeni() = default;

void TSpojeni::Nastav(const QString& adresarProgramu, const QString& adresarDat)
{
    // Both connections are closed before their paths change, so neither stays open on the old
    // directory. They are not reopened here.
    davudere_.Close();
    relData_.Close();
    program_ = adresarProgramu;
    data_ = adresarDat;
    davudere_.Params() = QStringList{QStringLiteral("PATH=") + adresarProgramu};
    relData_.Params() = QStringList{QStringLiteral("PATH=") + adresarDat};
}

void OtevriAdresarDat(TSpojeni& spojeni, const QString& adresarProgramu, const QString& adresarDat,
                      const TStavAdresare& stav)
{
    // The order matters: the connections point to the new directory first, tables are created
    // before the upgrade opens them, and new tables need the upgrade too, for STRANKA and
    // KODPOROSTU. The path is saved last, so if an earlier step throws, the settings keep the
    // previous directory.
    spojeni.Nastav(adresarProgramu, adresarDat);
    if (stav.Prazdny)
        CreateDavudereTables(adresarDat);
    spojeni.Vychozi = UpgradeDavudereTables(adresarDat);
    ZapisCestu(adresarProgramu, adresarDat);
}

} // namespace davudere
