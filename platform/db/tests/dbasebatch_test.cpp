// Write batches over dBase tables: the same file as posting without one,
// nothing written before the commit, nothing left half by a kill, also in a
// copy of the folder the kill left.
#include "platform/db/faultpoints.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace platform::db;
using dbtest::Child;
using dbtest::ExitCode;
using dbtest::Post;

namespace {

const char* const kName = "CHYBY.DBF";

QString TablePath(const QString& dir)
{
    return QDir(dir).filePath(kName);
}

void CreateTable(const QString& dir)
{
    dbtest::CreateNumbers(dir, kName, false);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(kName);
    t.Open();
    for (int i = 0; i < 40; ++i)
        Post(t, i % 3, i);
}

// Appends, edits and deletes of older rows, and rows appended in the same
// run that are edited or deleted again.
void Work(const QString& dir)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(kName);
    t.Open();
    for (int i = 0; i < 25; ++i)
        Post(t, 7, 100 + i);
    dbtest::DeleteAndEditWhileWalking(t, 9, 4, 7, 2, QStringLiteral("změna %1"));
}

void WorkInBatch(const QString& dir)
{
    TWriteBatch batch(dir);
    Work(dir);
    batch.Commit();
}

QByteArray Bytes(const QString& dir)
{
    QFile f(TablePath(dir));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file with the header's date of the last change (bytes 1–3) left out.
QByteArray WithoutDate(QByteArray bytes)
{
    if (bytes.size() > 4)
        bytes.replace(1, 3, QByteArray(3, '\0'));
    return bytes;
}

QList<int> IdsInFileOrder(const QString& dir)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(kName);
    t.SetReadOnly(true);
    t.Open();
    QList<int> ids;
    for (t.First(); !t.Eof(); t.Next())
        ids << t.FieldByName("ID").AsInteger();
    return ids;
}

} // namespace

TEST(DBaseWriteBatch, WritesTheSameFileAsPostsWithoutIt)
{
    QTemporaryDir posts, batched;
    CreateTable(posts.path());
    CreateTable(batched.path());
    Work(posts.path());
    WorkInBatch(batched.path());
    EXPECT_EQ(WithoutDate(Bytes(batched.path())), WithoutDate(Bytes(posts.path())));
    EXPECT_EQ(IdsInFileOrder(batched.path()), IdsInFileOrder(posts.path()));
    EXPECT_FALSE(QFileInfo::exists(TablePath(batched.path()) + ".~davka"));
}

TEST(DBaseWriteBatch, NothingReachesTheFileBeforeTheCommitAndAGivenUpBatchLeavesItAsBefore)
{
    QTemporaryDir dir;
    CreateTable(dir.path());
    const QByteArray before = Bytes(dir.path());
    {
        TWriteBatch batch(dir.path());
        Work(dir.path());
        EXPECT_EQ(Bytes(dir.path()), before);
    }
    EXPECT_EQ(Bytes(dir.path()), before);
    // the rows held were read again: a post after it lands after the old rows
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName(kName);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 40);
    Post(t, 9, 999);
    EXPECT_EQ(IdsInFileOrder(dir.path()).size(), 41);
    EXPECT_EQ(IdsInFileOrder(dir.path()).last(), 999);
}

// A kill before the batch's commit mark leaves the table as before the
// batch, one after it (the journal's and the mark's removal) as after.
TEST(DBaseWriteBatch, AKillAtAnyWriteOfTheBatchLeavesTheTableAsBeforeOrAsAfter)
{
    QTemporaryDir tmp;
    const QString before = tmp.filePath("pred");
    QDir().mkpath(before);
    CreateTable(before);
    const QString counted = tmp.filePath("pocet");
    QDir().mkpath(counted);
    QFile::copy(TablePath(before), TablePath(counted));
    faults::Arm(faults::TFault::None, 0);
    WorkInBatch(counted);
    const qint64 writes = faults::Writes();
    faults::Disarm();
    ASSERT_GE(writes, 6); // the journal, the records, the header, the mark, the journal's and the mark's removal
    const QByteArray after = Bytes(counted);
    for (qint64 n = 1; n <= writes + 1; ++n) {
        const QString dir = tmp.filePath(QStringLiteral("k%1").arg(n));
        QDir().mkpath(dir);
        QFile::copy(TablePath(before), TablePath(dir));
        const pid_t pid = Child(20, [&] {
            faults::Arm(faults::TFault::Kill, n);
            WorkInBatch(dir);
            return 0;
        });
        const int code = ExitCode(pid);
        if (n > writes) {
            ASSERT_EQ(code, 0);
            EXPECT_EQ(Bytes(dir), after);
            continue;
        }
        ASSERT_EQ(code, 137) << n;
        const bool committed = !QDir(dir).entryList({".~davka.*.hotovo"}, QDir::Files | QDir::Hidden).isEmpty();
        // a copy of the folder (another inode) ends as the folder itself
        const QString copy = dir + QStringLiteral("-kopie");
        ASSERT_EQ(QProcess::execute("cp", {"-a", dir, copy}), 0);
        for (const QString& folder : {dir, copy}) {
            // the first writable open finishes the batch or puts the table back
            TTable t;
            t.SetDatabaseName(folder);
            t.SetTableName(kName);
            t.Open();
            EXPECT_TRUE(t.CanModify()) << n << ": " << t.Damage().toStdString();
            t.Close();
            EXPECT_EQ(Bytes(folder), committed ? after : Bytes(before)) << "zápis " << n << " " << folder.toStdString();
            EXPECT_FALSE(QFileInfo::exists(TablePath(folder) + ".~davka")) << n;
        }
    }
}
