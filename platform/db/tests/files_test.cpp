// Whole-file operations, crashes, other processes, names and lock files.
#include "platform/db/lockfiles.h"
#include "platform/db/restructure.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "fixtures.h"
#include "pxcheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <paradox.h>
}

using namespace platform::db;

using dbtest::CreateNumbers;
using dbtest::Ids;
using dbtest::Post;

TEST(Files, KilledWhilePostingLosesAtMostThePostUnderWay)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "BEZLESI.DB", true);
    const QString path = dir.filePath("BEZLESI.DB");
    QSet<int> confirmed;
    // Each round kills the writer after a different number of confirmed posts (150, 247, 344, 441)
    // and goes on with the table the last kill left, so damage from one round would show in the
    // next.
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            TTable t;
            t.SetTableName(path);
            t.Open();
            // Seeded by the round, so the keys come in the same order in every run; only the
            // moment of the kill varies.
            std::mt19937 random(static_cast<unsigned>(round));
            for (int i = 0;; ++i) {
                // Ids stay unique across the rounds: post 5 of round 2 has the id 2000005.
                const int id = round * 1000000 + i;
                // VAZBA leads the key, and its random value from 0 to 49 puts most rows inside the
                // order rather than at the end.
                Post(t, static_cast<int>(random() % 50), id);
                // The id goes out only after Post has returned, so an id read by the parent stands
                // for a finished post. The reverse does not hold: the kill may fall between the
                // post and this write.
                if (::write(fds[1], &id, sizeof id) != sizeof id)
                    ::_exit(1);
            }
        }
        ::close(fds[1]);
        int id;
        // The kill does not wait for the child to pause, so it can hit any step of a later post.
        const int stopAfter = 150 + round * 97;
        for (int n = 0; n < stopAfter && ::read(fds[0], &id, sizeof id) == sizeof id; ++n)
            confirmed.insert(id);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Ids the child wrote before it died may still be in the pipe. The loop ends because the
        // parent closed its own write end above and the child's went with it; with either open,
        // this read would wait forever.
        while (::read(fds[0], &id, sizeof id) == sizeof id)
            confirmed.insert(id);
        ::close(fds[0]);

        TTable t;
        t.SetTableName(path);
        t.Open();
        const QSet<int> stored = Ids(t);
        // No confirmed row may be missing, and at most one more may be there: the post finished or
        // under way when the kill came.
        EXPECT_TRUE(stored.contains(confirmed)) << "round " << round;
        EXPECT_LE(stored.size(), confirmed.size() + 1) << "round " << round;
        confirmed = stored; // a post on disk but not yet confirmed counts from now on
        t.Close();
        EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList()) << "round " << round;
    }
}

TEST(Files, AKillBeforeARenameLeavesOnlyTheTemporaryItWasWriting)
{
    // At every rename of a whole-file operation, what a kill there leaves:
    // the temporaries beside the table ("NAME.~PID.XXXXXXXX.tmp"), each
    // written directly, never a temporary of a temporary.
    QTemporaryDir dir;
    QStringList seen;
    // The hook runs before each rename and notes every file in the directory, hidden ones too.
    // Answering true lets the rename go on, so the operations below finish normally.
    platform::SetBeforeRenameHookForTests([&](const QString&) {
        seen << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        return true;
    });
    CreateNumbers(dir.path(), "POROST.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("POROST.DB"));
    t.Open();
    Post(t, 1, 1);
    t.EmptyTable();
    Post(t, 1, 2);
    t.Close();
    t.AlterTable({TAlterOperation::Add({"Vyuziti", TFieldType::ftString, 2})});
    // The hook holds references to locals of this test, so it is taken off before they go.
    platform::SetBeforeRenameHookForTests({});
    ASSERT_FALSE(seen.isEmpty());
    // The first group is the name of the file being replaced: for process 4711,
    // "POROST.PX.~4711.0a1b2c3d.tmp" gives "POROST.PX". The process id in the pattern limits it to
    // temporaries of this run.
    const QRegularExpression temporary(QStringLiteral("^(.*)\\.~%1\\.[0-9a-f]{8}\\.tmp$").arg(::getpid()));
    int temporaries = 0;
    for (const QString& name : seen) {
        // A temporary made for another temporary would have a second "~" part behind the first
        // ".tmp".
        EXPECT_FALSE(name.contains(".tmp.~")) << name.toStdString();
        const QRegularExpressionMatch m = temporary.match(name);
        if (!m.hasMatch())
            continue;
        ++temporaries;
        // The names ending in "~" are the copies a restructure keeps of the old table.
        EXPECT_TRUE(QStringList({"POROST.DB", "POROST.PX", "POROST.MB", "POROST.DB~", "POROST.PX~"}).contains(m.captured(1)))
            << name.toStdString();
    }
    // Without this the test would pass when no name matched the pattern, having checked nothing.
    EXPECT_GT(temporaries, 0);
}

TEST(Files, ARestructureKeepsTheTableAsItWasBesideIt)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "LHC.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("LHC.DB"));
    t.Open();
    for (int i = 0; i < 50; ++i)
        Post(t, 1, i);
    t.Close();
    // Taken after Close, so that both snapshots show files at rest and can be compared byte for
    // byte.
    const auto before = dbtest::FilesOf(dir.path());
    t.AlterTable({TAlterOperation::Add({"LHO", TFieldType::ftString, 1})});
    const auto after = dbtest::FilesOf(dir.path());
    // Data file and index are both kept, since an old data file beside a new index would not be
    // the old table.
    EXPECT_EQ(after["LHC.DB~"], before["LHC.DB"]);
    EXPECT_EQ(after["LHC.PX~"], before["LHC.PX"]);
    EXPECT_NE(after["LHC.DB"], before["LHC.DB"]);
}

TEST(Files, AnEmptiedTableHasNoDataBlock)
{
    // by EmptyTable or by deleting every row, keyed or not: as a new table,
    // no block in the chain, and pxlib counts no record
    for (const bool keyed : {true, false})
        for (const bool byDelete : {true, false}) {
            SCOPED_TRACE(std::string(keyed ? "keyed" : "unkeyed") + (byDelete ? ", every row deleted" : ", EmptyTable"));
            QTemporaryDir dir;
            CreateNumbers(dir.path(), "ZALOHA.DB", keyed);
            TTable t;
            t.SetTableName(dir.filePath("ZALOHA.DB"));
            t.Open();
            for (int i = 0; i < 200; ++i)
                Post(t, i % 3, i);
            if (byDelete)
                while (!t.IsEmpty()) {
                    // Going back to the first row each time takes the rows from the front of the
                    // key order, so blocks empty one after another until the last.
                    t.First();
                    t.Delete();
                }
            else
                t.EmptyTable();
            t.Close();
            QFile f(t.FilePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The checks read the header bytes directly, without the layer that wrote them.
            const QByteArray head = f.read(0x58);
            // Two bytes, low one first: 0x34 0x12 gives 0x1234. The casts keep bytes above 0x7F
            // from turning negative.
            const auto u16 = [&](int at) { return static_cast<unsigned char>(head[at]) | static_cast<unsigned char>(head[at + 1]) << 8; };
            EXPECT_EQ(u16(0x0E), 0) << "first block";
            EXPECT_EQ(u16(0x10), 0) << "last block";
            EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
            pxdoc_t* doc = PX_new();
            ASSERT_EQ(PX_open_file(doc, QFile::encodeName(t.FilePath()).constData()), 0);
            EXPECT_EQ(PX_get_num_records(doc), 0);
            int blockRecords = -1;
            pxdatablockinfo_t info;
            char record[256];
            // The record count comes from the header alone; asking for record 0 makes pxlib look
            // for a block as well, and there must be none.
            EXPECT_EQ(PX_get_record2(doc, 0, record, &blockRecords, &info), nullptr) << "a record in block " << info.number;
            PX_close(doc);
            PX_delete(doc);

            t.Open();
            // With no block in the chain, this post has to start the chain again, and in a keyed
            // table the index too.
            Post(t, 7, 7);
            t.Close();
            EXPECT_EQ(dbtest::ReadWithPxlib(t.FilePath()).size(), 1u);
            EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
        }
}

TEST(Files, FailedRenameDuringRestructureKeepsTheOldTable)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "JINE_POZ.DB", true);
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("JINE_POZ");
    t.Open();
    // VAZBA repeats every seven rows, but the key includes ID, so all 500 keys differ.
    for (int i = 0; i < 500; ++i)
        Post(t, i % 7, i);
    t.Close();
    // A hook that answers false makes the rename fail, and AlterTable reports that by throwing.
    platform::SetBeforeRenameHookForTests([](const QString&) { return false; });
    EXPECT_THROW(t.AlterTable({TAlterOperation::Add({"Vyuziti", TFieldType::ftString, 2})}), EDatabaseError);
    platform::SetBeforeRenameHookForTests({});
    // The two files are the table and its index; neither a temporary nor a "~" copy may stay
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left
    t.Open();
    // Three fields mean the new column did not get in, and the open itself shows that the old data
    // file and index still fit together.
    EXPECT_EQ(t.FieldCount(), 3);
    EXPECT_EQ(t.RecordCount(), 500);
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
}

TEST(Files, RestructureKeepsRowsKeysAndValues)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "BEZLESI.DB", true);
    TTable t;
    t.SetDatabaseName(dir.path());
    // The name differs from the file's in letter case, and further down it comes without its
    // extension; both must find BEZLESI.DB.
    t.SetTableName("bezlesi.db");
    t.Open();
    for (int i = 0; i < 800; ++i)
        Post(t, i % 13, i, QStringLiteral("využití %1 ěščřžýáíé").arg(i));
    t.Close();
    // the columns of an old table version, then the widening of a text column
    t.AlterTable({TAlterOperation::Add({"CISLO_TEL", TFieldType::ftString, 80}),
                  TAlterOperation::Add({"INV_CIS_br", TFieldType::ftInteger})});
    t.AlterTable({TAlterOperation::Add({"BZL_VYUZ_pom", TFieldType::ftString, 70})});
    {
        TTable u;
        u.SetDatabaseName(dir.path());
        u.SetTableName("BEZLESI");
        u.Open();
        // The edit leaves VAZBA and ID alone, so a posted row keeps its place in the order and
        // Next reaches every row once.
        for (u.First(); !u.Eof(); u.Next()) {
            u.Edit();
            u.FieldByName("BZL_VYUZ_pom").SetValue(u.FieldByName("BZL_VYUZ").Value());
            u.Post();
        }
    }
    // A wider column is made by dropping the old one and adding it anew with 70 characters. The
    // texts live on in BZL_VYUZ_pom, and nothing copies them back here.
    t.AlterTable({TAlterOperation::Drop("BZL_VYUZ")});
    t.AlterTable({TAlterOperation::Add({"BZL_VYUZ", TFieldType::ftString, 70})});
    // Field names are compared without regard to case, so this one collides with CISLO_TEL.
    EXPECT_THROW(t.AlterTable({TAlterOperation::Add({"cislo_tel", TFieldType::ftString, 5})}), EDatabaseError);
    EXPECT_THROW(t.AlterTable({TAlterOperation::Drop("ID")}), EDatabaseError); // a key field
    t.AlterTable({TAlterOperation::Change("INV_CIS_br", {"INV_CIS_br", TFieldType::ftFloat})});
    t.Open();
    // VAZBA, ID, CISLO_TEL, INV_CIS_br, BZL_VYUZ_pom and the new BZL_VYUZ; the two refused changes
    // left no trace.
    EXPECT_EQ(t.FieldCount(), 6);
    EXPECT_EQ(t.FieldByName("BZL_VYUZ").Size(), 70);
    EXPECT_EQ(t.RecordCount(), 800);
    // Row 5 has VAZBA 5 % 13 = 5, hence the key {5, 5}. Finding it shows that the index was
    // rebuilt along with the rows.
    ASSERT_TRUE(t.FindKey({5, 5}));
    EXPECT_EQ(t.FieldByName("BZL_VYUZ_pom").AsString(), QStringLiteral("využití 5 ěščřžýáíé"));
    EXPECT_TRUE(t.FieldByName("CISLO_TEL").IsNull());
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
    // Read through the index this time, so a row missing from the index would lower the count.
    EXPECT_EQ(dbtest::ReadWithPxlib(t.FilePath(), true).size(), 800u);
}

TEST(Files, AnotherProcessSeesEveryPost)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "ODDELENI.DB", true);
    const QString path = dir.filePath("ODDELENI.DB");
    TTable mine;
    mine.SetTableName(path);
    mine.Open();
    Post(mine, 1, 1);

    // The two pipes make the processes take turns: the child posts row 2 and reports, the parent
    // posts row 3 and answers, and only then does the child look again.
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        char c;
        // The child opens a table of its own and leaves the parent's object alone, so the two
        // share nothing but the files.
        TTable other;
        other.SetTableName(path);
        other.Open();
        const bool sawParent = other.FindKey({1, 1});
        Post(other, 2, 2); // one post, then tell the parent
        c = sawParent ? 'y' : 'n';
        // Exit code 2 means the pipes failed and 3 that a row was missing, which tells a broken
        // test from a broken table.
        if (::write(toParent[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) != 1)
            ::_exit(2);
        other.Refresh(); // reads the file again after the parent's post
        const bool sawThird = other.FindKey({3, 3});
        ::_exit(sawThird && other.RecordCount() == 3 ? 0 : 3);
    }
    char c = 0;
    // Blocks until the child's post is done. Without this wait the post of row 3 could come first
    // and the test would not show what it is for.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    // our table posts without losing the child's row, and shows it
    Post(mine, 3, 3);
    // The parent opened its table before row 2 existed, so it has to notice the change in the file
    // before it adds its own row.
    EXPECT_EQ(Ids(mine), QSet<int>({1, 2, 3}));
    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    mine.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(path), QStringList());
}

TEST(Files, CreateEmptyRenameDeleteWithCompanions)
{
    QTemporaryDir dir;
    TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("ZvlSt");
    t.FieldDefs().Add("VAZBA", TFieldType::ftFloat);
    t.FieldDefs().Add("ID", TFieldType::ftFloat);
    t.FieldDefs().Add("ZVL_STATUT", TFieldType::ftString, 4);
    t.FieldDefs().Add("POZN", TFieldType::ftMemo, 1);
    t.CreateTable(); // unkeyed, then keyed by AddIndex as the data module does
    // Keying a finished table has to create the .PX file, which the unkeyed table did without.
    t.AddIndex("ccc", "VAZBA;ID", ixPrimary);
    EXPECT_TRUE(QFile::exists(dir.filePath("ZvlSt.PX")));
    t.Open();
    EXPECT_EQ(t.IndexDefs().Count(), 1);
    t.Append();
    t.FieldByName("VAZBA").SetAsInteger(1);
    t.FieldByName("ID").SetAsInteger(1);
    // 3000 characters do not fit into the record, so the text goes to the .MB file; the rename
    // below has to take that file along.
    t.FieldByName("POZN").SetAsString(QString(3000, QChar(u'ž')));
    t.Post();
    // Emptied while open: the table stays usable and takes the next post without a reopen.
    t.EmptyTable();
    EXPECT_TRUE(t.IsEmpty());
    t.Append();
    t.FieldByName("VAZBA").SetAsInteger(2);
    t.FieldByName("ID").SetAsInteger(2);
    t.Post();
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());

    // The old name has no extension and the new one has; the companions follow the new base name.
    t.RenameTable("ZVLST2.DB");
    EXPECT_TRUE(QFile::exists(dir.filePath("ZVLST2.PX")));
    EXPECT_TRUE(QFile::exists(dir.filePath("ZVLST2.MB")));
    EXPECT_FALSE(QFile::exists(dir.filePath("ZvlSt.DB")));
    // The object has taken over the new name, so it opens without another SetTableName.
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
    t.Close();
    // The directory must be empty afterwards: an index or memo file left behind would belong to no
    // table.
    t.DeleteTable();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(Files, NamesResolveAsTheDataNameThem)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Data");
    const QString data = dir.filePath("Data");
    CreateNumbers(data, "Oddeleni.db", true);
    TDatabase db("DB_ZV98");
    db.Params() << "PATH=" + data.toUpper(); // the settings spell paths in any case
    TTable t;
    // The path must come back as the disk spells it, whatever the spelling of alias, directory and
    // table, since file names on this platform depend on case.
    for (const QString& name : {"ODDELENI.DB", "oddeleni", "Oddeleni.DB"}) {
        t.SetDatabaseName("db_zv98");
        t.SetTableName(name);
        EXPECT_EQ(t.FilePath(), data + "/Oddeleni.db") << name.toStdString();
    }
    t.SetDatabaseName("");
    // A whole path in the table name, with backslashes and capitals, resolves to the same file.
    t.SetTableName(dir.path() + "\\DATA\\ODDELENI.DB");
    EXPECT_EQ(t.FilePath(), data + "/Oddeleni.db");
    t.SetDatabaseName("DB_ZV98");
    t.SetTableName("ODDELENI");
    t.Open(); // connects the database
    EXPECT_TRUE(db.Connected());
    db.Close(); // and closing it closes its tables
    EXPECT_FALSE(t.Active());

    TSession session;
    session.SetConfigFile(dir.filePath("aliases.ini"));
    session.AddStandardAlias("DB_PHS98", data);
    // The second session knows only the settings file, so it finds the alias only if
    // AddStandardAlias had already written it there.
    TSession reread;
    reread.SetConfigFile(dir.filePath("aliases.ini"));
    EXPECT_TRUE(reread.IsAlias("db_phs98"));
    EXPECT_EQ(reread.DatabaseDirectory("DB_PHS98"), data);
    // The index file lies beside the table but is not listed as a table.
    EXPECT_EQ(reread.GetTableNames("DB_PHS98"), QStringList{"Oddeleni.db"});
}

TEST(Files, ReadOnlyTablesAndDirectories)
{
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "PS.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("PS.DB"));
    t.SetReadOnly(true);
    t.Open();
    EXPECT_FALSE(t.CanModify());
    // Caught by hand rather than with EXPECT_THROW, because the error code matters and not only
    // the type.
    try {
        t.Append();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::ReadOnly);
    }
    t.Close();
    EXPECT_TRUE(IsDirectoryWritable(dir.path()));
    if (::geteuid() == 0)
        return; // root writes everywhere
    // The files stay writable and only the directory loses its write permission; that alone must
    // make the table read-only, even with SetReadOnly(false).
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    t.SetReadOnly(false);
    t.Open();
    EXPECT_FALSE(t.CanModify());
    EXPECT_FALSE(IsDirectoryWritable(dir.path()));
    EXPECT_FALSE(RemoveStaleLockFiles(dir.path()));
    t.Close();
    // Write permission comes back so that QTemporaryDir can remove the directory.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Files, StaleLockFilesGoLiveOnesStay)
{
    // the two directory lock files in any letter case go; other files stay
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("held");
    QDir(dir.path()).mkdir("open");
    const QString held = dir.filePath("held/Paradox.lck");
    const QString open = dir.filePath("open/PDOXUSRS.LCK");
    for (const QString& name : {dir.filePath("PDOXUSRS.LCK"), dir.filePath("paradox.LCK"), dir.filePath("ODDELENI.LCK"),
                                dir.filePath("PDOXUSRS.NET"), dir.filePath("DATA.DB"), held, open}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The call must work on this directory alone: the lock files in the two subdirectories are
    // needed below.
    EXPECT_TRUE(RemoveStaleLockFiles(dir.path()));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    // ODDELENI.LCK has the right extension but not one of the two names, and PDOXUSRS.NET the
    // reverse; both stay.
    EXPECT_EQ(left, QStringList({"DATA.DB", "ODDELENI.LCK", "PDOXUSRS.NET"}));

    // one held with a lock, one kept open, by another process
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The holder has to be another process, because fcntl locks never conflict within one process.
    const pid_t child = ::fork();
    if (child == 0) {
        // A write lock needs a descriptor open for writing, hence O_RDWR; the other file is only
        // kept open, without a lock.
        const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDWR);
        const int openFd = ::open(QFile::encodeName(open).constData(), O_RDONLY);
        // Start and length stay zero, which locks the whole file.
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(heldFd, F_SETLK, &fl);
        (void)openFd;
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char c;
    // The byte arrives only after the lock is taken and both files are open, so the removal below
    // cannot run too early.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // True although the file stays: a lock file in use does not count as a failure.
    EXPECT_TRUE(RemoveStaleLockFiles(dir.filePath("held")));
    EXPECT_TRUE(RemoveStaleLockFiles(dir.filePath("open")));
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_TRUE(QFile::exists(open));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(RemoveStaleLockFiles(dir.filePath("held"))); // the holder is gone now
    EXPECT_TRUE(RemoveStaleLockFiles(dir.filePath("open")));
    EXPECT_FALSE(QFile::exists(held));
    EXPECT_FALSE(QFile::exists(open));
    // A directory that does not exist is a failure, unlike one with nothing to remove.
    EXPECT_FALSE(RemoveStaleLockFiles(dir.filePath("missing")));
}

TEST(Files, ProtectedTableNeedsThePassword)
{
    // a protected table as another program writes it (pxlib)
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("CIS_DREV.DB"));
    PX_boot();
    pxdoc_t* doc = PX_new();
    // The array and the names in it come from the document's own allocator, not from new or
    // malloc.
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, 2 * sizeof(pxfield_t), "fields"));
    fields[0] = {PX_strdup(doc, "CKOD"), pxfAlpha, 3, 0};
    fields[1] = {PX_strdup(doc, "NKOD"), pxfShort, 2, 0};
    ASSERT_EQ(PX_create_file(doc, fields, 2, path.constData(), pxfFileTypNonIndexDB), 0);
    // Set before the first record is written, so that the record is already stored under the
    // password.
    PX_set_parameter(doc, "password", "xy");
    // A record is its fields end to end: 3 bytes of text at 0, then a 2-byte integer at 3.
    char rec[5] = {};
    PX_put_data_alpha(doc, rec, 3, const_cast<char*>("SM"));
    PX_put_data_short(doc, rec + 3, 2, 21);
    PX_put_record(doc, rec);
    PX_close(doc);
    PX_delete(doc);

    TSession session;
    TTable t;
    t.SetSession(session);
    t.SetTableName(QFile::decodeName(path));
    try {
        t.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Code(), TDbErrorCode::PasswordRequired);
    }
    // A wrong password does not open the table, nor does it get in the way of the right one added
    // after it.
    session.AddPassword("ab");
    EXPECT_THROW(t.Open(), EDatabaseError);
    session.AddPassword("xy");
    t.Open();
    EXPECT_EQ(t.FieldByName("CKOD").AsString(), "SM");
    EXPECT_EQ(t.FieldByName("NKOD").AsInteger(), 21);
    // With the password the table can be read, but it still takes no changes.
    EXPECT_FALSE(t.CanModify());
}

TEST(Files, IndexChangedInPlaceStaysValidAcrossItsLevels)
{
    // appends in key order fill the index blocks until a level needs a
    // block more (about 16,300 rows of this table); edits, a reopen and
    // posts inside the order in between
    QTemporaryDir dir;
    CreateNumbers(dir.path(), "ZASOBY.DB", true);
    TTable t;
    t.SetTableName(dir.filePath("ZASOBY.DB"));
    t.Open();
    int next = 0;
    // The steps lie around the 16,300 rows where the index needs another block, so the checks see
    // the tree just before and after it grows.
    for (const int upTo : {100, 16300, 16500, 17000}) {
        // These rows get even ids only, which leaves the odd ones free for posts inside the order.
        for (; next < upTo; ++next)
            Post(t, 1, next * 2);
        // An id in the middle of the table: after 100 rows this is 98, the row with next = 49.
        ASSERT_TRUE(t.FindKey({1, next - 2}));
        t.Edit();
        t.FieldByName("BZL_VYUZ").SetAsString("upraveno");
        t.Post();
        t.Close();
        ASSERT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList()) << upTo;
        t.Open();
        // These ids are 101, 16301, 16501 and 17001, all odd and so not taken yet.
        Post(t, 1, 1 + upTo); // inside the order, the first post after the open
        ASSERT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList()) << upTo;
    }
    // inside the order at random: data and index blocks split; then a run
    // of rows out, emptying data blocks and an index block
    std::vector<int> odd;
    // The four k left out are the ids posted above: 1 + 2 * 50 = 101, 1 + 2 * 8150 = 16301, and so
    // on. Posting one again would repeat a key.
    for (int k = 0; k < 17000; ++k)
        if (k != 50 && k != 8150 && k != 8250 && k != 8500)
            odd.push_back(1 + 2 * k);
    // A fixed seed gives the same order, and so the same block splits, in every run with the same
    // library.
    std::shuffle(odd.begin(), odd.end(), std::mt19937(9));
    for (size_t i = 0; i < 3000; ++i)
        Post(t, 1, odd[i]);
    ASSERT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
    // Goes into the final count: 17000 rows in order, 4 posted after the reopens and 3000 at
    // random, less the rows removed here.
    int removed = 0;
    // Delete leaves the cursor on the following row, so there is no Next; one would skip every
    // second row.
    for (t.FindNearest({1, 4000}); !t.Eof() && t.FieldByName("ID").AsInteger() < 24000; ++removed)
        t.Delete();
    t.Close();
    EXPECT_EQ(dbtest::CheckParadoxFile(t.FilePath()), QStringList());
    // through the chain: pxlib's own reading through an index of two
    // levels fails on some valid trees (a double free), whoever wrote them
    EXPECT_EQ(dbtest::ReadWithPxlib(t.FilePath()).size(), static_cast<size_t>(next + 4 + 3000 - removed));
}
