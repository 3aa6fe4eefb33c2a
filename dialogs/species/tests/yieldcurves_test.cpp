#include "dialogs/species/yieldcurves.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace dialogs;

namespace {

double Poly(const double (&k)[6], double r)
{
    return k[0] * std::pow(r, 5) + k[1] * std::pow(r, 4) + k[2] * std::pow(r, 3) + k[3] * r * r + k[4] * r + k[5];
}

// H(T) written out from the coefficients of the spruce (SM) curve.
double SpruceHeight(double r, double t)
{
    const double b[6] = {6.613055e-10, -5.04623e-08, 5.442134e-07, 7.075253e-05, -0.004124547, 0.09686884};
    const double c[6] = {4.50891e-08, -8.505454e-06, 0.0005286943, -0.01380787, 0.1783321, -0.7748832};
    const double B = Poly(b, r), C = Poly(c, r);
    return r * std::pow((1 - std::exp(-B * t)) / (1 - std::exp(-100 * B)), 1 / C);
}

} // namespace

TEST(YieldCurves, HeightsFromTheCoefficients)
{
    // SM, R = 28, T = 60: B = 0.0291624, C = 0.547014, H = 21.865 m (by hand).
    EXPECT_NEAR(VyskaRustoveKrivky(0, 28, 60), 21.865, 0.001);
    EXPECT_NEAR(VyskaRustoveKrivky(0, 28, 60), SpruceHeight(28, 60), 1e-9);
    EXPECT_NEAR(VyskaRustoveKrivky(0, 20, 140), SpruceHeight(20, 140), 1e-9);
    for (int group = 0; group <= 12; ++group) {
        const TRozsahBonit r = RozsahBonit(group);
        EXPECT_NEAR(VyskaRustoveKrivky(group, r.Rmin, 100), r.Rmin, 1e-9) << group;
        EXPECT_NEAR(VyskaRustoveKrivky(group, r.Rmax, 100), r.Rmax, 1e-9) << group;
        EXPECT_LT(VyskaRustoveKrivky(group, r.Rmax, 50), r.Rmax) << group;
    }
    EXPECT_EQ(VyskaRustoveKrivky(13, 20, 50), 0);
}

TEST(YieldCurves, SiteClassFromHeightAndAge)
{
    double diff = 0;
    EXPECT_EQ(BonitaAZVysky("SM", 100, 28, diff), 28);
    EXPECT_NEAR(diff, 0, 1e-9);
    // At 60 years a spruce of 20 m lies closest to the curve of R 26 (20.215 m; R 24 gives 18.585 m).
    EXPECT_EQ(BonitaAZVysky("sm", 60, 20, diff), 26);
    EXPECT_NEAR(diff, 0.215, 0.001);
    EXPECT_EQ(BonitaAZVysky("SM", 100, 60, diff), 38); // above the range: the top class
    EXPECT_EQ(BonitaAZVysky("SM", 100, 1, diff), 14);  // below it: the lowest
    EXPECT_EQ(BonitaAZVysky("SM", 15, 10, diff), 0);
    EXPECT_EQ(BonitaAZVysky("KR", 80, 10, diff), 0);
    EXPECT_EQ(BonitaAZVysky("XYZ", 80, 10, diff), 0);

    EXPECT_EQ(BonitaRZBonityA(0, 20), 8);
    EXPECT_EQ(BonitaRZBonityA(0, 40), 1);
    EXPECT_EQ(BonitaRZBonityA(0, 10), 9);
    EXPECT_EQ(BonitaRZBonityA(0, 27), 4.5);
    EXPECT_EQ(BonitaRZBonityA(12, 30), 5);
    EXPECT_EQ(BonitaRZBonityA(10, 16), 4);
    EXPECT_EQ(BonitaAZBonityR(0, 8), 20);
    EXPECT_EQ(BonitaAZBonityR(3, 4), 30);
    EXPECT_EQ(BonitaAZBonityR(13, 4), 0);
    EXPECT_EQ(BonitaAZBonityR(14, 4), 0);
}
