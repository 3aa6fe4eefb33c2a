#include "tools/gensamples/samplegenerator.h"

#include <gtest/gtest.h>

namespace {

using gensamples::ParseCsv;

TEST(Csv, CellsKeepBlanksQuotesAndLineBreaks)
{
    const auto rows = ParseCsv(QStringLiteral("A,B,C\r\n 1,\"x, \"\"y\"\"\",\n\n\" 2a\",,\"two\nlines\""), "t.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"A", "B", "C"}));
    EXPECT_EQ(rows[1], QStringList({" 1", "x, \"y\"", ""}));
    EXPECT_EQ(rows[2], QStringList({" 2a", "", "two\nlines"}));
}

TEST(Csv, UnterminatedQuoteIsAnError)
{
    EXPECT_THROW(ParseCsv(QStringLiteral("A\n\"open"), "t.csv"), gensamples::SourceError);
}

} // namespace
