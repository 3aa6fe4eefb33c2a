#include "dialogs/utils/numberhelpers.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace dialogs;

TEST(NumberHelpers, Rounding)
{
    struct Case {
        const char* what;
        double actual, expected;
    };
    const std::vector<Case> cases = {
        {"power 1", RoundToPower(1, 1234.5), 1230},
        {"power -1", RoundToPower(-1, 1234.56), 1234.6},
        {"power 0 negative half", RoundToPower(0, -2.5), -3},
        {"power 0 positive half", RoundToPower(0, 2.5), 3},
        {"power 2", RoundToPower(2, 150), 200},
        {"power -2 negative", RoundToPower(-2, -0.125), -0.13},
        {"round2 half to even down", Round2(0.125), 0.12},
        {"round2 half to even up", Round2(0.375), 0.38},
        {"round6", Round6(1.23456749), 1.234567},
        {"power 2 multiplies", RealPower(2, -3), 9},
        {"power 5 multiplies", RealPower(5, 2), 32},
        {"power above one", RealPower(0.5, 16), 4},
        {"power below one", RealPower(0.5, 0.25), 0.5},
        {"power below one, large exponent", RealPower(100, 0.1), 0},
        {"power below one, large negative exponent", RealPower(-100, 0.1), 1e30},
        {"digits to int", double(DigitsToInt("12a3")), 123},
        {"digits to int empty", double(DigitsToInt("")), 0},
        {"digits to int overflow", double(DigitsToInt("99999999999")), 0},
        {"spaced float comma", SpacedTextToFloat(" 1 234,5 "), 1234.5},
        {"spaced float dot", SpacedTextToFloat("0.25"), 0.25},
        {"spaced float empty", SpacedTextToFloat("   "), 0},
        {"spaced float not a number", SpacedTextToFloat("x"), 0},
        {"max", double(IntMax(-1, 3)), 3},
        {"min", double(IntMin(-1, 3)), -1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
    EXPECT_TRUE(std::isnan(RealPower(0.5, -4)));
}

TEST(NumberHelpers, EqualToDecimals)
{
    EXPECT_TRUE(EqualToDecimals(2, 1.004, 1.0049));
    EXPECT_FALSE(EqualToDecimals(2, 1.004, 1.006));
    EXPECT_TRUE(EqualToDecimals(9, 1.0000001, 1.0000002)); // compared at 6 decimals
    EXPECT_FALSE(EqualToDecimals(6, 1.000001, 1.000002));
    EXPECT_TRUE(EqualToDecimals(0, 2.4, 1.6));  // whole numbers
    EXPECT_TRUE(EqualToDecimals(-3, 2.5, 2.0)); // 2.5 rounds to the even 2
}
