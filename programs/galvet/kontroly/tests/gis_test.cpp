// The checks against the GIS area tables through the walk, over small
// P0110 and P0135 tables written by the test.
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/tests/pripady.h"
#include "programs/galvet/kontroly/tests/tabulkagis.h"

#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>

namespace galvet {
namespace {

using namespace forest;

// Fixture whose cases each write their own tables into the directory tmp. The walk reads them from
// there and compares them with the management unit built in memory, so the same case supplies both
// sides.
class Gis : public PripadyPruchodu {
protected:
    void SetUp() override
    {
        // The ini entry leads the walk to the table in tmp. With both first-search flags off, no
        // case is asked for a directory unless a test turns a flag on again.
        platform::IniFile(QDir(tmp.path()).filePath("vzv.ini"))
            .WriteString("DATABASE", "BRENK", QDir(tmp.path()).filePath("P0110.DBF"));
        gis.PrvniHledaniP0110 = gis.PrvniHledaniP0135 = false;
    }

    // P0110 of compartment 12 with these columns after ODDELENI, DILEC,
    // POROST, SKUPINA, CISLO (and PLOCHA 0 when they lack it); no P0135.
    void P0110(const QStringList& sloupce, const QList<QStringList>& radky)
    {
        // A P0135 written by an earlier case of the same test would still lie in tmp. Because of
        // this removal a case that needs both tables has to call P0110 before P0135.
        QFile::remove(QDir(tmp.path()).filePath("P0135.DBF"));
        // Cases that are not about areas leave PLOCHA out. It is then appended as the last column
        // with 0, and the rows must grow by the same field to stay as long as the header.
        const bool bezPlochy = !sloupce.contains("PLOCHA");
        QList<QStringList> plne;
        // With no extra columns, {"a", "1", "1", "5"} is written as 12, a, 1, 1, 5, 0.
        for (const QStringList& r : radky)
            plne << QStringList({"12"}) + r + (bezPlochy ? QStringList({"0"}) : QStringList());
        TabulkaGIS(tmp.path(), "P0110.DBF",
                QStringList({"ODDELENI", "DILEC", "POROST", "SKUPINA", "CISLO"}) + sloupce +
                    (bezPlochy ? QStringList({"PLOCHA"}) : QStringList()),
                plne);
    }
    void P0135(const QList<QStringList>& radky)
    {
        // Here the columns are fixed, so a row must bring six values: subcompartment, stand,
        // group, number, area and KOD_SRF.
        QList<QStringList> plne;
        for (const QStringList& r : radky)
            plne << QStringList({"12"}) + r;
        TabulkaGIS(tmp.path(), "P0135.DBF", {"ODDELENI", "DILEC", "POROST", "SKUPINA", "CISLO", "PLOCHA", "KOD_SRF"}, plne);
    }

    // Group of the unit's stand with the same value in its area fields, so that area checks have
    // nothing to report unless a case changes one of them.
    static TPorostniSkupina* Skup(TLHC& l, const char* psk = "1", double plocha = 1)
    {
        TPorostniSkupina* s = Group(Stand(&l), psk, plocha);
        s->Vymera = s->Plocha0 = plocha;
        return s;
    }
    // Adds a non-forest, other-land or remaining-land row. The number property is set by name
    // because it differs by type: BZL, JP or OST.
    template <class T>
    static T* Radek(TLHC& l, TLesniMnozina* seznam, const char* klic, int cislo, const char* vlastnost)
    {
        auto* r = New<T>(seznam, klic);
        Set(r, vlastnost, QString::number(cislo));
        return r;
    }

    // The walk uses this object without being handed it: a test changes its flags and the next
    // Zkontroluj follows them. It takes the path of tmp, which as a base class member exists
    // before it.
    TBehGIS gis{tmp.path()};
};

// A case gives its name, the check codes switched on, the code that builds unit and tables, and
// the rows expected. A row reads compartment, subcompartment, stand, group, storey, code and text,
// with empty fields for levels that do not apply.
TEST_F(Gis, P0110Walk)
{
    Over({
        {"rows matched, areas summed", {70, 71},
         [this](TLHC& l) {
             // Two table rows belong to one group: 0.5 + 0.5 makes the group's 1 in both area
             // columns, so neither check reports anything.
             Skup(l);
             P0110({"PLOCHA", "VYMERA"}, {{"a", "1", "1", "5", "0.5", "0.5"}, {"a", "1", "1", "6", "0.5", "0.5"}});
         },
         {}},
        {"elements missing from the data", {72},
         [this](TLHC& l) {
             // A table row is reported at the highest level the unit lacks: group 9, then stand 2,
             // then subcompartment b, with its own number 6, 7 or 8. Group 2, which the table
             // lacks, follows once the table rows are done.
             Skup(l, "1");
             Skup(l, "2");
             P0110({"PLOCHA"}, {{"a", "1", "1", "5", "1"}, {"a", "1", "9", "6", "1"}, {"a", "2", "1", "7", "1"},
                                {"b", "1", "1", "8", "1"}});
         },
         {"12|a|1|||72|Skupina \"9\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je 6",
          "12|a||||72|Porost \"2\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je 7",
          "12|||||72|Dílec \"b\" je v P0110 ale není v zápisníku. Číslo plochy v P0110 je 8",
          "12|a|1| 2||72|Skupina není v P0110."}},
        {"compartment missing", {72}, [this](TLHC& l) { Skup(l); P0110({}, {}); },
         {"12|||||72|Oddělení \"12\" neni v P0110.", "12|a|1| 1||72|Skupina není v P0110."}},
        {"number 1 is the other-land row", {72, 78},
         [this](TLHC& l) {
             // Two rows of the stand bear number 1. The table row goes to the other-land one,
             // whose empty parcel group differs from 9 (code 78), and the non-forest row is left
             // unmatched (code 72).
             Radek<TBezlesi>(l, Stand(&l)->GetBezlesiMN(), "1", 1, "BZL");
             Radek<TJinyPozemek>(l, Stand(&l)->GetJinyPozemekMN(), "1", 1, "JP");
             P0110({"SK_PARC", "PLOCHA"}, {{"a", "1", "1", "5", "9", "1"}});
         },
         {"12|a|1|||78|Skupina parcel v P0110 \"9\" je různá od skupiny parcel v zápisníku \"\". Čís.pl. v P0110 je 5",
          "12|a|1|||72|Bezlesí 1 katastr 0 sk.parcel  není v P0110."}},
        {"the non-forest row of the cadastral area", {72, 76, 78},
         [this](TLHC& l) {
             // Both rows have number 3, so the number alone cannot decide. Cadastral code "374
             // 01", read as 37401, and parcel group 4 pick the second row. It agrees in both,
             // hence no 76 or 78, and the first is reported as missing.
             auto* prvni = Radek<TBezlesi>(l, Stand(&l)->GetBezlesiMN(), "3", 3, "BZL");
             prvni->StoredKU_KOD = 11111;
             auto* druhy = Radek<TBezlesi>(l, Stand(&l)->GetBezlesiMN(), "3b", 3, "BZL");
             druhy->StoredKU_KOD = 37401;
             druhy->SKUPPARC = "4";
             P0110({"KU_KOD", "SK_PARC", "PLOCHA"}, {{"a", "1", "3", "5", "374 01", "4", "1"}});
         },
         {"12|a|1|||72|Bezlesí 3 katastr 11111 sk.parcel  není v P0110."}},
        {"cadastral codes of a stand group", {76, 77},
         [this](TLHC& l) {
             Skup(l, "1")->StoredKU_KOD = 37401;
             Skup(l, "2")->StoredKU_KOD = 37401;
             TPorostniSkupina* s = Skup(l, "3");
             // The first four of nine digits, 1234, are held against the forest office. LES_URAD
             // is "1235", so the row comes although LLES_URAD was set to 1234 just before.
             s->StoredKU_KOD = 123456789;
             s->LLES_URAD = 1234;
             Set(s, "LES_URAD", "1235");
             P0110({"KU_KOD"}, {{"a", "1", "1", "5", "374 01"}, {"a", "1", "2", "6", "37x"}, {"a", "1", "3", "7", "123456789"}});
         },
         {// (374 01 reads as 37401, the group's code)
          "12|a|1| 2||76|Katastr \"37x\" není celé číslo. Čís.pl. v P0110 je 6",
          "12|a|1| 3||77| První 4 číslice k.ú. v P0110 \"123456789\" jsou různé od les.úř. v Zevlu \"1235. Čís.pl. v P0110 je 7"}},
        {"attributes of a stand group in their order", {132, 134, 115, 78, 79, 80},
         [this](TLHC& l) {
             // Rows come in the order the attributes are compared, not sorted by code. KVAL_P is 1
             // on both sides and so gives no row 80, although that check is on.
             TPorostniSkupina* s = Skup(l);
             s->LVS = 3;
             s->KVAL_P = 1;
             P0110({"LVS", "LV", "KATUZE_KOD", "SK_PARC", "POT_VLAST", "KatPar_KOD", "KVAL_P"},
                   {{"a", "1", "1", "5", "4", "77", "5", "9", "2", "0", "1"}});
         },
         {"12|a|1| 1||132|LVS v P0110 \"4\" různý od Zevlu \"3\".Čís.pl. v P0110 je 5",
          "12|a|1| 1||134|LV v P0110 \"77\" různý od CISLO_TEL v Zevlu \"0\".Čís.pl. v P0110 je 5",
          "12|a|1| 1||115|KATUZE_KOD v P0110 \"5\" různý od Zevlu \"0\".Čís.pl. v P0110 je 5",
          "12|a|1| 1||78|Skupina parcel v P0110 \"9\" je různý od skupiny parcel v zápisníku \"\". Čís.pl. v P0110 je 5",
          "12|a|1| 1||79|POT_VLAST v P0110 \"2\" je různý od ZEVLU \"0\". Čís.pl. v P0110 je 5"}},
        {"attributes of a non-forest row in their order", {132, 115, 76, 79, 80, 81, 119},
         [this](TLHC& l) {
             // Fields left unset in the unit count as 0 and so differ from the table's 2, 8 and 3.
             // The "x" in KATUZE_KOD is reported as a row and the comparison goes on to the
             // columns after it.
             auto* b = Radek<TBezlesi>(l, Stand(&l)->GetBezlesiMN(), "4", 4, "BZL");
             b->BZL_VYUZ = "cesta";
             Set(b, "BZL_DRUH", "C");
             // Some columns have a partner of another name: POZNAMKA is compared with BZL_VYUZ and
             // DRUH_BZL with BZL_DRUH. Quality is read from KVALITA here, while the stand group
             // above uses KVAL_P.
             P0110({"LVS", "KATUZE_KOD", "KU_KOD", "KatPar_KOD", "KVALITA", "POZNAMKA", "DRUH_BZL"},
                   {{"a", "1", "4", "5", "2", "x", "8", "3", "2", "louka", "L"}});
         },
         {"12|a|1|||132|LVS v P0110 \"2\" různý od Zevlu bezlesí 4  \"0\". Čís.pl. v P0110 je 5",
          "12|a|1|||115|Bezlesi 4 KATUZE_KOD \"x\" není celé číslo. Čís.pl. v P0110 je 5",
          "12|a|1|||76|Katastr v P0110 \"8\" je různý od katastru v zápisníku \"0\". Čís.pl. v P0110 je 5",
          "12|a|1|||79|Bezlesi 4. Pot. vlastník v P0110 \"3\" je různý od pot.vlastníka v zápisníku \"0\". Čís.pl. v P0110 je 5",
          "12|a|1|||80|Bezlesi 4. Kvalita plochy v P0110 \"2\" je různá od kvality plochy v zápisníku \"0\". Čís.pl. v P0110 je 5",
          "12|a|1|||81|Bezlesi 4. Poznámka v P0110 \"louka\" je různý od způsobu využití v zápisníku \"cesta\". Čís.pl. v P0110 je 5",
          "12|a|1|||119|Bezlesi 4. DRUH_BZL v P0110 \"L\" je různý od  BZL_DRUH v zápisníku \"C\". Čís.pl. v P0110 je 5"}},
        {"other-land row", {134, 77},
         [this](TLHC& l) {
             // The cadastral code equals the stored one and is still reported, because for other
             // land a code that does not have nine digits is itself a fault under 77.
             auto* j = Radek<TJinyPozemek>(l, Stand(&l)->GetJinyPozemekMN(), "2", 2, "JP");
             j->StoredKU_KOD = 37401;
             Set(j, "LES_URAD", "7");
             P0110({"LV", "KU_KOD"}, {{"a", "1", "2", "5", "9", "37401"}});
         },
         {"12|a|1|||134|LV v P0110 \"9\" různý od Zevlu jiny pozemek 2 \"0\".Čís.pl. v P0110 je 5",
          "12|a|1|||77|Jin.poz 2 K.ú. v P0110 \"37401\" není 9-ti místný, nebo první 4 číslice jsou různé od les.úř. v Zevlu \"7. Čís.pl. v P0110 je 5"}},
        {"remaining-land row of a code of 5 digits", {77},
         [this](TLHC& l) {
             // Same code and forest office as in the case before, but a remaining-land row accepts
             // five digits, so nothing is expected.
             auto* o = Radek<TOstatni>(l, Stand(&l)->GetOstatniMN(), "3", 3, "OST");
             o->StoredKU_KOD = 37401;
             Set(o, "LES_URAD", "7");
             P0110({"KU_KOD"}, {{"a", "1", "3", "5", "37401"}});
         },
         {}},
    });
}

TEST_F(Gis, Owners)
{
    // Sets the owner the tables are compared with: kind 1, number 12345. The messages are rows of
    // the stand, so their group field stays empty.
    const auto porost = [](TLHC& l) {
        Skup(l);
        Stand(&l)->MAJ_DRUH = 1;
        Stand(&l)->MAJ_KOD = 12345;
    };
    Over({
        {"no owner columns", {73, 74, 75}, [&](TLHC& l) { porost(l); P0110({"PLOCHA"}, {{"a", "1", "1", "5", "1"}}); }, {}},
        {"owner kind and number", {73, 74, 75},
         [&](TLHC& l) {
             // One field is wrong in each table row: the kind in number 5, the owner number in
             // number 6. The letter in "x12346" counts as a plain difference and does not end the
             // walk.
             porost(l);
             P0110({"MAJ_DRUH", "MAJ_KOD"}, {{"a", "1", "1", "5", "2", "12345"}, {"a", "1", "1", "6", "1", "x12346"}});
         },
         {"12|a|1|||73|Pole MAJ_DRUH v P0110 \"2\" je různá od druhu majetku v zápisníku \"1\". Čís.pl. v P0110 je 5",
          "12|a|1|||74|Pole MAJ_KOD v P0110 \"x12346\" je různá od kódu majetku v zápisníku \"12345\". Čís.pl. v P0110 je 6"}},
        {"six-digit owner", {73, 74, 75},
         [&](TLHC& l) {
             // VLASTNIK joins both values, the kind in front: 112345 is kind 1 and number 12345
             // and gives no row. 212346 is wrong in both parts, reported as 74 before 73. Five
             // digits give 75 for the length and 74 as well.
             porost(l);
             P0110({"VLASTNIK"}, {{"a", "1", "1", "5", "112345"}, {"a", "1", "1", "6", "212346"}, {"a", "1", "1", "7", "12345"}});
         },
         {"12|a|1|||74|Číslo majitele v P0110 \"212346\" neodpovídá číslu majitele v zápisníku \"12345\". Čís.pl. v P0110 je 6",
          "12|a|1|||73|Číslo vlastníka v P0110 \"212346\" neodpovídá druhu majetku v zápisníku \"1\". Čís.pl. v P0110 je 6",
          "12|a|1|||75|Číslo majitele v P0110 \"12345\" by mělo být šestimístné. ( na 1.pozici druh vlastnictví",
          "12|a|1|||74|Číslo majitele v P0110 \"12345\" neodpovídá číslu majitele v zápisníku \"12345\". Čís.pl. v P0110 je 7"}},
        {"owner that is no number", {73, 74, 75},
         [&](TLHC& l) {
             // With a letter inside, the value is not taken apart: a single 74 comes, and neither
             // 73 nor 75 although it has six characters and starts with the right kind.
             porost(l);
             P0110({"VLASTNIK"}, {{"a", "1", "1", "5", "1x2345"}});
         },
         {"12|a|1|||74|Číslo majitele v P0110 \"1x2345\" není celé číslo. Čís.pl. v P0110 je 5"}},
    });
}

// Compares the felling area planned in the storeys with the sum in P0135. P0110 is written too,
// even if empty, so that the walk finds the table it opens and no old P0135 remains.
TEST_F(Gis, FellingInP0135)
{
    // Felling of 2.0 ha in a group of 1 ha; the group area plays no part in check 103.
    const auto tezba = [](TLHC& l) { Storey(Skup(l), "1")->TO_P = 2.0; };
    Over({
        {"2.5 % apart", {103},
         [&](TLHC& l) {
             tezba(l);
             P0110({}, {});
             // 1.95 against 2.0 ha is 0.05 ha or 2.5 % apart, which is still tolerated.
             P0135({{"a", "1", "1", "5", "1.95", "31002"}});
         },
         {}},
        {"0.4 ha apart", {103},
         [&](TLHC& l) {
             tezba(l);
             P0110({}, {});
             // 1.6 against 2.0 ha is 20 % apart and is reported. The second row belongs to a group
             // the unit lacks; it gets its own message and does not enter the sum of group 1.
             P0135({{"a", "1", "1", "5", "1.6", "31002"}, {"a", "1", "7", "6", "1", "31002"}});
         },
         {"12|a|1|||103|Skupina \"12a17\" je v P0135 ale není v zápisníku. Číslo plochy v P0110 je 6",
          "12|a|1| 1||103|V P0135 je těžba 1,600 ha , ale v zápisníku je 2,000 ha."}},
        {"compartment missing from P0135", {103}, [&](TLHC& l) { tezba(l); P0110({}, {}); },
         {"12|a|1| 1||103|V zápisníku je těžba 2,000, ale v P0135 chybí."}},
    });
}

// With the flag on, the first walk asks for the directory, uses the answer and clears the flag;
// the second walk must find the table without asking.
TEST_F(Gis, FirstSearchAsksForTheDirectoryOnce)
{
    gis.PrvniHledaniP0110 = true;
    // Replaces the valid path from SetUp by one that does not exist, so the table can be found
    // only through the directory the user chooses.
    platform::IniFile(QDir(tmp.path()).filePath("vzv.ini")).WriteString("DATABASE", "BRENK", "C:\\nikde\\P0110.DBF");
    auto lhc = Unit();
    Skup(*lhc);
    P0110({}, {{"a", "1", "1", "5"}});
    // One path for two walks: a second chooser would have no queued answer, and the count of "dir"
    // events below would show it.
    ui.QueuePath(tmp.path());
    EXPECT_EQ(Text(Zkontroluj(*lhc, {72})), Text({}));
    EXPECT_EQ(Text(Zkontroluj(*lhc, {72})), Text({}));
    EXPECT_EQ(ui.Texts("dir").size(), 1);
    EXPECT_FALSE(gis.PrvniHledaniP0110);
}

// A table the user gave up on is asked about once per run, however many
// compartments follow; so is a table that only lacks the compartment, once
// the user has declined another for it: each compartment still gets its row.
TEST_F(Gis, ATableGivenUpOnIsAskedAboutOncePerRun)
{
    // The question about a missing table names it with a lower-case extension, while the helpers
    // write the upper-case one. On a file system that respects case these are two files, so the
    // expected texts must keep them apart.
    const QString p0110 = QDir(tmp.path()).filePath("P0110.dbf");
    const QString p0135 = QDir(tmp.path()).filePath("P0135.dbf");
    const QString nelze = QStringLiteral("Tabulku výměr z brenku \"%1\" nelze otevřít.\nVyhledat jinou tabulku výměr?");
    struct Pripad {
        const char* Nazev;
        // The one check switched on for the case; it decides which of the two tables the walk
        // needs.
        int Kod;
        bool Tabulka; // P0110 there, without the compartment
        QList<platform::Answer> Odpovedi;
        QStringList Otazky; // over three compartments
        int Vyberu;         // directory choosers opened
        // Empty for P0135, because these units have no group and so no planned felling that could
        // be missing there.
        QStringList Radky;  // of each compartment
    };
    const Pripad pripady[] = {
        {"P0110 missing, not looked for", 72, false, {platform::Answer::No}, {nelze.arg(p0110)}, 0,
         {"12|||||72|Oddělení \"12\" neni v P0110."}},
        {"P0110 missing, the directory chooser cancelled", 72, false, {platform::Answer::Yes}, {nelze.arg(p0110)}, 1,
         {"12|||||72|Oddělení \"12\" neni v P0110."}},
        {"P0135 missing", 103, false, {platform::Answer::No}, {nelze.arg(p0135)}, 0, {}},
        {"the compartment missing from P0110", 72, true, {platform::Answer::No},
         {QStringLiteral("V tabulce výměr z brenku \"%1\" není oddělení 12 .\nVyhledat jinou tabulku výměr?")
              .arg(QDir(tmp.path()).filePath("P0110.DBF"))},
         0, {"12|||||72|Oddělení \"12\" neni v P0110."}},
        {"the compartment missing, the directory chooser cancelled", 72, true, {platform::Answer::Yes},
         {QStringLiteral("V tabulce výměr z brenku \"%1\" není oddělení 12 .\nVyhledat jinou tabulku výměr?")
              .arg(QDir(tmp.path()).filePath("P0110.DBF"))},
         1, {"12|||||72|Oddělení \"12\" neni v P0110."}},
    };
    for (const Pripad& p : pripady) {
        // The table of the case before must go under both spellings, or a case about a missing
        // table would find it.
        QFile::remove(p0110);
        QFile::remove(QDir(tmp.path()).filePath("P0110.DBF"));
        if (p.Tabulka)
            P0110({}, {});
        // A refusal is remembered for the length of a run, so every case needs a run of its own;
        // with a shared one the later cases would not be asked at all.
        TBehGIS beh(tmp.path());
        beh.PrvniHledaniP0110 = beh.PrvniHledaniP0135 = false;
        ui.Clear();
        // One answer is queued for three compartments, which is enough only if the question is not
        // repeated.
        for (const platform::Answer a : p.Odpovedi)
            ui.QueueAnswer(a);
        for (int i = 0; i < 3; ++i) {
            auto lhc = Unit();
            // replaceInStrings changes the list it is called on, hence the copy of the constant
            // Radky.
            EXPECT_EQ(Text(Zkontroluj(*lhc, {p.Kod})), Text(QStringList(p.Radky).replaceInStrings("|", "\t")))
                << p.Nazev << " " << i;
        }
        // Counted over the three walks together, while the rows above were compared for each
        // compartment.
        EXPECT_EQ(Text(ui.Texts("ask")), Text(p.Otazky)) << p.Nazev;
        EXPECT_EQ(ui.Texts("dir").size(), p.Vyberu) << p.Nazev;
    }
}

// Only a cadastral code that is no number is reported; any other column
// that should hold a number and does not ends the run with its message.
TEST_F(Gis, OtherColumnWithoutANumberEndsTheRun)
{
    auto lhc = Unit();
    Skup(*lhc);
    P0110({"POT_VLAST"}, {{"a", "1", "1", "5", "x"}});
    // ADD_FAILURE records the failure without throwing, so the handler does not swallow it and the
    // last check of the test still runs.
    try {
        Zkontroluj(*lhc, {79});
        ADD_FAILURE() << "the walk went on";
    } catch (const std::exception& e) {
        // The message is compared whole, since it is what tells the user which value stopped the
        // run.
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("\"x\" není platné celé číslo."));
    }
    // With the code off the column is not read.
    EXPECT_EQ(Text(Zkontroluj(*lhc, {72})), Text({}));
}

} // namespace
} // namespace galvet
