#include "dialogs/tables/sekvenfind.h"
#include "dialogs/tables/tablehelpers.h"

#include "platform/db/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;
using platform::db::TDataSource;
using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// A species table in file order: SM, ABC, BK, SM, DB.
class SekvenFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        table.SetDatabaseName(dir.path());
        table.SetTableName("DREVINY.DB");
        table.FieldDefs().Add("DR_ZKR", TFieldType::ftString, 3);
        table.FieldDefs().Add("ZAST", TFieldType::ftInteger);
        table.CreateTable();
        table.Open();
        int zast = 10;
        for (const char* code : {"SM", "ABC", "BK", "SM", "DB"}) {
            table.Append();
            table.FieldByName("DR_ZKR").SetAsString(QString::fromLatin1(code));
            table.FieldByName("ZAST").SetAsInteger(zast);
            zast += 10;
            table.Post();
        }
        table.Close();
        table.Open(); // freshly opened: at the first record, at its beginning
        find.SetDataSource(&source);
        find.SetDataField("DR_ZKR");
    }

    qint64 Current() const { return table.FieldByName("ZAST").AsInteger(); }

    QTemporaryDir dir;
    TTable table;
    TDataSource source{&table};
    TKSekvenFind find;
};

} // namespace

TEST_F(SekvenFindTest, CaseAndStartingPoint)
{
    find.SetFindStyle(TFindStyle::FromTop);
    EXPECT_TRUE(find.Find("abc", false));
    EXPECT_EQ(Current(), 20);
    EXPECT_FALSE(find.Find("abc", true));
    EXPECT_EQ(Current(), 10) << "a failed search goes back to where it started: the first record";

    // FromNext at the beginning of a freshly opened data set starts with the first record
    table.Close();
    table.Open();
    find.SetFindStyle(TFindStyle::FromNext);
    EXPECT_TRUE(find.Find("sm", false));
    EXPECT_EQ(Current(), 10);
    // from a record further on, the search starts behind it
    table.Next();
    EXPECT_TRUE(find.Find("SM", true));
    EXPECT_EQ(Current(), 40);

    find.SetFindStyle(TFindStyle::FromCurrent);
    EXPECT_TRUE(find.Find("SM", true));
    EXPECT_EQ(Current(), 40);
    EXPECT_FALSE(find.Find("BK", true)) << "no BK behind the current record";
    EXPECT_EQ(Current(), 40);
}

TEST_F(SekvenFindTest, ToBackKeepsTheCurrentRecord)
{
    table.Next(); // ABC
    find.SetToBack(true);
    find.SetFindStyle(TFindStyle::FromTop);
    EXPECT_TRUE(find.Find("db", false));
    EXPECT_EQ(Current(), 20);
    EXPECT_FALSE(find.Find("JD", false));
    EXPECT_EQ(Current(), 20);
}

TEST_F(SekvenFindTest, CountingAndMissingPieces)
{
    table.Next();
    table.Next(); // BK
    EXPECT_EQ(find.PocetVyskytu("SM"), 2);
    EXPECT_EQ(find.PocetVyskytu("sm"), 0) << "counting compares exactly";
    EXPECT_EQ(Current(), 30);

    TKSekvenFind noField;
    noField.SetDataSource(&source);
    EXPECT_FALSE(noField.Find("SM", false));
    noField.SetDataField("NENI");
    EXPECT_FALSE(noField.Find("SM", false));
    EXPECT_EQ(noField.PocetVyskytu("SM"), 0);
    TKSekvenFind noSource;
    noSource.SetDataField("DR_ZKR");
    EXPECT_FALSE(noSource.Find("SM", false));
    EXPECT_EQ(noSource.PocetVyskytu("SM"), 0);
    EXPECT_EQ(Current(), 30);
}

TEST_F(SekvenFindTest, ClosedDataSetCountsAsEmpty)
{
    EXPECT_FALSE(IsDataSetEmpty(table));
    table.Close();
    EXPECT_TRUE(IsDataSetEmpty(table)) << "closed, although its file holds rows";
    EXPECT_FALSE(find.Find("SM", false));
}
