// The passes of one step between two sets: the GIS area tables (a
// compartment the table lacks reported and still stored, the source as its
// own target with the backup question, settings or a table that do not
// serve refused before anything is written), the change by condition and
// its checks, the stand texts of a table, MZD, thinnings, management sets,
// and the areas of the LHP 160 records from P0110.
#include "programs/ostrapa/prevody/kontrola.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ostrapatest;
using platform::db::TFieldType;

// The rows of a table as column (in capitals) → text.
std::vector<std::map<QString, QString>> Radky(const QString& tabulka)
{
    // Rows come back in table order, which lets a caller compare two tables by row index. Names
    // are put in capitals and values trimmed, so a lookup must spell the column in capitals and a
    // padded text equals its bare form.
    std::vector<std::map<QString, QString>> radky;
    platform::db::TTable t;
    t.SetTableName(tabulka);
    t.SetReadOnly(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        std::map<QString, QString> r;
        for (int i = 0; i < t.FieldCount(); ++i)
            r[t.Fields(i).FieldName().toUpper()] = t.Fields(i).AsString().trimmed();
        radky.push_back(r);
    }
    return radky;
}

// The column of the row whose key columns hold the texts given.
QString Hodnota(const QString& tabulka, const std::map<QString, QString>& klic, const QString& sloupec)
{
    // The first fitting row in table order decides, even when the key fits several.
    for (const auto& r : Radky(tabulka)) {
        bool shoda = true;
        // A key column the table lacks makes the row a mismatch: count is tested before at, which
        // would throw on an absent name. Values are compared exactly, with case.
        for (const auto& [k, v] : klic)
            shoda = shoda && r.count(k.toUpper()) && r.at(k.toUpper()) == v;
        if (shoda)
            return r.count(sloupec.toUpper()) ? r.at(sloupec.toUpper()) : QStringLiteral("<bez sloupce>");
    }
    return QStringLiteral("<není>");
}

// Googletest constructs the fixture anew for each test, and with it the temporary tree of TStrom.
// A test may therefore overwrite its source set or delete files from data without touching the
// samples or the next test.
class Pruchody : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override
    {
        // The p0110 runs find their settings here, in the program's directory. No P0135NAC.INI is
        // put beside it, and the refused p0135 case depends on that.
        QFile::copy(kVzorky + QStringLiteral("/P0110NAC.INI"), Program(QStringLiteral("P0110NAC.INI")));
        // Compartment 1 only: group 1a1 of two polygons, 1a2 of one.
        P0110(Cesta(QStringLiteral("gis/P0110.DBF")), {{"1", "1", "a", "1", "1a1", "1.25", "11"},
                                                        {"2", "1", "a", "1", "1a1", "2", "12"},
                                                        {"3", "1", "a", "2", "1a2", "4.5", "13"}});
    }
    // DILEC, POROST and SKUPINA stay texts of 20 characters, the default of VytvorTabulku, while
    // the compartment, the area and the two numbers get numeric columns. The directory is made
    // first, since the gis folder is not part of the tree TStrom builds.
    static void P0110(const QString& soubor, const std::vector<QStringList>& radky)
    {
        QDir().mkpath(QFileInfo(soubor).path());
        VytvorTabulku(soubor, {"CISLO", "ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "CISLO_TEL"}, radky,
                      {{"CISLO", TFieldType::ftInteger}, {"ODDELENI", TFieldType::ftInteger}, {"PLOCHA", TFieldType::ftFloat},
                       {"CISLO_TEL", TFieldType::ftInteger}});
    }
    // Spust puts the code lists in front, so the command reads --ciselnik, its path, --batch and
    // then the arguments given here, the conversion's name first.
    TBeh Beh(const QStringList& argumenty) const { return Spust(QStringList{QStringLiteral("--batch")} + argumenty); }
    QString Zdroj() const { return Cesta(QStringLiteral("data/ZDROJ")); }
    QString Gis() const { return Cesta(QStringLiteral("gis/P0110.DBF")); }
    // The area is looked up by the group's designation alone, without compartment or stand, so it
    // suits only designations that are unique in the set, or whose first row is the one wanted.
    static QString Plocha(const QString& sada, const char* psk)
    {
        return Hodnota(QDir(sada).filePath(QStringLiteral("PS.DB")), {{QStringLiteral("PSK"), QLatin1String(psk)}},
                       QStringLiteral("PSK_P"));
    }
};

TEST_F(Pruchody, AreasOfP0110FillTheGroupsAndEveryCompartmentIsStored)
{
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    // The order of the arguments is conversion, source, target, GIS table. The target's parent
    // folder does not exist yet either.
    const TBeh b = Beh({QStringLiteral("p0110"), Zdroj(), cil, Gis()});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Z zevlu98 do zevlu98 nacteni P0110 ukončeno."));
    // The polygons of one group are added up: 1.25 + 2 = 3.25 for 1a1, while 1a2 has a single
    // polygon and takes its 4.5 unchanged.
    EXPECT_EQ(Plocha(cil, "1a1").toDouble(), 3.25);
    EXPECT_EQ(Plocha(cil, "1a2").toDouble(), 4.5);
    EXPECT_EQ(Plocha(Zdroj(), "1a1").toDouble(), 4.9) << "the source stays";
    // The compartments the table lacks: reported once each and stored.
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("ZPRAVA Oddělení \"3\" neni v P0110."))) << b.Chyby.toStdString();
    // Compartments without a row in the GIS table must not drop out of the target, so the lists of
    // numbers have to be equal although the table knows compartment 1 only.
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Zdroj()));
    // A finished run leaves the path of the GIS table in vzv.ini in the program's directory, under
    // BRENK.
    QFile vzv(Program(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(vzv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(vzv.readAll()).contains(QStringLiteral("BRENK=") + Gis()));
}

TEST_F(Pruchody, TheSourceAsItsOwnTargetEndsWithTheBackupQuestion)
{
    // A batch run cannot ask, so the answer is passed beforehand as the question's title, an
    // equals sign and the choice. Without it the same run ends with code 4, as the table of
    // refused runs shows.
    const TBeh b = Beh({QStringLiteral("p0110"), Zdroj(), Zdroj(), Gis(), QStringLiteral("--odpoved"),
                        QStringLiteral("Dotaz na zálohování=BEZZAL")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(Plocha(Zdroj(), "1a1").toDouble(), 3.25);
    // With the answer BEZZAL no copy named after the source with (1) may appear beside it.
    EXPECT_FALSE(QFileInfo::exists(Zdroj() + QStringLiteral("(1)")));
}

// Runs refused or failing: nothing written, the source as before.
TEST_F(Pruchody, AreaRunsThatDoNotServeChangeNothing)
{
    // A file of the right name in a folder of its own, so that only its missing ODDELENI column
    // can be the ground for refusal.
    const QString bezOdd = Cesta(QStringLiteral("gis/bez/P0110.DBF"));
    QDir().mkpath(QFileInfo(bezOdd).path());
    VytvorTabulku(bezOdd, {"CISLO", "PLOCHA"}, {{"1", "2"}});
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        int Kod;
        QString Zprava;
    };
    // All cases share one target. That works only because none of them may create it; a case that
    // did would also make the later ones fail.
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    // Code 1 stands for a refusal or failure with a message, code 4 for a question left without an
    // answer. The case with --selhat-po gets through the checks of its input and fails while
    // storing, so it shows that a broken store leaves no partial target behind.
    const Pripad pripady[] = {
        {"no settings of P0135", {QStringLiteral("p0135"), Zdroj(), cil, Gis()}, 1,
         QStringLiteral("P0135NAC.INI není v pořádku připojení na tabulku.")},
        {"no table", {QStringLiteral("p0110"), Zdroj(), cil, Cesta(QStringLiteral("gis/nic.DBF"))}, 1, QStringLiteral("neexistuje")},
        {"a table without ODDELENI", {QStringLiteral("p0110"), Zdroj(), cil, bezOdd}, 1, QStringLiteral("chybí sloupec ODDELENI")},
        {"the store fails", {QStringLiteral("p0110"), Zdroj(), cil, Gis(), QStringLiteral("--selhat-po"), QStringLiteral("1")}, 1,
         QStringLiteral("na disku není místo")},
        {"into itself unanswered", {QStringLiteral("p0110"), Zdroj(), Zdroj(), Gis()}, 4, QStringLiteral("Dotaz na zálohování")},
        {"with corrections, one unknown",
         {QStringLiteral("p0110-upravy"), Zdroj(), cil, Gis(), QStringLiteral("--upravy"), QStringLiteral("Ch_nic")}, 1,
         QStringLiteral("Neznámé úpravy: Ch_nic")},
    };
    // The print covers the source and its PHS together. Being a map from path to hash, it differs
    // when a file is changed, added or removed, so a stray backup folder with files under data
    // would show as well.
    const auto pred = Otisk(Cesta(QStringLiteral("data")));
    for (const Pripad& p : pripady) {
        const TBeh b = Beh(p.Argumenty);
        EXPECT_EQ(b.Kod, p.Kod) << p.Nazev << "\n" << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << p.Nazev << "\n" << b.Chyby.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cil)) << p.Nazev;
        EXPECT_EQ(Otisk(Cesta(QStringLiteral("data"))), pred) << p.Nazev;
    }
}

TEST_F(Pruchody, AreasFollowedByCorrectionsWriteTheMemoLinePerCompartment)
{
    // The corrections are chosen by name after --upravy. Their name is checked before the target
    // is made, as the case with Ch_nic above shows.
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    const TBeh b = Beh({QStringLiteral("p0110-upravy"), Zdroj(), cil, Gis(), QStringLiteral("--upravy"), QStringLiteral("Ch_SmazXXXvv")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Z zevlu 2000 do zevlu 2000 ukončeno."));
    EXPECT_EQ(Plocha(cil, "1a1").toDouble(), 3.25);
    // The memo text goes to the standard output, not to the messages, and must occur exactly once
    // for each compartment of the source, including those the GIS table lacks.
    EXPECT_EQ(b.Vystup.count(QStringLiteral("nahoHa=")), forest::CislaOddeleniParadox(Zdroj()).size());
}

TEST_F(Pruchody, ChangeByConditionAndTextReplacement)
{
    // The condition is strict: a storey with VEK 50 keeps its HS, one with 51 gets 45.
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    TBeh b = Beh({QStringLiteral("podminka"), Zdroj(), cil, QStringLiteral("--podminka"), QStringLiteral("VEK > 50"),
                  QStringLiteral("--vlastnost"), QStringLiteral("HS"), QStringLiteral("--hodnota"), QStringLiteral("45")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Z zevlu98 do zevlu98 podle podminek ukončeno."));
    // Row by row against the source: only the storeys older than 50 changed.
    const auto pred = Radky(QDir(Zdroj()).filePath(QStringLiteral("ETAZ.DB")));
    const auto po = Radky(QDir(cil).filePath(QStringLiteral("ETAZ.DB")));
    // Rows are paired by index below, so the sizes must agree first. The conversion is thereby
    // also held to keep the order of the storeys.
    ASSERT_EQ(po.size(), pred.size());
    int zmenenych = 0;
    for (size_t i = 0; i < po.size(); ++i) {
        // An empty age reads as 0 and so counts as not older than 50; such a row must keep its HS.
        const bool stara = po[i].at(QStringLiteral("VEK")).toInt() > 50;
        zmenenych += stara;
        EXPECT_EQ(po[i].at(QStringLiteral("HS")), stara ? QStringLiteral("45") : pred[i].at(QStringLiteral("HS"))) << i;
    }
    // Without a single storey over 50 in the samples the loop would pass without having seen a
    // change.
    EXPECT_GT(zmenenych, 0);

    // A replaced text ignores the condition frame only when it is empty.
    b = Beh({QStringLiteral("podminka"), Zdroj(), Cesta(QStringLiteral("cil/CIL2")), QStringLiteral("--nahradit"),
             QStringLiteral("prameniště"), QStringLiteral("--cim"), QStringLiteral("povodí")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    const auto poznamky = Radky(Cesta(QStringLiteral("cil/CIL2/PS_POZN.DB")));
    // An empty table of notes would let the loop below pass without checking anything.
    ASSERT_FALSE(poznamky.empty());
    for (const auto& r : poznamky)
        EXPECT_EQ(r.at(QStringLiteral("POZNAMKA")), QStringLiteral("Skupina zasahuje do povodí Svratky."));

    struct Pripad {
        QStringList Volby;
        QString Zprava;
    };
    // The first pair mixes a text replacement with a condition, which exclude each other. The
    // second gives a property of two blanks and no value at all, so blanks are not taken as a
    // filled field.
    const Pripad odmitnute[] = {
        {{QStringLiteral("--nahradit"), QStringLiteral("a"), QStringLiteral("--podminka"), QStringLiteral("VEK > 1")},
         QStringLiteral("Pokud vyplníte políčko \"Nahrazovnaný text\" nesmí být vyplněno nic z rámečku \"Úprava podle podmímek\" .")},
        {{QStringLiteral("--podminka"), QStringLiteral("VEK > 1"), QStringLiteral("--vlastnost"), QStringLiteral("  ")},
         QStringLiteral("Doplnění podmínek neproběhlo. Nebyly vyplněny všechny údaje.")},
    };
    for (const Pripad& p : odmitnute) {
        b = Beh(QStringList{QStringLiteral("podminka"), Zdroj(), Cesta(QStringLiteral("cil/CIL3"))} + p.Volby);
        EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
        EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("cil/CIL3"))));
    }
}

TEST_F(Pruchody, StandTextsOfATableAndTheStandsItLacks)
{
    // The table holds one stand only, 1 a 1, so the other stands of the source have no text in it.
    // The new text is 19 characters long and fits the 20 of a default text column.
    const QString texty = Cesta(QStringLiteral("texty/TAMSA.DB"));
    QDir().mkpath(QFileInfo(texty).path());
    VytvorTabulku(texty, {"ODD", "DIL", "POR", "POR_TEXT_string"}, {{"1", "a", "1", "Nový popis porostu."}},
                  {{"ODD", TFieldType::ftInteger}});
    const QString cil = Cesta(QStringLiteral("cil/CIL"));
    TBeh b = Beh({QStringLiteral("texty"), Zdroj(), cil, texty});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(b.Posledni(), QStringLiteral("Z zevlu do zevlu TV dle Tamsay ukončeno."));
    // Stands without a text are reported but do not fail the run: the code is still 0 and their
    // compartments are stored.
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("nenašel jsem skupinu"))) << b.Chyby.toStdString();
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Zdroj()));

    // A table without rows is enough here, because the columns are checked on their own. Both
    // missing ones must be named in one message, in this order.
    const QString vadna = Cesta(QStringLiteral("texty/VADNA.DB"));
    VytvorTabulku(vadna, {"ODD", "DIL"}, {});
    b = Beh({QStringLiteral("texty"), Zdroj(), Cesta(QStringLiteral("cil/CIL2")), vadna});
    EXPECT_EQ(b.Kod, 1);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("chybí sloupce POR, POR_TEXT_string"))) << b.Chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Cesta(QStringLiteral("cil/CIL2"))));
}

TEST_F(Pruchody, PassesOfTheModelStoreEveryCompartment)
{
    struct Pripad {
        const char* Prevod;
        QString Konec;
    };
    // The name of the conversion serves also as the folder of its target, so the three runs do not
    // meet in one set.
    for (const Pripad& p : {Pripad{"mzd", QStringLiteral("Doplnění MZD ukončeno.")},
                            Pripad{"probirky", QStringLiteral("Z zevlu do zevlu Doplň probírky ukončeno.")},
                            Pripad{"hs", QStringLiteral("Z zevlu98 do zevlu98 ukončeno.")}}) {
        const QString cil = Cesta(QStringLiteral("cil/") + QLatin1String(p.Prevod));
        const TBeh b = Beh({QLatin1String(p.Prevod), Zdroj(), cil});
        ASSERT_EQ(b.Kod, 0) << p.Prevod << "\n" << b.Chyby.toStdString();
        EXPECT_EQ(b.Posledni(), p.Konec);
        EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Zdroj())) << p.Prevod;
        // Into itself they refuse: the source stays.
        EXPECT_EQ(Beh({QLatin1String(p.Prevod), Zdroj(), Zdroj()}).Kod, 1) << p.Prevod;
    }
}

// Paths with apostrophes and Czech letters: the sets, the GIS table and the
// stand-text table serve as any other.
TEST_F(Pruchody, PathsWithApostrophesAndCzechLetters)
{
    const QString zdroj = Cesta(QStringLiteral("Lesy O'Neill Žďár/ZDROJ"));
    // Kopiruj takes the files of one directory without its subdirectories, so the management sets
    // need a call of their own. They must again lie beside ZDROJ, as they do under data.
    Kopiruj(Zdroj(), zdroj);
    Kopiruj(Cesta(QStringLiteral("data/PHS")), Cesta(QStringLiteral("Lesy O'Neill Žďár/PHS")));
    const QString gis = Cesta(QStringLiteral("plochy d'Ořech/P0110.DBF"));
    // QFile::copy does not create folders, so the one for the GIS table, shared with the text
    // table, is made first.
    QDir().mkpath(QFileInfo(gis).path());
    QFile::copy(Gis(), gis);
    const QString texty = Cesta(QStringLiteral("plochy d'Ořech/TAMSA.DB"));
    VytvorTabulku(texty, {"ODD", "DIL", "POR", "POR_TEXT_string"}, {{"1", "a", "1", "Popis"}}, {{"ODD", TFieldType::ftInteger}});
    struct Pripad {
        QStringList Argumenty;
        QString Cil;
    };
    // The trailing slash lets the names of the targets be appended directly.
    const QString cil = Cesta(QStringLiteral("cíle 'x'/"));
    const Pripad pripady[] = {
        {{QStringLiteral("znovu"), zdroj, cil + QStringLiteral("ZNOVU")}, cil + QStringLiteral("ZNOVU")},
        {{QStringLiteral("p0110"), zdroj, cil + QStringLiteral("PLOCHY"), gis}, cil + QStringLiteral("PLOCHY")},
        {{QStringLiteral("texty"), zdroj, cil + QStringLiteral("TEXTY"), texty}, cil + QStringLiteral("TEXTY")},
    };
    for (const Pripad& p : pripady) {
        const TBeh b = Beh(p.Argumenty);
        ASSERT_EQ(b.Kod, 0) << p.Argumenty.join(' ').toStdString() << "\n" << b.Chyby.toStdString();
        EXPECT_EQ(forest::CislaOddeleniParadox(p.Cil), forest::CislaOddeleniParadox(zdroj)) << p.Cil.toStdString();
    }
    // Equal compartment lists alone would not show that the GIS table was read from the odd path;
    // the sum 1.25 + 2 does.
    EXPECT_EQ(Plocha(cil + QStringLiteral("PLOCHY"), "1a1").toDouble(), 3.25);
}

// The change by condition reads the rule sets of the source's PHS and
// names a missing file; the management-set pass reads them only when
// HsPhs.Vrd is there, so without it nothing is reported.
TEST_F(Pruchody, RuleSetsOfTheSourcesManagementSets)
{
    // Only the copy in the temporary tree loses the file. The removal is asserted, since otherwise
    // the report expected below would have no cause.
    ASSERT_TRUE(QFile::remove(Cesta(QStringLiteral("data/PHS/LTPhs.Vrd"))));
    TBeh b = Beh({QStringLiteral("podminka"), Zdroj(), Cesta(QStringLiteral("cil/P")), QStringLiteral("--nahradit"), QStringLiteral("x"),
                  QStringLiteral("--cim"), QStringLiteral("y")});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("LTPhs.Vrd"))) << b.Chyby.toStdString();
    // From here both files are missing. LTPhs.Vrd is still absent in the second run, yet no .Vrd
    // name may be reported, because the pass goes by HsPhs.Vrd first.
    ASSERT_TRUE(QFile::remove(Cesta(QStringLiteral("data/PHS/HsPhs.Vrd"))));
    b = Beh({QStringLiteral("hs"), Zdroj(), Cesta(QStringLiteral("cil/H"))});
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_FALSE(b.Chyby.contains(QStringLiteral(".Vrd"))) << b.Chyby.toStdString();
}

// The walk of the key check: rows of one side only, a row twice in the
// source and once in the database shown once as missing there.
TEST(KontrolaKlicu, RowsOfOneSideOnly)
{
    using ostrapa::TKlicDreviny;
    // Subdivision, stand and storey are the same in all keys; the cases vary the compartment, the
    // group, the species and the id.
    const auto k = [](qint32 odd, const char* psk, const char* dr, double id) {
        return TKlicDreviny{odd, QStringLiteral("a"), QStringLiteral("1"), QLatin1String(psk), QStringLiteral("1"), QLatin1String(dr), id};
    };
    // Only the first six fields are shown, so the expected texts do not contain the id. An empty
    // species still leaves its separator, hence the trailing blank in the last case.
    const auto klice = [](const std::vector<TKlicDreviny>& v) {
        QStringList t;
        for (const TKlicDreviny& r : v)
            t << r.Pole().mid(0, 6).join(QLatin1Char(' '));
        return t;
    };
    struct Pripad {
        const char* Nazev;
        std::vector<TKlicDreviny> Zdroj, Rzm;
        QStringList NeniVRzm, NeniVeZdroji;
    };
    // The equal sets come in opposite order and with other ids, so neither may matter. In the
    // doubled case one source row pairs with the database row and the second is left over.
    // Compartments 9 and 10 change places when sorted as texts, so a walk must order both sides by
    // number.
    const Pripad pripady[] = {
        {"equal sets", {k(1, "1a1", "SM", 1), k(2, "2a1", "BK", 2)}, {k(2, "2a1", "BK", 7), k(1, "1a1", "SM", 9)}, {}, {}},
        {"twice in the source", {k(1, "1a1", "SM", 1), k(1, "1a1", "SM", 2)}, {k(1, "1a1", "SM", 5)}, {"1 a 1 1a1 1 SM"}, {}},
        {"each side one of its own", {k(1, "1a1", "SM", 1), k(3, "3a1", "DB", 2)}, {k(1, "1a1", "SM", 1), k(2, "2a1", "BK", 2)},
         {"3 a 1 3a1 1 DB"}, {"2 a 1 2a1 1 BK"}},
        {"compartments as numbers", {k(10, "10a1", "SM", 1)}, {k(9, "9a1", "SM", 1)}, {"10 a 1 10a1 1 SM"}, {"9 a 1 9a1 1 SM"}},
        {"empty source", {}, {k(1, "1a1", "", 1)}, {}, {"1 a 1 1a1 1 "}},
    };
    // The source goes first and the database second; swapped, the two result lists would change
    // places.
    for (const Pripad& p : pripady) {
        const ostrapa::TPrunik r = ostrapa::Prunik(p.Zdroj, p.Rzm);
        EXPECT_EQ(klice(r.NeniVRzm), p.NeniVRzm) << p.Nazev;
        EXPECT_EQ(klice(r.NeniVeZdroji), p.NeniVeZdroji) << p.Nazev;
    }
}

} // namespace
