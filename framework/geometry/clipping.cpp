#include "framework/geometry/clipping.h"

#include "framework/kernel/errors.h"

#include <cmath>
#include <utility>

namespace framework {
namespace {
// Nearest integer, ties to even; a value outside 32 bits is a range error.
qint32 ToDevice(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Exception(QStringLiteral("Range check error"));
    return qint32(r);
}

bool Between(double v, double a, double b) { return a <= b ? (a <= v && v <= b) : (b <= v && v <= a); }
} // namespace

std::uint8_t ClipOutCode(const TDeviceRect& r, qint32 x, qint32 y)
{
    std::uint8_t code = 0;
    if (x < r.Left)
        code |= ocLeft;
    else if (x > r.Right)
        code |= ocRight;
    if (y > r.Bottom)
        code |= ocBelow;
    else if (y < r.Top)
        code |= ocAbove;
    return code;
}

void TestSegmentVisibility(const TDeviceRect& r, qint32 x1, qint32 y1, qint32 x2, qint32 y2, bool& inside,
                           bool& partial)
{
    inside = true;
    partial = false;
    const std::uint8_t c1 = ClipOutCode(r, x1, y1);
    const std::uint8_t c2 = ClipOutCode(r, x2, y2);
    if (c1 != 0 || c2 != 0) {
        inside = false;
        partial = (c1 & c2) == 0;
    }
}

void ClipSegmentToRect(const TDeviceRect& r, qint32 ix1, qint32 iy1, qint32 ix2, qint32 iy2, qint32& outX1,
                       qint32& outY1, qint32& outX2, qint32& outY2, bool& visible)
{
    double x1 = ix1, y1 = iy1, x2 = ix2, y2 = iy2;
    visible = false;
    for (;;) {
        std::uint8_t c1 = ClipOutCode(r, ToDevice(x1), ToDevice(y1));
        std::uint8_t c2 = ClipOutCode(r, ToDevice(x2), ToDevice(y2));
        if (c1 == 0 && c2 == 0) {
            visible = true;
            break;
        }
        if ((c1 & c2) != 0)
            break;
        if (c1 == 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            std::swap(c1, c2);
        }
        if (x2 - x1 == 0) {
            if (c1 & ocBelow)
                y1 = r.Bottom;
            else if (c1 & ocAbove)
                y1 = r.Top;
        } else {
            const double m = (y2 - y1) / (x2 - x1);
            if (c1 & ocLeft) {
                y1 = (r.Left - x1) * m + y1;
                x1 = r.Left;
            } else if (c1 & ocRight) {
                y1 = (r.Right - x1) * m + y1;
                x1 = r.Right;
            } else if (c1 & ocBelow) {
                x1 = x1 + (r.Bottom - y1) / m;
                y1 = r.Bottom;
            } else if (c1 & ocAbove) {
                x1 = x1 + (r.Top - y1) / m;
                y1 = r.Top;
            }
        }
    }
    outX1 = ToDevice(x1);
    outY1 = ToDevice(y1);
    outX2 = ToDevice(x2);
    outY2 = ToDevice(y2);
}

void IntersectSlopeLines(double m1, double c1, double m2, double c2, double& x, double& y, bool& parallel)
{
    const double d = m1 - m2;
    if (std::fabs(d) > 1e17) {
        x = 0;
        y = 0;
        parallel = true;
    } else if (std::fabs(1e20 * d) > std::fabs(c2 - c1) && std::fabs(1e20 * d) > std::fabs(m1 * c2 - m2 * c1)) {
        x = (m1 * c2 - m2 * c1) / d;
        y = (c2 - c1) / d;
        parallel = false;
    } else {
        parallel = true;
    }
}

void IntersectSegments(TWorldPoint a, TWorldPoint b, TWorldPoint c, TWorldPoint d, double& x, double& y,
                       bool& parallel, bool& onFirst, bool& onSecond)
{
    onFirst = false;
    onSecond = false;
    const TWorldPoint origin = a;
    for (TWorldPoint* p : {&a, &b, &c, &d}) {
        p->X -= origin.X;
        p->Y -= origin.Y;
    }
    const bool abLevel = std::fabs(a.Y - b.Y) <= 1e-20;
    const bool cdLevel = std::fabs(c.Y - d.Y) <= 1e-20;
    double m1 = 0, c1 = 0, m2 = 0, c2 = 0;
    if (!abLevel) {
        m1 = (a.X - b.X) / (a.Y - b.Y);
        c1 = (a.Y * b.X - b.Y * a.X) / (a.Y - b.Y);
    }
    if (!cdLevel) {
        m2 = (c.X - d.X) / (c.Y - d.Y);
        c2 = (c.Y * d.X - d.Y * c.X) / (c.Y - d.Y);
    }
    if (abLevel && cdLevel) {
        parallel = true;
    } else if (abLevel) {
        y = a.Y;
        x = m2 * y + c2;
        parallel = false;
    } else if (cdLevel) {
        y = c.Y;
        x = m1 * y + c1;
        parallel = false;
    } else {
        IntersectSlopeLines(m1, c1, m2, c2, x, y, parallel);
    }
    if (!parallel) {
        onFirst = abLevel ? Between(x, a.X, b.X) : Between(y, a.Y, b.Y);
        onSecond = cdLevel ? Between(x, c.X, d.X) : Between(y, c.Y, d.Y);
    }
    x += origin.X;
    y += origin.Y;
}

} // namespace framework
