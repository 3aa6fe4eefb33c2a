#pragma once
// A rectangle or a point in world coordinates (map units, Y growing
// upwards), passed by value where no element is needed.
namespace framework {

struct TWorldRect {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    bool operator==(const TWorldRect&) const = default;
};

struct TWorldPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TWorldPoint&) const = default;
};

} // namespace framework
