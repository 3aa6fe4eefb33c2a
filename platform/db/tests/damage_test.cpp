// Damaged tables and failing disks: errors, never reads out of bounds, a
// failed post that leaves nothing, read-only opens that never write.
#include "platform/db/fileio.h"
#include "platform/db/table.h"
#include "fixtures.h"
#include "pxcheck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::db;
using dbtest::Post;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same to the caller.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file: WriteOnly truncates it, so a shorter array also makes the file shorter.
// The destructor of f closes it, so the bytes are in place when the function returns. It returns
// void because ASSERT_TRUE leaves the function with a plain return.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Overwrites two bytes in place, low byte first, and drops what lies above 16 bits: 0x7FFF becomes
// FF 7F. The array must already reach to at + 1.
void PutU16(QByteArray& b, int at, int v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Low word first, so 5000000 (0x004C4B40) is stored as 40 4B 4C 00.
void PutU32(QByteArray& b, int at, quint32 v)
{
    PutU16(b, at, static_cast<int>(v & 0xFFFF));
    PutU16(b, at + 2, static_cast<int>(v >> 16));
}

// A keyed table of `rows` rows VAZBA;ID;BZL_VYUZ.
QString Numbers(const QTemporaryDir& dir, int rows)
{
    dbtest::CreateNumbers(dir.path(), "BEZLESI.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("BEZLESI.DB"));
    t.Open();
    // The ID is unique and VAZBA repeats 0 to 4, so row 123 has the key (3, 123), which a later
    // test searches for.
    for (int i = 0; i < rows; ++i)
        Post(t, i % 5, i);
    return t.FilePath();
}

// Opens read-only and reads every value; answers the error, or "" when all
// was read.
QString ReadAll(const QString& path)
{
    try {
        TTable t;
        t.SetTableName(path);
        t.SetReadOnly(true);
        t.Open();
        // Turning the fields into text also fetches memo values from the .MB file, so damage there
        // can surface as well as damage in the table itself.
        for (t.First(); !t.Eof(); t.Next())
            for (int f = 0; f < t.FieldCount(); ++f)
                (void)t.Fields(f).AsString();
        return {};
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
}

} // namespace

TEST(Damage, FieldSizesThatDoNotFitTheirTypeAreRejected)
{
    // a table of every fixed-size type and a memo; each case gives one
    // field a size its type cannot hold (the record size made to agree)
    struct Case {
        const char* what;
        int field;
        int size;
    };
    const Case cases[] = {
        {"long of 1 byte", 1, 1},      {"number of 1 byte", 2, 1},  {"date of 1 byte", 3, 1},
        {"time of 1 byte", 4, 1},      {"timestamp of 1 byte", 5, 1}, {"short of 4 bytes", 6, 4},
        {"memo of 5 bytes", 7, 5},     {"alpha of 0 bytes", 0, 0},
    };
    QTemporaryDir dir;
    TTable t;
    t.SetTableName(dir.filePath("TYPY.DB"));
    t.FieldDefs().Add("A", TFieldType::ftString, 4);
    t.FieldDefs().Add("L", TFieldType::ftInteger);
    t.FieldDefs().Add("N", TFieldType::ftFloat);
    t.FieldDefs().Add("D", TFieldType::ftDate);
    t.FieldDefs().Add("T", TFieldType::ftTime);
    t.FieldDefs().Add("TS", TFieldType::ftDateTime);
    t.FieldDefs().Add("S", TFieldType::ftSmallint);
    t.FieldDefs().Add("M", TFieldType::ftMemo, 1);
    t.IndexDefs().Add("", "A", ixPrimary);
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName("A").SetAsString("x");
    t.FieldByName("M").SetAsString(QString(100, QChar(u'm')));
    t.Post();
    t.Close();
    const QByteArray good = ReadFile(t.FilePath());
    // The undamaged file must read without error first; otherwise the errors expected below would
    // prove nothing about the changed bytes.
    ASSERT_EQ(ReadAll(t.FilePath()), QString());
    for (const Case& c : cases) {
        QByteArray bad = good;
        // Field descriptions start at 0x78 and take two bytes, the type and then the size. For
        // field 7, the memo, the size byte is at 0x78 + 14 + 1 = 0x87.
        const int at = 0x78 + 2 * c.field + 1;
        const int old = static_cast<unsigned char>(bad[at]);
        bad[at] = static_cast<char>(c.size);
        // The record size in the first word moves by the same difference, so the sum of the field
        // sizes still matches it and the field's own size is what has to be rejected. For the
        // alpha field the size goes from 4 to 0 and the record gets 4 bytes shorter.
        PutU16(bad, 0, (static_cast<unsigned char>(bad[0]) | (static_cast<unsigned char>(bad[1]) << 8)) - old + c.size);
        WriteFile(t.FilePath(), bad);
        EXPECT_TRUE(ReadAll(t.FilePath()).contains(QStringLiteral("není tabulka Paradoxu nebo je poškozen"))) << c.what;
    }
    // more key fields than fields
    QByteArray bad = good;
    // The table has 8 fields, so 9 is the smallest count of key fields that cannot be true.
    PutU16(bad, 0x23, 9);
    WriteFile(t.FilePath(), bad);
    EXPECT_TRUE(ReadAll(t.FilePath()).contains(QStringLiteral("není tabulka Paradoxu nebo je poškozen")));
}

TEST(Damage, CountsAndLengthsAreBoundedByTheFile)
{
    QTemporaryDir dir;
    // a record count no file of this size holds
    const QString px = Numbers(dir, 3);
    QByteArray bytes = ReadFile(px);
    // The largest 32-bit count: it turns into -1 when taken as signed, and multiplied by a record
    // size it overflows 32 bits.
    PutU32(bytes, 0x06, 0xFFFFFFFFu);
    WriteFile(px, bytes);
    EXPECT_TRUE(ReadAll(px).contains(QStringLiteral("poškozen")));

    // a .DBF whose header counts more records than the file has
    const QString dbf = dir.filePath("TB_CHYBY.DBF");
    {
        // The inner scope destroys the table before its file is read and changed from outside.
        TTable t;
        t.SetTableName(dbf);
        t.FieldDefs().Add("TEXT", TFieldType::ftString, 10);
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName("TEXT").SetAsString("a");
        t.Post();
    }
    bytes = ReadFile(dbf);
    // A dBase header keeps its record count in the four bytes from offset 4; the file holds one
    // record.
    PutU32(bytes, 4, 5000000);
    WriteFile(dbf, bytes);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(ReadAll(dbf).contains(QStringLiteral("poškozen")));
    // The time limit catches a reader that does work for the claimed 5000000 records before it
    // notices that the file is too short.
    EXPECT_LT(timer.elapsed(), 2000);

    // a memo block claiming 4 GB
    TTable m;
    m.SetTableName(dir.filePath("POZN.DB"));
    m.FieldDefs().Add("ID", TFieldType::ftInteger);
    m.FieldDefs().Add("POZN", TFieldType::ftMemo, 1);
    m.CreateTable();
    m.Open();
    m.Append();
    m.FieldByName("ID").SetAsInteger(1);
    // 5000 characters are far more than the field's size of 1, so the value has to go to the .MB
    // file, where its block is damaged below.
    m.FieldByName("POZN").SetAsString(QString(5000, QChar(u'p')));
    m.Post();
    m.Close();
    const QString mb = dir.filePath("POZN.MB");
    bytes = ReadFile(mb);
    ASSERT_GT(bytes.size(), 4096 + 9);
    ASSERT_EQ(bytes[4096], 2); // the value's block after the memo header
    // The value's length is the 32-bit number 3 bytes into its block. The two assertions above
    // make sure that the block is there and of the expected kind, so that the patch hits a length
    // and not other data.
    PutU32(bytes, 4096 + 3, 0xFFFFFF00u);
    WriteFile(mb, bytes);
    timer.restart();
    EXPECT_TRUE(ReadAll(m.FilePath()).contains(QStringLiteral("poškozen")));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(Damage, ReadOnlyOpensNeverWrite)
{
    QTemporaryDir dir;
    const QString path = Numbers(dir, 3);
    const QByteArray good = ReadFile(path);
    struct Case {
        const char* what;
        int at;   // the header word changed
        int value;
        bool reportedOnWrite; // a writable open refuses to write and keeps every file
    };
    // The case that ends in a repair stands last. The first two leave the folder as they found it,
    // so the next round needs just the table file written anew, while a repair adds a copy beside
    // the table. For the count, changing the low word is enough: 3 becomes 2 and the high word
    // stays 0.
    for (const Case& c : {Case{"first block gone", 0x0E, 0, true}, Case{"first block out of the file", 0x0E, 900, true},
                          Case{"count behind the chain (a crash)", 0x06, 2, false}}) {
        QByteArray bytes = good;
        PutU16(bytes, c.at, c.value);
        WriteFile(path, bytes);
        // Taken after the damage is written, so the comparison shows changes made by the opens and
        // not by the test.
        const auto before = dbtest::FilesOf(dir.path());
        // nothing may be written, not even on a full disk
        int writes = 0;
        // Returning false refuses the write. Counting the calls catches an attempt even if the
        // reader swallows the failure and the files stay the same.
        platform::db::detail::SetWriteHookForTests([&](const QString&, qint64, qint64) {
            ++writes;
            return false;
        });
        (void)ReadAll(path);
        // The hook outlives this block and refers to the local counter, so it has to be cleared
        // before the counter goes out of scope and before the writable open below.
        platform::db::detail::SetWriteHookForTests({});
        EXPECT_EQ(writes, 0) << c.what;
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << c.what;

        TTable t;
        t.SetTableName(path);
        t.Open();
        if (c.reportedOnWrite) {
            try {
                Post(t, 9, 9);
                // Reached when the post goes through without an exception.
                ADD_FAILURE() << c.what;
            } catch (const EDatabaseError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("poškozena"))) << c.what;
            }
            t.Close();
            EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << c.what; // no row dropped by a "repair"
        } else {
            // repaired, with a copy of what the repair replaced
            t.Close();
            EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList()) << c.what;
            // The copy with "~" after the name must hold the damaged bytes as they were before the
            // repair.
            EXPECT_EQ(ReadFile(path + "~"), bytes) << c.what;
        }
    }
}

TEST(Damage, FailedPostLeavesNothing)
{
    // a full disk when the index, or the table, must grow; or any index write
    struct Case {
        const char* what;
        const char* suffix;
        bool onlyGrowing;
    };
    for (const Case& c : {Case{"index cannot grow", ".PX", true}, Case{"table cannot grow", ".DB", true},
                          Case{"index cannot be written", ".PX", false}}) {
        QTemporaryDir dir;
        dbtest::CreateNumbers(dir.path(), "PORASTY.DB", true);
        TTable t;
        t.SetTableName(dir.filePath("PORASTY.DB"));
        t.Open();
        const QString target = dir.filePath(QStringLiteral("PORASTY") + c.suffix);
        // True lets a write through. With onlyGrowing, the target refuses writes that end past its
        // present size: in a file of 4096 bytes, 2048 bytes at 2048 pass and the same at 4096
        // fail. Without it, the target refuses any write.
        platform::db::detail::SetWriteHookForTests([&](const QString& path, qint64 offset, qint64 size) {
            return path != target || (c.onlyGrowing && offset + size <= QFileInfo(path).size());
        });
        int posted = 0;
        QString failure;
        // The limit ends the loop should no write be refused; failure then stays empty and the
        // assertion below reports it. After a break, posted is the number of rows that succeeded,
        // since the failed round does not increase it.
        for (; posted < 20000; ++posted) {
            try {
                Post(t, 1, posted, QString(30, QChar(u'x')));
            } catch (const EDatabaseError& e) {
                failure = e.Message();
                // Gives up the row that could not be posted, so the table can be used again below.
                t.Cancel();
                break;
            }
        }
        // Cleared before the assertion that may leave the test, because the hook refers to locals
        // of this round.
        platform::db::detail::SetWriteHookForTests({});
        ASSERT_FALSE(failure.isEmpty()) << c.what;
        // Read while the table is still open, so the file itself must already be whole after the
        // failure, without help from Close.
        EXPECT_EQ(dbtest::ReadWithPxlib(t.FilePath()).size(), static_cast<size_t>(posted)) << c.what;
        EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList()) << c.what;
        // the same post again, now with room
        Post(t, 1, posted);
        t.Close();
        EXPECT_EQ(dbtest::ReadWithPxlib(t.FilePath(), true).size(), static_cast<size_t>(posted + 1)) << c.what;
        EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList()) << c.what;
    }
}

TEST(Damage, AWritableOpenLaysOutAMissingOrDamagedIndexAgain)
{
    struct Case {
        const char* name;
        bool missing;     // the .PX removed
        QByteArray bytes; // else its bytes
    };
    QTemporaryDir original;
    const QString path = Numbers(original, 300);
    const QByteArray px = ReadFile(original.filePath("BEZLESI.PX"));
    const auto u16 = [&](int at) { return static_cast<unsigned char>(px[at]) | static_cast<unsigned char>(px[at + 1]) << 8; };
    QByteArray rootCount = px;
    // Offset of the root block: the header's size, then whole blocks, numbered from 1, whose size
    // byte counts kilobytes. With a header of 2048 bytes, blocks of 2 KB and root 3 it would be
    // 2048 + 2 * 2048 = 6144.
    const int root = u16(2) + (u16(0x1E) - 1) * static_cast<unsigned char>(px[5]) * 1024;
    PutU16(rootCount, root + 4, 0x7FFF); // the root block's entries reach past the block and the file
    for (const Case& c : {Case{"missing", true, {}}, Case{"empty", false, QByteArray()},
                          Case{"cut short", false, px.left(0x30)}, Case{"garbage", false, QByteArray(4096, '\x5A')},
                          Case{"root block's size damaged", false, rootCount}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const char* file : {"BEZLESI.DB", "BEZLESI.PX"})
            QFile::copy(original.filePath(file), dir.filePath(file));
        QFile::remove(dir.filePath("BEZLESI.PX"));
        if (!c.missing)
            WriteFile(dir.filePath("BEZLESI.PX"), c.bytes);
        EXPECT_EQ(ReadAll(dir.filePath("BEZLESI.DB")), QString()) << "read-only: the block chain is read";
        TTable t;
        t.SetTableName(dir.filePath("BEZLESI.DB"));
        ASSERT_NO_THROW(t.Open());
        EXPECT_EQ(t.RecordCount(), 300);
        EXPECT_TRUE(t.FindKey({3, 123}));
        // VAZBA 9 is above the 0 to 4 in the table, so the key is new and the row count must
        // become 301.
        Post(t, 9, 1000);
        t.Close();
        EXPECT_EQ(dbtest::CheckParadoxFile(dir.filePath("BEZLESI.DB")), QStringList());
        EXPECT_EQ(dbtest::ReadWithPxlib(dir.filePath("BEZLESI.DB"), true).size(), 301u);
        // A missing or empty index has no bytes to keep, so a copy is expected just for the other
        // cases.
        if (!c.missing && !c.bytes.isEmpty())
            EXPECT_EQ(ReadFile(dir.filePath("BEZLESI.PX~")), c.bytes) << "the damaged index is kept";
    }
}

TEST(Damage, ATableWithoutPrimaryIndexSaysSoByName)
{
    QTemporaryDir dir;
    dbtest::CreateNumbers(dir.path(), "DILEC.DB", false);
    TTable t;
    t.SetTableName(dir.filePath("DILEC.DB"));
    t.Open();
    // The row matches the key searched for, so the exception cannot be mistaken for a search that
    // found nothing.
    Post(t, 1, 1);
    try {
        t.FindKey({1, 1});
        FAIL() << "an unkeyed table was searched by key";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::IndexNotFound);
        EXPECT_EQ(e.Message(), QStringLiteral("Tabulka DILEC nemá primární index."));
    }
}

TEST(Damage, ARepairNeverTakesTheBytesOfADamagedBlockForRows)
{
    // ODDELENI with 4 rows in one block; the block's size field damaged.
    struct Case {
        const char* name;
        // The value written to the block's size field. It is the offset of the last record, not
        // the length of the data: 4 rows give 3 * recordSize.
        int add;
    };
    QTemporaryDir original;
    dbtest::CreateNumbers(original.path(), "ODDELENI.DB", true);
    {
        TTable t;
        t.SetTableName(original.filePath("ODDELENI.DB"));
        t.Open();
        for (int i = 0; i < 4; ++i)
            Post(t, 1, i);
    }
    const QByteArray db = ReadFile(original.filePath("ODDELENI.DB"));
    const int recordSize = static_cast<unsigned char>(db[0]) | static_cast<unsigned char>(db[1]) << 8;
    const int headerSize = static_cast<unsigned char>(db[2]) | static_cast<unsigned char>(db[3]) << 8;
    // Records that fit in a block after its 6-byte header. As the size field counts from the first
    // record, perBlock * recordSize claims one record more than fits.
    const int perBlock = (static_cast<unsigned char>(db[5]) * 1024 - 6) / recordSize;
    for (const Case& c : {Case{"not a count of records", 3 * recordSize + 1}, Case{"more than the header counts", 40 * recordSize},
                          Case{"more than the block holds", perBlock * recordSize}, Case{"the largest", 0x7FFF}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QByteArray damaged = db;
        // The first block follows the header directly, and its size field comes after two 16-bit
        // links, at offset 4.
        PutU16(damaged, headerSize + 4, c.add);
        WriteFile(dir.filePath("ODDELENI.DB"), damaged);
        // The index has to come along: a writable open lays out a missing one again, which would
        // change the folder and spoil the comparison at the end.
        QFile::copy(original.filePath("ODDELENI.PX"), dir.filePath("ODDELENI.PX"));
        const auto before = dbtest::FilesOf(dir.path());
        TTable t;
        t.SetTableName(dir.filePath("ODDELENI.DB"));
        // The open itself succeeds and the damage is reported through Damage(); the refusal comes
        // with the first post.
        ASSERT_NO_THROW(t.Open());
        EXPECT_FALSE(t.Damage().isEmpty());
        EXPECT_THROW(Post(t, 2, 9), EDatabaseError);
        t.Close();
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << "nothing repaired, nothing written";
    }
}
