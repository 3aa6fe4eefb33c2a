#pragma once
// The shapes of the generated benchmark maps: points and rings of points.
#include "framework/geometry/coordinate.h"

#include <cmath>
#include <numbers>

namespace benchrender {

inline framework::T2DCoordinate* Point(double x, double y)
{
    auto* c = new framework::T2DCoordinate();
    c->SetX(x);
    c->SetY(y);
    return c;
}

// A ring of n vertices around (cx, cy), radius r, clockwise.
template <class T>
T* Ring(double cx, double cy, double r, int n)
{
    auto* e = new T();
    for (int i = 0; i < n; ++i) {
        const double a = -2 * std::numbers::pi * i / n;
        e->AddElementAndInclude(Point(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return e;
}

} // namespace benchrender
