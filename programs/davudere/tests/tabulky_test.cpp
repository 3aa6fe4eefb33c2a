// The data directory: its states, the start-up and the change of it, a
// fresh set, the upgrade of an old set written by pxlib, the stand code and
// the settings file.
#include "programs/davudere/core/program.h"
#include "programs/davudere/core/tabulky.h"
#include "programs/davudere/tests/pracoviste.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>

extern "C" {
#include <paradox.h>
}

#include <gtest/gtest.h>

#include <deque>

namespace davudere {
namespace {

using test::TPracoviste;

// Makes an empty file; the directory must exist already. Zero length is enough for the state
// checks below, which tell the cases apart by file names.
void Soubor(const QString& adresar, const char* jmeno)
{
    QFile f(QDir(adresar).filePath(QLatin1String(jmeno)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Each case lays out a directory by file names and compares the three flags that decide whether a
// start-up goes on, asks or refuses.
TEST(AdresarDat, StavyAdresare)
{
    struct TPripad {
        const char* Popis;
        std::vector<const char*> Soubory;
        // False leaves the directory unmade, which differs from an empty one: a missing directory
        // is neither Uplny nor Prazdny.
        bool Existuje;
        // Not opposites: a directory without any table of the set is both Uplny and Prazdny, since
        // a new set can be put there without asking. Uplny alone means that the set is there.
        bool Uplny, Prazdny;
        bool Cizi = false;
    };
    // Names match in any letter case. One missing file, even just RelPor.px, makes a set
    // incomplete. Other tables make a directory foreign unless the full set lies beside them, as
    // with LHC.DB in the last case, and the program's own reference tables do not count as
    // foreign.
    const TPripad pripady[] = {
        {"neexistuje", {}, false, false, false},
        {"prázdný", {}, true, true, true},
        {"jiné soubory", {"jiny.txt"}, true, true, true},
        {"úplný, jiná velikost písmen", {"RELPOR.DB", "relpor.PX", "RelZap.db", "RELVYS.DB", "relsest.db"}, true, true, false},
        {"chybí RelPor.px", {"RelPor.db", "RelZap.db", "RelVys.db", "RelSest.db"}, true, false, false},
        {"jen RelSest.db", {"RelSest.db"}, true, false, false},
        {"tabulky jednotky", {"ODDELENI.DB", "POROST.DB", "LHC.DB"}, true, false, false, true},
        {"tabulka dBase", {"P0110.dbf"}, true, false, false, true},
        {"referenční tabulky programu", {"Rel_drev.DB", "REL_KOEF.db"}, true, true, true},
        {"úplná sada a jiné tabulky", {"RelPor.db", "RelPor.px", "RelZap.db", "RelVys.db", "RelSest.db", "LHC.DB"}, true, true, false},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir koren;
        // A subdirectory is used because the temporary directory itself exists from the start and
        // could not stand for the missing one.
        const QString adresar = QDir(koren.path()).filePath(QStringLiteral("data"));
        if (p.Existuje)
            QDir().mkpath(adresar);
        for (const char* s : p.Soubory)
            Soubor(adresar, s);
        const TStavAdresare stav = CheckDataDirectory(adresar);
        EXPECT_EQ(stav.Uplny, p.Uplny) << p.Popis;
        EXPECT_EQ(stav.Prazdny, p.Prazdny) << p.Popis;
        EXPECT_EQ(stav.Cizi, p.Cizi) << p.Popis;
    }
}

// The directory dialog answered from lists: chosen directories (empty text:
// cancel) and answers to the question.
class TVolbaZeSeznamu : public TVolbaAdresare {
public:
    // Used up from the front. An empty text is not removed, so once reached it cancels every later
    // dialog too.
    std::deque<QString> Adresare;
    std::deque<bool> Odpovedi;
    QStringList Odmitnuti;
    int Dialogu = 0, Otazek = 0;
    // A list that has run out also counts as cancel, so a caller that keeps offering the choice
    // comes to an end.
    std::optional<QString> Vyber(const QString&) override
    {
        // Counted before the list is looked at, so cancelled dialogs are included: {p.Data,
        // QString()} gives 2.
        ++Dialogu;
        if (Adresare.empty() || Adresare.front().isEmpty())
            return std::nullopt;
        const QString a = Adresare.front();
        Adresare.pop_front();
        return a;
    }
    bool ZalozitNove() override
    {
        ++Otazek;
        // Without a prepared answer the reply is no, so a question the test did not expect cannot
        // lead to a set being recreated.
        const bool a = !Odpovedi.empty() && Odpovedi.front();
        if (!Odpovedi.empty())
            Odpovedi.pop_front();
        return a;
    }
    void Odmitni(const QString& zprava) override { Odmitnuti << zprava; }
};

// Tells by FindField's null result that a column is missing, where reading the field by name would
// presuppose it.
bool MaSloupec(const QString& adresar, const char* tabulka, const char* sloupec)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.Open();
    return t.FindField(QLatin1String(sloupec)) != nullptr;
}

TEST(AdresarDat, PrazdnyAdresarDostaneNovouUpravenouSadu)
{
    TPracoviste p;
    TDavudere program(p.Program);
    TVolbaZeSeznamu volba;
    QString chyba;
    ASSERT_TRUE(program.Spust(&volba, {}, chyba)) << chyba.toStdString();
    // The chooser is passed but must stay unused: the directory from the settings is empty, and
    // that needs no consent.
    EXPECT_EQ(volba.Dialogu, 0);
    EXPECT_TRUE(CheckDataDirectory(p.Data).Uplny);
    // Needed beside the line above, because an empty directory is Uplny as well; Prazdny turning
    // false proves that the tables were made.
    EXPECT_FALSE(CheckDataDirectory(p.Data).Prazdny);
    // KODPOROSTU and STRANKA are missing from the old set built further down, so this shows that a
    // fresh set has the upgraded layout from the start.
    EXPECT_TRUE(MaSloupec(p.Data, kRelPor, "KODPOROSTU"));
    EXPECT_TRUE(MaSloupec(p.Data, kRelSest, "STRANKA"));
    EXPECT_EQ(program.Spojeni.RelData().Directory(), QDir(p.Data).absolutePath());
    EXPECT_EQ(platform::IniFile(QDir(p.Program).filePath("Davudere.ini")).ReadString("DataBase", "Path"), p.Data);
    EXPECT_FALSE(program.Koeficienty.Prazdne());
}

TEST(AdresarDat, PrvniStartBezIniOtevreDialog)
{
    // With false the workspace has no settings file, so no directory counts as chosen yet.
    TPracoviste p(false);
    // A complete set in the program directory, the default of Path.
    CreateDavudereTables(p.Program);
    TDavudere program(p.Program);
    TVolbaZeSeznamu volba;
    volba.Adresare = {p.Data};
    QString chyba;
    ASSERT_TRUE(program.Spust(&volba, {}, chyba));
    // The complete set in the program directory would have served, yet the dialog must open: a
    // default path is not a choice.
    EXPECT_EQ(volba.Dialogu, 1);
    EXPECT_EQ(program.AdresarDat(), p.Data);
}

TEST(AdresarDat, NeuplnouSaduJenSeSouhlasem)
{
    TPracoviste p;
    CreateDavudereTables(p.Data);
    // Without its index file the set is incomplete, though the four .db files are still there.
    ASSERT_TRUE(QFile::remove(platform::ResolveInDir(p.Data, "RelPor.px")));
    {
        // No keeps the dialog open; cancel ends the start-up.
        TDavudere program(p.Program);
        TVolbaZeSeznamu volba;
        // The incomplete directory from the settings leads to the dialog without a question.
        // Choosing it there brings the question, the no brings a second dialog, and the empty text
        // cancels that: two dialogs, one question.
        volba.Adresare = {p.Data, QString()};
        volba.Odpovedi = {false};
        QString chyba;
        EXPECT_FALSE(program.Spust(&volba, {}, chyba));
        EXPECT_EQ(chyba, QString::fromUtf8(kZadnaDatabaze));
        EXPECT_EQ(volba.Dialogu, 2);
        EXPECT_EQ(volba.Otazek, 1);
    }
    {
        // OK recreates the set over the old files.
        TDavudere program(p.Program);
        TVolbaZeSeznamu volba;
        volba.Adresare = {p.Data};
        volba.Odpovedi = {true};
        QString chyba;
        ASSERT_TRUE(program.Spust(&volba, {}, chyba));
        EXPECT_TRUE(CheckDataDirectory(p.Data).Uplny);
    }
}

// A directory of other tables (a unit's ZDROJ) is refused without a
// question and the choice offered again; nothing is written into it.
TEST(AdresarDat, AdresarJinychTabulekOdmitne)
{
    TPracoviste p(false);
    const QString zdroj = QDir(p.Koren.path()).filePath(QStringLiteral("ZDROJ"));
    QDir().mkpath(zdroj);
    Soubor(zdroj, "ODDELENI.DB");
    Soubor(zdroj, "POROST.DB");
    const QString zprava = ZpravaCizihoAdresare(zdroj);
    {
        TDavudere program(p.Program);
        TVolbaZeSeznamu volba;
        // The foreign directory is refused and the dialog comes again; p.Data is empty, so it is
        // taken and Otazek stays 0.
        volba.Adresare = {zdroj, p.Data};
        QString chyba;
        ASSERT_TRUE(program.Spust(&volba, {}, chyba)) << chyba.toStdString();
        EXPECT_EQ(volba.Odmitnuti, QStringList{zprava});
        EXPECT_EQ(volba.Otazek, 0);
        EXPECT_EQ(program.AdresarDat(), p.Data);
    }
    {
        // Given as the data directory: refused, the dialog cancelled.
        TDavudere program(p.Program);
        TVolbaZeSeznamu volba;
        volba.Adresare = {QString()};
        QString chyba;
        EXPECT_FALSE(program.Spust(&volba, zdroj, chyba));
        EXPECT_EQ(volba.Odmitnuti, QStringList{zprava});
        EXPECT_EQ(volba.Otazek, 0);
        // After a refusal the error keeps the reason and is not replaced by kZadnaDatabaze, which
        // a plain cancel gives.
        EXPECT_EQ(chyba, zprava);
    }
    // QDir lists by name, so the expected order is fixed. An index, table or settings file left
    // behind would lengthen the list.
    EXPECT_EQ(QDir(zdroj).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("ODDELENI.DB"), QStringLiteral("POROST.DB")}));
}

TEST(AdresarDat, ZrusenaZmenaNechaVseJakBylo)
{
    TPracoviste p;
    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, {}, chyba));
    const QString jiny = QDir(p.Koren.path()).filePath("jiny");
    QDir().mkpath(jiny);
    CreateDavudereTables(jiny);
    ASSERT_TRUE(QFile::remove(platform::ResolveInDir(jiny, "RelPor.px")));
    TVolbaZeSeznamu volba;
    // Odpovedi is empty, so the question about the incomplete set is answered no, and the next
    // dialog is cancelled.
    volba.Adresare = {jiny, QString()};
    EXPECT_FALSE(program.ZmenAdresar(volba));
    // The directory is held in three places: the program, the open connection and the settings
    // file. A cancelled change must leave them agreeing on the old one.
    EXPECT_EQ(program.AdresarDat(), p.Data);
    EXPECT_EQ(program.Spojeni.RelData().Directory(), QDir(p.Data).absolutePath());
    EXPECT_EQ(platform::IniFile(QDir(p.Program).filePath("Davudere.ini")).ReadString("DataBase", "Path"), p.Data);
    // A complete one is taken and remembered.
    volba.Adresare = {p.Data + "2"};
    // The directory has to exist before the change, since a missing one is not Uplny; being empty,
    // it is taken as complete.
    QDir().mkpath(p.Data + "2");
    ASSERT_TRUE(program.ZmenAdresar(volba));
    EXPECT_EQ(program.AdresarDat(), p.Data + "2");
    EXPECT_EQ(platform::IniFile(QDir(p.Program).filePath("Davudere.ini")).ReadString("DataBase", "Path"), p.Data + "2");
}

TEST(AdresarDat, BezVolbyNeniDatabaze)
{
    TPracoviste p(false);
    TDavudere program(p.Program);
    QString chyba;
    // With a null chooser there is nobody to ask, so the start-up has to fail with a message.
    EXPECT_FALSE(program.Spust(nullptr, {}, chyba));
    EXPECT_EQ(chyba, QString::fromUtf8(kZadnaDatabaze));
    // A directory given on the command line counts as chosen.
    EXPECT_TRUE(program.Spust(nullptr, p.Data, chyba));
}

// ---------------------------------------------------------------- an old set by pxlib

struct TPxSloupec {
    const char* Jmeno;
    char Typ;  // I long, S short, A alpha, N number, L logical, M memo
    // Bytes taken in the record: 4 for I, 2 for S, 1 for L, 8 for N, the width for A, and 10 for
    // the memo column used here.
    int Delka;
};

// Writes a table with pxlib alone, so the upgrade meets files that the platform's own table code
// did not make. PX_boot must have run before, and each row needs one value per column, because
// values are taken by position.
void ZapisPxlib(const QString& adresar, const char* tabulka, const std::vector<TPxSloupec>& sloupce,
                const std::vector<QVariantList>& radky)
{
    const QByteArray cesta = QFile::encodeName(QDir(adresar).filePath(QLatin1String(tabulka) + ".db"));
    pxdoc_t* doc = PX_new();
    // The field array and the names come from the document's own allocator because the document
    // keeps them and frees them itself.
    auto* pole = static_cast<pxfield_t*>(doc->malloc(doc, int(sloupce.size() * sizeof(pxfield_t)), const_cast<char*>("pole")));
    int delka = 0;
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const TPxSloupec& s = sloupce[i];
        const char typ = s.Typ == 'I' ? pxfLong : s.Typ == 'S' ? pxfShort : s.Typ == 'A' ? pxfAlpha
                         : s.Typ == 'N' ? pxfNumber : s.Typ == 'L' ? pxfLogical : pxfMemoBLOb;
        pole[i] = {PX_strdup(doc, s.Jmeno), typ, s.Delka, 0};
        delka += s.Delka;
    }
    // Made without a primary key; the one for RelPor is added afterwards through TTable.
    ASSERT_EQ(PX_create_file(doc, pole, int(sloupce.size()), cesta.constData(), pxfFileTypNonIndexDB), 0);
    // Must be set before the first record, as memo text goes into the .mb file while the record is
    // being built.
    PX_set_blob_file(doc, QFile::encodeName(QDir(adresar).filePath(QLatin1String(tabulka) + ".mb")).constData());
    for (const QVariantList& radek : radky) {
        // Zeroed because Paradox stores null as zero bytes: an invalid QVariant is skipped below
        // and its column stays null. A written integer 0 differs, since the format flips the sign
        // bit.
        std::vector<char> zaznam(size_t(delka), 0);
        char* z = zaznam.data();
        for (size_t i = 0; i < sloupce.size(); ++i) {
            const TPxSloupec& s = sloupce[i];
            const QVariant& v = radek[qsizetype(i)];
            if (v.isValid()) {
                QByteArray text = v.toString().toLatin1();
                switch (s.Typ) {
                case 'I': PX_put_data_long(doc, z, s.Delka, v.toInt()); break;
                case 'S': PX_put_data_short(doc, z, s.Delka, short(v.toInt())); break;
                case 'A': PX_put_data_alpha(doc, z, s.Delka, text.data()); break;
                case 'N': PX_put_data_double(doc, z, s.Delka, v.toDouble()); break;
                case 'L': PX_put_data_byte(doc, z, s.Delka, v.toBool() ? 1 : 0); break;
                default: PX_put_data_blob(doc, z, s.Delka, text.data(), int(text.size())); break;
                }
            }
            // Moves on after a null too, or every later column would shift. In RelZap the columns
            // start at 0, 4, 6, 9, 11 and 13, and the record is 21 bytes long.
            z += s.Delka;
        }
        PX_put_record(doc, zaznam.data());
    }
    PX_close(doc);
    PX_delete(doc);
}

// Builds a set lacking the columns SVAH, OPRAVNY_KOEF, KODPOROSTU and STRANKA, starts the program
// over it, and checks that the columns are added and filled while the old values survive.
TEST(AdresarDat, UpravaStareSadyZPxlib)
{
    TPracoviste p;
    PX_boot();
    // Row 1 is null but for KLIC and USED, row 2 is full with a blank POR, and row 3 has an empty
    // PSK: the three shapes the stand code must cope with.
    ZapisPxlib(p.Data, "RelPor",
               {{"KLIC", 'I', 4}, {"USED", 'L', 1}, {"LHC_KOD", 'I', 4}, {"LHC_NAZ", 'A', 80}, {"ODD", 'S', 2},
                {"DIL", 'A', 1}, {"POR", 'A', 1}, {"PSK", 'A', 15}, {"ETAZ", 'A', 3}, {"PLOCHA", 'N', 8},
                {"VEK", 'I', 4}, {"POPIS", 'A', 80}, {"KOMENT", 'M', 10}},
               {{1, false, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
                {2, true, 123456, "Dolni", 7, "a", " ", "1", "1", 2.5, 80, "smrk", "poznamka"},
                {3, true, 999, "Jiny", 8, "b", "1", "", "2", 1.0, 40, "", {}}});
    ZapisPxlib(p.Data, "RelZap",
               {{"KLIC", 'I', 4}, {"STANOVISKO", 'S', 2}, {"DR_ZKR", 'A', 3}, {"DR_KOD", 'S', 2},
                {"POR_V_ZAP", 'S', 2}, {"ZAUJATO", 'N', 8}},
               {{2, 1, "SM", {}, 1, 12.0}, {2, 2, "SM", {}, 1, 8.0}});
    ZapisPxlib(p.Data, "RelVys",
               {{"KLIC", 'I', 4}, {"STANOVISKO", 'S', 2}, {"DR_ZKR", 'A', 3}, {"DR_KOD", 'S', 2},
                {"VYSKA", 'N', 8}, {"TLOUSTKA", 'N', 8}},
               {{2, 1, "SM", {}, 24.0, 30.0}});
    // No STRANKA here, so finding it after the start proves the upgrade. The table stays without
    // rows.
    std::vector<TPxSloupec> sest = {{"KLIC", 'I', 4}, {"PLOCHA", 'N', 8}, {"ZAKM", 'N', 8}, {"DR_ZKR", 'A', 3},
                                    {"DR_KOD", 'S', 2}, {"POR_V_ZAP", 'S', 2}};
    for (const char* s : {"DR_ZAKM", "DR_PLO", "DR_PLO_RED", "DR_PLO_RHA", "DR_ZAST"})
        sest.push_back({s, 'N', 8});
    sest.push_back({"JEHL", 'L', 1});
    for (const char* s : {"ZAUJATO", "VYSKA", "TLOUSTKA", "JVT", "GHA", "ZTJ", "ZTL", "ZT", "ZHA", "ZHA_JEHL", "ZHA_LIST",
                          "DR_ZAS_J", "DR_ZAS_L", "DR_ZAS_CEL"})
        sest.push_back({s, 'N', 8});
    ZapisPxlib(p.Data, "RelSest", sest, {});
    {
        // The old program's primary index on KLIC.
        platform::db::TTable t;
        t.SetDatabaseName(p.Data);
        t.SetTableName("RelPor.db");
        // Creates the RelPor.px that a complete set needs; without it Spust, given no chooser,
        // would fail.
        t.AddIndex({}, "KLIC", platform::db::ixPrimary);
    }
    ASSERT_TRUE(CheckDataDirectory(p.Data).Uplny);
    // Makes sure that the start below takes the upgrade path; an empty directory would get a fresh
    // set instead.
    ASSERT_FALSE(CheckDataDirectory(p.Data).Prazdny);

    TDavudere program(p.Program);
    QString chyba;
    ASSERT_TRUE(program.Spust(nullptr, {}, chyba)) << chyba.toStdString();
    // The defaults match row 2: row 1 has no LHC_KOD to offer, and row 3 would give 999.
    EXPECT_EQ(program.Spojeni.Vychozi.LhcKod.toInt(), 123456);
    EXPECT_EQ(program.Spojeni.Vychozi.LhcNaz, "Dolni");

    platform::db::TTable zap;
    zap.SetDatabaseName(p.Data);
    zap.SetTableName("RelZap");
    zap.Open();
    ASSERT_EQ(zap.RecordCount(), 2);
    for (zap.First(); !zap.Eof(); zap.Next()) {
        EXPECT_EQ(zap.FieldByName("SVAH").AsFloat(), 0);
        EXPECT_EQ(zap.FieldByName("OPRAVNY_KOEF").AsFloat(), 1);
    }
    platform::db::TTable por;
    por.SetDatabaseName(p.Data);
    por.SetTableName("RelPor");
    por.Open();
    ASSERT_TRUE(por.FindKey({2}));
    // 123456, 7, a, 1 and 1 joined without separators; the blank POR drops out.
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "1234567a11");
    EXPECT_EQ(por.FieldByName("KOMENT").AsString(), "poznamka");
    ASSERT_TRUE(por.FindKey({3}));
    // 999, 8, b, 1 and 2; the empty PSK adds nothing.
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "9998b12");
    ASSERT_TRUE(por.FindKey({1}));
    // A row without any parts gets an empty code, not one made of zeros.
    EXPECT_EQ(por.FieldByName("KODPOROSTU").AsString(), "");
    EXPECT_TRUE(MaSloupec(p.Data, kRelSest, "STRANKA"));

    // The stored notebook of the old set loads and computes.
    program.Zapisnik.Otevri(2);
    // The two stored ZAUJATO values for SM are 12 and 8, and (12 + 8) / 2 = 10.
    EXPECT_EQ(program.Zapisnik.ZaujKmCel.Bunka(2, 0), "10");
    // There is a single height row, so its VYSKA of 24 comes through unchanged.
    EXPECT_EQ(program.Zapisnik.VysTlCel.Bunka(2, 0), "24");

    // A second start issues nothing more.
    program.Zapisnik.ZavriBezOhledu();
    // The upgrade runs at each start, so it has to accept a set that already has the new columns.
    EXPECT_NO_THROW(UpgradeDavudereTables(p.Data));
}

TEST(AdresarDat, NastaveniVkladani)
{
    TPracoviste p;
    // Before anything is stored, entry by site is the default.
    EXPECT_TRUE(CtiNastaveni(p.Program).Stanoviska);
    ZapisVkladani(p.Program, false);
    EXPECT_EQ(platform::IniFile(QDir(p.Program).filePath("Davudere.ini")).ReadString("Data", "Vkladani"), "Celkove");
    EXPECT_FALSE(CtiNastaveni(p.Program).Stanoviska);
    ZapisVkladani(p.Program, true);
    EXPECT_TRUE(CtiNastaveni(p.Program).Stanoviska);
    // Without a settings file Path falls back to the directory asked about, which is why Existuje
    // is needed to tell a default from a stored choice.
    const TNastaveni bez = CtiNastaveni(QDir(p.Koren.path()).filePath("nikde"));
    EXPECT_FALSE(bez.Existuje);
    EXPECT_EQ(bez.Path, QDir(p.Koren.path()).filePath("nikde"));
}

} // namespace
} // namespace davudere
