// The built-in felling and thinning tables and the species map.
#include "programs/tezprocenta/mapadrevin.h"
#include "programs/tezprocenta/procenta.h"

#include <gtest/gtest.h>

using namespace tezprocenta;

TEST(VekovyStupen, DesetLetNaStupen)
{
    const std::pair<int, int> pripady[] = {{-5, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {100, 10}, {301, 31}};
    for (const auto& [vek, stupen] : pripady)
        EXPECT_EQ(VekovyStupenVeku(vek), stupen) << vek;
}

TEST(ProcentoObnovniTezby, TabulkaAOkraje)
{
    struct Pripad {
        int obmyti, obnDoba, stupen;
        double procento;
    };
    const Pripad pripady[] = {
        {100, 20, 10, 67},  // r = 10, w = 2
        {100, 20, 9, 25},   // r = 9
        {100, 10, 10, 86},  // r = 10, w = 1
        {100, 140, 3, 4},   // r = 3, w = 14
        {100, 200, 3, 4},   // a period above 140 counts as 140
        {100, 0, 10, 0},    // period 0: 0 below the rotation
        {100, 0, 11, 100},  //           100 above it
        {100, 20, 2, 0},    // r = 2, below the table
        {100, 20, 18, 100}, // r = 18, above the table
        {95, 20, 10, 67},   // the rotation rounded up to decades
        {60, 99, 6, 18},    // 99 = 2 × 60 − 20 = 100 years: w = 10, r = 10
        {100, 20, 17, 100},
    };
    for (const Pripad& p : pripady)
        EXPECT_DOUBLE_EQ(ProcentoObnovniTezby(p.obmyti, p.obnDoba, p.stupen), p.procento)
            << p.obmyti << " " << p.obnDoba << " " << p.stupen;
}

TEST(ProcentoProbirky, SkupinyVekyAZakmeneni)
{
    struct Pripad {
        int kod, vek, zakm, bonita;
        double procento;
    };
    const Pripad pripady[] = {
        {1, 20, 10, 20, 14},    // 20 years: the 20-year column alone
        {1, 25, 10, 20, 14},    // between 20 (14) and 30 (14)
        {1, 35, 10, 20, 13},    // between 30 (14) and 40 (12)
        {1, 10, 10, 20, 14},    // below 20 counts as 20
        {1, 150, 10, 20, 6},    // above 100 counts as 100
        {1, 25, 10, 27, 35.5},  // group 1 above site index 26 is group 2: (47 + 24) / 2
        {1, 40, 12, 20, 12},    // stocking above 10 counts as 10
        {1, 40, 6, 20, 0},      // stocking 6: no thinning
        {1, 40, 5, 20, 0},      // outside 6..10
        {0, 40, 10, 20, 0},     // group 0
        {19, 40, 10, 20, 0},
        {100, 40, 10, 20, 0},   // outside the codes
        {-1, 40, 10, 20, 0},
        {20, 60, 9, 20, 6},     // group 3
        {50, 100, 10, 20, 9},   // group 4
        {40, 30, 7, 20, 3},     // group 5
        {72, 90, 8, 20, 1},     // group 4
        {70, 45, 10, 20, 14.5}, // group 5: (17 + 12) / 2
    };
    for (const Pripad& p : pripady)
        EXPECT_DOUBLE_EQ(ProcentoProbirky(p.kod, p.vek, p.zakm, p.bonita), p.procento)
            << p.kod << " " << p.vek << " " << p.zakm << " " << p.bonita;
}

TEST(SkupinaProbirky, PodleKodu)
{
    const std::tuple<int, int, int> pripady[] = {
        {0, 20, 0}, {36, 20, 0}, {73, 20, 0}, {1, 20, 1}, {18, 26, 1}, {18, 27, 2}, {99, 30, 2}, {33, 20, 1},
        {20, 20, 3}, {31, 20, 3}, {50, 20, 4}, {66, 20, 4}, {98, 20, 4}, {40, 20, 5}, {62, 20, 5}, {71, 20, 5}, {100, 20, -1},
    };
    for (const auto& [kod, bonita, skupina] : pripady)
        EXPECT_EQ(SkupinaProbirky(kod, bonita), skupina) << kod;
}

TEST(MapaDrevin, ZnameANezname)
{
    TMapaDrevin mapa;
    const std::tuple<const char*, int, int> pripady[] = {
        {"SM", 1, 0}, {" smp ", 1, 0}, {"SOU", 1, 0}, {"BO", 5, 1}, {"MDX", 5, 1}, {"DB", 41, 2}, {"ORC", 41, 2},
        {"BK", 60, 3}, {"KR", 60, 3},
        // not in the map: a conifer takes sm, a broadleaf bk, whatever row came before
        {"XYZ", 39, 0}, {"QQ", 40, 3}, {"xyz", 60, 3},
    };
    for (const auto& [zkratka, kod, tabulka] : pripady)
        EXPECT_EQ(mapa.TabulkaRadku(QString::fromLatin1(zkratka), kod), tabulka) << zkratka;
    EXPECT_EQ(mapa.Nezname(), (QStringList{QStringLiteral("XYZ"), QStringLiteral("QQ")}));
    EXPECT_TRUE(ZpravaONeznamych(mapa.Nezname()).contains(QStringLiteral("XYZ, QQ")));
    EXPECT_TRUE(ZpravaONeznamych({}).isEmpty());
}

TEST(MapaDrevin, VlastniRadkyPlatiPrvniDvaZnaky)
{
    TMapaDrevin mapa({QStringLiteral("AB=bkx"), QStringLiteral("CD"), QStringLiteral("EF=xx"), QStringLiteral("sm=db")});
    EXPECT_EQ(mapa.Tabulka(QStringLiteral("ab")), 3);
    EXPECT_EQ(mapa.Tabulka(QStringLiteral("CD")), -1);
    EXPECT_EQ(mapa.Tabulka(QStringLiteral("EF")), -1);
    EXPECT_EQ(mapa.Tabulka(QStringLiteral("SM")), 2);
}
