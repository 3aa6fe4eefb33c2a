#include "dialogs/utils/sqltext.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(SqlText, LiteralsAndDates)
{
    EXPECT_EQ(DateToOracleLiteral("5.3.2004"), "'05-BŘE-2004'");
    EXPECT_EQ(DateToOracleLiteral(" 15 . 10 .1999"), "'15-ŘÍJ-1999'");
    EXPECT_EQ(DateToOracleLiteral("1.7.04 12:00"), "'01-ČVC-04 12:00'");
    EXPECT_EQ(DateToOracleLiteral("1.13.2000"), "null");
    EXPECT_EQ(DateToOracleLiteral("1.0.2000"), "null");
    EXPECT_EQ(DateToOracleLiteral("2004"), "null");
    EXPECT_EQ(DateToOracleLiteral("5.3"), "null");
    EXPECT_THROW(DateToOracleLiteral("5.bře.2004"), ConversionError);

    EXPECT_EQ(QuoteApostrophes("O'Neil"), "O''Neil");
    EXPECT_EQ(CommaToDotOrNull(""), "null");
    EXPECT_EQ(CommaToDotOrNull("12,5"), "12.5");
}
