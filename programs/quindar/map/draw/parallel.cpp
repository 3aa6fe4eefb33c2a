/*
 * Shifts a poly-line sideways by a fixed distance, on plain points or as a tool over elements.
 * OffsetPolyline sets the two ends square to their segments and leaves the inner vertices to Join.
 * TParalel::DoIt reads its input into points, offsets them with the values from Setup and builds a
 * new output entity.
 */
#include "programs/quindar/map/draw/parallel.h"

#include "framework/geometry/measuring.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/classbuilder.h"

#include <cmath>
#include <numbers>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TParalel) {}

namespace {

double Direction(TWorldPoint from, TWorldPoint to) { return VectorAngle(to.X - from.X, to.Y - from.Y); }

// Moves b along the bisector of its corner by d / sin(g / 2), so both adjoining segments stay at
// distance d. A corner of 90 degrees gives about 1.414 d, a straight one exactly d.
TWorldPoint Join(TWorldPoint a, TWorldPoint b, TWorldPoint c, double s, bool right, double d)
{
    constexpr double pi = std::numbers::pi;
    const double r = Direction(b, a);
    const double g = AngleAtVertex(a, b, c);
    // The offset is on the outer side when the line turns away from it; the bisector then halves 2
    // * pi - g instead of g.
    const bool outer = RightOfLine(a, b, c) != right;
    if (outer)
        return g != 0 ? PolarPoint(b, d / std::sin(g / 2), r + s * (2 * pi - g) / 2) : PolarPoint(b, d, r + s * pi / 2);
    // A line that doubles back has an angle near 0, where the sine would blow up the distance; it
    // is offset square to the first segment instead.
    return g < 1e-6 ? PolarPoint(b, d, r + s * pi / 2) : PolarPoint(b, d / std::sin(g / 2), r + s * g / 2);
}

} // namespace

std::vector<TWorldPoint> OffsetPolyline(const std::vector<TWorldPoint>& v, bool right, double d)
{
    const size_t n = v.size();
    if (n < 2)
        return v;
    constexpr double halfPi = std::numbers::pi / 2;
    const double s = right ? 1 : -1;
    std::vector<TWorldPoint> out;
    out.reserve(n);
    out.push_back(PolarPoint(v[0], d, Direction(v[1], v[0]) + s * halfPi));
    for (size_t j = 1; j + 1 < n; ++j)
        out.push_back(Join(v[j - 1], v[j], v[j + 1], s, right, d));
    // The direction here points forward, while at the start it points backward, hence the opposite
    // sign for the same side.
    out.push_back(PolarPoint(v[n - 1], d, Direction(v[n - 2], v[n - 1]) - s * halfPi));
    return out;
}

void TParalel::Setup(bool right, double distance)
{
    right_ = right;
    distance_ = distance;
}

void TParalel::DoIt()
{
    std::vector<TWorldPoint> line;
    // Without an input the line stays empty and the output is an entity without coordinates.
    if (TEntity* input = Input() ? Input()->AsEntity() : nullptr)
        for (int i = 0; i < input->GetCount(); ++i)
            if (auto* p = dynamic_cast<TCoordinate*>(input->GetElement(i)))
                line.push_back({p->GetX(), p->GetY()});
    auto* output = new TRectEntity;
    for (const TWorldPoint& p : OffsetPolyline(line, right_, distance_)) {
        auto* c = new T2DCoordinate;
        c->SetX(p.X);
        c->SetY(p.Y);
        output->AddElementAndInclude(c);
    }
    SetOutput(output);
}

} // namespace quindar::map
