#include "platform/text/rounding.h"

#include <cmath>

namespace platform {
namespace {

double Pow10(int decimals) { return std::pow(10.0, decimals); }

// Snaps a scaled value that lies within binary noise of a half to the half.
double SnapHalf(double scaled)
{
    const double floor = std::floor(scaled);
    const double frac = scaled - floor;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    if (std::fabs(frac - 0.5) < tolerance)
        return floor + 0.5;
    return scaled;
}

} // namespace

std::int64_t RoundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value)); // default mode: to nearest, ties to even
}

std::int64_t RoundHalfAwayFromZero(double value)
{
    return static_cast<std::int64_t>(std::round(value));
}

double RoundHalfEvenTo(double value, int decimals)
{
    const double p = Pow10(decimals);
    return std::nearbyint(SnapHalf(value * p)) / p;
}

double RoundHalfAwayFromZeroTo(double value, int decimals)
{
    const double p = Pow10(decimals);
    return std::round(SnapHalf(value * p)) / p;
}

} // namespace platform
