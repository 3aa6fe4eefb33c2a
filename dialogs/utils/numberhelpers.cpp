#include "dialogs/utils/numberhelpers.h"

#include "dialogs/utils/texthelpers.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <cmath>
#include <limits>

namespace dialogs {

int IntMax(int a, int b) { return a > b ? a : b; }
int IntMin(int a, int b) { return a < b ? a : b; }

int DigitsToInt(const QString& text)
{
    bool ok = false;
    const int value = DigitsOnly(text).toInt(&ok);
    return ok ? value : 0;
}

double SpacedTextToFloat(const QString& text)
{
    const QString s = DeleteSpaces(text);
    if (s.isEmpty())
        return 0;
    return platform::ParseNumber(s);
}

bool EqualToDecimals(int decimals, double a, double b)
{
    const double scale = decimals < 1 ? 1.0 : std::pow(10.0, IntMin(decimals, 6));
    return platform::RoundHalfEven(a * scale) == platform::RoundHalfEven(b * scale);
}

double Round2(double x) { return static_cast<double>(platform::RoundHalfEven(x * 100)) / 100; }
double Round6(double x) { return static_cast<double>(platform::RoundHalfEven(x * 1000000)) / 1000000; }

double RoundToPower(std::int8_t exponent, double x)
{
    // A negative exponent divides by 10^-exponent instead of multiplying by
    // its inexact reciprocal, so 1234.56 to one decimal gives exactly 1234.6.
    const double power = std::pow(10.0, std::abs(exponent));
    const double quotient = exponent >= 0 ? x / power : x * power;
    const double shifted = x >= 0 ? quotient + 0.50000001 : quotient - 0.500000001;
    const double whole = std::trunc(shifted);
    return exponent >= 0 ? whole * power : whole / power;
}

double RealPower(double exponent, double base)
{
    if (exponent == 2)
        return base * base;
    if (exponent == 3)
        return base * base * base;
    if (exponent == 4)
        return base * base * base * base;
    if (exponent == 5)
        return base * base * base * base * base;
    if (base > 1)
        return std::exp(exponent * std::log(base));
    if (base <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double l = exponent * std::log(1 / base);
    if (l > 80)
        return 0;
    if (l < -75)
        return 1e30;
    return 1 / std::exp(l);
}

} // namespace dialogs
