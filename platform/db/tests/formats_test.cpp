// The files the layer writes, read back by the format libraries alone.
#include "platform/db/convert.h"
#include "platform/db/paradoxformat.h"
#include "platform/db/table.h"
#include "pxcheck.h"

#include "platform/text/codepage.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

using namespace platform::db;

namespace {

// The sentence has 38 characters, many of them outside ASCII, so a wrong code page shows at once.
const QString kCzech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");

// Every Paradox type with a value, and a row of blanks.
void FillAllTypes(TTable& t, int id, bool blank)
{
    t.Append();
    t.FieldByName("ID").SetAsInteger(id);
    // A blank row gets only its key; all other fields are posted without ever being assigned.
    if (!blank) {
        t.FieldByName("NAZEV").SetAsString(kCzech.left(30));
        t.FieldByName("S").SetAsInteger(-1234);
        t.FieldByName("L").SetAsInteger(2000000000);
        t.FieldByName("N").SetAsFloat(-12.625);
        t.FieldByName("CENA").SetAsFloat(1234.5);
        t.FieldByName("B").SetAsBoolean(id % 2 == 0);
        t.FieldByName("D").SetValue(QDate(1996, 5, 4));
        t.FieldByName("T").SetValue(QTime(13, 45, 10));
        t.FieldByName("TS").SetValue(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
        // One memo is short and the other has 38 * 200 = 7600 characters, far more than the 10
        // bytes the memo field is given in the table below.
        t.FieldByName("M").SetAsString(id == 1 ? QStringLiteral("krátká") : kCzech.repeated(200));
        t.FieldByName("BCD").SetAsFloat(-987.65);
        t.FieldByName("BY").SetAsBytes(QByteArray("\x01\x02\x03", 3));
    }
    t.Post();
}

} // namespace

// An integer assigned to a field takes the field's form: integer fields
// keep it within their range (else refuse it), others take its text or
// number; a null stays null.
TEST(Formats, IntegersAssignedToFieldsOfEachType)
{
    struct Case { TFieldType type; int size; QVariant value; QVariant expected; };
    const Case cases[] = {
        {TFieldType::ftSmallint, 0, QVariant::fromValue(qint64(32767)), 32767},
        {TFieldType::ftSmallint, 0, -32767, -32767},
        {TFieldType::ftSmallint, 0, QVariant::fromValue(qint64(32768)), {}},
        {TFieldType::ftInteger, 0, QVariant::fromValue(qint64(2147483647)), 2147483647},
        {TFieldType::ftInteger, 0, QVariant::fromValue(qint64(-2147483648LL)), {}},
        {TFieldType::ftInteger, 0, QVariant(QMetaType::fromType<int>()), {}},
        {TFieldType::ftString, 3, QVariant::fromValue(qint64(12345)), QStringLiteral("123")},
        {TFieldType::ftFloat, 0, QVariant::fromValue(qint64(5)), 5.0},
    };
    for (const Case& c : cases) {
        TFieldDef def{QStringLiteral("POLE"), c.type, c.size};
        // Two cases expect an empty value for different reasons: a number out of range must throw,
        // while a null integer must convert to a null without an error.
        const bool refused = !c.expected.isValid() && !c.value.isNull();
        if (refused) {
            EXPECT_THROW(detail::ConvertValue(def, c.value), EDatabaseError) << c.value.toLongLong();
            continue;
        }
        const QVariant v = detail::ConvertValue(def, c.value);
        // The type is compared on its own because QVariant treats an integer 5 and a double 5.0 as
        // equal.
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.value.toLongLong();
        EXPECT_EQ(v, c.expected) << c.value.toLongLong();
    }
}

TEST(Formats, ParadoxTypesReadBackWithPxlib)
{
    QTemporaryDir dir;
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("TYPY.DB");
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    // The order of these definitions fixes the column numbers used for the rows read back below,
    // from ID at 0 to the autoincrement at 13.
    t.FieldDefs().Add("NAZEV", TFieldType::ftString, 30);
    t.FieldDefs().Add("S", TFieldType::ftSmallint);
    t.FieldDefs().Add("L", TFieldType::ftInteger);
    t.FieldDefs().Add("N", TFieldType::ftFloat);
    t.FieldDefs().Add("CENA", TFieldType::ftCurrency);
    t.FieldDefs().Add("B", TFieldType::ftBoolean);
    t.FieldDefs().Add("D", TFieldType::ftDate);
    t.FieldDefs().Add("T", TFieldType::ftTime);
    t.FieldDefs().Add("TS", TFieldType::ftDateTime);
    t.FieldDefs().Add("M", TFieldType::ftMemo, 10);
    t.FieldDefs().Add("BCD", TFieldType::ftBCD, 2);
    t.FieldDefs().Add("BY", TFieldType::ftBytes, 3);
    t.FieldDefs().Add("A", TFieldType::ftAutoInc);
    t.IndexDefs().Add("", "ID", ixPrimary);
    t.CreateTable();
    t.Open();
    // Posted in the order 2, 1, 3, so key order and posting order differ and the checks can tell
    // them apart.
    FillAllTypes(t, 2, false);
    FillAllTypes(t, 1, false);
    FillAllTypes(t, 3, true);
    t.Close();

    EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
    // Once along the chain of data blocks and once through the index; both must give the same rows
    // in the same order.
    for (bool viaIndex : {false, true}) {
        const auto rows = dbtest::ReadWithPxlib(t.FilePath(), viaIndex);
        ASSERT_EQ(rows.size(), 3u) << "via index " << viaIndex;
        // in key order
        EXPECT_EQ(rows[0][0].toInt(), 1);
        EXPECT_EQ(rows[1][0].toInt(), 2);
        // Row 1 is the one with ID 2, so its boolean is true (2 % 2 == 0) and its memo is the long
        // one.
        const auto& r = rows[1];
        EXPECT_EQ(r[1].toString(), kCzech.left(30));
        EXPECT_EQ(r[2].toInt(), -1234);
        EXPECT_EQ(r[3].toInt(), 2000000000);
        EXPECT_DOUBLE_EQ(r[4].toDouble(), -12.625);
        EXPECT_DOUBLE_EQ(r[5].toDouble(), 1234.5);
        EXPECT_EQ(r[6].toBool(), true);
        EXPECT_EQ(r[7].toDate(), QDate(1996, 5, 4));
        EXPECT_EQ(r[8].toTime(), QTime(13, 45, 10));
        EXPECT_EQ(r[9].toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
        EXPECT_EQ(r[10].toString(), kCzech.repeated(200));
        EXPECT_EQ(rows[0][10].toString(), QStringLiteral("krátká"));
        EXPECT_DOUBLE_EQ(r[11].toDouble(), -987.65);
        EXPECT_EQ(r[12].toByteArray(), QByteArray("\x01\x02\x03", 3));
        EXPECT_EQ(r[13].toInt(), 1); // autoincrement in the order of the posts
        EXPECT_EQ(rows[0][13].toInt(), 2);
        // Columns 1 to 12 only: the key has a value, and the autoincrement column is filled by the
        // layer even in a blank row.
        for (size_t c = 1; c <= 12; ++c)
            EXPECT_TRUE(rows[2][c].isNull()) << "blank field " << c << " " << rows[2][c].toString().toStdString();
    }

    // and through the layer again
    t.Open();
    ASSERT_TRUE(t.FindKey({2}));
    EXPECT_EQ(t.FieldByName("NAZEV").AsString(), kCzech.left(30));
    EXPECT_EQ(t.FieldByName("M").AsString(), kCzech.repeated(200));
    EXPECT_EQ(t.FieldByName("TS").AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    // As text the number has a decimal comma, whatever the locale of the machine running the test.
    EXPECT_EQ(t.FieldByName("N").AsString(), QStringLiteral("-12,625"));
    ASSERT_TRUE(t.FindKey({3}));
    EXPECT_TRUE(t.FieldByName("NAZEV").IsNull());
    // A blank field reads as 0 here, so only IsNull tells it from a stored zero.
    EXPECT_EQ(t.FieldByName("S").AsInteger(), 0);
}

TEST(Formats, DBaseTypesReadBackWithShapelib)
{
    QTemporaryDir dir;
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("tb_chyby.dbf");
    t.FieldDefs().Add("TEXT", TFieldType::ftString, 40);
    // Ten characters with two decimals: -3.14159 is stored as "-3.14", and the lost digits do not
    // come back when the layer reads it.
    TFieldDef num{"CISLO", TFieldType::ftFloat, 10, 2};
    t.FieldDefs().Add(num);
    t.FieldDefs().Add("POCET", TFieldType::ftInteger);
    t.FieldDefs().Add("OK", TFieldType::ftBoolean);
    t.FieldDefs().Add("DATUM", TFieldType::ftDate);
    t.FieldDefs().Add("POZN", TFieldType::ftMemo);
    t.CreateTable();
    auto postFull = [&t] {
        t.Append();
        t.FieldByName("TEXT").SetAsString(kCzech.left(40));
        t.FieldByName("CISLO").SetAsFloat(-3.14159);
        t.FieldByName("POCET").SetAsInteger(42);
        t.FieldByName("OK").SetAsBoolean(true);
        t.FieldByName("DATUM").SetValue(QDate(2003, 12, 31));
        t.FieldByName("POZN").SetAsString(kCzech);
        t.Post();
    };
    t.Open();
    postFull();
    t.Append();
    t.FieldByName("TEXT").SetAsString("druhý");
    t.Post();
    t.First();
    // The first of the two rows goes, so the one left must be the short row.
    t.Delete();
    t.Close();

    auto rows = dbtest::ReadWithShapelib(t.FilePath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], QStringLiteral("druhý"));

    // A post after a deletion and a reopen has to come behind the remaining row, not in front of
    // it.
    t.Open();
    postFull();
    t.Close();
    rows = dbtest::ReadWithShapelib(t.FilePath());
    ASSERT_EQ(rows.size(), 2u);
    // The text column takes 40 characters and the sentence has 38, so nothing is cut.
    EXPECT_EQ(rows[1][0], kCzech.left(40));
    EXPECT_EQ(rows[1][1], "-3.14");
    EXPECT_EQ(rows[1][2], "42");
    EXPECT_EQ(rows[1][3], "T");
    // dBase keeps a date as eight digits, year first, and shapelib hands them over as they stand.
    EXPECT_EQ(rows[1][4], "20031231");

    t.Open();
    t.Last();
    // The memo is checked through the layer only; the shapelib checks above stop at the date
    // column.
    EXPECT_EQ(t.FieldByName("POZN").AsString(), kCzech);
    EXPECT_DOUBLE_EQ(t.FieldByName("CISLO").AsFloat(), -3.14);
    EXPECT_EQ(t.FieldByName("DATUM").AsDateTime().date(), QDate(2003, 12, 31));
}

// Rows appended and edited one post at a time leave the file as shapelib
// writes it: the records in place, the end-of-file mark right after the
// last, the count in the header.
TEST(Formats, DBasePostsKeepTheFileLayout)
{
    QTemporaryDir dir;
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("chyby.dbf");
    t.FieldDefs().Add("ODD", TFieldType::ftString, 6);
    t.FieldDefs().Add("CISKONT", TFieldType::ftInteger);
    t.CreateTable();
    t.Open();
    for (int i = 1; i <= 3; ++i) {
        t.Append();
        t.FieldByName("ODD").SetAsString(QString::number(i * 10));
        t.FieldByName("CISKONT").SetAsInteger(i);
        t.Post();
    }
    // Goes to the middle record, so the edit has a neighbour on each side that it could damage.
    t.First();
    t.Next();
    t.Edit();
    // Six characters fill the field to its full width; one byte too many would run into the next
    // field.
    t.FieldByName("ODD").SetAsString(QStringLiteral("dvacet"));
    t.Post();
    t.Close();

    QFile f(t.FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Header numbers are stored low byte first. The dBase header has the record count at 4, its
    // own length at 8 and the length of a record at 10.
    const auto u16 = [&bytes](int at) { return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8; };
    EXPECT_EQ(u16(4), 3);
    // Header, three records and one byte for the end mark. An edit that appended a new copy of its
    // record, or a second mark left by a post, would make the file longer.
    EXPECT_EQ(bytes.size(), u16(8) + 3 * u16(10) + 1);
    EXPECT_EQ(bytes.back(), '\x1A');
    const auto rows = dbtest::ReadWithShapelib(t.FilePath());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], QStringLiteral("dvacet"));
    EXPECT_EQ(rows[2][0], QStringLiteral("30"));
    EXPECT_EQ(rows[2][1], QStringLiteral("3"));
}

TEST(Formats, TableWrittenByAnotherProgramOpens)
{
    // written by pxlib: unkeyed, a memo partly in the memo file, BCD, text
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("CIZI.DB"));
    PX_boot();
    pxdoc_t* doc = PX_new();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, 4 * sizeof(pxfield_t), "fields"));
    fields[0] = {PX_strdup(doc, "KOD"), pxfLong, 4, 0};
    fields[1] = {PX_strdup(doc, "POPIS"), pxfAlpha, 20, 0};
    fields[2] = {PX_strdup(doc, "POZN"), pxfMemoBLOb, 15, 0};
    fields[3] = {PX_strdup(doc, "CASTKA"), pxfBCD, 17, 2};
    ASSERT_EQ(PX_create_file(doc, fields, 4, path.constData(), pxfFileTypNonIndexDB), 0);
    // The memo file has to be attached before PX_put_data_blob below, which writes the part of the
    // text that does not fit into the record.
    PX_set_blob_file(doc, QFile::encodeName(dir.filePath("CIZI.MB")).constData());
    // pxlib stores the bytes it is given, so the text is converted to the table's code page first.
    const QByteArray text = platform::ToCp1250(kCzech.left(20));
    const QByteArray memo = platform::ToCp1250(kCzech);
    // The field sizes add up to the record: 4 + 20 + 15 + 17 = 56, which puts the fields at the
    // offsets 0, 4, 24 and 39.
    char rec[56] = {};
    PX_put_data_long(doc, rec, 4, 7);
    PX_put_data_alpha(doc, rec + 4, 20, const_cast<char*>(text.constData()));
    // In this code page the sentence takes 38 bytes, one per character, more than the 15 of its
    // field.
    PX_put_data_blob(doc, rec + 24, 15, const_cast<char*>(memo.constData()), static_cast<int>(memo.size()));
    PX_put_data_bcd(doc, rec + 39, 2, const_cast<char*>("-1234.56"));
    PX_put_record(doc, rec);
    PX_close(doc);
    PX_delete(doc);

    TTable t;
    t.SetTableName(QFile::decodeName(path));
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("KOD").AsInteger(), 7);
    EXPECT_EQ(t.FieldByName("POPIS").AsString(), kCzech.left(20));
    EXPECT_EQ(t.FieldByName("POZN").AsString(), kCzech);
    EXPECT_DOUBLE_EQ(t.FieldByName("CASTKA").AsFloat(), -1234.56);
    // and takes a post in its own layout
    t.Append();
    t.FieldByName("KOD").SetAsInteger(8);
    // The new row leaves the text and the memo unset, so the post must cope with blanks in fields
    // the other program defined.
    t.FieldByName("CASTKA").SetAsFloat(0.5);
    t.Post();
    t.Close();
    const auto rows = dbtest::ReadWithPxlib(t.FilePath());
    ASSERT_EQ(rows.size(), 2u);
    // The first row's memo is read again after the post to show that the layer left the existing
    // memo file intact.
    EXPECT_EQ(rows[0][2].toString(), kCzech);
    EXPECT_DOUBLE_EQ(rows[1][3].toDouble(), 0.5);
}

TEST(Formats, IndexRecordsNameBlocksBeyond32767)
{
    // tables of more than 32,767 blocks (about 700,000 rows of 4 KB
    // blocks): the block numbers in index records are read back unsigned
    for (const int block : {1, 32767, 32768, 40000, 65535}) {
        char bytes[2];
        platform::db::detail::px::PutIndexShort(bytes, block);
        EXPECT_EQ(platform::db::detail::px::GetIndexBlock(bytes), block);
    }
}
