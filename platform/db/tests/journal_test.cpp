// A file under a table's journal name ("NAME.DB.~davka", "NAME.DBF.~davka")
// is put back into the table only when it proves that the layer wrote it for
// that table, as the running user; a batch counts as committed only when its
// mark is the running user's and names the batch. Anything else planted there
// (in a shared folder) is left as it is, the table untouched and read-only,
// the message naming the file; the journal a killed batch left is still put
// back, also in a copy of the folder.
#include "platform/db/batchjournal.h"
#include "platform/db/faultpoints.h"
#include "platform/db/fileio.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "fixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::db;
using dbtest::Child;
using dbtest::ExitCode;
using dbtest::Post;

namespace {

struct TFormat {
    const char* name;
    const char* table;
    const char* index; // the companion a journal may remove or rewrite, or nullptr
    qint64 headerBytes;
};

const TFormat kFormats[] = {{"Paradox", "PORASTY.DB", "PORASTY.PX", 0x58}, {"dBase", "CHYBY.DBF", nullptr, 32}};

QString TablePath(const QString& dir, const TFormat& f)
{
    return QDir(dir).filePath(f.table);
}

QString JournalPath(const QString& dir, const TFormat& f)
{
    return TablePath(dir, f) + ".~davka";
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void CreateTable(const QString& dir, const TFormat& f)
{
    dbtest::CreateNumbers(dir, f.table, f.index != nullptr);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(f.table);
    t.Open();
    for (int i = 0; i < 120; ++i)
        Post(t, i % 4, i);
}

// Rows appended, edited and deleted in one batch over the folder.
void WorkInBatch(const QString& dir, const TFormat& f)
{
    TWriteBatch batch(dir);
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(f.table);
    t.Open();
    for (int i = 0; i < 60; ++i)
        Post(t, i % 3, 1000 + i, QString(25, QChar(u'a' + i % 26)));
    dbtest::DeleteAndEditWhileWalking(t, 5, 1, 4, 2, QStringLiteral("změna %1"));
    batch.Commit();
}

// The batch killed at its third write: its journal is on the disk and the
// table half written.
void KillBatchMidway(const QString& dir, const TFormat& f)
{
    const pid_t pid = Child(20, [&] {
        faults::Arm(faults::TFault::Kill, 3);
        WorkInBatch(dir, f);
        return 0;
    });
    ASSERT_EQ(ExitCode(pid), 137);
    ASSERT_TRUE(QFileInfo::exists(JournalPath(dir, f)));
}

// The files of the table (journal and commit marks aside).
QMap<QString, QByteArray> TableFiles(const QString& dir)
{
    QMap<QString, QByteArray> files = dbtest::FilesOf(dir);
    for (auto it = files.begin(); it != files.end();)
        it = it.key().contains(".~davka") ? files.erase(it) : std::next(it);
    return files;
}

QByteArray Header(const QString& dir, const TFormat& f)
{
    return Bytes(TablePath(dir, f)).left(f.headerBytes);
}

// A journal as the layer writes it, for this table file as it stands: the
// identity and sizes then changed by `change`.
void PlantCurrentJournal(const QString& dir, const TFormat& f, const std::function<void(detail::TBatchJournal&)>& change)
{
    detail::TFile file;
    ASSERT_TRUE(file.Open(TablePath(dir, f), false));
    detail::TBatchJournal j;
    detail::RecordTableIdentity(j, TablePath(dir, f), file);
    j.oldHeader = j.newHeader = Header(dir, f);
    j.dbSize = file.Size();
    j.pxSize = f.index ? -1 : detail::kJournalWithoutIndex;
    j.batch = detail::NewBatchId();
    j.mark = detail::NewBatchMarkName();
    change(j);
    detail::WriteBatchJournal(TablePath(dir, f), j);
}

// What older versions wrote: no checksum, no identity of the table; this
// one names the table's header and cuts it to that header.
void PlantOlderFormat(const QString& dir, const TFormat& f)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QByteArray header = Header(dir, f);
    out << QByteArray("VARDO-DAVKA-2") << header << header << qint64(header.size()) << quint32(0)
        << qint64(f.index ? -1 : detail::kJournalWithoutIndex) << QByteArray() << QString();
    Write(JournalPath(dir, f), bytes);
}

// The journal a killed batch left beside the table.
detail::TBatchJournal KilledJournal(const QString& dir, const TFormat& f)
{
    QString why;
    const std::optional<detail::TBatchJournal> j = detail::ReadBatchJournal(TablePath(dir, f), &why);
    EXPECT_TRUE(j) << why.toStdString();
    return j.value_or(detail::TBatchJournal());
}

QString MarkPath(const QString& dir, const TFormat& f)
{
    return detail::BatchMarkPath(TablePath(dir, f), KilledJournal(dir, f).mark);
}

// The journal a killed batch left, then `change`d on the disk.
void ChangeKilledJournal(const QString& dir, const TFormat& f, const std::function<void(const QString& path)>& change)
{
    KillBatchMidway(dir, f);
    change(JournalPath(dir, f));
}

// The journal a killed batch left (no mark), then `plant` at its mark's name.
void PlantAtMark(const QString& dir, const TFormat& f, const std::function<void(const QString& path, const detail::TBatchJournal& j)>& plant)
{
    KillBatchMidway(dir, f);
    const detail::TBatchJournal j = KilledJournal(dir, f);
    plant(detail::BatchMarkPath(TablePath(dir, f), j.mark), j);
}

// Another user's: the tests may run as root, who can give a file away.
bool GiveAway(const QString& path)
{
    return ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

struct TPlanted {
    const char* what;
    std::function<void(const QString& dir, const QString& elsewhere, const TFormat& f)> plant;
    // The table is the half a killed batch wrote (its journal made useless):
    // it may be damage once the file is gone.
    bool halfWritten = false;
    // The file left in place: the journal, or else its batch's mark.
    bool atMark = false;
    bool asRoot = false; // planted as another user, which only root can
};

const std::vector<TPlanted>& PlantedCases()
{
    static const std::vector<TPlanted> cases = {
        {"random bytes",
         [](const QString& dir, const QString&, const TFormat& f) {
             QRandomGenerator random(229);
             QByteArray bytes(229, '\0');
             for (char& c : bytes)
                 c = char(random.bounded(256));
             Write(JournalPath(dir, f), bytes);
         }},
        {"the older format naming the table's header",
         [](const QString& dir, const QString&, const TFormat& f) { PlantOlderFormat(dir, f); }},
        {"a killed batch's journal of another copy of the table, this one changed since",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             QFile::copy(TablePath(dir, f), TablePath(elsewhere, f));
             if (f.index)
                 QFile::copy(QDir(dir).filePath(f.index), QDir(elsewhere).filePath(f.index));
             KillBatchMidway(elsewhere, f);
             {
                 TTable t;
                 t.SetDatabaseName(dir);
                 t.SetTableName(f.table);
                 t.Open();
                 Post(t, 3, 3333);
             }
             QFile::copy(JournalPath(elsewhere, f), JournalPath(dir, f));
             QFile::setPermissions(JournalPath(dir, f), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         }},
        {"a killed batch's journal of another table, its identity patched",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             const QString other = f.index ? QStringLiteral("JINA.DB") : QStringLiteral("JINA.DBF");
             const QByteArray otherIndex = f.index ? "JINA.PX" : "";
             QFile::copy(TablePath(dir, f), QDir(elsewhere).filePath(other));
             if (f.index)
                 QFile::copy(QDir(dir).filePath(f.index), QDir(elsewhere).filePath(otherIndex));
             const TFormat jina{f.name, f.index ? "JINA.DB" : "JINA.DBF", f.index ? "JINA.PX" : nullptr, f.headerBytes};
             KillBatchMidway(elsewhere, jina);
             detail::TBatchJournal j = KilledJournal(elsewhere, jina);
             detail::TFile table;
             ASSERT_TRUE(table.Open(TablePath(dir, f), false));
             j.device = quint64(table.Stamp().device);
             j.inode = quint64(table.Stamp().inode);
             j.dbSize = f.headerBytes; // would cut the table to its header
             detail::WriteBatchJournal(TablePath(dir, f), j);
         }},
        {"the table's header and size but another inode",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [&](detail::TBatchJournal& j) {
                 ++j.inode;
                 j.dbSize = f.headerBytes; // would cut the table to its header
             });
         }},
        {"old bytes past the size it names",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [](detail::TBatchJournal& j) { j.dbBlocks.emplace_back(j.dbSize + 4096, QByteArray(100, 'X')); });
         }},
        {"a size past the table's end",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantCurrentJournal(dir, f, [](detail::TBatchJournal& j) {
                 j.dbSize += 8192;
                 j.dbBlocks.emplace_back(j.dbSize - 100, QByteArray(100, 'X'));
             });
         }},
        {"a killed batch's journal with one byte changed",
         [](const QString& dir, const QString&, const TFormat& f) {
             KillBatchMidway(dir, f);
             QByteArray bytes = Bytes(JournalPath(dir, f));
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
             Write(JournalPath(dir, f), bytes);
         },
         true},
        {"a link to this table's own journal",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             KillBatchMidway(dir, f);
             const QString moved = QDir(elsewhere).filePath("journal");
             QFile::rename(JournalPath(dir, f), moved);
             QFile::link(moved, JournalPath(dir, f));
         },
         true},
        {"a killed batch's journal that others may read",
         [](const QString& dir, const QString&, const TFormat& f) {
             ChangeKilledJournal(dir, f, [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0644); });
         },
         true},
        {"a killed batch's journal that the group may write",
         [](const QString& dir, const QString&, const TFormat& f) {
             ChangeKilledJournal(dir, f, [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0620); });
         },
         true},
        {"a killed batch's journal of another user",
         [](const QString& dir, const QString&, const TFormat& f) {
             ChangeKilledJournal(dir, f, [](const QString& path) { ASSERT_TRUE(GiveAway(path)); });
         },
         true, false, true},
        {"a pipe",
         [](const QString& dir, const QString&, const TFormat& f) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(JournalPath(dir, f)).constData(), 0600), 0);
         }},
        {"a directory",
         [](const QString& dir, const QString&, const TFormat& f) { ASSERT_TRUE(QDir().mkdir(JournalPath(dir, f))); }},
        {"an empty file at the mark's name of a killed batch",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantAtMark(dir, f, [](const QString& path, const detail::TBatchJournal&) {
                 ASSERT_EQ(::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600)), 0);
             });
         },
         true, true},
        {"the mark of another batch",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantAtMark(dir, f, [&](const QString& path, const detail::TBatchJournal&) {
                 detail::CreateBatchMark(dir, QFileInfo(path).fileName(), detail::NewBatchId());
             });
         },
         true, true},
        {"the batch's mark, which others may read",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantAtMark(dir, f, [&](const QString& path, const detail::TBatchJournal& j) {
                 detail::CreateBatchMark(dir, QFileInfo(path).fileName(), j.batch);
                 ::chmod(QFile::encodeName(path).constData(), 0644);
             });
         },
         true, true},
        {"the batch's mark of another user",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantAtMark(dir, f, [&](const QString& path, const detail::TBatchJournal& j) {
                 detail::CreateBatchMark(dir, QFileInfo(path).fileName(), j.batch);
                 ASSERT_TRUE(GiveAway(path));
             });
         },
         true, true, true},
        {"a link to the batch's mark",
         [](const QString& dir, const QString& elsewhere, const TFormat& f) {
             PlantAtMark(dir, f, [&](const QString& path, const detail::TBatchJournal& j) {
                 detail::CreateBatchMark(elsewhere, QFileInfo(path).fileName(), j.batch);
                 QFile::link(QDir(elsewhere).filePath(QFileInfo(path).fileName()), path);
             });
         },
         true, true},
        {"a directory at the mark's name",
         [](const QString& dir, const QString&, const TFormat& f) {
             PlantAtMark(dir, f, [](const QString& path, const detail::TBatchJournal&) { ASSERT_TRUE(QDir().mkdir(path)); });
         },
         true, true},
    };
    return cases;
}

} // namespace

TEST(PlantedJournal, IsLeftInPlaceTheTableUntouchedAndReadOnlyUntilItIsRemoved)
{
    int cases = 0;
    int notRun = 0;
    for (const TFormat& f : kFormats) {
        for (const TPlanted& c : PlantedCases()) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.what);
            if (c.asRoot && ::geteuid() != 0) {
                ++notRun;
                continue;
            }
            QTemporaryDir dir, elsewhere;
            CreateTable(dir.path(), f);
            c.plant(dir.path(), elsewhere.path(), f);
            const auto before = TableFiles(dir.path());
            const QFileInfo journal(c.atMark ? MarkPath(dir.path(), f) : JournalPath(dir.path(), f));
            ASSERT_TRUE(journal.exists() || journal.isSymLink());
            const QByteArray planted = journal.isSymLink() || !journal.isFile() ? QByteArray() : Bytes(journal.filePath());
            const int rows = [&] {
                TTable reader; // a read-only open reads the table as it stands
                reader.SetDatabaseName(dir.path());
                reader.SetTableName(f.table);
                reader.SetReadOnly(true);
                reader.Open();
                return reader.RecordCount();
            }();
            EXPECT_GE(rows, c.halfWritten ? 1 : 120);
            QString refused;
            {
                TTable t;
                t.SetDatabaseName(dir.path());
                t.SetTableName(f.table);
                t.Open();
                EXPECT_EQ(t.RecordCount(), rows);
                EXPECT_FALSE(t.CanModify());
                try {
                    Post(t, 7, 7777);
                    ADD_FAILURE() << "a write went through";
                } catch (const EDatabaseError& e) {
                    refused = e.Message();
                    t.Cancel();
                }
            }
            EXPECT_TRUE(refused.contains(journal.filePath())) << refused.toStdString();
            EXPECT_TRUE(refused.contains(QStringLiteral("lze ji jen číst"))) << refused.toStdString();
            EXPECT_EQ(TableFiles(dir.path()), before) << "the table was changed";
            ASSERT_TRUE(journal.exists() || QFileInfo(journal.filePath()).isSymLink()) << "the file was removed";
            if (!planted.isEmpty())
                EXPECT_EQ(Bytes(journal.filePath()), planted);
            if (c.atMark)
                EXPECT_TRUE(QFileInfo::exists(JournalPath(dir.path(), f))) << "the journal was removed";
            // resolved: once the file is gone the table is written again
            ASSERT_TRUE(journal.isDir() && !journal.isSymLink() ? QDir().rmdir(journal.filePath()) : QFile::remove(journal.filePath()));
            ++cases;
            if (c.halfWritten)
                continue;
            TTable t;
            t.SetDatabaseName(dir.path());
            t.SetTableName(f.table);
            t.Open();
            EXPECT_TRUE(t.CanModify());
            Post(t, 7, 7777);
        }
    }
    EXPECT_EQ(cases + notRun, 2 * int(PlantedCases().size()));
}

// The journal a kill left mid-batch is the layer's own: the next writable
// open puts the table back as it was before the batch and removes it.
TEST(PlantedJournal, TheJournalOfAKilledBatchIsStillPutBack)
{
    for (const TFormat& f : kFormats) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        CreateTable(dir.path(), f);
        const auto before = TableFiles(dir.path());
        KillBatchMidway(dir.path(), f);
        EXPECT_NE(TableFiles(dir.path()), before) << "the kill came after a write to the table";
        {
            TTable t;
            t.SetDatabaseName(dir.path());
            t.SetTableName(f.table);
            t.Open();
            EXPECT_TRUE(t.CanModify());
            EXPECT_EQ(t.RecordCount(), 120);
        }
        EXPECT_EQ(TableFiles(dir.path()), before);
        EXPECT_FALSE(QFileInfo::exists(JournalPath(dir.path(), f)));
    }
}

// The table opened for writing: whether it may be written, and the message
// a write gets when it may not.
std::pair<bool, QString> OpenForWriting(const QString& dir, const TFormat& f)
{
    TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(f.table);
    t.Open();
    if (t.CanModify())
        return {true, {}};
    try {
        Post(t, 7, 7777);
    } catch (const EDatabaseError& e) {
        t.Cancel();
        return {false, e.Message()};
    }
    return {true, {}};
}

// Every journal and mark of another user is refused, also when the tests
// cannot give a file away: the layer is told that the running user is
// another one.
TEST(PlantedJournal, AnotherUsersJournalIsLeftInPlaceAndTheTableReadOnly)
{
    for (const TFormat& f : kFormats) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        CreateTable(dir.path(), f);
        const auto before = TableFiles(dir.path());
        KillBatchMidway(dir.path(), f);
        const auto half = TableFiles(dir.path());
        detail::SetBatchFilesOwnerForTests(::geteuid() + 1);
        const auto [writable, refused] = OpenForWriting(dir.path(), f);
        detail::SetBatchFilesOwnerForTests(std::nullopt);
        EXPECT_FALSE(writable);
        EXPECT_TRUE(refused.contains(QStringLiteral("patří jinému uživateli (uid %1)").arg(::geteuid()))) << refused.toStdString();
        EXPECT_EQ(TableFiles(dir.path()), half);
        ASSERT_TRUE(QFileInfo::exists(JournalPath(dir.path(), f)));
        // as the user who wrote it, the journal puts the table back
        EXPECT_TRUE(OpenForWriting(dir.path(), f).first);
        EXPECT_EQ(TableFiles(dir.path()), before);
    }
}

// Run as root: another account (nobody) plants, in a folder everyone may
// write, what the layer itself writes, a journal that would cut the table
// to its header or the mark of a killed batch; the next open leaves both.
TEST(PlantedJournal, WhatAnotherAccountPlantsInASharedFolderIsNotActedOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another account";
    const std::vector<std::pair<const char*, bool>> cases = {{"a journal that cuts the table", false},
                                                              {"the mark of a killed batch", true}};
    for (const TFormat& f : kFormats) {
        for (const auto& [what, atMark] : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + what);
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
            CreateTable(dir.path(), f);
            if (atMark)
                KillBatchMidway(dir.path(), f);
            const QString mark = atMark ? MarkPath(dir.path(), f) : QString();
            const detail::TBatchJournal killed = atMark ? KilledJournal(dir.path(), f) : detail::TBatchJournal();
            const pid_t planter = Child(20, [&] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    return 3;
                if (atMark)
                    detail::CreateBatchMark(dir.path(), QFileInfo(mark).fileName(), killed.batch);
                else
                    PlantCurrentJournal(dir.path(), f, [&](detail::TBatchJournal& j) { j.dbSize = f.headerBytes; });
                return 0;
            });
            ASSERT_EQ(ExitCode(planter), 0);
            const QString planted = atMark ? mark : JournalPath(dir.path(), f);
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(planted).constData(), &st), 0);
            ASSERT_EQ(st.st_uid, 65534u);
            const auto files = TableFiles(dir.path());
            const auto [writable, refused] = OpenForWriting(dir.path(), f);
            EXPECT_FALSE(writable);
            EXPECT_TRUE(refused.contains(planted) && refused.contains(QStringLiteral("patří jinému uživateli (uid 65534)")))
                << refused.toStdString();
            EXPECT_EQ(TableFiles(dir.path()), files);
            EXPECT_TRUE(QFileInfo::exists(planted));
            EXPECT_TRUE(QFileInfo::exists(JournalPath(dir.path(), f)));
        }
    }
}

// A folder that a killed batch left, copied with its files' owners, modes
// and times (another inode) or moved to another file system: the copy's
// journal still puts its table back, and the original's its own.
TEST(PlantedJournal, AKilledBatchIsPutBackInACopyOfItsFolder)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/vardo-XXXXXX"));
    struct stat here {}, there {};
    const bool otherFileSystem = shm.isValid() && ::stat(QFile::encodeName(shm.path()).constData(), &there) == 0
                                 && ::stat(QFile::encodeName(QDir::tempPath()).constData(), &here) == 0
                                 && here.st_dev != there.st_dev;
    for (const TFormat& f : kFormats) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (moved ? ": moved to another file system" : ": copied with cp -a"));
            if (moved && !otherFileSystem)
                continue;
            QTemporaryDir tmp;
            const QString dir = tmp.filePath("lhc");
            QDir().mkpath(dir);
            CreateTable(dir, f);
            const auto before = TableFiles(dir);
            KillBatchMidway(dir, f);
            ASSERT_NE(TableFiles(dir), before);
            const QString copy = (moved ? shm.path() : tmp.path()) + QStringLiteral("/kopie-%1").arg(f.name);
            ASSERT_EQ(QProcess::execute(moved ? "mv" : "cp", moved ? QStringList{dir, copy} : QStringList{"-a", dir, copy}), 0);
            for (const QString& folder : moved ? QStringList{copy} : QStringList{copy, dir}) {
                const auto [writable, refused] = OpenForWriting(folder, f);
                EXPECT_TRUE(writable) << folder.toStdString() << ": " << refused.toStdString();
                EXPECT_EQ(TableFiles(folder), before) << folder.toStdString();
                EXPECT_FALSE(QFileInfo::exists(JournalPath(folder, f))) << folder.toStdString();
            }
        }
    }
}
