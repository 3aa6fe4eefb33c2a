// Form heights: the bounds of the coefficient rows, letter case, the first
// of overlapping rows, the species group map, and the shipped rows against
// the volume of the mean stem.
#include "programs/davudere/core/koeficienty.h"
#include "programs/tabzasoba/tabzasoba.h"

#include "platform/db/table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace davudere {
namespace {

TEST(Koeficienty, MezeRadkuAVelikostPismen)
{
    TKoeficienty k;
    k.Pridej("SM", 1, "sm", 1, {0, 50, 10, 20, 1, 0, 0});
    k.Pridej("SM", 1, "sm", 1, {50, 100, 10, 20, 2, 0, 0});
    // Overlapping the first row: the first loaded wins.
    k.Pridej("SM", 1, "sm", 1, {0, 100, 0, 100, 3, 0, 0});
    k.Pridej("BK", 50, "bk", 7, {0, 100, 0, 100, 1, 0.5, 0.01});
    struct TPripad {
        const char* Kod;
        int Vek;
        double D, H;
        double Vysledek;
    };
    const TPripad pripady[] = {
        {"SM", 0, 10, 20, 1},     // the lower bounds belong to the row
        {"SM", 49, 19.99, 20, 1},
        {"SM", 50, 15, 20, 2},    // MAX_VEK of the first row is outside it
        {"SM", 10, 20, 20, 3},    // MAX_D likewise: the third row
        {"sm", 10, 15, 20, 1},    // letter case ignored
        {"SM", 100, 15, 20, 0},   // beyond every row
        {"BK", 30, 30, 10, 1 + 5 + 1},
        {"JD", 30, 30, 10, 0},    // no entry
    };
    for (const TPripad& p : pripady)
        EXPECT_DOUBLE_EQ(k.FormHeight(QLatin1String(p.Kod), p.Vek, p.D, p.H), p.Vysledek)
            << p.Kod << " " << p.Vek << " " << p.D;
    k.Uvolni();
    EXPECT_TRUE(k.Prazdne());
}

TEST(Koeficienty, MapaSkupin)
{
    EXPECT_EQ(MapaSkupin().size(), 82u);
    struct TPripad {
        const char* Kod;
        const char* Skupina;
    };
    for (const TPripad& p : {TPripad{"SM", "sm"}, {"sm", "sm"}, {"SOU", "sm"}, {"BL", "bo"}, {"KOS", "ker"}, {"jl", "db"},
                             {"KS", "bk"}, {"LMX", "tp"}, {"MK", "br"}, {"XY", ""}, {"", ""}})
        EXPECT_EQ(SkupinaDreviny(QLatin1String(p.Kod)), QLatin1String(p.Skupina)) << p.Kod;
    // An unmapped species has no table stock.
    EXPECT_EQ(tabzasoba::TabulkovaZasoba(SkupinaDreviny("XY"), 30, 25).ZT, 0);
}

TEST(Koeficienty, ReprodukujiObjemKmene)
{
    // Every shipped row gives V1/g within a tenth inside its band.
    TKoeficienty k;
    k.Nacti(QStringLiteral(VARDO_SAMPLES_DIR "/DAVUDERE"));
    ASSERT_FALSE(k.Prazdne());
    platform::db::TTable drev;
    drev.SetDatabaseName(QStringLiteral(VARDO_SAMPLES_DIR "/DAVUDERE"));
    drev.SetTableName("Rel_drev.DB");
    drev.Open();
    EXPECT_EQ(drev.RecordCount(), 82);
    int overeno = 0;
    for (drev.First(); !drev.Eof(); drev.Next()) {
        const QString kod = drev.FieldByName("CKOD").AsString();
        const QString skupina = SkupinaDreviny(kod);
        EXPECT_EQ(drev.FieldByName("CKOD_REL").AsString(), skupina) << kod.toStdString();
        for (const double d : {9.0, 16.0, 26.0, 40.0, 65.0})
            for (const double h : {15.0, 25.0, 35.0}) {
                const double v1 = tabzasoba::ObjemKmeneSkupiny(skupina, d, h);
                const double f = k.FormHeight(kod, 80, d, h);
                if (skupina == QLatin1String("ker")) {
                    EXPECT_EQ(f, 0) << kod.toStdString();
                    continue;
                }
                const double ocekavano = v1 / (M_PI * d * d / 40000);
                EXPECT_NEAR(f, ocekavano, 0.1 * ocekavano) << kod.toStdString() << " d " << d << " h " << h;
                ++overeno;
            }
    }
    EXPECT_GT(overeno, 1000);
}

} // namespace
} // namespace davudere
