/*
 * Checks report expressions at three levels: parsing and evaluating over a field lookup,
 * aggregates collected row by row, and number masks.
 */
#include "platform/print/report/expression.h"

#include "platform/text/numbers.h"

#include <gtest/gtest.h>

using namespace platform::print;

TEST(ReportExpression, ValuesOfARecord)
{
    // Matches names in any letter case. A name it does not know gives an invalid QVariant, which
    // counts as 0 in arithmetic: Org_ur1*100+HS is 0*100+3.
    const TFieldLookup fields = [](const QString& name) -> QVariant {
        const QString n = name.toUpper();
        if (n == QStringLiteral("KTG"))
            return QStringLiteral("A");
        if (n == QStringLiteral("HS"))
            return 3;
        if (n == QStringLiteral("PLOCHA"))
            return 2.5;
        return QVariant();
    };
    struct Case {
        const char* text;
        QVariant expected;
    };
    const Case cases[] = {
        {"KTG+str(HS)", QStringLiteral("A3")},
        {"ktg + ' ' + 'x'", QStringLiteral("A x")},
        {"Org_ur1*100+HS", 3.0},
        {"PLOCHA*2-1", 4.0},
        {"-(PLOCHA+0.5)/2", -1.5},
        {"PLOCHA/0", 0.0},
        {"str(PLOCHA)", QStringLiteral("2,5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TExpression::Parse(QString::fromUtf8(c.text)).Evaluate(fields), c.expected) << c.text;
    // "1 2" is here because text left over after a complete expression must be an error too.
    for (const char* bad : {"", "1 +", "SUM(", "foo(1)", "'open", "1 2"})
        EXPECT_THROW(TExpression::Parse(QString::fromUtf8(bad)), TExpressionError) << bad;
}

TEST(ReportExpression, SumsAndCountsAddUpUntilReset)
{
    TExpression ratio = TExpression::Parse(QStringLiteral("SUM(SumPrcVyhl)/sum(PloTezProc)*100"));
    TExpression count = TExpression::Parse(QStringLiteral("COUNT()"));
    EXPECT_TRUE(ratio.HasAggregates());
    EXPECT_EQ(ratio.Fields(), (QStringList{QStringLiteral("SumPrcVyhl"), QStringLiteral("PloTezProc")}));
    const double rows[][2] = {{1, 4}, {2, 6}, {0.5, 10}};
    for (const auto& row : rows) {
        const TFieldLookup fields = [&](const QString& name) -> QVariant {
            return name.compare(QStringLiteral("SumPrcVyhl"), Qt::CaseInsensitive) == 0 ? row[0] : row[1];
        };
        ratio.Accumulate(fields);
        count.Accumulate(fields);
    }
    // This lookup knows no field, so the results can come only from the accumulated rows: 3.5 / 20
    // * 100 is 17.5.
    const TFieldLookup none = [](const QString&) { return QVariant(); };
    EXPECT_DOUBLE_EQ(ratio.Evaluate(none).toDouble(), 3.5 / 20 * 100);
    EXPECT_EQ(count.Evaluate(none).toDouble(), 3);
    ratio.ResetAggregates();
    // Both sums are 0 after the reset, and division by zero gives 0.
    EXPECT_EQ(ratio.Evaluate(none).toDouble(), 0);
}

TEST(ReportExpression, MasksOfTheOriginal)
{
    platform::SetDecimalSeparator(QLatin1Char(','));
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // Sections split by semicolons serve positive, negative and zero values. The section "(0.00)"
    // writes brackets in place of the minus sign, and "0." rounds 12.5 to 13 without a decimal
    // mark.
    const Case cases[] = {
        {12.345, "0.00", "12,35"}, {12.5, "0.", "13"},   {-3.14159, "0.0", "-3,1"},
        {0, "0.00;-0.00; ", ""},    {-2, "0.00;(0.00)", "(2,00)"}, {1234567.891, "#,##0.00", "1\u00A0234\u00A0567,89"},
        {7, "0.00 ha", "7,00 ha"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMask(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.text)) << c.mask;
}
