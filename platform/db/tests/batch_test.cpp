// Write batches: the same bytes as posting without one, seen whole or not
// at all by another program, nothing left half by a kill or a failure.
#include "platform/db/faultpoints.h"
#include "platform/db/fileio.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "fixtures.h"
#include "pxcheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform::db;
using dbtest::Child;
using dbtest::ExitCode;
using dbtest::Post;

namespace {

// Three tables of a set: two keyed, one unkeyed, the first with rows.
void CreateSet(const QString& dir)
{
    dbtest::CreateNumbers(dir, "PORASTY.DB", true);
    dbtest::CreateNumbers(dir, "DREVINY.DB", true);
    dbtest::CreateNumbers(dir, "POZN.DB", false);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName("PORASTY.DB");
    t.Open();
    for (int i = 0; i < 300; ++i)
        Post(t, i % 5, i);
}

TTable& Open(std::vector<std::unique_ptr<TTable>>& tables, const QString& dir, const char* name)
{
    auto& t = tables.emplace_back(std::make_unique<TTable>());
    t->SetDatabaseName(dir);
    t->SetTableName(name);
    t->Open();
    return *t;
}

// Inserts inside the key order (blocks split), edits, deletes, appends.
void Work(const QString& dir)
{
    std::vector<std::unique_ptr<TTable>> tables;
    TTable& porasty = Open(tables, dir, "PORASTY.DB");
    TTable& dreviny = Open(tables, dir, "DREVINY.DB");
    TTable& pozn = Open(tables, dir, "POZN.DB");
    for (int i = 0; i < 400; ++i)
        Post(porasty, i % 7, 1000 + i, QString(20, QChar(u'a' + i % 26)));
    for (int i = 0; i < 200; ++i)
        Post(dreviny, i / 4, i);
    for (int i = 0; i < 50; ++i)
        Post(pozn, i, i);
    dbtest::DeleteAndEditWhileWalking(porasty, 20, 3, 25, 1, QStringLiteral("změněno %1"));
    pozn.First();
    for (int i = 0; i < 5; ++i)
        pozn.Delete();
}

// The files of a directory, the tables' change counters (one a post, or
// one a batch) and change times left out.
QMap<QString, QByteArray> FilesWithoutChangeCounts(const QString& dir)
{
    QMap<QString, QByteArray> files = dbtest::FilesOf(dir);
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.value().size() > 0x2D)
            it.value()[0x2D] = 0;
        // The time of the last change (DOS date and time, to two seconds):
        // the two sets are written moments apart, so it may differ.
        if (it.key().endsWith(QLatin1String(".DB"), Qt::CaseInsensitive) && it.value().size() >= 0x64)
            it.value().replace(0x60, 4, QByteArray(4, '\0'));
    }
    return files;
}

QStringList Problems(const QString& dir)
{
    QStringList problems;
    for (const char* name : {"PORASTY.DB", "DREVINY.DB", "POZN.DB"})
        problems << dbtest::CheckParadoxFile(QDir(dir).filePath(name));
    return problems;
}

std::vector<std::vector<QVariant>> Rows(const QString& dir, const char* name)
{
    return dbtest::ReadWithPxlib(QDir(dir).filePath(name));
}

void CopyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

// The work in a batch over the directory, committed.
void WorkInBatch(const QString& dir)
{
    TWriteBatch batch(dir);
    Work(dir);
    batch.Commit();
}

} // namespace

TEST(WriteBatch, WritesTheSameBytesAsPostsWithoutIt)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> run;
    };
    for (const Case& c : {Case{"one batch over the directory", WorkInBatch},
                          Case{"a batch a table",
                               [](const QString& dir) {
                                   std::vector<std::unique_ptr<TWriteBatch>> batches;
                                   for (const char* name : {"PORASTY.DB", "DREVINY.DB", "POZN.DB"})
                                       batches.push_back(std::make_unique<TWriteBatch>(QDir(dir).filePath(name)));
                                   Work(dir);
                                   for (auto& b : batches)
                                       b->Commit();
                               }}}) {
        QTemporaryDir posts, batched;
        CreateSet(posts.path());
        CreateSet(batched.path());
        Work(posts.path());
        c.run(batched.path());
        EXPECT_EQ(Problems(batched.path()), QStringList()) << c.what;
        EXPECT_EQ(Rows(batched.path(), "PORASTY.DB"), Rows(posts.path(), "PORASTY.DB")) << c.what;
        const auto got = FilesWithoutChangeCounts(batched.path());
        const auto want = FilesWithoutChangeCounts(posts.path());
        EXPECT_EQ(got.keys(), want.keys()) << c.what;
        for (auto it = want.begin(); it != want.end(); ++it) {
            const QByteArray other = got.value(it.key());
            qsizetype at = 0;
            while (at < std::min(other.size(), it.value().size()) && other[at] == it.value()[at])
                ++at;
            EXPECT_TRUE(other == it.value()) << c.what << ": " << it.key().toStdString() << " differs from byte " << at
                                             << " (sizes " << other.size() << ", " << it.value().size() << ")";
        }
    }
}

TEST(WriteBatch, ChangesWaitInMemoryUntilTheCommit)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    const auto before = dbtest::FilesOf(dir.path());
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("DREVINY.DB");
    t.Open();
    {
        TWriteBatch batch(dir.path());
        for (int i = 0; i < 50; ++i)
            Post(t, 1, i);
        // the program sees its rows, the files are as before
        EXPECT_EQ(t.RecordCount(), 50);
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before);
        // counters taken in the batch are taken once each
        for (int i = 0; i < 3; ++i)
            t.ReadModifyWrite("VAZBA;ID", {1, 7}, "BZL_VYUZ",
                              [](const QVariant& v) { return QVariant(QString::number(v.toString().toInt() + 1)); });
        EXPECT_EQ(t.ReadModifyWrite("VAZBA;ID", {1, 7}, "BZL_VYUZ", [](const QVariant& v) { return v; }).toString(), "3");
        batch.Commit();
    }
    EXPECT_EQ(Rows(dir.path(), "DREVINY.DB").size(), 50u);
    EXPECT_EQ(Problems(dir.path()), QStringList());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("DREVINY.DB.~davka")));
}

TEST(WriteBatch, ABatchGivenUpLeavesEveryTableAsBefore)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    const auto before = dbtest::FilesOf(dir.path());
    {
        TWriteBatch batch(dir.path());
        Work(dir.path());
    }
    EXPECT_EQ(dbtest::FilesOf(dir.path()), before);
    // the rows held were read again: a table of the process sees the file
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("PORASTY.DB");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 300);
    Post(t, 9, 9);
    EXPECT_EQ(Rows(dir.path(), "PORASTY.DB").size(), 301u);
}

TEST(WriteBatch, AnotherProgramSeesTheBatchWholeOrNotAtAll)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = Child(20, [&] {
        ::close(ready[0]);
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("DREVINY.DB");
        t.Open();
        TWriteBatch batch(dir.path());
        Post(t, 0, 0);
        const char c = 'x';
        if (::write(ready[1], &c, 1) != 1)
            return 2;
        for (int i = 1; i < 500; ++i) {
            Post(t, i / 4, i);
            if (i % 100 == 0)
                ::usleep(20000);
        }
        batch.Commit();
        return 0;
    });
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    // The reader waits for the batch's lock, then sees every row. The wait
    // is long enough for the writer's whole batch on a loaded machine.
    const int wait = TableLockWait();
    SetTableLockWait(30000);
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("DREVINY.DB");
    t.SetReadOnly(true);
    t.Open();
    SetTableLockWait(wait);
    EXPECT_EQ(t.RecordCount(), 500);
    EXPECT_EQ(ExitCode(writer), 0);
}

// The tables of a directory: its files without the change counters and
// without a batch's commit mark (a kill after the last journal went may
// leave one, removed by the next batch there).
QMap<QString, QByteArray> Tables(const QString& dir)
{
    QMap<QString, QByteArray> files = FilesWithoutChangeCounts(dir);
    for (auto it = files.begin(); it != files.end();)
        it = it.key().startsWith(".~davka.") ? files.erase(it) : std::next(it);
    return files;
}

// The set before the batch in `before`, and the writes of the whole
// batch, counted, with the tables it leaves.
qint64 CountBatchWrites(QTemporaryDir& tmp, const QString& before, QMap<QString, QByteArray>& after)
{
    QDir().mkpath(before);
    CreateSet(before);
    const QString counted = tmp.filePath("pocet");
    CopyDir(before, counted);
    faults::Arm(faults::TFault::None, 0);
    WorkInBatch(counted);
    const qint64 writes = faults::Writes();
    faults::Disarm();
    after = Tables(counted);
    return writes;
}

// The batch run on a copy of the set `before` in `dir`, the process killed
// at its `n`-th write; answers the process's exit code.
int RunKilledAt(const QString& before, const QString& dir, qint64 n)
{
    CopyDir(before, dir);
    const pid_t pid = Child(20, [&] {
        faults::Arm(faults::TFault::Kill, n);
        WorkInBatch(dir);
        return 0;
    });
    return ExitCode(pid);
}

// The first writable open of each table of the set finishes or undoes the
// batch a kill stopped; answers whether every table ended as after it.
bool SettleKilledBatch(const QString& dir, qint64 n, const QMap<QString, QByteArray>& beforeFiles,
                       const QMap<QString, QByteArray>& after, bool committed)
{
    for (const char* name : {"DREVINY.DB", "POZN.DB", "PORASTY.DB"}) {
        TTable t;
        t.SetDatabaseName(dir);
        t.SetTableName(name);
        t.Open();
        EXPECT_TRUE(t.CanModify()) << n << ": " << t.Damage().toStdString();
    }
    const auto now = Tables(dir);
    EXPECT_TRUE(now == beforeFiles || now == after) << "zápis " << n << ": some tables before, some after";
    EXPECT_TRUE(now == after || !committed) << "zápis " << n;
    EXPECT_TRUE(QDir(dir).entryList({"*.~davka"}, QDir::Files | QDir::Hidden).isEmpty()) << n;
    EXPECT_EQ(Problems(dir), QStringList()) << n;
    return now == after;
}

// Every write of the batch counts, the journals' and the commit mark's
// creation and removal too: a kill before the mark leaves every table as
// before the batch, one after it every table as after (the next writable
// open of each finishes or undoes it), never some of each.
TEST(WriteBatch, AKillAtAnyWriteOfTheBatchLeavesEveryTableBeforeOrEveryOneAfter)
{
    QTemporaryDir tmp;
    const QString before = tmp.filePath("pred");
    QMap<QString, QByteArray> after;
    const qint64 writes = CountBatchWrites(tmp, before, after);
    ASSERT_GT(writes, 6);
    const auto beforeFiles = Tables(before);
    int endedAfter = 0;
    for (qint64 n = 1; n <= writes + 1; ++n) {
        const QString dir = tmp.filePath(QStringLiteral("k%1").arg(n));
        const int code = RunKilledAt(before, dir, n);
        if (n > writes) {
            ASSERT_EQ(code, 0);
            EXPECT_EQ(Tables(dir), after);
            EXPECT_EQ(dbtest::FilesOf(dir).keys(), after.keys()) << "nothing left beside the tables";
            continue;
        }
        ASSERT_EQ(code, 137) << n;
        const bool committed = !QDir(dir).entryList({".~davka.*.hotovo"}, QDir::Files | QDir::Hidden).isEmpty();
        const bool journal = QFileInfo::exists(QDir(dir).filePath("PORASTY.DB.~davka"));
        if (journal && !committed && n % 3 == 0) {
            // a reader that may not write says so and shows nothing half
            TTable reader;
            reader.SetDatabaseName(dir);
            reader.SetTableName("PORASTY.DB");
            reader.SetReadOnly(true);
            try {
                reader.Open();
                ADD_FAILURE() << n << ": a half table opened";
            } catch (const EDatabaseError& e) {
                EXPECT_TRUE(e.Message().contains("přerušen")) << e.Message().toStdString();
            }
        }
        endedAfter += SettleKilledBatch(dir, n, beforeFiles, after, committed) ? 1 : 0;
    }
    EXPECT_GE(endedAfter, 4) << "the mark, the three journals' removal, the mark's";
}

// The folder a kill at any write of the batch left, copied with its files'
// owners, modes and times (every file another inode, as after a move to
// another file system or a restore from a backup): the copy ends as the
// original does, every table before the batch or every one after it.
TEST(WriteBatch, ACopyOfTheFolderAKillLeftEndsBeforeOrAfterTheBatchAsTheOriginal)
{
    QTemporaryDir tmp;
    const QString before = tmp.filePath("pred");
    QMap<QString, QByteArray> after;
    const qint64 writes = CountBatchWrites(tmp, before, after);
    const auto beforeFiles = Tables(before);
    int undone = 0;
    for (qint64 n = 1; n <= writes; ++n) {
        const QString dir = tmp.filePath(QStringLiteral("k%1").arg(n));
        ASSERT_EQ(RunKilledAt(before, dir, n), 137) << n;
        const bool committed = !QDir(dir).entryList({".~davka.*.hotovo"}, QDir::Files | QDir::Hidden).isEmpty();
        for (const QString& name : QDir(dir).entryList({"*.~davka", ".~davka.*.hotovo"}, QDir::Files | QDir::Hidden)) {
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(QDir(dir).filePath(name)).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u) << n << ": " << name.toStdString() << " is the user's alone";
        }
        const QString copy = dir + QStringLiteral("-kopie");
        ASSERT_EQ(QProcess::execute("cp", {"-a", dir, copy}), 0);
        const bool copyAfter = SettleKilledBatch(copy, n, beforeFiles, after, committed);
        EXPECT_EQ(SettleKilledBatch(dir, n, beforeFiles, after, committed), copyAfter) << n;
        undone += copyAfter ? 0 : 1;
    }
    EXPECT_GT(undone, 0);
}

TEST(WriteBatch, AFailedBatchIsUndoneAndNamesTheTable)
{
    struct Case {
        const char* what;
        const char* failing; // the file that cannot grow (a full disk)
    };
    for (const Case& c : {Case{"the first table's data", "PORASTY.DB"}, Case{"the second table's data", "DREVINY.DB"},
                          Case{"the second table's index", "DREVINY.PX"}, Case{"the last table's data", "POZN.DB"}}) {
        QTemporaryDir dir;
        CreateSet(dir.path());
        const auto before = dbtest::FilesOf(dir.path());
        const QString target = dir.filePath(c.failing);
        detail::SetWriteHookForTests([&](const QString& path, qint64 offset, qint64 size) {
            return path != target || offset + size <= QFileInfo(path).size();
        });
        std::optional<TWriteBatch> batch(std::in_place, dir.path());
        QString failure;
        try {
            Work(dir.path());
            batch->Commit();
        } catch (const EDatabaseError& e) {
            failure = e.Message();
        }
        batch.reset();
        detail::SetWriteHookForTests({});
        EXPECT_TRUE(failure.contains(dir.filePath(QString(c.failing).left(QString(c.failing).indexOf('.')) + ".DB")))
            << c.what << ": " << failure.toStdString();
        EXPECT_TRUE(failure.contains("zůstaly")) << failure.toStdString();
        EXPECT_EQ(dbtest::FilesOf(dir.path()), before) << c.what;
    }
}

// The last table cannot be written and the disk stays full, so the first
// table (written) cannot be put back at once: the message says so and
// names it instead of saying that every table stayed as before; the next
// writable open puts it back.
TEST(WriteBatch, AnUndoThatCannotWriteSaysWhichTablesItLeftToTheNextOpen)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    const auto before = dbtest::FilesOf(dir.path());
    const QString last = dir.filePath("POZN.DB");
    const QString first = dir.filePath("PORASTY.DB");
    bool full = false;
    detail::SetWriteHookForTests([&](const QString& path, qint64 offset, qint64 size) {
        if (path == last && offset + size > QFileInfo(path).size())
            full = true; // the last table cannot grow
        return !(full && (path == first || (path == last && offset + size > QFileInfo(path).size())));
    });
    QString failure;
    {
        TWriteBatch batch(dir.path());
        try {
            Work(dir.path());
            batch.Commit();
        } catch (const EDatabaseError& e) {
            failure = e.Message();
        }
    }
    detail::SetWriteHookForTests({});
    EXPECT_TRUE(failure.contains(last)) << failure.toStdString();
    EXPECT_FALSE(failure.contains("Tabulky dávky zůstaly")) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("nelze hned vrátit: %1").arg(first))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("příští otevření pro zápis"))) << failure.toStdString();
    EXPECT_TRUE(QFileInfo::exists(first + ".~davka"));
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("PORASTY.DB");
        t.Open();
    }
    EXPECT_EQ(dbtest::FilesOf(dir.path()), before);
}

TEST(WriteBatch, ATableAnotherProgramHoldsFailsWithinTheWaitAndTheBatchIsUndone)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    const auto before = dbtest::FilesOf(dir.path());
    const int wait = TableLockWait();
    SetTableLockWait(200);
    QString failure;
    detail::TFile other; // another open of the file: a lock of its own
    {
        std::vector<std::unique_ptr<TTable>> tables;
        TTable& porasty = Open(tables, dir.path(), "PORASTY.DB");
        TTable& dreviny = Open(tables, dir.path(), "DREVINY.DB");
        ASSERT_TRUE(other.Open(dir.filePath("DREVINY.DB"), true));
        other.Lock(true);
        TWriteBatch batch(dir.path());
        Post(porasty, 1, 5000);
        try {
            Post(dreviny, 1, 1);
        } catch (const EDatabaseError& e) {
            failure = e.Message();
            EXPECT_EQ(e.Code(), TDbErrorCode::TableBusy);
            dreviny.Cancel();
        }
    }
    SetTableLockWait(wait);
    other.Unlock();
    EXPECT_TRUE(failure.contains(dir.filePath("DREVINY.DB"))) << failure.toStdString();
    EXPECT_EQ(dbtest::FilesOf(dir.path()), before);
}

TEST(WriteBatch, AnotherProgramsChangeBeforeTheBatchIsNeitherLostNorOverwritten)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("PORASTY.DB");
    t.Open();
    t.First();
    t.Edit(); // the row as the file holds it now
    const pid_t other = Child(20, [&] {
        TTable o;
        o.SetDatabaseName(dir.path());
        o.SetTableName("PORASTY.DB");
        o.Open();
        o.First();
        o.Edit();
        o.FieldByName("BZL_VYUZ").SetAsString(QStringLiteral("jiný program"));
        o.Post();
        return 0;
    });
    ASSERT_EQ(ExitCode(other), 0);
    TWriteBatch batch(dir.path());
    t.FieldByName("BZL_VYUZ").SetAsString(QStringLiteral("tento program"));
    try {
        t.Post();
        ADD_FAILURE() << "the other program's change was written over";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::ChangedByOther);
        t.Cancel();
    }
    Post(t, 9, 9999); // the batch goes on
    batch.Commit();
    TTable check;
    check.SetDatabaseName(dir.path());
    check.SetTableName("PORASTY.DB");
    check.SetReadOnly(true);
    check.Open();
    check.First();
    EXPECT_EQ(check.FieldByName("BZL_VYUZ").AsString(), QStringLiteral("jiný program"));
    EXPECT_EQ(check.RecordCount(), 301);
}

TEST(WriteBatch, AJournalLeftBeforeAnyBlockIsStaleOnceAnotherProgramPosts)
{
    QTemporaryDir dir;
    CreateSet(dir.path());
    {
        TTable t; // open before the batch's kill, as a program that goes on
        t.SetDatabaseName(dir.path());
        t.SetTableName("PORASTY.DB");
        t.Open();
        // killed at the first block after its first table's journal
        const pid_t batch = Child(20, [&] {
            faults::Arm(faults::TFault::Kill, 2);
            WorkInBatch(dir.path());
            return 0;
        });
        ASSERT_EQ(ExitCode(batch), 137);
        ASSERT_TRUE(QFileInfo::exists(dir.filePath("PORASTY.DB.~davka")));
        Post(t, 9, 7777); // the table as it was: this post is the newer change
    }
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("PORASTY.DB");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 301);
    EXPECT_TRUE(dbtest::Ids(t).contains(7777));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("PORASTY.DB.~davka")));
    EXPECT_EQ(Problems(dir.path()), QStringList());
}
