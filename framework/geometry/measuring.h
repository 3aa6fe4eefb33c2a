#pragma once
// Measuring in the plane: direction angles, distances, a point-in-box test
// with tolerance and the projection of a point onto a segment; for the
// map's symbols and text styles also angle normalisation, the side of a
// point, the angle at a vertex, polar points and a segment's box against a
// rectangle. Points are plain pairs or coordinate elements.
#include "framework/geometry/worldrect.h"

namespace framework {

class TCoordinate;

// Direction angle in (0, 2π]: +X and the zero vector give 2π, +Y π/2,
// -X π, -Y 3π/2.
double VectorAngle(double dx, double dy);
void SwapReals(double& a, double& b);
// Exchanges the two when the first is greater.
void OrderReals(double& a, double& b);
double PointDistance(double x1, double y1, double x2, double y2);
// P lies in the box spanned by the two corners, with tolerance 1e-4.
bool IsPointInBox(double px, double py, double x1, double y1, double x2, double y2);
// Foot of the perpendicular from P on the line through (X1, Y1), (X2, Y2).
void PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy);
void ProjectPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, bool& onSegment,
                           double& fx, double& fy, double& dist);

// The same direction in [0, 2π).
double NormalizeAngle(double radians);
// Degrees as radians in [0, 2π).
double DegToRad(double degrees);
// C lies strictly to the right of the directed line A → B (not on it).
bool RightOfLine(TWorldPoint a, TWorldPoint b, TWorldPoint c);
bool RightOfLine(TCoordinate* a, TCoordinate* b, TCoordinate* c);
// In [0, π]; 0 from 1 up, π from -1 down.
double ArcCos(double x);
// The angle at P2 between the directions to P1 and to P3, in [0, π]; 0 when
// P1 or P3 coincides with P2 (within 1e-10 on both axes).
double AngleAtVertex(TWorldPoint p1, TWorldPoint p2, TWorldPoint p3);
double AngleAtVertex(TCoordinate* p1, TCoordinate* p2, TCoordinate* p3);
// The point at distance r in direction φ (from +x towards +y); P itself
// when r is below 1e-20.
TWorldPoint PolarPoint(TWorldPoint p, double r, double phi);
// The box of the segment P1 P2 and the box of the corners Q1, Q2 touch,
// with tolerance t.
bool SegmentBoxTouches(TCoordinate* p1, TCoordinate* p2, TCoordinate* q1, double t, TCoordinate* q2);

} // namespace framework
