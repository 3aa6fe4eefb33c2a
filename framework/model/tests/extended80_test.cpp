#include "framework/model/extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace framework;

namespace {
TExtended80 Bytes(std::initializer_list<int> list)
{
    TExtended80 out{};
    int i = 0;
    for (int b : list)
        out[i++] = std::uint8_t(b);
    return out;
}

TExtended80 Make(std::uint64_t significand, unsigned signAndExponent)
{
    TExtended80 out{};
    for (int i = 0; i < 8; ++i)
        out[i] = std::uint8_t(significand >> (8 * i));
    out[8] = std::uint8_t(signAndExponent);
    out[9] = std::uint8_t(signAndExponent >> 8);
    return out;
}

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }
} // namespace

TEST(Extended80, GoldenBytes)
{
    const double kDenormMin = std::numeric_limits<double>::denorm_min();
    const struct {
        double value;
        TExtended80 bytes;
    } cases[] = {
        {1.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.5, Bytes({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})},
        {0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {HUGE_VAL, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {-HUGE_VAL, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
        // 2^-1074 is a normal extended number: exponent 16383 - 1074 = 0x3BCD.
        {kDenormMin, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
        {DBL_MAX, Make(0xFFFFFFFFFFFFF800ull, 0x43FE)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeExtended80(c.value), c.bytes) << c.value;
        EXPECT_EQ(Bits(DecodeExtended80(c.bytes)), Bits(c.value)) << c.value;
    }
}

TEST(Extended80, EveryKindOfDoubleRoundTripsBitForBit)
{
    std::mt19937_64 random(12345);
    std::vector<double> values = {DBL_MIN, -DBL_MIN, DBL_MIN / 3, std::nextafter(DBL_MIN, 0.0), 0.1, 1e300, -1e-300,
                                  std::numeric_limits<double>::denorm_min(), 123456789.123456789};
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    for (double v : values) {
        const double back = DecodeExtended80(EncodeExtended80(v));
        if (std::isnan(v))
            ASSERT_TRUE(std::isnan(back));
        else
            ASSERT_EQ(Bits(back), Bits(v)) << v;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(DecodeExtended80(EncodeExtended80(nan))));
    EXPECT_TRUE(std::signbit(DecodeExtended80(EncodeExtended80(-nan))));
}

TEST(Extended80, DecodingRoundsToNearestEvenAndSaturates)
{
    const std::uint64_t one = 0x8000000000000000ull;
    const struct {
        TExtended80 bytes;
        double expected;
    } cases[] = {
        {Make(one | 0x400, 0x3FFF), 1.0},                              // exactly half an ulp: to even
        {Make(one | 0xC00, 0x3FFF), 1.0 + 2 * DBL_EPSILON},            // half above an odd last bit: up
        {Make(one | 0x401, 0x3FFF), 1.0 + DBL_EPSILON},                // above half: up
        {Make(0xFFFFFFFFFFFFFFFFull, 0x3FFF), 2.0},                    // carry into the exponent
        {Make(one, 0x3FFF + 1024), HUGE_VAL},                          // 2^1024
        {Make(0xFFFFFFFFFFFFFC00ull, 0x43FE), HUGE_VAL},               // rounds above DBL_MAX
        {Make(one, 0x3FFF - 1075), 0.0},                               // half the smallest denormal: to even
        {Make(one | 1, 0x3FFF - 1075), std::numeric_limits<double>::denorm_min()},
        {Make(one, 0x3FFF - 1076), 0.0},
        {Make(one, 0x8000 | (0x3FFF - 1076)), -0.0},
        {Make(0xFFFFFFFFFFFFFFFFull, 0x3FFF - 1023), DBL_MIN},         // denormal rounding up to the smallest normal
        {Make(0x4000000000000000ull, 0x3FFF), 0.5},                    // unnormal taken at face value
        {Make(one, 0x0000), 0.0},                                      // extended denormal, far below double
        {Make(0, 0x7FFF), std::numeric_limits<double>::quiet_NaN()},    // pseudo-infinity
        {Make(0xC000000000000000ull, 0xFFFF), std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        const double got = DecodeExtended80(c.bytes);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(Bits(got), Bits(c.expected)) << got << " vs " << c.expected;
    }
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// The x87 format is the same as the file's: the hardware conversion is an
// independent check of the integer decoder over random bit patterns.
TEST(Extended80, DecodingAgreesWithTheHardware)
{
    std::mt19937_64 random(777);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t significand = random() | 0x8000000000000000ull; // normal numbers only
        unsigned exponent = unsigned(random() % 2400) + 16383 - 1200;  // around the double range
        if (i % 7 == 0)
            significand &= ~0x7FFull, significand |= 0x400; // many ties
        const TExtended80 bytes = Make(significand, exponent | ((random() & 1) ? 0x8000 : 0));
        long double hardware = 0;
        std::memcpy(&hardware, bytes.data(), 10);
        ASSERT_EQ(Bits(DecodeExtended80(bytes)), Bits(double(hardware))) << std::hex << significand << " " << exponent;
        const double d = double(hardware);
        if (!std::isinf(d)) {
            long double wide = d;
            ASSERT_EQ(0, std::memcmp(&wide, EncodeExtended80(d).data(), 10));
        }
    }
}
#endif
