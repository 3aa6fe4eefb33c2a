// Programs sharing one table: rows confirmed by one are there for all,
// restructures by a third lose nothing, foreign locks end in an error.
#include "platform/db/restructure.h"
#include "platform/db/store.h"
#include "platform/db/table.h"
#include "fixtures.h"
#include "pxcheck.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::db;
using dbtest::Ids;
using dbtest::Child;
using dbtest::ExitCode;
using dbtest::Post;

namespace {

void CreateDBase(const QString& path)
{
    TTable t;
    t.SetTableName(path);
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("TEXT", TFieldType::ftString, 20);
    t.CreateTable();
}

void PostDBase(TTable& t, int id)
{
    t.Append();
    t.FieldByName("ID").SetAsInteger(id);
    t.FieldByName("TEXT").SetAsString(QStringLiteral("řádek %1").arg(id));
    t.Post();
}

QSet<QString> ShapelibIds(const QString& path)
{
    QSet<QString> ids;
    for (const auto& row : dbtest::ReadWithShapelib(path))
        ids.insert(row[0]);
    return ids;
}

} // namespace

TEST(Between, DBaseRowOfAnotherProgramStaysWhenAWriterReadsAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("PORASTY.DBF");
    CreateDBase(path);
    TTable a;
    a.SetTableName(path);
    a.Open();
    PostDBase(a, 1);
    const pid_t b = Child(20, [&] {
        TTable t;
        t.SetTableName(path);
        t.Open();
        PostDBase(t, 2);
        return 0;
    });
    ASSERT_EQ(ExitCode(b), 0);
    a.Refresh(); // reads the file again
    EXPECT_EQ(a.RecordCount(), 2);
    a.Close();
    EXPECT_EQ(ShapelibIds(path), QSet<QString>({"1", "2"}));
}

TEST(Between, TwoDBasePostersKeepEveryRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZMENY.DBF");
    CreateDBase(path);
    constexpr int kRows = 60;
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c)
        children.push_back(Child(60, [&, c] {
            TTable t;
            t.SetTableName(path);
            t.Open();
            for (int i = 0; i < kRows; ++i) {
                PostDBase(t, c * 1000 + i);
                // and edit the own row again, as the programs do
                t.Edit();
                t.FieldByName("TEXT").SetAsString(QStringLiteral("upraveno %1").arg(i));
                t.Post();
            }
            return 0;
        }));
    for (pid_t pid : children)
        EXPECT_EQ(ExitCode(pid), 0);
    const QSet<QString> ids = ShapelibIds(path);
    EXPECT_EQ(ids.size(), 2 * kRows);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kRows; ++i)
            EXPECT_TRUE(ids.contains(QString::number(c * 1000 + i))) << c << " " << i;
}

TEST(Between, RestructureWhileTwoPostLosesNoConfirmedRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("NAVRH.DB");
    dbtest::CreateNumbers(dir.path(), "NAVRH.DB", true);
    constexpr int kRows = 250;
    int confirmed[2];
    ASSERT_EQ(::pipe(confirmed), 0);
    std::vector<pid_t> posters;
    for (int c = 0; c < 2; ++c)
        posters.push_back(Child(120, [&, c] {
            ::close(confirmed[0]);
            TTable t;
            t.SetTableName(path);
            t.Open();
            for (int i = 0; i < kRows; ++i) {
                const int id = c * 100000 + i;
                Post(t, i % 17, id);
                if (::write(confirmed[1], &id, sizeof id) != sizeof id)
                    return 2;
            }
            return 0;
        }));
    ::close(confirmed[1]);
    // a third program restructures the table while they post
    std::vector<int> seen;
    int id;
    for (int round = 0; round < 4; ++round) {
        for (int n = 0; n < 60 && ::read(confirmed[0], &id, sizeof id) == sizeof id; ++n)
            seen.push_back(id);
        AlterTable(path, {TAlterOperation::Add({QStringLiteral("POZN%1").arg(round), TFieldType::ftString, 4})});
    }
    while (::read(confirmed[0], &id, sizeof id) == sizeof id)
        seen.push_back(id);
    ::close(confirmed[0]);
    for (pid_t pid : posters)
        EXPECT_EQ(ExitCode(pid), 0);

    TTable t;
    t.SetTableName(path);
    t.SetReadOnly(true);
    t.Open();
    const QSet<int> stored = Ids(t);
    EXPECT_EQ(t.FieldCount(), 7);
    t.Close();
    EXPECT_EQ(seen.size(), static_cast<size_t>(2 * kRows));
    for (int confirmedId : seen)
        EXPECT_TRUE(stored.contains(confirmedId)) << confirmedId;
    EXPECT_EQ(stored.size(), 2 * kRows);
    EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList());
    EXPECT_EQ(dbtest::ReadWithPxlib(path, true).size(), static_cast<size_t>(2 * kRows));
}

TEST(Between, ForeignLockEndsInTableBusyWithinTheWait)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ODDELENI.DB");
    dbtest::CreateNumbers(dir.path(), "ODDELENI.DB", true);
    {
        TTable t;
        t.SetTableName(path);
        t.Open();
        Post(t, 1, 1);
    }
    SetTableLockWait(300);
    struct Case {
        short lockType;
        bool readOnlyOpens; // a read-only open reads beside the foreign lock
    };
    for (const Case& c : {Case{F_RDLCK, true}, Case{F_WRLCK, false}}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t holder = Child(30, [&] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
            struct flock fl;
            std::memset(&fl, 0, sizeof fl);
            fl.l_type = c.lockType;
            fl.l_whence = SEEK_SET;
            if (::fcntl(fd, F_OFD_SETLK, &fl) != 0 || ::write(ready[1], "r", 1) != 1)
                return 1;
            ::pause();
            return 0;
        });
        char r;
        ASSERT_EQ(::read(ready[0], &r, 1), 1);
        QElapsedTimer timer;
        timer.start();
        TTable reader;
        reader.SetTableName(path);
        reader.SetReadOnly(true);
        if (c.readOnlyOpens) {
            reader.Open();
            EXPECT_EQ(reader.RecordCount(), 1);
            reader.Close();
            TTable writer;
            writer.SetTableName(path);
            writer.Open(); // reads under a shared lock
            try {
                Post(writer, 2, 2);
                ADD_FAILURE() << "posted beside a foreign lock";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Code(), TDbErrorCode::TableBusy);
                EXPECT_TRUE(e.Message().contains(QStringLiteral("jiný program"))) << e.what();
            }
        } else {
            try {
                reader.Open();
                ADD_FAILURE() << "opened beside a foreign exclusive lock";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Code(), TDbErrorCode::TableBusy);
            }
        }
        EXPECT_LT(timer.elapsed(), 5000);
        ::kill(holder, SIGKILL);
        ExitCode(holder);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    SetTableLockWait(5000);
    TTable t;
    t.SetTableName(path);
    t.Open();
    Post(t, 3, 3); // the holder is gone
    EXPECT_EQ(Ids(t), QSet<int>({1, 3}));
}

TEST(Between, AnotherProgramsChangeIsReadBlockByBlock)
{
    // a keyed and an unkeyed table; another program inserts inside the
    // order (a block splits), edits, deletes a block's worth of rows and
    // appends; the reader reads only the blocks that changed, keeps the
    // numbers of the other rows and ends up with the file's rows
    for (const bool keyed : {true, false}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("NAVRH.DB");
        dbtest::CreateNumbers(dir.path(), "NAVRH.DB", keyed);
        TTable t;
        t.SetTableName(path);
        t.Open();
        for (int i = 0; i < 3000; ++i)
            Post(t, i / 100, i * 2);
        ASSERT_TRUE(t.Locate("ID", {QVariant(5000)}, 0));
        const auto untouched = t.RowId();
        const pid_t other = Child(30, [&] {
            TTable o;
            o.SetTableName(path);
            o.Open();
            Post(o, 3, 301); // inside the order of a keyed table
            if (!o.Locate("ID", {QVariant(200)}, 0))
                return 2;
            o.Edit();
            o.FieldByName("BZL_VYUZ").SetAsString("upraveno");
            o.Post();
            for (int id = 1000; id < 1200; id += 2) {
                if (!o.Locate("ID", {QVariant(id)}, 0))
                    return 3;
                o.Delete();
            }
            Post(o, 99, 99999);
            return 0;
        });
        ASSERT_EQ(ExitCode(other), 0);
        t.Refresh(); // reads the changes
        auto store = detail::TTableStore::FindOpen(path);
        ASSERT_NE(store, nullptr);
        EXPECT_LT(store->RowsReadLastTime(), 600u) << keyed;
        store.reset();
        EXPECT_EQ(t.RecordCount(), 3000 + 2 - 100);
        t.GotoRowId(untouched);
        EXPECT_EQ(t.FieldByName("ID").AsInteger(), 5000);
        std::vector<std::vector<QVariant>> seen;
        for (t.First(); !t.Eof(); t.Next())
            seen.push_back({t.FieldByName("VAZBA").Value(), t.FieldByName("ID").Value(), t.FieldByName("BZL_VYUZ").Value()});
        t.Close();
        const auto file = dbtest::ReadWithPxlib(path);
        ASSERT_EQ(seen.size(), file.size()) << keyed;
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t c = 0; c < 3; ++c)
                EXPECT_EQ(seen[i][c].toString(), file[i][c].toString()) << keyed << " row " << i << " field " << c;
        // and it posts on from there
        t.Open();
        Post(t, 98, 77777);
        t.Close();
        EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList()) << keyed;
    }
}

namespace {
// Another program posts the row (VAZBA = ID = n) and ends; its exit code.
int PostInAnotherProgram(const QString& path, int n)
{
    return ExitCode(Child(20, [&] {
        TTable o;
        o.SetTableName(path);
        o.Open();
        Post(o, n, n);
        return 0;
    }));
}
} // namespace

TEST(Between, FirstLooksForAnotherProgramsChangeOnceAnInterval)
{
    // A walk that positions a table many times a second looks at the disk
    // once an interval; Refresh looks at once, and so does a First once the
    // interval has passed.
    QTemporaryDir dir;
    const QString path = dir.filePath("NAVRH.DB");
    dbtest::CreateNumbers(dir.path(), "NAVRH.DB", true);
    TTable t;
    t.SetTableName(path);
    t.Open();
    Post(t, 1, 1);
    ASSERT_EQ(PostInAnotherProgram(path, 2), 0);
    auto store = detail::TTableStore::FindOpen(path);
    ASSERT_NE(store, nullptr);
    store->SyncWithDiskAtMostEvery(3600 * 1000); // the post above looked a moment ago
    EXPECT_EQ(t.RecordCount(), 1);
    store->SyncWithDiskAtMostEvery(0);
    EXPECT_EQ(t.RecordCount(), 2);

    ASSERT_EQ(PostInAnotherProgram(path, 3), 0);
    ::usleep(250 * 1000);
    t.First();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Ids(t), QSet<int>({1, 2, 3}));

    ASSERT_EQ(PostInAnotherProgram(path, 4), 0);
    t.Refresh();
    EXPECT_EQ(t.RecordCount(), 4);
    store.reset();
    t.Close();
}

TEST(Between, WholeReadingAfterAnotherProgramsChangeKeepsTheRowsNumbers)
{
    // Read whole (as after a restructure): another program edits a row and
    // posts one; then it adds a column, which widens every record. The rows
    // come back with their values; an untouched row keeps its number while
    // the layout stays, and in a keyed table (matched by key) after the
    // widening too.
    detail::SetReadChangedBlocksOnly(false);
    for (const bool keyed : {true, false}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("NAVRH.DB");
        dbtest::CreateNumbers(dir.path(), "NAVRH.DB", keyed);
        // the program that restructures starts before this one opens the
        // table (a process restructures only tables it has not open)
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t restructurer = Child(20, [&] {
            char c = 0;
            if (::read(go[0], &c, 1) != 1)
                return 2;
            AlterTable(path, {TAlterOperation::Add({QStringLiteral("POZN"), TFieldType::ftString, 20})});
            return 0;
        });
        TTable t;
        t.SetTableName(path);
        t.Open();
        for (int i = 0; i < 500; ++i)
            Post(t, i / 10, i);
        ASSERT_TRUE(t.Locate("ID", {QVariant(250)}, 0));
        const auto untouched = t.RowId();
        ASSERT_EQ(ExitCode(Child(20, [&] {
                      TTable o;
                      o.SetTableName(path);
                      o.Open();
                      if (!o.Locate("ID", {QVariant(100)}, 0))
                          return 2;
                      o.Edit();
                      o.FieldByName("BZL_VYUZ").SetAsString("upraveno");
                      o.Post();
                      Post(o, 7, 7000);
                      return 0;
                  })),
                  0);
        t.Refresh();
        EXPECT_EQ(t.RecordCount(), 501) << keyed;
        t.GotoRowId(untouched);
        EXPECT_EQ(t.FieldByName("ID").AsInteger(), 250) << keyed;
        ASSERT_TRUE(t.Locate("ID", {QVariant(100)}, 0));
        EXPECT_EQ(t.FieldByName("BZL_VYUZ").AsString(), "upraveno");
        ASSERT_EQ(::write(go[1], "x", 1), 1);
        ASSERT_EQ(ExitCode(restructurer), 0);
        ::close(go[0]);
        ::close(go[1]);
        t.Refresh();
        EXPECT_EQ(t.RecordCount(), 501) << keyed;
        if (keyed) {
            t.GotoRowId(untouched);
            EXPECT_EQ(t.FieldByName("ID").AsInteger(), 250);
        }
        ASSERT_TRUE(t.Locate("ID", {QVariant(7000)}, 0)) << keyed;
        EXPECT_EQ(t.FieldByName("VAZBA").AsInteger(), 7);
        ASSERT_TRUE(t.Locate("ID", {QVariant(100)}, 0));
        EXPECT_EQ(t.FieldByName("BZL_VYUZ").AsString(), "upraveno");
    }
    detail::SetReadChangedBlocksOnly(true);
}
