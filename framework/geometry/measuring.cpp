#include "framework/geometry/measuring.h"

#include "framework/geometry/coordinate.h"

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

namespace {

TWorldPoint PointOf(TCoordinate* c) { return {c->GetX(), c->GetY()}; }

} // namespace

double NormalizeAngle(double radians)
{
    constexpr double full = 2 * std::numbers::pi;
    const double b = radians - std::trunc(radians / full) * full;
    return b >= 0 ? b : b + full;
}

double DegToRad(double degrees) { return NormalizeAngle(degrees * std::numbers::pi / 180); }

bool RightOfLine(TWorldPoint a, TWorldPoint b, TWorldPoint c)
{
    const double theta = VectorAngle(b.X - a.X, b.Y - a.Y);
    return std::sin(theta) * (a.X - c.X) - std::cos(theta) * (a.Y - c.Y) < 0;
}

bool RightOfLine(TCoordinate* a, TCoordinate* b, TCoordinate* c) { return RightOfLine(PointOf(a), PointOf(b), PointOf(c)); }

double ArcCos(double x)
{
    if (x >= 1)
        return 0;
    if (x <= -1)
        return std::numbers::pi;
    return std::numbers::pi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

double AngleAtVertex(TWorldPoint p1, TWorldPoint p2, TWorldPoint p3)
{
    const auto same = [](TWorldPoint p, TWorldPoint q) {
        return std::abs(p.X - q.X) <= 1e-10 && std::abs(p.Y - q.Y) <= 1e-10;
    };
    if (same(p1, p2) || same(p3, p2))
        return 0;
    const double ux = p1.X - p2.X, uy = p1.Y - p2.Y;
    const double vx = p3.X - p2.X, vy = p3.Y - p2.Y;
    return ArcCos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
}

double AngleAtVertex(TCoordinate* p1, TCoordinate* p2, TCoordinate* p3)
{
    return AngleAtVertex(PointOf(p1), PointOf(p2), PointOf(p3));
}

TWorldPoint PolarPoint(TWorldPoint p, double r, double phi)
{
    if (r < 1e-20)
        return p;
    return {p.X + r * std::cos(phi), p.Y + r * std::sin(phi)};
}

bool SegmentBoxTouches(TCoordinate* p1, TCoordinate* p2, TCoordinate* q1, double t, TCoordinate* q2)
{
    double sMinX = p1->GetX(), sMaxX = p2->GetX(), sMinY = p1->GetY(), sMaxY = p2->GetY();
    double bMinX = q1->GetX(), bMaxX = q2->GetX(), bMinY = q1->GetY(), bMaxY = q2->GetY();
    OrderReals(sMinX, sMaxX);
    OrderReals(sMinY, sMaxY);
    OrderReals(bMinX, bMaxX);
    OrderReals(bMinY, bMaxY);
    return sMaxY + t >= bMinY && bMaxY + t >= sMinY && sMaxX + t >= bMinX && bMaxX + t >= sMinX;
}

} // namespace framework
