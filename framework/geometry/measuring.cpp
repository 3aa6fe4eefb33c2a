#include "framework/geometry/measuring.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace framework {

double VectorAngle(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    double angle = 0;
    if (dx == 0)
        angle = dy == 0 ? 0 : (dy > 0 ? pi / 2 : -pi / 2);
    else
        angle = std::atan(dy / dx);
    angle += dx < 0 ? pi : 2 * pi;
    if (angle > 2 * pi)
        angle -= 2 * pi;
    return angle;
}

void SwapReals(double& a, double& b) { std::swap(a, b); }

void OrderReals(double& a, double& b)
{
    if (a > b)
        std::swap(a, b);
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool IsPointInBox(double px, double py, double x1, double y1, double x2, double y2)
{
    constexpr double tolerance = 1e-4;
    OrderReals(x1, x2);
    OrderReals(y1, y2);
    return (px > x1 || std::fabs(px - x1) < tolerance) && (px < x2 || std::fabs(px - x2) < tolerance) &&
           (py > y1 || std::fabs(py - y1) < tolerance) && (py < y2 || std::fabs(py - y2) < tolerance);
}

void PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy)
{
    const double dX = x2 - x1;
    const double dY = y2 - y1;
    if (std::fabs(dX) < 1e-9) {
        fx = x1;
        fy = py;
    } else if (std::fabs(dY) < 1e-9) {
        fx = px;
        fy = y1;
    } else {
        const double k = dY / dX;
        const double m = -1 / k;
        fx = ((y1 - py) + m * px - k * x1) / (m - k);
        fy = ((x1 - px) - k * py + m * y1) / (m - k);
    }
}

void ProjectPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, bool& onSegment,
                           double& fx, double& fy, double& dist)
{
    PerpendicularFoot(x1, y1, x2, y2, px, py, fx, fy);
    onSegment = IsPointInBox(fx, fy, x1, y1, x2, y2);
    dist = PointDistance(px, py, fx, fy);
}

} // namespace framework
