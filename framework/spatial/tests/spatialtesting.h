#pragma once
// Test support: an entity of 2D coordinates from a list of points.
#include "framework/geometry/rectentity.h"

#include <initializer_list>

namespace framework::testing {

// A new T holding one T2DCoordinate a point, its rectangle including them.
template <class T>
T* Ring(std::initializer_list<TWorldPoint> points)
{
    auto* e = new T();
    for (TWorldPoint p : points) {
        auto* c = new T2DCoordinate();
        c->SetX(p.X);
        c->SetY(p.Y);
        e->AddElementAndInclude(c);
    }
    return e;
}

} // namespace framework::testing
