// Clipping, intersection, angles, boxes and the ray test of rings.
#include "framework/geometry/clipping.h"
#include "framework/geometry/coordinate.h"
#include "framework/geometry/measuring.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using namespace framework;

namespace {
constexpr double pi = std::numbers::pi;

bool InRing(const std::vector<TWorldPoint>& ring, TWorldPoint p)
{
    return IsPointInRing(int(ring.size()), [&](int i) { return ring[size_t(i)]; }, p);
}
} // namespace

TEST(PlaneGeometry, ClipSegmentToRect)
{
    struct Case {
        TDeviceRect r;
        qint32 x1, y1, x2, y2;
        bool visible;
        qint32 ox1, oy1, ox2, oy2;
    } cases[] = {
        // After the first cut the inside end point is swapped to second place.
        {{10, -5, 50, 5}, 0, 0, 100, 0, true, 50, 0, 10, 0},
        {{0, 0, 100, 100}, 5, 5, 200, 5, true, 100, 5, 5, 5},
        // Wholly left: not visible, ends unchanged.
        {{0, 0, 100, 100}, -20, 5, -10, 50, false, -20, 5, -10, 50},
        // Inside: unchanged.
        {{0, 0, 100, 100}, 1, 2, 3, 4, true, 1, 2, 3, 4},
        // Vertical through the bottom edge.
        {{0, 0, 100, 100}, 50, 50, 50, 150, true, 50, 100, 50, 50},
        // Diagonal through two edges.
        {{0, 0, 100, 100}, -50, 50, 50, -50, true, 0, 0, 0, 0}, // touches the corner only
        {{0, 0, 100, 100}, -10, 50, 110, 50, true, 100, 50, 0, 50},
    };
    for (const Case& c : cases) {
        qint32 a = 0, b = 0, d = 0, e = 0;
        bool visible = false;
        ClipSegmentToRect(c.r, c.x1, c.y1, c.x2, c.y2, a, b, d, e, visible);
        EXPECT_EQ(visible, c.visible) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ((std::vector<qint32>{a, b, d, e}), (std::vector<qint32>{c.ox1, c.oy1, c.ox2, c.oy2}))
                << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(PlaneGeometry, OutcodesAndVisibility)
{
    const TDeviceRect r{0, 0, 100, 100};
    EXPECT_EQ(ClipOutCode(r, -1, 101), ocLeft | ocBelow);
    EXPECT_EQ(ClipOutCode(r, 101, -1), ocRight | ocAbove);
    EXPECT_EQ(ClipOutCode(r, 100, 0), 0); // the edges are inside
    struct Case {
        qint32 x1, y1, x2, y2;
        bool inside, partial;
    } cases[] = {
        {1, 1, 99, 99, true, false},
        {-5, 50, 50, 50, false, true},
        {-5, 10, -1, 90, false, false}, // both ends on the same outer side: neither
        {-5, -5, 105, -1, false, false},
        {-5, 50, 50, 105, false, true},
    };
    for (const Case& c : cases) {
        bool inside = false, partial = true;
        TestSegmentVisibility(r, c.x1, c.y1, c.x2, c.y2, inside, partial);
        EXPECT_EQ(inside, c.inside) << c.x1 << "," << c.y1;
        EXPECT_EQ(partial, c.partial) << c.x1 << "," << c.y1;
    }
}

TEST(PlaneGeometry, Intersections)
{
    double x = 0, y = 0;
    bool parallel = false, onFirst = true, onSecond = true;
    IntersectSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}, x, y, parallel, onFirst, onSecond);
    EXPECT_FALSE(parallel);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_TRUE(onFirst && onSecond);

    IntersectSegments({0, 0}, {1, 1}, {3, 0}, {3, 10}, x, y, parallel, onFirst, onSecond);
    EXPECT_FALSE(parallel);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_FALSE(onFirst);
    EXPECT_TRUE(onSecond);

    // Two parallel level segments keep X and Y, shifted by A.
    x = 7;
    y = 8;
    IntersectSegments({2, 3}, {9, 3}, {0, 5}, {4, 5}, x, y, parallel, onFirst, onSecond);
    EXPECT_TRUE(parallel);
    EXPECT_FALSE(onFirst || onSecond);
    EXPECT_DOUBLE_EQ(x, 9);
    EXPECT_DOUBLE_EQ(y, 11);

    x = 1;
    y = 2;
    IntersectSlopeLines(1, 0, 1, 5, x, y, parallel); // the same slope
    EXPECT_TRUE(parallel);
    EXPECT_EQ(x, 1);
    IntersectSlopeLines(1e18, 0, 0, 5, x, y, parallel);
    EXPECT_TRUE(parallel);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(PlaneGeometry, AnglesBoxesAndFeet)
{
    struct AngleCase {
        double dx, dy, angle;
    } angles[] = {{1, 0, 2 * pi}, {0, 0, 2 * pi}, {0, 1, pi / 2}, {-1, 0, pi}, {0, -1, 3 * pi / 2}, {1, 1, pi / 4},
                  {-1, -1, 5 * pi / 4}};
    for (const AngleCase& c : angles)
        EXPECT_DOUBLE_EQ(VectorAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;

    EXPECT_TRUE(IsPointInBox(1.00005, 0, 0, 0, 1, 1));
    EXPECT_FALSE(IsPointInBox(1.0002, 0, 0, 0, 1, 1));
    EXPECT_TRUE(IsPointInBox(0.5, 0.5, 1, 1, 0, 0)); // corners in any order

    double fx = 0, fy = 0, dist = 0;
    bool on = false;
    ProjectPointOnSegment(5, 5, 0, 0, 10, 0, on, fx, fy, dist);
    EXPECT_TRUE(on);
    EXPECT_DOUBLE_EQ(fx, 5);
    EXPECT_DOUBLE_EQ(fy, 0);
    EXPECT_DOUBLE_EQ(dist, 5);
    ProjectPointOnSegment(0, 2, 0, 0, 2, 2, on, fx, fy, dist);
    EXPECT_TRUE(on);
    EXPECT_DOUBLE_EQ(fx, 1);
    EXPECT_DOUBLE_EQ(fy, 1);
    ProjectPointOnSegment(20, 1, 0, 0, 0, 10, on, fx, fy, dist); // vertical: foot (X1, PY)
    EXPECT_DOUBLE_EQ(fx, 0);
    EXPECT_DOUBLE_EQ(fy, 1);
    ProjectPointOnSegment(10, 8, 0, 0, 2, 2, on, fx, fy, dist); // the foot (9, 9) lies beyond
    EXPECT_FALSE(on);

    double a = 3, b = 1;
    OrderReals(a, b);
    EXPECT_EQ(a, 1);
    SwapReals(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
}

TEST(PlaneGeometry, PointInRing)
{
    const std::vector<TWorldPoint> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // A ring with vertices lying on the ray's height and a run of them.
    const std::vector<TWorldPoint> notch{{0, 0}, {0, 4}, {2, 4}, {2, 2}, {3, 2}, {4, 2}, {4, 4}, {6, 4}, {6, 0}};
    struct Case {
        const std::vector<TWorldPoint>* ring;
        TWorldPoint p;
        bool inside;
    } cases[] = {
        {&square, {0.5, 0.5}, true},
        {&square, {1.5, 0.5}, false}, // beyond the far side
        {&square, {-0.5, 0.5}, false},
        {&square, {0.5, 1.5}, false},
        {&notch, {1, 2}, true},  // the ray runs along the notch floor (2,2)-(4,2)
        {&notch, {1, 3}, true},  // the ray meets the notch sides
        {&notch, {3, 3}, false}, // inside the notch
        {&notch, {5, 3}, true},
        {&notch, {-1, 4}, false}, // the ray runs along the top edges
        {&notch, {-1, 2}, false},
        {&notch, {5, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InRing(*c.ring, c.p), c.inside) << c.p.X << "," << c.p.Y;
    EXPECT_FALSE(InRing({{0, 0}, {0, 1}}, {0, 0.5})); // fewer than three vertices
    // A diamond with vertices on the ray's height on both sides of P.
    const std::vector<TWorldPoint> diamond{{0, 2}, {1, 1}, {0, 0}, {-1, 1}};
    EXPECT_TRUE(InRing(diamond, {0, 1}));
    EXPECT_FALSE(InRing(diamond, {-2, 1}));
    EXPECT_FALSE(InRing(diamond, {2, 1}));
}

TEST(PlaneGeometry, AnglesSidesAndPolarPoints)
{
    EXPECT_NEAR(NormalizeAngle(-pi / 2), 3 * pi / 2, 1e-12);
    EXPECT_NEAR(NormalizeAngle(2 * pi), 0, 1e-12);
    EXPECT_NEAR(NormalizeAngle(5 * pi), pi, 1e-12);
    EXPECT_NEAR(DegToRad(450), pi / 2, 1e-12);
    EXPECT_NEAR(DegToRad(-90), 3 * pi / 2, 1e-12);

    EXPECT_EQ(ArcCos(1.0000001), 0);
    EXPECT_EQ(ArcCos(-2), pi);
    EXPECT_NEAR(ArcCos(0), pi / 2, 1e-12);
    EXPECT_NEAR(AngleAtVertex({0, 0}, {1, 0}, {1, 1}), pi / 2, 1e-12);
    EXPECT_NEAR(AngleAtVertex({0, 0}, {1, 0}, {2, 0}), pi, 1e-12);
    EXPECT_EQ(AngleAtVertex({0, 0}, {1, 0}, {1, 1e-11}), 0);

    EXPECT_TRUE(RightOfLine({0, 0}, {1, 0}, {1, -1}));
    EXPECT_FALSE(RightOfLine({0, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(RightOfLine({0, 0}, {1, 0}, {2, 0})); // on the line
    EXPECT_TRUE(RightOfLine({0, 0}, {0, 1}, {1, 5}));

    EXPECT_EQ(PolarPoint({3, 4}, 0, 1), (TWorldPoint{3, 4}));
    EXPECT_EQ(PolarPoint({3, 4}, -2, 1), (TWorldPoint{3, 4}));
    const TWorldPoint up = PolarPoint({3, 4}, 2, pi / 2);
    EXPECT_NEAR(up.X, 3, 1e-12);
    EXPECT_NEAR(up.Y, 6, 1e-12);
}

TEST(PlaneGeometry, ASegmentsBoxAgainstARectangle)
{
    const auto at = [](double x, double y) {
        auto* c = new T2DCoordinate();
        c->SetX(x);
        c->SetY(y);
        return TOwned<T2DCoordinate>(c);
    };
    const auto q1 = at(10, 10), q2 = at(0, 0); // corners in any order
    struct TCase {
        double X1, Y1, X2, Y2, T;
        bool Touches;
    };
    const TCase cases[] = {
        {12, 12, 20, 20, 0, false}, {10, 12, 20, 20, 0, false}, {10, 10, 20, 20, 0, true}, // corner touch
        {12, 5, 11, 6, 0, false},   {12, 5, 11, 6, 1, true},                                 // within tolerance
        {-5, 5, 15, 5, 0, true},                                                            // across
    };
    for (const TCase& c : cases) {
        const auto p1 = at(c.X1, c.Y1), p2 = at(c.X2, c.Y2);
        EXPECT_EQ(SegmentBoxTouches(p1.get(), p2.get(), q1.get(), c.T, q2.get()), c.Touches)
            << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2;
    }
}
