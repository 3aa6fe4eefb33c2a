// Cursors, keys, ranges and master-detail links over keyed Paradox tables,
// with the file checked after the changes.
#include "platform/db/table.h"
#include "pxcheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace platform::db;

namespace {

// VAZBA;<designation>;ID keyed table as the storage layer's tables are.
void CreateLinked(const QString& dir, const QString& name, const QString& designation, TFieldType designationType)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(name);
    t.FieldDefs().Add("VAZBA", TFieldType::ftFloat);
    t.FieldDefs().Add(designation, designationType, designationType == TFieldType::ftString ? 12 : 0);
    t.FieldDefs().Add("ID", TFieldType::ftFloat);
    t.FieldDefs().Add("POZN", TFieldType::ftString, 40);
    t.IndexDefs().Add("", "VAZBA;" + designation + ";ID", ixPrimary);
    t.CreateTable();
}

void Add(TTable& t, double vazba, const QVariant& designation, double id)
{
    t.Append();
    t.Fields(0).SetAsFloat(vazba);
    t.Fields(1).SetValue(designation);
    t.Fields(2).SetAsFloat(id);
    t.Post();
}

QStringList Walk(TTable& t, int field = 1)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.Fields(field).AsString();
    return out;
}

class Linked : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateLinked(dir.path(), "DILEC.DB", "DIL", TFieldType::ftString);
        CreateLinked(dir.path(), "POROST.DB", "POR", TFieldType::ftString);
        CreateLinked(dir.path(), "PS.DB", "PSK", TFieldType::ftString);
        for (TTable* t : {&dil, &por, &ps}) {
            t->SetDatabaseName(dir.path());
        }
        dil.SetTableName("dilec");
        por.SetTableName("Porost.db");
        ps.SetTableName("PS");
        dil.Open();
        por.Open();
        ps.Open();
        // two subcompartments of compartment 1, stands below, stand groups below
        Add(dil, 1, "b", 11);
        Add(dil, 1, "a", 10);
        Add(por, 10, "1", 100);
        Add(por, 10, "2", 101);
        Add(por, 11, "1", 110);
        Add(ps, 100, "1a", 1000);
        Add(ps, 100, "1b", 1001);
        Add(ps, 101, "2a", 1010);
        Add(ps, 110, "1a", 1100);
        Add(ps, 999, "cizí", 9990);
        dsDil.SetDataSet(&dil);
        dsPor.SetDataSet(&por);
        por.SetIndexFieldNames("VAZBA");
        por.SetMasterFields("ID");
        por.SetMasterSource(&dsDil);
        ps.SetIndexFieldNames("VAZBA");
        ps.SetMasterFields("ID");
        ps.SetMasterSource(&dsPor);
    }

    QTemporaryDir dir;
    TTable dil{"TB_DL"}, por{"TB_Porost"}, ps{"TB_SK"};
    TDataSource dsDil, dsPor;
};

} // namespace

TEST_F(Linked, DetailsFollowMastersOverThreeLevels)
{
    dil.First();
    EXPECT_EQ(dil.FieldByName("DIL").AsString(), "a");
    EXPECT_EQ(Walk(por), QStringList({"1", "2"}));
    por.First();
    EXPECT_EQ(Walk(ps), QStringList({"1a", "1b"}));
    por.Next();
    EXPECT_EQ(Walk(ps), QStringList({"2a"}));
    dil.Next();
    EXPECT_EQ(Walk(por), QStringList({"1"}));
    EXPECT_EQ(Walk(ps), QStringList({"1a"}));

    // a new stand under subcompartment b takes its VAZBA from the master
    por.Append();
    EXPECT_EQ(por.FieldByName("VAZBA").AsInteger(), 11);
    por.FieldByName("POR").SetAsString("3");
    por.FieldByName("ID").SetAsInteger(111);
    por.Post();
    EXPECT_EQ(Walk(por), QStringList({"1", "3"}));
    EXPECT_EQ(por.FieldByName("POR").AsString(), "3");
    EXPECT_TRUE(Walk(ps).isEmpty()); // stand 3 has no groups

    // delete stand 1 of b with its group; the detail shows what is left
    por.First();
    for (ps.First(); !ps.IsEmpty();)
        ps.Delete();
    por.Delete();
    EXPECT_EQ(Walk(por), QStringList({"3"}));
    dil.First();
    por.First();
    EXPECT_EQ(Walk(ps), QStringList({"1a", "1b"}));

    // a range on the detail's own index narrows the master's rows
    ps.SetIndexFieldNames("VAZBA;PSK;ID");
    ps.SetRange({100, "1b"}, {100, "1z"});
    EXPECT_EQ(Walk(ps), QStringList({"1b"}));
    por.Next(); // the master link sets its own range again
    EXPECT_EQ(Walk(ps), QStringList({"2a"}));

    ps.SetMasterSource(nullptr);
    ps.CancelRange();
    EXPECT_EQ(Walk(ps), QStringList({"1a", "1b", "2a", "cizí"}));
    for (TTable* t : {&dil, &por, &ps}) {
        const QString path = t->FilePath();
        t->Close();
        EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList()) << path.toStdString();
    }
}

TEST_F(Linked, KeysRangesAndEditingFollowTheEngine)
{
    ps.SetMasterSource(nullptr);
    ps.SetIndexFieldNames("");
    // FindKey on leading fields, FindNearest past the last key
    EXPECT_TRUE(ps.FindKey({101}));
    EXPECT_EQ(ps.FieldByName("PSK").AsString(), "2a");
    EXPECT_FALSE(ps.FindKey({102}));
    EXPECT_EQ(ps.FieldByName("PSK").AsString(), "2a"); // a failed search does not move
    ps.FindNearest({100, "1A"});                       // text keys compare without case
    EXPECT_EQ(ps.FieldByName("PSK").AsString(), "1a");
    ps.FindNearest({5000});
    EXPECT_TRUE(ps.Eof());

    // SetKey / GotoNearest as the row location operations use them
    ps.SetKey();
    ps.FieldByName("VAZBA").SetAsInteger(100);
    ps.FieldByName("PSK").SetAsString("1b");
    ps.FieldByName("ID").SetAsInteger(0);
    ps.GotoNearest();
    EXPECT_EQ(ps.FieldByName("ID").AsInteger(), 1001);

    // a key violation is refused and leaves the record in edit state
    ps.Append();
    ps.FieldByName("VAZBA").SetAsInteger(100);
    ps.FieldByName("PSK").SetAsString("1a");
    ps.FieldByName("ID").SetAsInteger(1000);
    try {
        ps.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::KeyViolation);
    }
    EXPECT_EQ(ps.State(), TDataSetState::dsInsert);
    ps.Cancel();
    EXPECT_EQ(ps.RecordCount(), 5);

    // an unmodified new record is dropped by the next move, a modified one posted
    ps.OnNewRecord = [](TTable& t) { t.FieldByName("POZN").SetAsString("default"); };
    ps.Append();
    ps.First();
    EXPECT_EQ(ps.RecordCount(), 5);
    ps.Append();
    ps.FieldByName("VAZBA").SetAsInteger(200);
    ps.FieldByName("ID").SetAsInteger(2000);
    ps.Next();
    EXPECT_EQ(ps.RecordCount(), 6);
    ASSERT_TRUE(ps.FindKey({200}));
    EXPECT_EQ(ps.FieldByName("POZN").AsString(), "default");

    // Edit on an empty range inserts; changing a key moves the row
    ps.SetRange({300}, {300});
    EXPECT_TRUE(ps.IsEmpty());
    ps.Edit();
    EXPECT_EQ(ps.State(), TDataSetState::dsInsert);
    ps.Cancel();
    ps.CancelRange();
    ASSERT_TRUE(ps.FindKey({200}));
    ps.Edit();
    ps.FieldByName("VAZBA").SetAsInteger(50);
    ps.Post();
    EXPECT_EQ(ps.RecNo(), 1);
    EXPECT_EQ(ps.FieldByName("ID").AsInteger(), 2000);

    // bookmarks, RecNo, Locate
    const TBookmark mark = ps.GetBookmark();
    ps.Last();
    EXPECT_EQ(ps.FieldByName("PSK").AsString(), "cizí");
    ps.GotoBookmark(mark);
    EXPECT_EQ(ps.FieldByName("ID").AsInteger(), 2000);
    EXPECT_TRUE(ps.Locate("PSK", {"2A"}, loCaseInsensitive));
    EXPECT_EQ(ps.FieldByName("ID").AsInteger(), 1010);
    EXPECT_FALSE(ps.Locate("PSK", {"2A"}));
    EXPECT_TRUE(ps.Locate("PSK;ID", {"1", 1100}, loPartialKey));
    EXPECT_EQ(ps.RecNo(), 5);

    // values are checked against the field's type
    ps.Edit();
    EXPECT_THROW(ps.FieldByName("ID").SetAsString("x1"), EDatabaseError);
    ps.FieldByName("POZN").SetAsString(QString(60, 'x'));
    EXPECT_EQ(ps.FieldByName("POZN").AsString().size(), 40);
    ps.Cancel();
    EXPECT_THROW(ps.FieldByName("POZN").SetAsString("y"), EDatabaseError); // not in edit state
}

TEST(Cursor, ManyPostsAndDeletesKeepTheFileValid)
{
    QTemporaryDir dir;
    CreateLinked(dir.path(), "DREVINA.DB", "DR_ZKR", TFieldType::ftString);
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("DREVINA.DB");
    t.Open();
    std::mt19937 random(7);
    std::vector<int> ids(3000);
    for (int i = 0; i < 3000; ++i)
        ids[static_cast<size_t>(i)] = i;
    std::shuffle(ids.begin(), ids.end(), random);
    for (int id : ids)
        Add(t, id % 97, QStringLiteral("SM"), id);
    // every third row out, some keys changed
    int removed = 0;
    for (t.First(); !t.Eof();) {
        if (t.FieldByName("ID").AsInteger() % 3 == 0) {
            t.Delete();
            ++removed;
        } else {
            t.Next();
        }
    }
    ASSERT_TRUE(t.FindKey({5}));
    t.Edit();
    t.FieldByName("VAZBA").SetAsInteger(-1);
    t.Post();
    const QString path = t.FilePath();
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList());
    const auto rows = dbtest::ReadWithPxlib(path, true);
    EXPECT_EQ(rows.size(), static_cast<size_t>(3000 - removed));
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto key = [](const std::vector<QVariant>& r) { return std::make_pair(r[0].toDouble(), r[2].toDouble()); };
        EXPECT_LT(key(rows[i - 1]), key(rows[i]));
    }
    // emptied through deletes, the table is still valid
    t.Open();
    for (t.First(); !t.IsEmpty();)
        t.Delete();
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList());
    EXPECT_TRUE(dbtest::ReadWithPxlib(path).empty());
}

TEST(Cursor, NumberKeysOfEveryTypeFindAndSort)
{
    // keys read from the records agree with keys made of search values,
    // negatives, zero and blanks included
    struct Case {
        TFieldType type;
        std::vector<QVariant> values; // in key order, blank first
    };
    const Case cases[] = {
        {TFieldType::ftSmallint, {QVariant(), -32000, -1, 0, 7, 32000}},
        {TFieldType::ftInteger, {QVariant(), -2000000000, -5, 0, 1, 2000000000}},
        {TFieldType::ftFloat, {QVariant(), -1e300, -0.5, 0.0, 0.25, 12345.678}},
        {TFieldType::ftCurrency, {QVariant(), -99.99, 0.0, 0.01, 1234.5}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        TTable t;
        t.SetTableName(dir.filePath("KLICE.DB"));
        t.FieldDefs().Add("K", c.type);
        t.FieldDefs().Add("POZN", TFieldType::ftString, 10);
        t.IndexDefs().Add("", "K", ixPrimary);
        t.CreateTable();
        t.Open();
        for (size_t i = c.values.size(); i-- > 0;) {
            t.Append();
            t.FieldByName("K").SetValue(c.values[i]);
            t.FieldByName("POZN").SetAsString(QString::number(i));
            t.Post();
        }
        t.Close();
        t.Open(); // the keys now come from the file's records
        int i = 0;
        for (t.First(); !t.Eof(); t.Next(), ++i)
            EXPECT_EQ(t.FieldByName("POZN").AsString(), QString::number(i)) << FieldTypeName(c.type).toStdString();
        for (size_t v = 1; v < c.values.size(); ++v) {
            ASSERT_TRUE(t.FindKey({c.values[v]})) << FieldTypeName(c.type).toStdString() << " " << v;
            EXPECT_EQ(t.FieldByName("POZN").AsString(), QString::number(v));
        }
    }
}

TEST(Cursor, TextKeysOfEveryLengthOrderBeforeTheFieldsAfterThem)
{
    // A text key field followed by a number: texts of every length up to
    // the field's size (blank, prefixes of one another, full), the number
    // deciding only between equal texts; read back from the file, searched
    // by leading fields and by ranges.
    QTemporaryDir dir;
    TTable t;
    t.SetTableName(dir.filePath("TEXTY.DB"));
    t.FieldDefs().Add("T", TFieldType::ftString, 4);
    t.FieldDefs().Add("N", TFieldType::ftSmallint);
    t.IndexDefs().Add("", "T;N", ixPrimary);
    t.CreateTable();
    t.Open();
    const QStringList order = {"/-1", "/5", "a/-3", "a/2", "a1/0", "a1b/9", "abcd/-1", "abcd/1", "b/0"};
    for (int i = static_cast<int>(order.size()); i-- > 0;) {
        const QStringList parts = order[i].split('/');
        t.Append();
        t.FieldByName("T").SetAsString(parts[0]);
        t.FieldByName("N").SetAsInteger(parts[1].toInt());
        t.Post();
    }
    for (int reopened = 0; reopened < 2; ++reopened) {
        QStringList walked;
        for (t.First(); !t.Eof(); t.Next())
            walked << t.FieldByName("T").AsString() + "/" + t.FieldByName("N").AsString();
        EXPECT_EQ(walked, order) << reopened;
        struct Case {
            QVariantList key;
            bool found;
            QString row; // where FindNearest lands ("" past the end)
        };
        const Case cases[] = {
            {{""}, true, "/-1"},        {{"a"}, true, "a/-3"},        {{"a", 0}, false, "a/2"},
            {{"a1"}, true, "a1/0"},     {{"a1b", 9}, true, "a1b/9"}, {{"abc"}, false, "abcd/-1"},
            {{"abcd", 0}, false, "abcd/1"}, {{"c"}, false, ""},
            {{"abcde"}, true, "abcd/-1"}, // a text longer than the field is cut to it
        };
        for (const Case& c : cases) {
            const std::string what = c.key.front().toString().toStdString();
            EXPECT_EQ(t.FindKey(c.key), c.found) << what;
            t.FindNearest(c.key);
            EXPECT_EQ(t.Eof() ? QString() : t.FieldByName("T").AsString() + "/" + t.FieldByName("N").AsString(), c.row) << what;
        }
        t.SetRange({"a"}, {"a1"});
        EXPECT_EQ(t.RecordCount(), 3);
        t.SetRange({"abcd", 0}, {"abcd", 5});
        EXPECT_EQ(t.RecordCount(), 1);
        t.CancelRange();
        t.Close();
        t.Open(); // the keys now come from the file's records
    }
}

TEST_F(Linked, RangeHasRowsAnswersAsSetRangeWithoutMoving)
{
    ps.SetMasterSource(nullptr);
    ps.SetIndexFieldNames("VAZBA;PSK;ID");
    ps.SetRange({100}, {101}); // a range already set is not applied to the look
    ASSERT_TRUE(ps.FindKey({101}));
    const qint64 row = ps.RowId();
    struct Case {
        QVariantList start, end;
        bool rows;
    };
    const Case cases[] = {
        {{100, "1a", -1}, {100, "1a", 99999}, true},
        {{100, "1c"}, {100, "1z"}, false},
        {{110}, {110}, true}, // outside the range set before
        {{999, "cizí"}, {999, "cizí"}, true},
        {{999, ""}, {999, ""}, false}, // an empty designation matches only empty ones
        {{100, "1a", 2000}, {100, "1a", 99999}, false},
        {{}, {}, true},
        {{500}, {400}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ps.RangeHasRows(c.start, c.end), c.rows) << c.start.value(0).toInt() << c.start.value(1).toString().toStdString();
        EXPECT_EQ(ps.RowId(), row); // the cursor stays
    }
    for (const Case& c : cases) {
        ps.SetRange(c.start, c.end);
        EXPECT_EQ(!ps.IsEmpty(), c.rows) << c.start.value(0).toInt();
    }
    // a row added in this process is seen at once
    ps.CancelRange();
    Add(ps, 100, "1c", 1002);
    EXPECT_TRUE(ps.RangeHasRows({100, "1c"}, {100, "1z"}));
}

// A walk over a range keeps its bounds only while the rows and the range
// stay: rows posted into it, before it or after it by another cursor of the
// same file, a deletion, a new range and another order are all seen.
TEST_F(Linked, RangeBoundsFollowChangesOfTheRowsAndTheRange)
{
    ps.SetMasterSource(nullptr);
    ps.SetIndexFieldNames("VAZBA;PSK;ID");
    TTable jiny;
    jiny.SetDatabaseName(dir.path());
    jiny.SetTableName("PS.DB");
    jiny.Open();
    ps.SetRange({100}, {101});
    EXPECT_EQ(Walk(ps), (QStringList{"1a", "1b", "2a"}));
    ps.First();
    ps.Next();
    Add(jiny, 100, "1c", 1002); // inside, after the current row
    Add(jiny, 50, "0a", 500);   // before the range: its positions move on
    Add(jiny, 101, "2b", 1011); // inside, at the end
    Add(jiny, 102, "3a", 1020); // after the range
    QStringList zbytek;
    for (; !ps.Eof(); ps.Next())
        zbytek << ps.Fields(1).AsString();
    EXPECT_EQ(zbytek, (QStringList{"1b", "1c", "2a", "2b"}));
    EXPECT_EQ(ps.RecordCount(), 5);
    ASSERT_TRUE(jiny.FindKey({100, "1a", 1000}));
    jiny.Delete();
    EXPECT_EQ(Walk(ps), (QStringList{"1b", "1c", "2a", "2b"}));
    ps.SetRange({101}, {102});
    EXPECT_EQ(Walk(ps), (QStringList{"2a", "2b", "3a"}));
    ps.SetIndexFieldNames("VAZBA"); // another order: the range over its leading field holds
    EXPECT_EQ(Walk(ps), (QStringList{"2a", "2b", "3a"}));
    ps.SetRange({110}, {999});
    EXPECT_EQ(Walk(ps), (QStringList{"1a", "cizí"}));
    ps.CancelRange();
    EXPECT_EQ(ps.RecordCount(), 8);
}

// Null values read the same in every state: the stored row, the record being
// edited or inserted, and no row at all.
TEST_F(Linked, NullValuesInEveryState)
{
    ps.SetMasterSource(nullptr);
    ps.SetIndexFieldNames("");
    ASSERT_TRUE(ps.FindKey({100, "1a", 1000}));
    EXPECT_TRUE(ps.FieldByName("POZN").IsNull());
    EXPECT_FALSE(ps.FieldByName("PSK").IsNull());
    EXPECT_FALSE(ps.FieldByName("VAZBA").IsNull());
    ps.Edit();
    ps.FieldByName("POZN").SetAsString("text");
    ps.FieldByName("PSK").Clear();
    EXPECT_FALSE(ps.FieldByName("POZN").IsNull());
    EXPECT_TRUE(ps.FieldByName("PSK").IsNull());
    ps.Cancel();
    EXPECT_TRUE(ps.FieldByName("POZN").IsNull());
    EXPECT_FALSE(ps.FieldByName("PSK").IsNull());
    ps.Append();
    EXPECT_TRUE(ps.FieldByName("VAZBA").IsNull());
    ps.FieldByName("VAZBA").SetAsInteger(0);
    EXPECT_FALSE(ps.FieldByName("VAZBA").IsNull()); // a zero is a value
    ps.Cancel();
    ps.SetRange({500}, {500});
    EXPECT_TRUE(ps.FieldByName("PSK").IsNull()); // no row
    EXPECT_EQ(ps.FieldByName("PSK").AsString(), "");
}
