// Bark factors, relative site classes, growth tables, habitat types and the
// per-stand look-ups over the sample tables.
#include "vzorky.h"

#include "forest/codelists/bonitar.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/kura.h"
#include "forest/codelists/rustovetabulky.h"
#include "forest/codelists/udajeporostu.h"

#include <set>

namespace {

TEST(Kura, ConifersAndBroadleavesByTheirFactors)
{
    EXPECT_EQ(forest::SKurouNaBezKury(100, "SM"), 91);
    EXPECT_EQ(forest::SKurouNaBezKury(100, "BK"), 87);
    EXPECT_EQ(forest::SKurouNaBezKury(100, "DG"), 91);
    EXPECT_EQ(forest::BezKuryNaSKurou(87, "BK"), 100);
    EXPECT_EQ(forest::BezKuryNaSKurou(91, "SM"), 100);
    EXPECT_DOUBLE_EQ(forest::SKurouNaBezKuryReal("JD", 10.0), 9.0909);
    EXPECT_TRUE(forest::JeJehlicnan("MD"));
    EXPECT_FALSE(forest::JeJehlicnan("DB"));
    EXPECT_FALSE(forest::JeJehlicnan("???"));
}

TEST(BonitaR, TablesAAndBAtTheirPoints)
{
    struct {
        const char* drevina;
        int vek, bonitaA, tabulkaA, tabulkaB;
    } body[] = {
        {"SM", 45, 28, 3, 3},  // column 10; row 3 of A, row 1 of B
        {"SM", 45, 9, 0, 0},   // column 0
        {"SM", 45, 42, 0, 0},  // column 17
        {"SM", 130, 20, 9, 7}, // column 6: A row 7, B row 3
        {"BK", 15, 26, 3, 3},  // A row 21, B row 12, column 9
        {"DB", 125, 18, 8, 7}, // A row 34, B row 16, column 5
        {"JS", 50, 26, 2, 2},  // A row 35, B row 17, column 9
        {"OS", 10, 22, 2, 2},  // as BR: A row 37, B row 19, column 7
        {"OS", 150, 22, 2, 2},
        {"DG", 60, 38, 4, 4},  // A row 20, B row 11, column 15
        {"KR", 50, 28, 0, 0},  // group 13
        {"XYZ", 50, 28, 0, 0}, // no group
    };
    for (const auto& b : body) {
        EXPECT_EQ(forest::VypoctiBON_R(b.drevina, b.vek, b.bonitaA), b.tabulkaA) << b.drevina << " " << b.vek;
        EXPECT_EQ(forest::VypoctiBON_RDleVyhlOcen2008(b.drevina, b.vek, b.bonitaA), b.tabulkaB) << b.drevina << " " << b.vek;
    }
}

TEST(BonitaR, EveryRowBelongsToOneGroupAndAgeBand)
{
    for (bool tabulkaB : {false, true}) {
        std::set<int> radky;
        std::set<std::pair<int, int>> pasma; // (group, row)
        for (int skupina = 0; skupina <= 12; ++skupina)
            for (int vek = 0; vek <= 200; ++vek) {
                const int radek = forest::RadekTabulkyBonit(tabulkaB, skupina, vek);
                radky.insert(radek);
                pasma.insert({skupina, radek});
            }
        std::set<int> ocekavane;
        for (int r = 1; r <= (tabulkaB ? 25 : 42); ++r)
            if (!(tabulkaB && r == 20)) // table B has a row that no group reads
                ocekavane.insert(r);
        EXPECT_EQ(radky, ocekavane) << tabulkaB;
        EXPECT_EQ(pasma.size(), ocekavane.size()) << tabulkaB; // no row shared by two groups
    }
    EXPECT_EQ(forest::RadekTabulkyBonit(false, 5, 20), 21);
    EXPECT_EQ(forest::RadekTabulkyBonit(false, 5, 21), 22);
    EXPECT_EQ(forest::RadekTabulkyBonit(false, 4, 121), 34);
    EXPECT_EQ(forest::RadekTabulkyBonit(true, 0, 60), 1);
    EXPECT_EQ(forest::RadekTabulkyBonit(true, 0, 61), 2);
}

class TabulkyCiselniku : public vzorky::Test {
protected:
    void SetUp() override
    {
        vzorky::Test::SetUp();
        ciselnik.SetAdresarCiselniku(vzorky::Ciselnik());
    }
    forest::tciselnik ciselnik;
};

TEST_F(TabulkyCiselniku, GrowthTableIncrements)
{
    forest::TTabulka* rust = ciselnik.Tabulka(forest::TCis::Tb_RustTab);
    ASSERT_NE(rust, nullptr);
    auto hodnoty = [&](const char* drevina, int vek, int obmyti, int bonita, bool bezKury) {
        const forest::TPrirustky p = forest::HodnotyZRustovychTabulek(rust, drevina, vek, obmyti, bonita, bezKury);
        return std::vector<int>{p.BeznyPrirustek, p.PrumernyVObmyti, p.CelkovyPrumerny};
    };
    // SM 28 at 40: 14.4; at 40/100: 617 and 949 over 100 years.
    EXPECT_EQ(hodnoty("SM", 45, 100, 28, false), (std::vector<int>{14, 6, 9}));
    EXPECT_EQ(hodnoty("SM", 45, 104, 28, true), (std::vector<int>{13, 5, 8}));
    // BK 24 at 60: 7.5; at 60/120: 408 and 643.
    EXPECT_EQ(hodnoty("BK", 67, 122, 24, false), (std::vector<int>{8, 3, 5}));
    // Ages above 120 and rotations above 130 are read at 120 and 130.
    EXPECT_EQ(hodnoty("SM", 150, 140, 28, false), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(hodnoty("SM", 45, 3, 28, false), (std::vector<int>{14, 0, 0}));
    // A species outside the growth scheme, or a site class the table lacks,
    // has no rows: 0, not the values of the row read before.
    hodnoty("SM", 45, 100, 28, false);
    EXPECT_EQ(hodnoty("KOS", 45, 100, 28, false), (std::vector<int>{0, 0, 0}));
    hodnoty("SM", 45, 100, 28, false);
    EXPECT_EQ(hodnoty("SM", 45, 100, 30, false), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(forest::HodnotyZRustovychTabulek(nullptr, "SM", 45, 100, 28, false).BeznyPrirustek, 0);
}

TEST_F(TabulkyCiselniku, HabitatTypeOfForestType)
{
    auto pltLt = vzorky::Tabulka(vzorky::Phs(), "PLT_LT.DB");
    const std::pair<QString, QString> pripady[] = {
        {"1A", "***"}, {"3B1", "9130"}, {"4S2", "9130"}, {"4S", "***"}, {"3b 1", "9130"}, {"8K2", "9410"}, {"9X1", "***"}, {"0R3", "91D0"},
    };
    for (const auto& [lt, plt] : pripady)
        EXPECT_EQ(forest::PLTproLT(lt, pltLt.get()), plt) << lt.toStdString();
    EXPECT_EQ(forest::PLTproLT("3B1", nullptr), "");
    auto chybi = vzorky::Tabulka(tmp.path(), "PLT_LT.DB");
    EXPECT_EQ(forest::PLTproLT("3B1", chybi.get()), "");
}

TEST_F(TabulkyCiselniku, StandValuesFallBackToSubcompartmentCompartmentAndUnit)
{
    auto katPor = vzorky::Tabulka(vzorky::Phs(), "KATEGPOR.DB");
    struct {
        QString odd, dil, por, kategorie, orgUr2, poznamka;
    } pripady[] = {
        {"2", "b", "1", "32a", "7", "Porost ve II. zóně CHKO.;"}, // the subcompartment's row
        {"3", "a", "", "10", "55", "Evropsky významná lokalita.;"},
        {"2", "B", "1", "10", "8", ""}, // another subcompartment: the unit's row
        {"5", "A", "1", "10", "8", ""}, // the unit's row
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(forest::KategorieProPorost(p.odd, p.dil, p.por, katPor.get()), p.kategorie) << p.odd.toStdString();
        EXPECT_EQ(forest::OrgUroven2ProPorost(p.odd, p.dil, p.por, katPor.get()), p.orgUr2) << p.odd.toStdString();
        EXPECT_EQ(forest::PoznamkaProPorost(p.odd, p.dil, p.por, katPor.get()), p.poznamka) << p.odd.toStdString();
    }
    // The look-ups leave the table whole and in its own order.
    EXPECT_EQ(katPor->Table().RecordCount(), 5);

    const QString cesta = tmp.filePath("KATPOR.DB");
    vzorky::VytvorTabulku(cesta, {"ODD:I", "DIL:A1", "POR:A1", "ID:I", "Kategorie:A14", "Org_Uroven2:I", "Poznamka:A255"}, 4,
                          {{"1", "A", "1", "1", "21b", "3", "a"},
                           {"1", "A", "1", "2", " 32 a", "3", "b"},
                           {"1", "A", "1", "3", "0", "0", ""},
                           {"1", "B", "", "1", "32e", "4", "pod"}});
    auto vlastni = vzorky::Tabulka(tmp.path(), "KATPOR.DB");
    EXPECT_EQ(forest::KategorieProPorost("1", "A", "1", vlastni.get()), "21b/32a");
    EXPECT_EQ(forest::OrgUroven2ProPorost("1", "A", "1", vlastni.get()), "3");
    EXPECT_EQ(forest::PoznamkaProPorost("1", "A", "1", vlastni.get()), "a;b;");
    EXPECT_EQ(forest::KategorieProPorost("1", "B", "x", vlastni.get()), "32e");
    EXPECT_EQ(forest::KategorieProPorost("9", "A", "1", vlastni.get()), "10"); // nothing at all
    EXPECT_EQ(forest::OrgUroven2ProPorost("9", "A", "1", vlastni.get()), "");
}

// Lower-case subcompartment letters sort after every capital in the "ascii"
// order of new tables, and a dBase table folds the case: either way the
// stand finds the rows written as it writes its designation.
TEST_F(TabulkyCiselniku, StandRowsMatchTheDesignationAsWrittenInAnySortOrder)
{
    const std::vector<QStringList> radky = {
        {"0", "", "", "1", "31"},  {"6", "b", "1", "1", "21b"}, {"6", "B", "1", "1", "32a"},
        {"6", "b", "", "1", "45"}, {"6", "", "", "1", "11"},    {"7", "z", "", "1", "22"},
    };
    const QStringList pole = {"ODD:I", "DIL:A1", "POR:A1", "ID:I", "Kategorie:A14"};
    vzorky::VytvorTabulku(tmp.filePath("ASCII.DB"), pole, 4, radky);
    vzorky::VytvorTabulku(tmp.filePath("SLOZENA.DBF"), pole, 0, radky);
    struct {
        QString odd, dil, por, kategorie;
    } pripady[] = {
        {"6", "b", "1", "21b"}, {"6", "B", "1", "32a"}, // the stand's own rows
        {"6", "b", "2", "45"},                          // its subcompartment
        {"6", "a", "1", "11"},  {"6", "B", "2", "11"},  // the compartment
        {"7", "z", "1", "22"},  {"7", "Z", "1", "31"},  // the unit
        {"8", "a", "1", "31"},
    };
    for (const char* soubor : {"ASCII.DB", "SLOZENA.DBF"}) {
        auto tabulka = vzorky::Tabulka(tmp.path(), soubor);
        for (const auto& p : pripady)
            EXPECT_EQ(forest::KategorieProPorost(p.odd, p.dil, p.por, tabulka.get()), p.kategorie)
                << soubor << " " << (p.odd + p.dil + p.por).toStdString();
    }
}

} // namespace
