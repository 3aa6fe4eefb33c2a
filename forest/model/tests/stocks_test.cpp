// Storey totals, stocking, the felling percentage table, the kind of
// operation, age classes and subtree totals, by hand-computed cases.
#include "forest/model/areas.h"
#include "forest/model/settings.h"
#include "forest/model/stocks.h"
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

using StocksTest = ModelTest;

// Fixes the table's edges as well as its middle. At vek 100 and obmyti 110 a period of 30 gives
// 30, while 4 and 66 give 0 instead of the nearest entry. At vek 71 the period alone decides: 10
// gives 0, 60 gives 8.
TEST_F(StocksTest, FellingPercentageByRegenerationPeriodAndAge)
{
    struct Case {
        int obnovniDoba, vek, obmyti, procento;
    };
    for (const Case& c : {Case{25, 100, 110, 25}, Case{35, 100, 110, 29}, Case{4, 100, 110, 0},
                          Case{66, 100, 110, 0}, Case{30, 100, 110, 30}, Case{30, 20, 110, 0},
                          Case{60, 200, 110, 100}, Case{10, 71, 110, 0}, Case{60, 71, 110, 8}, Case{10, 100, 100, 86}, Case{15, 111, 100, 100}})
        EXPECT_EQ(ProcentoTezby(c.obnovniDoba, c.vek, c.obmyti), c.procento)
            << c.obnovniDoba << " " << c.vek << " " << c.obmyti;
}

TEST_F(StocksTest, StoreyTotalsStockingAndOperations)
{
    // lhc owns the tree; s, e, sm and bk are plain pointers into it, so it must stay alive to the
    // end of the test.
    auto lhc = Unit();
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 2.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    // With no species rows there is no smallest value, and the property reads as 0.
    EXPECT_EQ(Get(e, "NejmensiTabulkovaZasoba"), QStringLiteral("0"));
    TDrevina* sm = Species(e, QStringLiteral("SM"), 60);
    TDrevina* bk = Species(e, QStringLiteral("BK"), 40);
    e->ZAKM = 8;
    e->ETAZ_PP = 2.0;
    // The reduced area of a row is its stock over its table stock, 420 / 420 = 1 ha. A table stock
    // of 0 cannot divide, so the beech row takes its share of the storey's area instead.
    sm->StoredZAS_TAB_HA = 420;
    sm->StoredDR_ZAS_CEL = 420; // a reduced area of 1 ha
    bk->StoredZAS_TAB_HA = 0;   // 2.0 × 40 / 100 = 0.8 ha
    sm->StoredDR_TV = 11;
    bk->StoredDR_TV = 6;
    sm->StoredDR_TO = 10;
    EXPECT_EQ(Int(e, "Etaz_TV"), 17);
    EXPECT_EQ(Int(e, "ZastoupeniDrevin"), 100);
    EXPECT_EQ(Int(e, "NejmensiTabulkovaZasoba"), 0);
    // Round(420 × 60 / 100 × 8 / 10 × 2.0) = Round(403.2)
    EXPECT_EQ(Int(sm, "DR_ZAS_CELzeZASTaZAKM"), 403);
    // (1 + 0.8) ha over 2.0 ha, times 10, is 9.
    EXPECT_NEAR(Real(e, "PocitaneZakmeneniFlo"), 9.0, 1e-12);
    EXPECT_EQ(Int(e, "PocitaneZakmeneniInt"), 9);
    EXPECT_EQ(Int(sm->OwnerEtaz()->GetDrevinaMN(), "TV_jehlicnata"), 11);
    EXPECT_EQ(Int(e->GetDrevinaMN(), "TV_listnata"), 6);
    EXPECT_EQ(Int(e->GetDrevinaMN(), "TO_jehlicnata"), 10);

    // Stocking is 0 on a group of less than 0.005 ha.
    s->StoredPlocha = 0.004;
    EXPECT_EQ(Real(e, "PocitaneZakmeneniFlo"), 0);
    EXPECT_EQ(Int(sm, "ZastoupenizRedukPl"), 0);

    // The kind of operation: regeneration felling above thinning, then
    // thinning area beyond tending, then tending.
    EXPECT_EQ(Int(e, "DruhVykonu"), 0);
    // With 10 in StoredDR_TO the result was still 0, so a felling volume above zero is not enough
    // by itself; 100 is.
    sm->StoredDR_TO = 100;
    EXPECT_EQ(Int(e, "DruhVykonu"), 10);
    sm->StoredDR_TO = 0;
    // Both volumes must be cleared, or they would decide before the areas are looked at.
    sm->StoredDR_TV = bk->StoredDR_TV = 0;
    // Equal areas of 0.5 give 12, so a tie goes to PRO_P.
    e->TV_P = 0.5;
    e->PRO_P = 0.5;
    EXPECT_EQ(Int(e, "DruhVykonu"), 12);
    e->PRO_P = 0;
    EXPECT_EQ(Int(e, "DruhVykonu"), 11);
}

TEST_F(StocksTest, AgeClass)
{
    framework::TOwned<TEtaz> e(new TEtaz());
    // Classes are ten years wide and closed at the top: 10 is still class 1, 11 is class 2, 95 is
    // class 10. Age 0 has a class of its own.
    for (auto [vek, stupen] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 2}, {95, 10}}) {
        e->VEK = vek;
        EXPECT_EQ(Int(e.get(), "VekovyStupen"), stupen) << vek;
    }
}

TEST_F(StocksTest, SubtreeTotalsAddRoundedStoreyTotals)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    for (const char* psk : {"1", "2"}) {
        TEtaz* e = Storey(Group(por, QString::fromLatin1(psk), 1.0), QStringLiteral("1"));
        TDrevina* d = Species(e, QStringLiteral("SM"), 100);
        d->StoredDR_TO = 5;
        d->StoredDR_TV = 3;
        d->StoredDR_ZAS_CEL = 200;
    }
    TOddeleni* odd = lhc->AktualniOddeleniKdyzJe();
    // Each storey has 5 + 3 = 8, and two groups make 16; StoredDR_TV alone gives 2 × 3 = 6.
    EXPECT_EQ(Int(odd, "TezbyCelkem"), 16);
    EXPECT_EQ(Int(odd, "TezbyVychovne"), 6);
    EXPECT_EQ(Int(lhc.get(), "ZasobaCelkem"), 400);
    // Under bark while the switch is on: 200 m³ of spruce are 182 m³.
    NastaveniModelu().ZasobyBezKury = true;
    EXPECT_EQ(Int(por, "ZasobaCelkem"), 364);
    // The switch is shared by the whole process, so it is turned back for the tests that follow.
    NastaveniModelu().ZasobyBezKury = false;
}

TEST_F(StocksTest, ConiferousRows)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    // Booleans read by property name come back as the texts True and False.
    EXPECT_EQ(Get(Species(e, QStringLiteral("BO")), "Jehlicnaty"), QStringLiteral("True"));
    EXPECT_EQ(Get(Species(e, QStringLiteral("BK")), "Jehlicnaty"), QStringLiteral("False"));
    EXPECT_EQ(Get(Planting(e, QStringLiteral("DG"), 50), "Jehlicnaty_ZAL"), QStringLiteral("True"));
}

} // namespace
} // namespace forest
