#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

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

// Plain digits read as Qt's decimal reading reads them, up to and past
// what a qint64 holds.
TEST(Numbers, IntegerDigitsAsQtReadsThem)
{
    for (const char* text : {"0", "007", "42", "123456789012345678", "1234567890123456789", "9223372036854775807",
                             "9223372036854775808", "99999999999999999999", "12a", "1 2"}) {
        bool ok = false, okQt = false;
        const qint64 v = ParseInteger(QString::fromLatin1(text), &ok);
        const qint64 qt = QString::fromLatin1(text).toLongLong(&okQt);
        EXPECT_EQ(ok, okQt) << text;
        EXPECT_EQ(v, okQt ? qt : 0) << text;
    }
}

namespace {
// The forms spelled out with printf, as the numbers' texts were first made.
QString GeneralByPrintf(double value, int precision)
{
    if (value == 0)
        return "0";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const QString sci = QString::fromLatin1(buf);
    const int ePos = sci.indexOf('e');
    const int exponent = sci.mid(ePos + 1).toInt();
    auto strip = [](QString t) {
        if (t.contains('.')) {
            while (t.endsWith('0'))
                t.chop(1);
            if (t.endsWith('.'))
                t.chop(1);
        }
        return t.replace('.', ',');
    };
    if (exponent < -4 || exponent >= precision)
        return strip(sci.left(ePos)) + "E" + QString::number(exponent);
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, precision - 1 - exponent), value);
    return strip(QString::fromLatin1(buf));
}

// Plain decimal texts read by a pattern and Qt's conversion.
double ParsedByPattern(const QString& text, bool* ok)
{
    QString s = text.trimmed();
    *ok = false;
    if (s.count(',') + s.count('.') > 1 || s.isEmpty())
        return 0;
    s.replace(',', '.');
    static const QRegularExpression re("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$");
    const double v = re.match(s).hasMatch() ? s.toDouble(ok) : 0;
    return *ok ? v : 0;
}

// Edge values and random ones of few and of every digit.
std::vector<double> ValuesToCompare()
{
    std::mt19937_64 random(11);
    std::vector<double> values = {1e-5, 9.99999999999999e-5, 0.000099999999999999999, 999999999999999.5, 1e300, -1e-300,
                                  5e-324, 1.7976931348623157e308, 0.1 + 0.2, 2.5, -0.0000123456789};
    for (int i = 0; i < 2000; ++i) {
        const double mantissa = static_cast<double>(random() % 2000000001) / 1000 - 1000000;
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(random() % 40) - 20));
        values.push_back(static_cast<double>(random()) / static_cast<double>(random() | 1)); // every digit taken
    }
    return values;
}
} // namespace

TEST(Numbers, GeneralFormAndParsingAgreeWithPrintfAndQt)
{
    const std::vector<double> values = ValuesToCompare();
    for (double v : values)
        for (int precision : {1, 6, 15, 17}) {
            const QString text = FormatGeneral(v, precision);
            ASSERT_EQ(text, GeneralByPrintf(v, precision)) << v << " " << precision;
            bool ok = false;
            bool okByPattern = false;
            EXPECT_EQ(ParseNumber(text, &ok), ParsedByPattern(text, &okByPattern)) << text.toStdString();
            EXPECT_EQ(ok, okByPattern) << text.toStdString();
        }
    for (const char* text : {"+1", "5.", ".5", "-.5e-3", "1e", "1e+", "e5", ".", "+", "-", "1e999", "-1e999", "1e-400",
                             "4.9e-324", "2,5E+3", " 7 ", "0x10", "1 000", "١٢", "12.", "+.5", "00012"}) {
        const QString t = QString::fromUtf8(text);
        bool ok = false;
        bool okByPattern = false;
        const double v = ParseNumber(t, &ok);
        const double byPattern = ParsedByPattern(t, &okByPattern);
        EXPECT_EQ(ok, okByPattern) << text;
        if (ok && okByPattern)
            EXPECT_EQ(v, byPattern) << text;
    }
}

TEST(Numbers, ValueOfTheGeneralFormIsTheTextReadBack)
{
    std::vector<double> values = ValuesToCompare();
    for (double v : {0.0, -0.0, 1.0 / 3, -2.0 / 3, 0.1 + 0.2, 123.00000000000001, 2.2250738585072014e-308, -1e15, 1e16 + 2})
        values.push_back(v);
    // whole values and a few decimals, about the widest of 15 digits
    for (double v : {999999999999999.0, 1e15 - 0.5, 99999999999999.99, 12.3456, -0.0125, 1234567890.1234, 5e-5, 0.1})
        values.push_back(v);
    for (QChar separator : {QLatin1Char(','), QLatin1Char('.')})
        for (double v : values) {
            if (v != 0 && !std::isnormal(v))
                continue;
            const QString text = FormatGeneral(v, 15, separator);
            bool ok = false;
            const double back = ParseNumber(text, &ok);
            const std::optional<double> value = GeneralFormValue(v);
            if (!value) { // only a text that reads as no normal number
                EXPECT_FALSE(ok && (back == 0 || std::isnormal(back))) << text.toStdString();
                continue;
            }
            EXPECT_TRUE(ok) << text.toStdString();
            EXPECT_EQ(std::memcmp(&*value, &back, sizeof back), 0) << text.toStdString(); // the same bits, -0 too
        }
    const double noNumber[] = {std::nan(""), INFINITY, -INFINITY, 5e-324, -1e-310};
    for (double v : noNumber)
        EXPECT_FALSE(GeneralFormValue(v).has_value()) << v;
}

TEST(Numbers, SignificantDigitsAsTheirTextReadsBack)
{
    std::vector<double> values = ValuesToCompare();
    for (double v : {0.0, -0.0, 0.125, 2.5, -2.5, 2.5e-320, 12345.65, -0.000999995, -520117785.0, 1e23})
        values.push_back(v);
    for (double v : values)
        for (int digits : {1, 2, 6, 8, 15, 17}) {
            const double expected = QString::number(v, 'g', digits).toDouble();
            const double rounded = RoundToSignificant(v, digits);
            EXPECT_EQ(std::memcmp(&rounded, &expected, sizeof rounded), 0) << v << " " << digits;
        }
    EXPECT_TRUE(std::isnan(RoundToSignificant(std::nan(""), 6)));
    EXPECT_EQ(RoundToSignificant(-INFINITY, 6), -INFINITY);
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
