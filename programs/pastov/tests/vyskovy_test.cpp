// The matrix library, the three height-curve fits and the choice of the
// mean-stem height.
#include "programs/pastov/core/vyskovy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace pastov;

TEST(UMatrix, InverseIndexesAndShapes)
{
    // The zero in the first pivot position forces a row exchange; eliminating without one would
    // divide by zero.
    EXPECT_EQ((TMatrix{{0, 1}, {1, 0}}), InverzniMatice({{0, 1}, {1, 0}}));
    // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is {{6, -7}, {-2, 4}} / 10.
    const TMatrix inv = InverzniMatice({{4, 7}, {2, 6}});
    ASSERT_EQ(2, PocetRadku(inv));
    EXPECT_NEAR(0.6, double(inv[0][0]), 1e-15);
    EXPECT_NEAR(-0.7, double(inv[0][1]), 1e-15);
    EXPECT_NEAR(-0.2, double(inv[1][0]), 1e-15);
    EXPECT_NEAR(0.4, double(inv[1][1]), 1e-15);
    // A singular matrix, here with 1 * 4 - 2 * 2 = 0, is reported by an empty result, so callers
    // have to test for that before indexing.
    EXPECT_TRUE(InverzniMatice({{1, 2}, {2, 4}}).empty());
    EXPECT_TRUE(InverzniMatice({{0}}).empty());
    EXPECT_TRUE(InverzniMatice({}).empty());
    EXPECT_EQ((TMatrix{{0.5L}}), InverzniMatice({{2}}));
    // Among equal extremes the first index is returned; an empty vector gives -1.
    EXPECT_EQ(1, IndexMaxima({5, 7, 7}));
    EXPECT_EQ(1, IndexMinima({2, 1, 1}));
    EXPECT_EQ(-1, IndexMaxima({}));
    EXPECT_EQ(-1, IndexMinima({}));
    EXPECT_FALSE(JeObdelnikova({{1, 2}, {3}}));
    // Shapes that do not fit give an empty product, and vectors of unequal length a scalar product
    // of 0.
    EXPECT_TRUE(SoucinMatic({{1, 2}}, {{1, 2}}).empty());
    EXPECT_EQ(0, SkalarniSoucin({1, 2}, {1}));
}

TEST(Vyrovnej, ExactMichajlovPointsAndTooFewPairs)
{
    // The heights lie exactly on 30 * exp(-10 / d) + 1.3, so the fit has to return 30 and -10 with
    // practically no residual.
    const TVector d{10, 20, 40};
    TVector h;
    for (long double x : d)
        h.push_back(30 * std::exp(-10 / x) + 1.3L);
    TVyrovnani v;
    ASSERT_TRUE(Vyrovnej(EModel::Michajlov, d, h, v));
    EXPECT_NEAR(0, double(v.SSE), 1e-20);
    EXPECT_NEAR(30, double(v.C[0]), 1e-12);
    EXPECT_NEAR(-10, double(v.C[1]), 1e-12);
    for (EModel m : {EModel::Neslund, EModel::Levakovic, EModel::Michajlov}) {
        // Two pairs are too few for any model. The same v still holds the good fit from above, so
        // this also shows that a failure overwrites its SSE with 1e300.
        EXPECT_FALSE(Vyrovnej(m, {10, 20}, {10, 15}, v));
        EXPECT_EQ(1e300L, v.SSE);
    }
    // Equal diameters whose transforms are exact make the normal matrix singular.
    EXPECT_FALSE(Vyrovnej(EModel::Michajlov, {16, 16, 16}, {10, 12, 14}, v));
    EXPECT_FALSE(Vyrovnej(EModel::Neslund, {16, 16, 16}, {10, 12, 14}, v));
}

TEST(Vyska, ModelValuesAtTheirDomainEdges)
{
    const TVector c{2, 0.2L};
    // Worked through: 10² / (2 + 0.2 * 10)² = 100 / 16, plus 1.3. Outside a model's domain the
    // height is 0: a negative diameter, a zero denominator, a division by diameter 0 or a missing
    // coefficient.
    EXPECT_NEAR(100.0 / 16 + 1.3, double(Vyska(EModel::Neslund, c, 10)), 1e-15);
    EXPECT_EQ(0, Vyska(EModel::Neslund, c, -1));
    EXPECT_EQ(0, Vyska(EModel::Neslund, {0, 0}, 10));
    EXPECT_NEAR(1.3, double(Vyska(EModel::Levakovic, c, 0)), 1e-15);
    EXPECT_EQ(0, Vyska(EModel::Levakovic, c, -1));
    EXPECT_EQ(0, Vyska(EModel::Michajlov, c, 0));
    EXPECT_EQ(0, Vyska(EModel::Michajlov, {2}, 10));
}

struct TVolba {
    const char* Popis;
    double X0;
    std::vector<TMereni> Mereni;
    const char* Model;
    double Vyska;
};

TEST(StredniVyska, ChoiceOfTheModel)
{
    const auto mich = [](double x) { return 30 * std::exp(-10 / x) + 1.3; };
    // The second case gives the tree without a diameter X0 = 40, which puts it back on the curve.
    // The line through (20, 20) and (30, 25) rises 0.5 per cm, hence 22.5 at 25. A single pair
    // returns its own height whatever X0 is, and two equal diameters define no line, so their mean
    // is taken.
    const TVolba pripady[] = {
        {"Michajlov points", 25, {{10, mich(10)}, {20, mich(20)}, {40, mich(40)}}, "Michajlov", mich(25)},
        {"a tree without a diameter taken at x0", 40, {{10, mich(10)}, {20, mich(20)}, {0, mich(40)}}, "Michajlov", mich(40)},
        {"two pairs: a line", 25, {{20, 20}, {30, 25}}, "primka", 22.5},
        {"one pair", 25, {{20, 21.5}}, "jeden", 21.5},
        {"no diameters: the mean", 0, {{0, 20}, {0, 24}}, "prumer", 22},
        {"two pairs of the same diameter: the mean", 25, {{16, 20}, {16, 24}}, "prumer", 22},
        {"trees of at most 1.3 m do not enter the fits", 25, {{20, 21.5}, {10, 1.3}}, "jeden", 21.5},
    };
    for (const TVolba& p : pripady) {
        const TStredniVyska v = StredniVyska(p.X0, p.Mereni);
        EXPECT_EQ(QString::fromLatin1(p.Model), v.Model) << p.Popis;
        EXPECT_NEAR(p.Vyska, v.Vyska, 1e-9) << p.Popis;
    }
    // Without measurements the height is 0.
    EXPECT_EQ(0, StredniVyska(25, {}).Vyska);
}

} // namespace
