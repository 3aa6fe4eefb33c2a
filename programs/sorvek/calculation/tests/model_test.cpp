/*
 * Checks the felling share, the thinning share with its group, and the age degree against fixed
 * inputs and expected results. Each table row is one call, and its inputs are streamed into the
 * expectation, so a failure names its row and the remaining rows still run. The expected figures
 * are written out here, so a change to the model's figures or limits shows up as a failing row.
 */
#include "programs/sorvek/calculation/model.h"

#include <gtest/gtest.h>

namespace {

struct TObnova {
    int obmyti, obnDoba, stupen;
    double procento;
};

TEST(SorvekModel, RegenerationShareByAgeDegree)
{
    const TObnova pripady[] = {
        {100, 30, 10, 50},  {100, 30, 11, 88}, {100, 30, 9, 30},  {100, 30, 12, 100},
        {100, 30, 18, 100}, // beyond the table, older than the rotation
        {100, 30, 2, 0},    // beyond the table, younger
        {100, 0, 11, 100},  {100, 0, 10, 0}, // no period: only "older than the rotation"
        {100, 150, 3, 4},   // 150 counts as 140 (w = 14, S - v = -7)
        {100, 99, 10, 13},  // 99 stands for 2 x 100 - 20 = 180, limited to 140
        {60, 99, 6, 18},    // 2 x 60 - 20 = 100 (w = 10)
    };
    for (const TObnova& p : pripady)
        EXPECT_DOUBLE_EQ(sorvek::ProcentoObnovniTezby(p.obmyti, p.obnDoba, p.stupen), p.procento)
            << p.obmyti << " " << p.obnDoba << " " << p.stupen;
}

struct TProbirka {
    int kod, vek, zakmeneni, bonita;
    double procento;
};

TEST(SorvekModel, ThinningShareByGroupStockingAndAge)
{
    const TProbirka pripady[] = {
        {20, 45, 8, 0, 6},    {20, 15, 9, 0, 14}, {20, 130, 10, 0, 8}, {1, 20, 10, 0, 14}, {1, 20, 10, 28, 47},
        {1, 25, 10, 28, 35.5}, // halfway between 47 (20 years) and 24 (30 years)
        {1, 30, 5, 0, 0},     {1, 30, 12, 0, 14}, {1, 30, 6, 0, 0},    {0, 50, 10, 0, 0}, {50, 35, 9, 0, 14.5},
        {40, 20, 10, 0, 26},  {99, 100, 10, 0, 6},
    };
    for (const TProbirka& p : pripady)
        EXPECT_DOUBLE_EQ(sorvek::ProcentoProbirky(p.kod, p.vek, p.zakmeneni, p.bonita), p.procento)
            << p.kod << " " << p.vek << " " << p.zakmeneni << " " << p.bonita;
    // The second argument moves code 1 from one group to the other between 26 and 27, so both
    // sides of the limit are held.
    EXPECT_EQ(sorvek::SkupinaProbirky(1, 26), QStringLiteral("smk"));
    EXPECT_EQ(sorvek::SkupinaProbirky(1, 27), QStringLiteral("sm"));
    EXPECT_EQ(sorvek::SkupinaProbirky(73, 0), QStringLiteral("hol"));
}

TEST(SorvekModel, ThinningShareAtAFractionalStocking)
{
    // Pine at 45 years: stocking 9 gives 6.5, stocking 10 gives 13.
    EXPECT_DOUBLE_EQ(sorvek::ProcentoProbirkyPriPrumeru(20, 45, 9.25, 0), 6.5 + 0.25 * (13 - 6.5));
    EXPECT_DOUBLE_EQ(sorvek::ProcentoProbirkyPriPrumeru(20, 45, 5.5, 0), 0);
    // A whole stocking expects its own share, with nothing blended in from a neighbour.
    EXPECT_DOUBLE_EQ(sorvek::ProcentoProbirkyPriPrumeru(20, 45, 10.0, 0), 13);
    EXPECT_DOUBLE_EQ(sorvek::ProcentoProbirkyPriPrumeru(20, 45, 0.0, 0), 0);
}

TEST(SorvekModel, AgeDegree)
{
    // Both sides of the ten-year steps: the expected degrees equal (age + 9) / 10 in whole
    // numbers, so 10 gives 1, 11 gives 2 and -5 gives 0.
    const int pripady[][2] = {{-5, 0}, {0, 0}, {1, 1}, {10, 1}, {11, 2}, {191, 20}, {200, 20}, {201, 21}};
    for (const auto& p : pripady)
        EXPECT_EQ(sorvek::StupenZVeku(p[0]), p[1]) << p[0];
}

} // namespace
