// Parallels of poly-lines.
#include "programs/quindar/map/draw/parallel.h"

#include "framework/geometry/rectentity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using framework::TWorldPoint;
using quindar::map::OffsetPolyline;

namespace {

// A size mismatch ends this helper before `want` is indexed, though the calling test goes on. The
// 1e-9 tolerance absorbs rounding from the computed joins, and the index is printed to tell which
// vertex is off.
void ExpectPoints(const std::vector<TWorldPoint>& got, const std::vector<TWorldPoint>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << i;
    }
}

TEST(Parallel, CornersAndSides)
{
    // The line runs right and then up, so `true` gives its right-hand side. There the offset edges
    // y = -1 and x = 11 meet outside the corner at (11, -1); on the left, y = 1 and x = 9 meet
    // inside it at (9, 1). End points move square to their own segment.
    const std::vector<TWorldPoint> corner{{0, 0}, {10, 0}, {10, 10}};
    ExpectPoints(OffsetPolyline(corner, true, 1), {{0, -1}, {11, -1}, {11, 10}});
    ExpectPoints(OffsetPolyline(corner, false, 1), {{0, 1}, {9, 1}, {9, 10}});
    // Both offset edges lie on one line here, so they have no single crossing point; the middle
    // vertex must still move straight by 2.
    ExpectPoints(OffsetPolyline({{0, 0}, {5, 0}, {10, 0}}, false, 2), {{0, 2}, {5, 2}, {10, 2}});
}

TEST(Parallel, SharpOuterCornerAndCoincidentVertex)
{
    // A 10° corner: the join lies d / sin 5° from the vertex.
    const double a = 10 * std::numbers::pi / 180;
    const std::vector<TWorldPoint> sharp{{0, 0}, {10, 0}, {10 - 10 * std::cos(a), 10 * std::sin(a)}};
    const TWorldPoint join = OffsetPolyline(sharp, true, 1)[1];
    EXPECT_NEAR(std::hypot(join.X - 10, join.Y), 1 / std::sin(a / 2), 1e-9);
    // The repeated vertex makes a segment of zero length, which has no direction of its own. The
    // result must still lie 1 from the vertex.
    const TWorldPoint same = OffsetPolyline({{0, 0}, {5, 0}, {5, 0}, {10, 0}}, true, 1)[1];
    EXPECT_NEAR(std::hypot(same.X - 5, same.Y), 1, 1e-9);
}

TEST(Parallel, ToolOverElementsAndShortInputs)
{
    framework::TOwned<framework::TRectEntity> line(new framework::TRectEntity);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}) {
        auto* c = new framework::T2DCoordinate;
        c->SetX(x);
        c->SetY(y);
        line->AddElementAndInclude(c);
    }
    framework::TOwned<quindar::map::TParalel> tool(new quindar::map::TParalel);
    // Same corner, side and distance as in the first test, so the middle x must again be 11.
    tool->Setup(true, 1);
    tool->SetInput(line.get());
    tool->DoIt();
    framework::TOwned<framework::TElement> out(tool->Output());
    auto* points = out->AsEntity();
    ASSERT_EQ(points->GetCount(), 3);
    EXPECT_NEAR(dynamic_cast<framework::TCoordinate*>(points->GetElement(1))->GetX(), 11, 1e-9);
    // One point has no direction to offset along and comes back unmoved; an empty line stays
    // empty.
    ExpectPoints(OffsetPolyline({{3, 4}}, true, 1), {{3, 4}});
    EXPECT_TRUE(OffsetPolyline({}, true, 1).empty());
}

} // namespace
