#pragma once
// Measuring in the plane: direction angles, distances, a point-in-box test
// with tolerance and the projection of a point onto a segment.
namespace framework {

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

} // namespace framework
