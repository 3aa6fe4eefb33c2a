#pragma once
// The shapes of the generated benchmark maps: points, rings of points and
// random walks.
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

// A poly-line of `vertices` points from (x, y), each a random step of `step`
// from the one before.
template <class Line, class Random, class Step>
Line* RandomWalk(double x, double y, int vertices, Random& random, Step& step)
{
    auto* line = new Line();
    for (int k = 0; k < vertices; ++k) {
        line->AddElementAndInclude(Point(x, y));
        x += step(random);
        y += step(random);
    }
    return line;
}

} // namespace benchrender
