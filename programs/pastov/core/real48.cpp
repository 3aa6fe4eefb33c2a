/*
 * Converts between 6-byte reals and doubles by taking the exponent, fraction and sign apart and
 * joining them again.
 */
#include "programs/pastov/core/real48.h"

#include <cmath>

namespace pastov {

namespace {
constexpr double kZlomek = 549755813888.0; // 2^39
}

double Real48NaDouble(const std::uint8_t* b)
{
    if (b[0] == 0)
        return 0;
    std::uint64_t f = b[5] & 0x7f;
    for (int i = 4; i >= 1; --i)
        f = (f << 8) | b[i];
    const double v = std::ldexp(1.0 + double(f) / kZlomek, int(b[0]) - 129);
    return (b[5] & 0x80) ? -v : v;
}

TReal48 DoubleNaReal48(double v)
{
    TReal48 r{};
    // Infinities and NaN become 0 as well.
    if (v == 0 || !std::isfinite(v))
        return r;
    int x = 0;
    const double m = std::frexp(std::fabs(v), &x); // |v| = m 2^x, m in [0.5, 1)
    // The format wants a mantissa in [1, 2), so m is doubled and the exponent drops by one: x - 1
    // + 129. For 10, m = 0.625 and x = 4 give exponent byte 132 and fraction 0.25.
    int e = x + 128;
    auto f = static_cast<std::uint64_t>(std::llround((2 * m - 1) * kZlomek));
    // Rounding can carry the fraction up to a full 1, which is the next power of two.
    if (f >= std::uint64_t(1) << 39) {
        f = 0;
        ++e;
    }
    if (e < 1)
        return r;
    if (e > 255) {
        e = 255;
        f = (std::uint64_t(1) << 39) - 1;
    }
    r[0] = std::uint8_t(e);
    for (int i = 1; i <= 5; ++i, f >>= 8)
        r[i] = std::uint8_t(f & 0xff);
    if (v < 0)
        r[5] |= 0x80;
    return r;
}

} // namespace pastov
