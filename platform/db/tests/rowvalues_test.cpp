// A row read at once (TRowValues) answers as the row's fields do: in
// Paradox and dBase tables, for every type, blank values, a row being
// edited and no row at all.
#include "platform/db/field.h"
#include "platform/db/rowvalues.h"
#include "platform/db/table.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace platform::db;

namespace {

struct TValueColumn {
    const char* name;
    TFieldType type;
    int size;
};

// The order matters: the test's rows give their values by position in this list, so a new column
// needs a value at the same place in every row.
const TValueColumn kColumns[] = {
    {"S", TFieldType::ftSmallint, 0}, {"I", TFieldType::ftInteger, 0}, {"F", TFieldType::ftFloat, 0},
    {"C", TFieldType::ftCurrency, 0}, {"T", TFieldType::ftString, 12}, {"B", TFieldType::ftBoolean, 0},
    {"D", TFieldType::ftDate, 0},     {"M", TFieldType::ftMemo, 10},
};

bool Numeric(TFieldType type)
{
    return type == TFieldType::ftSmallint || type == TFieldType::ftInteger || type == TFieldType::ftFloat ||
           type == TFieldType::ftCurrency;
}

// Every answer of the row read against the field's own.
void ExpectAsFields(const TTable& t, const TRowValues& row, const std::string& where)
{
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TField& f = t.Fields(i);
        const std::string at = where + " " + f.FieldName().toStdString();
        EXPECT_EQ(row.IsNull(i), f.IsNull()) << at;
        EXPECT_EQ(row.Value(i), f.Value()) << at;
        EXPECT_EQ(row.Text(i), f.AsString()) << at;
        // Texts, logicals and memos have no numeric reading to compare; dates go on, as they
        // answer Integer and Float.
        if (!Numeric(f.DataType()) && f.DataType() != TFieldType::ftDate)
            continue;
        EXPECT_EQ(row.Integer(i), f.AsInteger()) << at;
        EXPECT_EQ(row.Float(i), f.AsFloat()) << at;
        const std::optional<double> number = row.Number(i);
        // A date has no Number although it has a Float, and a blank number has none, while a
        // stored zero has one.
        EXPECT_EQ(number.has_value(), Numeric(f.DataType()) && !f.IsNull()) << at;
        if (number)
            EXPECT_EQ(*number, f.AsFloat()) << at;
    }
}

// The parameter is the table's file name, whose extension decides the format tested.
class RowValues : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(RowValues, AnswerAsTheFieldsOfTheRow)
{
    const bool dbase = QString(GetParam()).endsWith(".DBF");
    QTemporaryDir dir;
    TTable t;
    t.SetTableName(dir.filePath(GetParam()));
    for (const TValueColumn& c : kColumns)
        if (!dbase || (c.type != TFieldType::ftCurrency && c.type != TFieldType::ftMemo))
            t.FieldDefs().Add(c.name, c.type, c.size);
    t.CreateTable();
    t.Open();
    // Ordinary values, then negative ones near the limits, then zeros beside blanks, then a row
    // all blank. The integer stays one above the smallest int, because that value marks a blank
    // long.
    const QVariantList rows[] = {
        {1, 7, 0.25, 12.5, "jedna", true, QDate(2001, 2, 3), "poznámka"},
        {-32000, std::numeric_limits<int>::min() + 1, -1234.5678, -99.99, "žluťoučký", false, QDate(1899, 12, 30), ""},
        {0, 0, 0.0, 0.0, "", QVariant(), QVariant(), QVariant()},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const QVariantList& values : rows) {
        t.Append();
        // The second counter skips columns the table lacks: in dBase the fourth field is T, so c
        // moves from 3 to 4 and takes the text, not the currency.
        for (int i = 0, c = 0; i < t.FieldCount(); ++i, ++c) {
            while (t.Fields(i).FieldName() != QLatin1String(kColumns[c].name))
                ++c;
            t.Fields(i).SetValue(values[c]);
        }
        t.Post();
    }
    t.Close();
    t.Open(); // the rows as the file holds them
    TRowValues row;
    int n = 0;
    for (t.First(); !t.Eof(); t.Next(), ++n) {
        // One object serves all rows, so a value left over from the row before would show in the
        // blank last row.
        row.Read(t);
        ExpectAsFields(t, row, "row " + std::to_string(n));
    }
    EXPECT_EQ(n, 4);
    // a row being edited: the edit's values
    t.First();
    t.Edit();
    t.FieldByName("T").SetAsString("změněno");
    t.FieldByName("I").Clear();
    row.Read(t);
    ExpectAsFields(t, row, "edited");
    // Compared with the literal too, since the row and the field could agree on the old text.
    EXPECT_EQ(row.Text(t.FieldByName("T").Index()), "změněno");
    t.Cancel();
    // no row: every field empty
    t.EmptyTable();
    t.First();
    row.Read(t);
    ExpectAsFields(t, row, "no row");
    EXPECT_TRUE(row.IsNull(0));
}

// Test names may not contain a dot, so the suffix is made from the extension: substr(8) drops
// "HODNOTY." and leaves DB or DBF.
INSTANTIATE_TEST_SUITE_P(Formats, RowValues, ::testing::Values("HODNOTY.DB", "HODNOTY.DBF"),
                         [](const auto& info) { return std::string(info.param).substr(8) == "DB" ? "Paradox" : "DBase"; });
