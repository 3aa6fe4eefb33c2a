#include "framework/model/extended80.h"

#include <bit>

namespace framework {
namespace {
constexpr std::uint64_t kFraction52 = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kBias80 = 16383;
constexpr int kBias64 = 1023;

TExtended80 Pack(std::uint64_t significand, unsigned exponent, bool negative)
{
    TExtended80 out{};
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned top = (negative ? 0x8000u : 0u) | (exponent & 0x7FFFu);
    out[8] = static_cast<std::uint8_t>(top);
    out[9] = static_cast<std::uint8_t>(top >> 8);
    return out;
}

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// Shifts right by `shift` (1..63) rounding to nearest, ties to even.
std::uint64_t ShiftRightRounded(std::uint64_t value, int shift)
{
    const std::uint64_t kept = value >> shift;
    const std::uint64_t rest = value & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1)))
        return kept + 1;
    return kept;
}
} // namespace

TExtended80 EncodeExtended80(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const unsigned exponent = static_cast<unsigned>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kFraction52;

    if (exponent == 0x7FF) // infinity (fraction 0) or NaN with its payload and quiet bit
        return Pack(kIntegerBit | (fraction << 11), 0x7FFF, negative);
    if (exponent == 0) {
        if (fraction == 0)
            return Pack(0, 0, negative);
        // A denormal double is a normal extended number.
        const int shift = std::countl_zero(fraction);
        return Pack(fraction << shift, static_cast<unsigned>(kBias80 - 1074 + 63 - shift), negative);
    }
    return Pack(kIntegerBit | (fraction << 11), static_cast<unsigned>(int(exponent) - kBias64 + kBias80), negative);
}

double DecodeExtended80(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    const unsigned top = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int exponent = int(top & 0x7FFFu);
    const std::uint64_t sign = negative ? (std::uint64_t{1} << 63) : 0;

    if (exponent == 0x7FFF) {
        if (significand == kIntegerBit)
            return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        std::uint64_t payload = (significand >> 11) & kFraction52;
        if (payload == 0 || (significand & kIntegerBit) == 0)
            payload |= std::uint64_t{1} << 51; // keep it a (quiet) NaN
        return FromBits(sign | (std::uint64_t{0x7FF} << 52) | payload);
    }
    if (significand == 0)
        return FromBits(sign);

    // value = significand * 2^power; normalise so that bit 63 is set.
    int power = (exponent == 0 ? 1 : exponent) - kBias80 - 63;
    const int lead = std::countl_zero(significand);
    significand <<= lead;
    power -= lead;
    int unbiased = power + 63; // exponent of the leading bit

    if (unbiased >= -1022) {
        std::uint64_t mantissa = ShiftRightRounded(significand, 11);
        if (mantissa == (std::uint64_t{1} << 53)) {
            mantissa >>= 1;
            ++unbiased;
        }
        if (unbiased > 1023)
            return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        return FromBits(sign | (std::uint64_t(unbiased + kBias64) << 52) | (mantissa & kFraction52));
    }

    // Denormal result: the double is f * 2^-1074, f = significand * 2^(power + 1074).
    const int shift = -(power + 1074); // at least 12 here
    std::uint64_t f = 0;
    if (shift < 64)
        f = ShiftRightRounded(significand, shift);
    else if (shift == 64)
        f = significand > kIntegerBit ? 1 : 0; // exactly half rounds to even zero
    // f == 2^52 is the smallest normal number, which the same bits express.
    return FromBits(sign | f);
}

} // namespace framework
