// A small unit written as sample sources, every work table checked against
// values worked out by hand (tests/unit: four stands of one subcompartment,
// plan 2021-2030). The set stores its volumes over bark; the calculation
// gives them under bark, each species row's volume converted and rounded:
// spruce 400 -> 364 (x 0.90909), oak 200 -> 174 (x 0.86956), pine
// 100 -> 91, the spruce of "Neu" 1000 -> 909.
#include "programs/sorvek/calculation/driver.h"

#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using sorvektest::TRadek;

// GoogleTest builds a new fixture object for each test, so every test gets its own generated unit
// and its own calculation. Settings a test needs have to be changed between SetUp() and Spust();
// the tables are read back with Radky() after that.
class SorvekRucne : public sorvektest::TVypocetTest {
protected:
    // Runs before each test body. The sample unit is generated into tmp before Otevri() is called,
    // and the calculation itself is left to the test, which may still change nastaveni.
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), tmp.path());
        Otevri();
    }

    // ASSERT_TRUE needs a function returning void and leaves just this one, so a test goes on
    // after a failed calculation. The text Vypocitej() gives in chyba then stands in the report.
    void Spust()
    {
        QString chyba;
        ASSERT_TRUE(Vypocitej(chyba)) << chyba.toStdString();
    }

    // The row whose `pole` fields hold `klic` (joined).
    static const TRadek& Radek(const std::vector<TRadek>& radky, std::initializer_list<const char*> pole, const QString& klic)
    {
        // The fields are joined without a separator and the first match wins: "311" is found as
        // Kateg "3" with Vek_st "11", but would equally match "31" with "1". A new key has to stay
        // unambiguous within its table.
        for (const TRadek& r : radky) {
            QString k;
            for (const char* p : pole)
                k += r.at(QLatin1String(p)).toString();
            if (k == klic)
                return r;
        }
        // The result is a reference, so the row returned for a missing key must outlive the call;
        // hence the static. It has no fields, and Cislo() turns each one asked for into -999, so
        // the value checks fail too.
        static const TRadek zadny;
        ADD_FAILURE() << "no row " << klic.toStdString();
        return zadny;
    }

    // A missing column gives -999, which no expected value here equals. An empty value in an
    // existing column reads as 0, because an invalid QVariant converts to 0; where empty and zero
    // must be told apart, the tests ask isValid() instead.
    static double Cislo(const TRadek& r, const char* pole)
    {
        const auto it = r.find(QLatin1String(pole));
        return it == r.end() ? -999 : it->second.toDouble();
    }

    // Lets a test write its expectations as {"Plocha", 2}. Whole numbers fit the double without a
    // narrowing error because they are constant expressions, 174 + 91 included; an int variable
    // would not compile there.
    struct THodnota {
        const char* pole;
        double hodnota;
    };
    // EXPECT_NEAR does not stop at the first difference, so one run shows every wrong field of the
    // row, with kde naming the row. The tolerance absorbs rounding in quotients such as 200.0 / 3.
    static void Ocekavej(const TRadek& r, std::initializer_list<THodnota> hodnoty, const QString& kde)
    {
        for (const THodnota& h : hodnoty)
            EXPECT_NEAR(Cislo(r, h.pole), h.hodnota, 1e-9) << kde.toStdString() << " " << h.pole;
    }

};

TEST_F(SorvekRucne, Table1ByCategoryAndOwner)
{
    Spust();
    const auto t1 = Radky(QStringLiteral("TABULKA1.DB"));
    // Fatal on purpose of the index below: t1[16], the sum row, exists only if the count is right.
    ASSERT_EQ(t1.size(), 17u);
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("10")), {{"Plocha", 2}, {"Stat", 2}, {"Zasoba", 364}, {"LesniP", 0}}, "10");
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("21a")), {{"Plocha", 1.5}, {"Obec", 1.5}, {"Zasoba", 0}}, "21a");
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("32a")), {{"Plocha", 1}, {"Prav_os", 1}, {"Zasoba", 174 + 91}}, "32a");
    // "Neu" adds nothing; its stand's non-forest land still counts in "Cel".
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("32e")), {{"Plocha", 0}, {"Fyz_os", 0}, {"Zasoba", 0}}, "32e");
    // The sum row ties the table together: 2 + 1.5 + 1 = 4.5 ha of stands, and 0.3 ha more makes
    // LesniP 4.8. The owners' columns add up to the same 4.8, and the 909 of "Neu" is missing from
    // the stock of 629.
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("Cel")),
             {{"Plocha", 4.5}, {"LesniP", 4.8}, {"Stat", 2}, {"Obec", 1.5}, {"Prav_os", 1}, {"Fyz_os", 0.3}, {"Zasoba", 364 + 174 + 91}},
             "Cel");
    EXPECT_EQ(t1[16].at(QStringLiteral("Ktg")).toString(), QStringLiteral("C"));
}

TEST_F(SorvekRucne, Table2ByClassAndAgeDegree)
{
    Spust();
    const auto t2 = Radky(QStringLiteral("TABULKA2.DB"));
    ASSERT_EQ(t2.size(), 76u);
    // The key is class "1" followed by age degree "5": the spruce storey of 50 years falls into
    // the fifth ten-year degree.
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("15")), {{"Zas_Jehl", 364}, {"Plo_Por_Jehl", 2}, {"Zakm", 9}}, "1/5");
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("2Hol")), {{"Plo_Por_Jehl", 1.5}}, "2/Hol");
    // Bare land has no stocking at all, so the field must be empty. Ocekavej() with 0 would accept
    // both an empty field and a stored zero.
    EXPECT_FALSE(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("2Hol")).at(QStringLiteral("Zakm")).isValid());
    // The storey without age: its stock goes to degree 1, its area to bare land only.
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("21")), {{"Plo_Por_List", 0}, {"Zakm", 0}}, "2/1");
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("311")),
             {{"Zas_List", 174}, {"Zas_Jehl", 91}, {"Plo_Por_List", 0.6}, {"Plo_Por_Jehl", 0.4}, {"Zakm", 8}}, "3/11");
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("CHol")), {{"Plo_Por_Jehl", 1.5}}, "C/Hol");
    // The mean stocking is weighted by area: 2 ha at 9 and 1 ha at 8 give 26 / 3. The 1.5 ha of
    // bare land stay out of the divisor, and out of the conifer area of 2 + 0.4.
    Ocekavej(Radek(t2, {"Kateg", "Vek_st"}, QStringLiteral("CCel")),
             {{"Zas_Jehl", 364 + 91}, {"Zas_List", 174}, {"Plo_Por_Jehl", 2.4}, {"Plo_Por_List", 0.6}, {"Zakm", (18.0 + 8) / 3}},
             "C/Cel");
}

TEST_F(SorvekRucne, Table3GroupsSpeciesAndNormalAreas)
{
    Spust();
    const auto t3 = Radky(QStringLiteral("TABULKA3.DB"));
    // Comparing the whole list of codes checks the order of the rows and that no group without
    // area or stock slips in; the checks below then take the rows by position.
    std::vector<int> cisla;
    for (const TRadek& r : t3)
        cisla.push_back(r.at(QStringLiteral("CDr")).toInt());
    EXPECT_EQ(cisla, (std::vector<int>{0, 1, 3, 10, 25, 99}));
    Ocekavej(t3[0], {{"Holina", 1.5}}, "0");
    // The shares are taken of the stocked area and the whole stock: 2 of 3 ha and 364 of 629. The
    // bare 1.5 ha has its own row and does not lower the percentages.
    Ocekavej(t3[1], {{"VS05", 2}, {"Celk", 2}, {"Zasoba", 364}, {"Bonita", 28}, {"PloProc", 200.0 / 3}, {"ZasProc", 36400.0 / 629}}, "smrk");
    EXPECT_EQ(t3[1].at(QStringLiteral("Drevina")).toString(), QStringLiteral("smrk"));
    EXPECT_FALSE(t3[2].at(QStringLiteral("Bonita")).isValid()); // pine without a site index
    Ocekavej(t3[3], {{"VS11", 0.6}, {"Zasoba", 174}, {"Bonita", 24}}, "dub");
    Ocekavej(t3[4], {{"Celk", 3}, {"Zasoba", 629}, {"PloProc", 100}}, "Celkem");
    EXPECT_FALSE(t3[4].at(QStringLiteral("Bonita")).isValid());
    // The normal series of (100, 20) and (100, 30) spread over 2 and 1 ha;
    // the bare storey's period 0 gives none.
    Ocekavej(t3[5], {{"Celk", 3}}, "Norm.pl.");
    EXPECT_EQ(t3[5].at(QStringLiteral("Drevina")).toString(), QStringLiteral("Norm.pl."));
    const auto d3 = Radky(QStringLiteral("TABDETA3.DB"));
    std::vector<int> kody;
    for (const TRadek& r : d3)
        kody.push_back(r.at(QStringLiteral("CDr")).toInt());
    // The detailed table keeps pine and oak under 20 and 40, where the grouped one has 3 and 10.
    // Its last two rows are 100 and then 99, so the table is not in plain code order.
    EXPECT_EQ(kody, (std::vector<int>{0, 1, 20, 40, 100, 99}));
}

TEST_F(SorvekRucne, Tables4To6)
{
    Spust();
    const auto t4 = Radky(QStringLiteral("TABULKA4.DB"));
    ASSERT_EQ(t4.size(), 4u);
    Ocekavej(Radek(t4, {"Kategorie", "Obmyti"}, QStringLiteral("1100")), {{"Por_Plo", 2}, {"Zas_Jehl", 364}, {"Zas_Cel", 364}}, "1100");
    // The rotation below 1 counts as 100.
    Ocekavej(Radek(t4, {"Kategorie", "Obmyti"}, QStringLiteral("2100")), {{"Por_Plo", 1.5}}, "2100");
    Ocekavej(Radek(t4, {"Kategorie", "Obmyti"}, QStringLiteral("3100")), {{"Por_Plo", 1}, {"Zas_Jehl", 91}, {"Zas_List", 174}}, "3100");
    // The leading blank belongs to the stored key. This sum includes the bare 1.5 ha, unlike
    // "CCel" of table 5 below.
    Ocekavej(Radek(t4, {"Kategorie", "Obmyti"}, QStringLiteral(" Cel")), {{"Por_Plo", 4.5}, {"Zas_Cel", 629}}, "Cel");
    // The rotation replaced by 100 must also be reported, and just once for the whole calculation.
    EXPECT_EQ(zpravy.filter(QStringLiteral("chybný údaj obmýtí = 0")).size(), 1) << zpravy.join('\n').toStdString();

    const auto t5 = Radky(QStringLiteral("TABULKA5.DB"));
    ASSERT_EQ(t5.size(), 20u);
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("1Vys")), {{"Por_Plo", 2}, {"Zas_Jehl", 364}}, "1Vys");
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("2Str")), {{"Por_Plo", 0}}, "2Str");
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("2Vyb")), {{"Por_Plo", 1.5}}, "2Vyb");
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("3Niz")), {{"Por_Plo", 1}, {"Zas_Jehl", 91}, {"Zas_List", 174}, {"Zas_Cel", 265}}, "3Niz");
    // The class sum is 2 + 1 ha: the 1.5 ha under "Vyb" are left out of it and appear in the
    // "CVyb" row instead.
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("CCel")), {{"Por_Plo", 3}, {"Zas_Cel", 629}}, "CCel");
    Ocekavej(Radek(t5, {"Kategorie", "Tvar_Zp"}, QStringLiteral("CVyb")), {{"Por_Plo", 1.5}}, "CVyb");

    const auto t6 = Radky(QStringLiteral("TABULKA6.DB"));
    ASSERT_EQ(t6.size(), 3u);
    EXPECT_EQ(t6[0].at(QStringLiteral("Kod")).toInt(), 5);
    EXPECT_EQ(t6[1].at(QStringLiteral("Kod")).toInt(), 12);
    EXPECT_EQ(t6[2].at(QStringLiteral("Kod")).toInt(), 100);
    Ocekavej(t6[0], {{"Porostni", 2.5}, {"Porostni_v", 2.5}}, "5");
    Ocekavej(t6[1], {{"Porostni", 0}, {"Bezlesi", 0.3}, {"Bezlesi_v", 0.3}}, "12");
    // Here the two area columns differ, 2 against 2.1, so a mix-up between them would show; in the
    // rows above they are equal.
    Ocekavej(t6[2], {{"Porostni", 2}, {"Porostni_v", 2.1}}, "100");
}

TEST_F(SorvekRucne, FellingIndicatorsAndTheHeader)
{
    Spust();
    const auto te = Radky(QStringLiteral("TABULKAE.DB"));
    ASSERT_EQ(te.size(), 7u);
    // Commercial: spruce 50 years, stocking 9, site index 28 (group "sm"):
    // 5 % of 364 by the group's and the storey's stocking, 6 % at the
    // degree's middle age 45 by the averages.
    Ocekavej(te[0], {{"PLocha", 2}, {"PrumObm", 100}, {"PrumObnD", 20}, {"TVzProc", 18.2}, {"TVzProcEt", 18.2}, {"TVzProcV", 21.84},
                     {"TVzProcVEt", 21.84}, {"TOzProc", 0}, {"PloMyt", 0}, {"NPasHa", 0.2}, {"NPasHaV", 0.2}, {"PloMytV", 0}},
             "Hospodarsky");
    // Special purpose: 110 years against rotation 100 and period 30 -> 88 %
    // of 265.
    Ocekavej(te[1], {{"PLocha", 1}, {"TOzProc", 233.2}, {"PloMyt", 1}, {"ZasMyt", 265}, {"PloMytV", 1}, {"ZasMytV", 265}, {"NPasHaV", 0.1}},
             "Zvl_urc.");
    // The regeneration period is averaged by area: (2 x 20 + 1 x 30) / 3 = 70 / 3. The areas of
    // normal felling simply add up, 0.2 + 0.1.
    Ocekavej(te[2], {{"PLocha", 3}, {"PrumObm", 100}, {"PrumObnD", 70.0 / 3}, {"NPasHaV", 0.3}, {"PloMytV", 1}}, "Hosp+ZU");
    // The rotation of 100 is the substitute for the invalid one of this stand, and it carries into
    // the normal felling area: 1.5 ha x 10 / 100 = 0.15.
    Ocekavej(te[3], {{"PLocha", 1.5}, {"PrumObm", 100}, {"PrumObnD", 0}, {"NPasHa", 0.15}, {"NPasHaV", 0.15}}, "Ochranny");
    Ocekavej(te[6], {{"PLocha", 4.5}, {"TOzProc", 233.2}, {"NPasHaV", 0.45}}, "Celkem");
    EXPECT_EQ(te[6].at(QStringLiteral("Kateg")).toString(), QStringLiteral("Celkem"));
    // The unit's header takes whole numbers, so the 233.2 of the table arrives as 233.
    EXPECT_EQ(celek->LHC()->TEZ_PROC, 233);
    EXPECT_EQ(celek->LHC()->NOR_PAS, 80); // 0.3 x 265 / 1, rounded
    EXPECT_EQ(celek->LHC()->LHC_IND, 0);
}

TEST_F(SorvekRucne, OfficesAreasAndSorvekIni)
{
    // Has to be set before Spust(); it comes back as "induktivni" under Etat_32e in the ini file.
    nastaveni.Induktivni32e = true;
    Spust();
    EXPECT_EQ(zapsano[QStringLiteral("TabOkresy.DB")], 1);
    EXPECT_EQ(zapsano[QStringLiteral("TabOblasti.DB")], 1);
    platform::IniFile ini(QDir(nastaveni.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini")));
    const QString v = QStringLiteral("Vypoctene LHC");
    EXPECT_EQ(ini.ReadString(v, QStringLiteral("A1_LHC_KOD")), QStringLiteral("700100"));
    EXPECT_EQ(ini.ReadString(v, QStringLiteral("A3_LHC_NAZ")), QStringLiteral("Zkušební celek"));
    EXPECT_EQ(ini.ReadString(v, QStringLiteral("VYCH_LHC_OD")), QStringLiteral("2021"));
    EXPECT_EQ(ini.ReadString(v, QStringLiteral("PlT_LHC_DO")), QStringLiteral("2030"));
    EXPECT_EQ(ini.ReadString(v, QStringLiteral("Etat_32e")), QStringLiteral("induktivni"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Sestavy"), QStringLiteral("jazyk")), QStringLiteral("cesky"));
}

TEST_F(SorvekRucne, OverBarkVolumes)
{
    // The two switches are set against each other: over bark for this calculation, under bark for
    // the model. A sum of 700 rather than 629 shows that the calculation's own setting decides.
    nastaveni.SKurou = true;
    forest::NastaveniModelu().ZasobyBezKury = true;
    Spust();
    const auto t1 = Radky(QStringLiteral("TABULKA1.DB"));
    // The stored volumes as they are, whatever the program's switch was.
    Ocekavej(Radek(t1, {"Kateg"}, QStringLiteral("Cel")), {{"Zasoba", 400 + 200 + 100}}, "Cel");
    EXPECT_TRUE(forest::NastaveniModelu().ZasobyBezKury); // the switch as it was
}

TEST_F(SorvekRucne, GermanRowNames)
{
    nastaveni.JazykSestav = 1;
    Spust();
    const auto t3 = Radky(QStringLiteral("TABULKA3.DB"));
    EXPECT_EQ(t3[1].at(QStringLiteral("Drevina")).toString(), QStringLiteral("Fichte"));
    EXPECT_EQ(t3.back().at(QStringLiteral("Drevina")).toString(), QStringLiteral("Norm.Fläche"));
    // The detailed table keeps the Czech label even with German reports, while the same row of
    // TABULKA3 is translated.
    EXPECT_EQ(Radky(QStringLiteral("TABDETA3.DB")).back().at(QStringLiteral("Drevina")).toString(), QStringLiteral("Norm.pl."));
}

} // namespace

namespace {

TEST_F(SorvekRucne, DiagnosticsInThePrumzakmDirectory)
{
    const QString prumzakm = QDir(tmp.path()).filePath(QStringLiteral("program/prumzakm"));
    nastaveni.AdresarProgramu = QDir(tmp.path()).filePath(QStringLiteral("program"));
    // Without the directory nothing is written.
    Spust();
    // The calculation must not create the directory itself; its existence is what turns the
    // diagnostics on for the second run.
    EXPECT_FALSE(QDir(prumzakm).exists());
    ASSERT_TRUE(QDir().mkpath(prumzakm));
    Spust();
    QFile log(QDir(prumzakm).filePath(QStringLiteral("CasVyp.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The file is opened without QIODevice::Text, so the line ends arrive as "\r\n". Skipping
    // empty parts drops the piece after the final line end, which would otherwise count as a
    // fourth line.
    const QStringList radky = QString::fromLocal8Bit(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral(" Start : ")));
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral(" Po 1. fazi : ")));
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral(" Po 2. fazi : ")));

    // The deductive cells only: the protective stand has none, the bare
    // storey has no age.
    nastaveni.AdresarTabulek = prumzakm;
    const auto pz = Radky(QStringLiteral("PRUMZAKM.DB"));
    ASSERT_EQ(pz.size(), 3u);
    EXPECT_EQ(pz[0].at(QStringLiteral("KatHS")).toString(), QStringLiteral("25"));
    EXPECT_EQ(pz[0].at(QStringLiteral("DR_ZKR")).toString(), QStringLiteral("SM"));
    // RedPlocha is the area times the stocking, 2 x 9 = 18; the oak row below follows the same
    // rule with 0.6 x 8 = 4.8.
    Ocekavej(pz[0], {{"DrCis", 1}, {"VekSt", 5}, {"Plocha", 2}, {"RedPlocha", 18}, {"PrumZakm", 9}, {"PrumZakmEt", 9}}, "SM");
    Ocekavej(pz[1], {{"DrCis", 20}, {"VekSt", 11}, {"Plocha", 0.4}, {"PrumZakm", 8}}, "BO");
    Ocekavej(pz[2], {{"DrCis", 40}, {"VekSt", 11}, {"Plocha", 0.6}, {"RedPlocha", 4.8}}, "DB");

    const auto pp = Radky(QStringLiteral("PROBPROC.DB"));
    ASSERT_EQ(pp.size(), 4u); // "Neu" has none
    EXPECT_EQ(pp[0].at(QStringLiteral("DR_SPOL")).toString(), QStringLiteral("sm"));
    EXPECT_EQ(pp[0].at(QStringLiteral("EtKat")).toString(), QStringLiteral("HospL"));
    EXPECT_EQ(pp[0].at(QStringLiteral("OdvEtatu")).toString(), QStringLiteral("Ded"));
    // The estimate is 6 % of 364 = 21.84, the same figure as TVzProcV in the felling indicators.
    Ocekavej(pp[0], {{"VEK_ST", 5}, {"PRUM_ZAKM", 9}, {"PSK_ZAKM", 9}, {"DR_ZAS_CEL", 364}, {"VYSLEDEK", 21.84}, {"PROB_PROC", 6}}, "SM");
    EXPECT_EQ(pp[1].at(QStringLiteral("OdvEtatu")).toString(), QStringLiteral("Ind"));
    Ocekavej(pp[1], {{"U", 100}, {"DR_ZAS_CEL", 0}}, "BK");
    // An empty percentage means that none was determined, unlike the oak row below, where the
    // percentage is a real 0.
    EXPECT_FALSE(pp[1].at(QStringLiteral("PROB_PROC")).isValid());
    // A regeneration felling leaves the thinning estimate 0.
    Ocekavej(pp[2], {{"DR_TO", 0.88 * 174}, {"VYSLEDEK", 0}, {"PROB_PROC", 0}}, "DB");
}

} // namespace
