// Volume equations and yield-table stocks by hand-computed cases, the oak
// coppice table, site-index validity and the species properties built on
// them.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "forest/model/volumes.h"

#include <cmath>

namespace forest {
namespace {

using VolumesTest = ModelTest;

TEST_F(VolumesTest, SpruceOfThirtyCentimetresAndMetres)
{
    const TObjemyAZasoba r = ObjemyAZasobaRT(QStringLiteral("SM"), 30, 30);
    EXPECT_NEAR(r.V, 0.98342, 0.000005);
    EXPECT_NEAR(r.Vh, 0.97754, 0.000005);
    EXPECT_NEAR(r.Z, 690.619, 0.0005);
    EXPECT_NEAR(r.Zh, 686.486, 0.0005);
    // Above the cap of 45 m the spruce stock grows by 38 m³ a metre.
    const double z45 = ObjemyAZasobaRT(QStringLiteral("SM"), 30, 45).Z;
    EXPECT_NEAR(ObjemyAZasobaRT(QStringLiteral("SM"), 30, 50).Z, z45 + 38 * 5, 1e-9);
}

TEST_F(VolumesTest, TooSmallTreesShrubsAndUnknownSpeciesHaveNothing)
{
    struct Case {
        const char* drevina;
        double d, h;
    };
    for (const Case& c : {Case{"SM", 5, 30}, Case{"BK", 30, 5}, Case{"KR", 30, 30}, Case{"QQQ", 30, 30}}) {
        const TObjemyAZasoba r = ObjemyAZasobaRT(QString::fromLatin1(c.drevina), c.d, c.h);
        EXPECT_EQ(r.V + r.Vh + r.Z + r.Zh, 0) << c.drevina << " " << c.d << " " << c.h;
    }
}

TEST_F(VolumesTest, MerchantablePartsAreNeverNegative)
{
    // (A spruce merchantable stock below 5, which becomes 0, needs a tree
    // below the 6 cm and 6 m that give any volume at all.)
    // No group gives a negative merchantable part.
    for (const char* dr : {"SM", "BO", "MD", "JD", "DB", "BK", "JS", "BR", "OL", "TP", "HB", "AK", "DG"})
        for (double d : {6.0, 7.0, 12.0, 40.0})
            for (double h : {6.0, 7.0, 20.0}) {
                const TObjemyAZasoba r = ObjemyAZasobaRT(QString::fromLatin1(dr), d, h);
                EXPECT_GE(r.Vh, 0) << dr << d << h;
                EXPECT_GE(r.Zh, 0) << dr << d << h;
            }
}

TEST_F(VolumesTest, TreeVolumeByTheCodeListEquation)
{
    EXPECT_EQ(ObjemStromuDleCiselniku(1, 6.9, 30), 0);
    EXPECT_EQ(ObjemStromuDleCiselniku(1, 30, 6.9), 0);
    // Class 1 (codes 1-9), d = 30, h = 25: q = 83.333...
    const double q = 25 * 100.0 / 30;
    const double v1 = 0.785 * 900 * (2.5 - 0.00846 * q + 30 * (-0.1071 + 0.0053 * q)) * 0.0001;
    EXPECT_DOUBLE_EQ(ObjemStromuDleCiselniku(5, 30, 25), v1);
    // Code 19 is in no range: class 11, as a missing species (-1).
    EXPECT_DOUBLE_EQ(ObjemStromuDleCiselniku(19, 30, 25), ObjemStromuDleCiselniku(-1, 30, 25));
    const double v11 = 0.785 * 900 * (3.533 + 0.0378 * q + 30 * (-0.0719 + 0.005276 * q)) * 0.0001;
    EXPECT_DOUBLE_EQ(ObjemStromuDleCiselniku(-1, 30, 25), v11);
}

TEST_F(VolumesTest, OakCoppiceStock)
{
    struct Case {
        int vek, vyska, zasoba;
    };
    for (const Case& c : {Case{45, 15, 138}, Case{50, 24, 299}, Case{95, 10, 86}, Case{10, 8, 30}, Case{30, 7, 0},
                          Case{80, 22, 251}, Case{20, 12, 88}}) {
        EXPECT_EQ(ZasobaNizkehoLesaDubu(c.vek, c.vyska), c.zasoba) << c.vek << " " << c.vyska;
    }
}

TEST_F(VolumesTest, BasalAreaOfTheYieldTable)
{
    const TObjemyAZasoba r = ObjemyAZasobaRT(QStringLiteral("SM"), 30, 30);
    EXPECT_DOUBLE_EQ(TabulkovaKruhovaZakladna(QStringLiteral("SM"), 30, 30), r.Z / r.V * 900 / 40000 * 3.14159);
    EXPECT_EQ(TabulkovaKruhovaZakladna(QStringLiteral("SM"), 5, 30), 0);
}

TEST_F(VolumesTest, SiteIndexValidity)
{
    struct Case {
        int bonA, skupina;
        bool platny;
    };
    for (const Case& c : {Case{25, 0, false}, Case{24, 0, true}, Case{40, 0, false}, Case{14, 0, true},
                          Case{38, 0, true}, Case{12, 0, false}, Case{0, 13, true}, Case{2, 13, false},
                          Case{0, 14, true}, Case{26, 12, true}, Case{24, 12, false}})
        EXPECT_EQ(BON_AvPoradku(c.bonA, c.skupina), c.platny) << c.bonA << " " << c.skupina;
}

TEST_F(VolumesTest, SpeciesProperties)
{
    auto lhc = Unit();
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    TDrevina* sm = Species(e, QStringLiteral("SM"), 100);
    // A value from 1 to 9 is a relative site class: 36 - 2 × 5 for spruce.
    Set(sm, "BON_A", QStringLiteral("5"));
    EXPECT_EQ(sm->BON_A, 26);
    Set(sm, "BON_A", QStringLiteral("24"));
    EXPECT_EQ(sm->BON_A, 24);
    EXPECT_EQ(Get(sm, "BON_RVyhl"), QStringLiteral("6"));
    Set(sm, "BON_RVyhl", QStringLiteral("10"));
    EXPECT_EQ(sm->BON_A, 0);

    EXPECT_EQ(Get(sm, "StihlKoef"), QStringLiteral("1"));
    sm->TLOUSTKA = 30;
    sm->VYSKA = 30;
    EXPECT_EQ(Get(sm, "VypoctenaTabulkovaZasoba"), QStringLiteral("686"));
    EXPECT_NEAR(Real(sm, "HMOT_vratTab"), 0.97754, 0.000005);
    EXPECT_EQ(Real(sm, "StihlKoef"), 1);
}

TEST_F(VolumesTest, MeanStemVolumeByTheSpeciesCodeOfTheCodeLists)
{
    RegisterForestCodelistClasses();
    auto lhc = Unit();
    auto* ciselnik = new tciselnik();
    ciselnik->SetAdresarCiselniku(vzorky::Ciselnik());
    lhc->SetNextElement(ciselnik);
    TEtaz* e = Storey(Group(Stand(lhc.get()), QStringLiteral("1"), 1.0), QStringLiteral("1"));
    TDrevina* sm = Species(e, QStringLiteral("SM"), 100); // numeric code 1: volume class 1
    sm->TLOUSTKA = 30;
    sm->VYSKA = 25;
    EXPECT_DOUBLE_EQ(Real(sm, "HMOT"), 0.84); // 0.83593 to hundredths
    NastaveniModelu().ZasobyBezKury = true;
    EXPECT_NEAR(Real(sm, "HMOT"), 0.84 * 0.90909, 0.0005);
    NastaveniModelu().ZasobyBezKury = false;
    sm->VYSKA = 6; // below 7 m: no volume
    EXPECT_EQ(Real(sm, "HMOT"), 0);
}

} // namespace
} // namespace forest
