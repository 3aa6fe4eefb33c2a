// The summary by species: the worked stand of one spruce, equal shares, a
// stand without area and table stocks computed where none is given.
#include "programs/pastov/core/souhrn.h"

#include "programs/tabzasoba/tabzasoba.h"

#include <gtest/gtest.h>

namespace {

// Entry 0 carries the stand's total and entry 1 is a single 20 cm class of the same 100 trees, so
// total and classes agree. Entry 2 stays empty.
pastov::TManual225 Drevina(const char* kod, double objem, double tabZasoba)
{
    pastov::TManual225 d;
    d.KodDreviny = QString::fromLatin1(kod);
    d.TabZasoba = tabZasoba;
    d.Stupne.resize(3);
    d.Stupne[0] = {0, 100, objem / 100, objem};
    d.Stupne[1] = {20, 100, objem / 100, objem};
    return d;
}

TEST(VypocitejSouhrn, OneSpruce)
{
    pastov::TManualy225 p;
    p.Plocha = 2.0;
    p.Dreviny.push_back(Drevina("SM", 300, 500));
    // A stock of 300 against a table stock of 500 gives a reduced area of 0.6, and over the
    // stand's area of 2.0 that is 0.3. The remaining values follow from the same input: 300 / 2 =
    // 150 per hectare and 300 / 100 trees = 3 each.
    EXPECT_NEAR(0.3, pastov::VypocitejSouhrn(p), 1e-12);
    const pastov::TSouhrnDreviny& s = p.Dreviny[0].Souhrn;
    EXPECT_NEAR(0.6, s.DR_PLO_RED, 1e-12);
    EXPECT_NEAR(100, s.DR_ZAST, 1e-12);
    EXPECT_NEAR(2.0, s.DR_PLO, 1e-12);
    EXPECT_NEAR(0.3, s.DR_ZAKM, 1e-12);
    EXPECT_NEAR(0.3, s.DR_PLO_RHA, 1e-12);
    EXPECT_NEAR(150, s.ZHA, 1e-12);
    EXPECT_EQ(1, s.DR_KOD);
    EXPECT_TRUE(s.JEHL);
    // A 20 cm stem has a radius of 0.1 m, hence the squared radius 0.01 times 100 trees.
    EXPECT_NEAR(100 * 3.141592653589793 * 0.01, s.DR_G, 1e-12);
    EXPECT_NEAR(s.DR_G / 2, s.GHA, 1e-12);
    EXPECT_NEAR(3, s.ObjemJedn, 1e-12);
}

TEST(VypocitejSouhrn, SharesAreaZeroAndComputedTableStocks)
{
    pastov::TManualy225 p;
    p.Plocha = 1.0;
    p.Dreviny.push_back(Drevina("SM", 300, 500));
    p.Dreviny.push_back(Drevina("BK", 150, 250));
    p.Dreviny.push_back(Drevina("KR", 10, 0)); // shrubs: no table stock, share 0
    pastov::VypocitejSouhrn(p);
    // 300 / 500 and 150 / 250 both give 0.6, so the two species share the stand equally although
    // their volumes differ.
    EXPECT_NEAR(50, p.Dreviny[0].Souhrn.DR_ZAST, 1e-12);
    EXPECT_NEAR(50, p.Dreviny[1].Souhrn.DR_ZAST, 1e-12);
    EXPECT_FALSE(p.Dreviny[1].Souhrn.JEHL);
    EXPECT_EQ(0, p.Dreviny[2].Souhrn.DR_ZAST);
    EXPECT_EQ(0, p.Dreviny[2].TabZasoba);

    pastov::TManualy225 bezPlochy;
    bezPlochy.Plocha = 0;
    bezPlochy.Dreviny.push_back(Drevina("SM", 300, 500));
    // With no area the per-hectare values come out as exactly 0 instead of a division by zero.
    EXPECT_EQ(0, pastov::VypocitejSouhrn(bezPlochy));
    EXPECT_EQ(0, bezPlochy.Dreviny[0].Souhrn.ZHA);
    EXPECT_EQ(0, bezPlochy.Dreviny[0].Souhrn.GHA);

    pastov::TManualy225 vypoctena;
    // A table stock of 0 is looked up from species, mean diameter and mean height, and written
    // back to TabZasoba.
    pastov::TManual225 d = Drevina("SM", 300, 0);
    d.StredniTloustka = 29.6; // rounded to 30
    d.StredniVyska = 24.5;    // halves to even: 24
    vypoctena.Dreviny.push_back(d);
    pastov::VypocitejSouhrn(vypoctena);
    EXPECT_DOUBLE_EQ(tabzasoba::TabulkovaZasoba(QStringLiteral("sm"), 30, 24).ZT, vypoctena.Dreviny[0].TabZasoba);
}

} // namespace
