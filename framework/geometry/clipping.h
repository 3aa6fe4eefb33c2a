#pragma once
// Segment clipping against a device rectangle (Cohen-Sutherland), line and
// segment intersection, and the point-in-polygon test of areas. The steps
// and thresholds are exact: devices and areas depend on their results to
// the pixel.
#include "framework/geometry/devicerect.h"
#include "framework/geometry/worldrect.h"

#include <cstdint>

namespace framework {

// Outcode flags of a device point against a rectangle.
enum TOutCode : std::uint8_t { ocLeft = 1, ocRight = 2, ocBelow = 4, ocAbove = 8 };

// Left (X < Left) excludes Right (X > Right), Below (Y > Bottom) excludes
// Above (Y < Top); the first named is tested first.
std::uint8_t ClipOutCode(const TDeviceRect& r, qint32 x, qint32 y);

// Inside: both ends inside. Partial: not inside and the two outcodes share
// no flag (the segment may cross the rectangle).
void TestSegmentVisibility(const TDeviceRect& r, qint32 x1, qint32 y1, qint32 x2, qint32 y2, bool& inside,
                           bool& partial);

// Clips the segment to the rectangle. The outside end is always moved
// first, so the returned segment may run the other way than the input.
// A clipped coordinate that does not fit 32 bits raises framework::Exception.
void ClipSegmentToRect(const TDeviceRect& r, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32& outX1,
                       qint32& outY1, qint32& outX2, qint32& outY2, bool& visible);

// Lines written as X = C + M * Y. Parallel lines leave X and Y as they were
// unless the slopes differ by more than 1e17 (then both are 0).
void IntersectSlopeLines(double m1, double c1, double m2, double c2, double& x, double& y, bool& parallel);

// Segments AB and CD: the intersection of their lines, and whether it lies
// on each segment (borders included). X and Y carry what the caller put in
// them, shifted by A, when the lines are parallel.
void IntersectSegments(TWorldPoint a, TWorldPoint b, TWorldPoint c, TWorldPoint d, double& x, double& y,
                       bool& parallel, bool& onFirst, bool& onSecond);

// The ray test of an area ring (closed implicitly) with its rules for
// vertices that lie on the ray's height. `vertex(i)` yields TWorldPoint
// of vertex i, 0 <= i < count.
template <class VertexAt>
bool IsPointInRing(int count, VertexAt vertex, TWorldPoint p);

} // namespace framework

#include "framework/geometry/clipping_impl.h"
