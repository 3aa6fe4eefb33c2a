#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Numbers, GeneralAndFixedForms)
{
    struct Case { double v; QString general; };
    const Case cases[] = {
        {0, "0"}, {1.5, "1,5"}, {-2.25, "-2,25"}, {100, "100"}, {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"}, {0.0001, "0,0001"}, {0.00001, "1E-5"},
        {1e14, "100000000000000"}, {1e15, "1E15"}, {1.5e20, "1,5E20"}, {123456.789, "123456,789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.v), c.general) << c.v;
    EXPECT_EQ(FormatFixed(2.5, 2), "2,50");
    EXPECT_EQ(FormatFixed(2.5, 2, '.'), "2.50");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0,00");
    EXPECT_EQ(FormatFixedWidth(3.14159, 8, 3), "   3,142");
}

TEST(Numbers, ParsingWithDotOrComma)
{
    struct Case { const char* text; bool ok; double v; };
    const Case cases[] = {
        {"1.5", true, 1.5}, {"1,5", true, 1.5}, {" -2,25 ", true, -2.25}, {"1e3", true, 1000},
        {",5", true, 0.5}, {"1.000,5", false, 0}, {"1,2,3", false, 0}, {"abc", false, 0},
        {"", false, 0}, {"inf", false, 0}, {"12a", false, 0},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(ParseNumber(QString::fromLatin1(c.text), &ok), c.v) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    bool ok = false;
    EXPECT_EQ(ParseInteger(" $1F ", &ok), 31);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ParseInteger("0x10"), 16);
    EXPECT_EQ(ParseInteger("-42"), -42);
    EXPECT_EQ(ParseInteger("4.2", &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Rounding, HalvesByRule)
{
    struct Case { double v; std::int64_t even; std::int64_t away; };
    const Case cases[] = {{0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {2.4999, 2, 2}, {-0.5, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(RoundHalfAwayFromZero(c.v), c.away) << c.v;
    }
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZeroTo(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundHalfEvenTo(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZeroTo(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundHalfEvenTo(0.125, 2), 0.12);
}
