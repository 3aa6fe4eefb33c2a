#pragma once
// The parallel of a poly-line at a distance to its left or right: one vertex
// per input vertex, mitre joins at the corners (not limited in length).
// TParalel is the tool over element poly-lines; OffsetPolyline the same on
// plain points for the drawing of line symbols.
#include "framework/geometry/worldrect.h"
#include "framework/kernel/tool.h"

#include <vector>

namespace quindar::map {

// Fewer than two vertices are copied unchanged.
std::vector<framework::TWorldPoint> OffsetPolyline(const std::vector<framework::TWorldPoint>& line, bool right,
                                                   double distance);

class TParalel : public framework::TTool {
    VARDO_CLASS(TParalel, TTool)
public:
    // Right of the direction of travel when `right`.
    void Setup(bool right, double distance);
    // Output: a new TRectEntity of T2DCoordinates (the caller frees it).
    void DoIt() override;

private:
    bool right_ = true;
    double distance_ = 0;
};

} // namespace quindar::map
