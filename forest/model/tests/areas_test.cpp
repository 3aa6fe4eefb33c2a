// Areas: rounding of the area in use and of its exchange texts, stand and
// subtree sums, reduced areas under the bark switch, and the afforestation
// areas and shares of a storey.
#include "forest/model/areas.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

using AreasTest = ModelTest;

TEST_F(AreasTest, AreaInUseAndItsExchangeTexts)
{
    struct Case {
        double plocha, vymera;
        bool vymeraJakoPlocha;
        double pskP;
        const char *pXml, *vXml;
    };
    // Halves away from zero for the area, to even for the texts.
    for (const Case& c : {Case{0.125, 0, false, 0.13, "0.12", "0.0000"}, Case{1.234, 1.2345, false, 1.23, "1.23", "1.2300"},
                          Case{7, 2.5, true, 2.5, "2.50", "2.5000"}, Case{0.0, 0, false, 0, "0.00", "0.0000"}}) {
        framework::TOwned<TPorostniSkupina> s(new TPorostniSkupina());
        s->StoredPlocha = c.plocha;
        s->Vymera = c.vymera;
        s->PouzivatPlochuJakoVymeru = c.vymeraJakoPlocha;
        EXPECT_DOUBLE_EQ(Real(s.get(), "PSK_P"), c.pskP) << c.plocha;
        EXPECT_DOUBLE_EQ(Real(s.get(), "Plocha"), c.pskP) << c.plocha;
        EXPECT_EQ(Get(s.get(), "PSK_P_XML"), QString::fromLatin1(c.pXml)) << c.plocha;
        EXPECT_EQ(Get(s.get(), "PSK_V_XML"), QString::fromLatin1(c.vXml)) << c.plocha;
    }
    // Writing: PSK_P ignores 0.001 or less; Plocha and BZL_P store as given.
    framework::TOwned<TPorostniSkupina> s(new TPorostniSkupina());
    Set(s.get(), "PSK_P", QStringLiteral("0.001"));
    EXPECT_EQ(s->StoredPlocha, 1.0);
    Set(s.get(), "PSK_P_XML", QStringLiteral("0.4567"));
    EXPECT_EQ(s->StoredPlocha, 0.4567);
    Set(s.get(), "Plocha", QStringLiteral("0"));
    EXPECT_EQ(s->StoredPlocha, 0);
    framework::TOwned<TBezlesi> b(new TBezlesi());
    Set(b.get(), "BZL_P", QStringLiteral("0.125"));
    EXPECT_EQ(Get(b.get(), "BZL_P_XML"), QStringLiteral("0.12"));
    EXPECT_DOUBLE_EQ(Real(b.get(), "BZL_P"), 0.13);
}

TEST_F(AreasTest, StandAndSubtreeSums)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    for (const char* psk : {"1", "2", "3"}) {
        TPorostniSkupina* s = Group(por, QString::fromLatin1(psk), 0.334);
        s->Vymera = 0.5;
    }
    EXPECT_DOUBLE_EQ(Real(por, "POR_P"), 0.99);
    EXPECT_DOUBLE_EQ(Real(por, "POR_V"), 1.5);
    New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"))->StoredPlocha = 0.2;
    New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"))->StoredPlocha = 0.3;
    New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"))->StoredPlocha = 5;
    // Groups, non-forest and other land, not other areas; no rounding between.
    TDilec* dil = lhc->AktualniDilecKdyzJe();
    EXPECT_NEAR(Real(dil, "PlochaPUPFL"), 0.99 + 0.2 + 0.3, 1e-12);
    EXPECT_NEAR(Real(dil, "VymeraPUPFL"), 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(Real(lhc->AktualniPorostniSkupinaKdyzJe(), "PSK_PzEtaz_PP"), 0);
}

TEST_F(AreasTest, ReducedAreasComputeOverBarkAndLeaveTheSwitchAsItWas)
{
    auto lhc = Unit();
    TPorostniSkupina* s = Group(Stand(lhc.get()), QStringLiteral("1"), 2.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    e->ETAZ_PP = 1.5;
    e->ZAKM = 10;
    TDrevina* sm = Species(e, QStringLiteral("SM"), 40);
    TDrevina* bk = Species(e, QStringLiteral("BK"), 60);
    EXPECT_DOUBLE_EQ(Real(sm, "RedukovanaPlochaDrDleZasoby"), 1.5 * 40 / 100); // no table stock
    EXPECT_EQ(Real(sm, "RedukovanaPlochaDrevT0"), 0);
    bk->StoredZAS_TAB_HA = 500;
    bk->StoredDR_ZAS_CEL = 250;
    bk->StoredDR_TO = 50;
    // Under bark the stocks would read 218 and 435: the ratio must come
    // from the volumes over bark, and the switch stays on afterwards, also
    // when the storey sums the rows' values (a computation inside another).
    NastaveniModelu().ZasobyBezKury = true;
    EXPECT_DOUBLE_EQ(Real(bk, "RedukovanaPlochaDrDleZasoby"), 0.5);
    EXPECT_DOUBLE_EQ(Real(e, "RedukovanaPlochaEtDleZasoby"), 0.6 + 0.5);
    EXPECT_DOUBLE_EQ(Real(e, "RedukovanaPlochaT0"), 0.1);
    EXPECT_NEAR(Real(e, "PocitaneZakmeneniFlo"), 1.1 / 2.0 * 10, 1e-12);
    EXPECT_TRUE(NastaveniModelu().ZasobyBezKury);
    NastaveniModelu().ZasobyBezKury = false;
    // Share from the reduced area: Round(0.5 × 100 / (10 × 2.0 / 10)).
    EXPECT_EQ(Int(bk, "ZastoupenizRedukPl"), 25);
    e->ZAKM = 0;
    EXPECT_EQ(Int(bk, "ZastoupenizRedukPl"), 0);
}

TEST_F(AreasTest, AfforestationAreasAndShares)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 2.0), QStringLiteral("1"));
    TZalesneni* a = Planting(e, QStringLiteral("BK"), 33);
    TZalesneni* b = Planting(e, QStringLiteral("SM"), 33);
    TZalesneni* c = Planting(e, QStringLiteral("DB"), 34);
    TZalesneniMN* m = e->GetZalesneniMN();
    Set(m, "PlochaZalesneni", QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(a->ZAL_P, 0.33);
    EXPECT_DOUBLE_EQ(b->ZAL_P, 0.33);
    EXPECT_NEAR(c->ZAL_P, 0.34, 1e-12);
    EXPECT_TRUE(a->BylEditovan());
    EXPECT_EQ(Int(m, "ProcentoZalesneni"), 100);
    EXPECT_DOUBLE_EQ(Real(m, "Pl_Jehlicnata"), 0.33);
    EXPECT_NEAR(Real(m, "Pl_Listnata"), 0.67, 1e-12);

    // Shares from areas: 0.1 each gives 33 each, the first takes the rest.
    for (TZalesneni* z : {a, b, c})
        z->ZAL_P = 0.1;
    ASSERT_TRUE(ProvedOperaci(*m, QStringLiteral("SpoctiProcentaZPloch")));
    EXPECT_EQ(a->ZAL_DR_P, 34);
    EXPECT_EQ(b->ZAL_DR_P, 33);
    EXPECT_EQ(c->ZAL_DR_P, 33);
}

TEST_F(AreasTest, SmallTotalFallsToTheRowOfTheGreatestShare)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 2.0), QStringLiteral("1"));
    TZalesneni* a = Planting(e, QStringLiteral("BK"), 50);
    TZalesneni* b = Planting(e, QStringLiteral("SM"), 50);
    RozdelPlochuZalesneni(e->GetZalesneniMN(), 0.01);
    EXPECT_DOUBLE_EQ(a->ZAL_P, 0.01);
    EXPECT_DOUBLE_EQ(b->ZAL_P, 0);
}

TEST_F(AreasTest, StoreyEvensOutAfforestationSharesAndAreas)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 2.0), QStringLiteral("1"));
    TZalesneni* a = Planting(e, QStringLiteral("BK"), 30, 0.3);
    TZalesneni* b = Planting(e, QStringLiteral("SM"), 60, 0.6);
    e->StoredZAL_P_Zevlo = 0.9;
    UpravProcentaZalesneni(*e);
    EXPECT_EQ(b->ZAL_DR_P, 70);
    EXPECT_EQ(a->ZAL_DR_P, 30);
    e->StoredZAL_P_Zevlo = 1.0; // areas now short by 0.1; the greatest area takes it
    UpravPlochyZalesneni(*e);
    EXPECT_NEAR(b->ZAL_P, 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(a->ZAL_P, 0.3);

    // Species areas: Round(ETAZ_PP × ZAST) / 100, the greatest takes the rest.
    e->ETAZ_PP = 1.0;
    TDrevina* sm = Species(e, QStringLiteral("SM"), 33);
    TDrevina* bk = Species(e, QStringLiteral("BK"), 33);
    TDrevina* db = Species(e, QStringLiteral("DB"), 33);
    RozpocitejPlochyDrevin(e->GetDrevinaMN());
    EXPECT_NEAR(sm->PLOCHA_DREVINY, 0.34, 1e-12);
    EXPECT_DOUBLE_EQ(bk->PLOCHA_DREVINY, 0.33);
    EXPECT_DOUBLE_EQ(db->PLOCHA_DREVINY, 0.33);
}

} // namespace
} // namespace forest
