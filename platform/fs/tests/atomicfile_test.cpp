#include "platform/fs/atomicfile.h"
#include "platform/fs/lockfile.h"
#include "platform/fs/staletemps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {
QByteArray Read(const QString& p)
{
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
} // namespace

TEST(AtomicFile, FailureBeforeRenameKeepsOldFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("a.ini");
    WriteFileAtomically(path, "old");
    SetBeforeRenameHookForTests([](const QString&) { return false; });
    EXPECT_THROW(WriteFileAtomically(path, "new content"), FileError);
    SetBeforeRenameHookForTests({});
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"a.ini"});
    WriteFileAtomically(path, "new");
    EXPECT_EQ(Read(path), "new");
}

TEST(AtomicFile, UnwritableTargetThrowsCzechMessage)
{
    try {
        WriteFileAtomically("/nonexistent-dir/x.ini", "x");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf("Nelze zapsat soubor"), -1);
    }
}

namespace {
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

// Links planted in a shared folder under the names of the temporaries
// never redirect a write: every temporary is created new under a random
// name, a reserved name that another program replaced by a link is refused,
// and the file a link names stays as it was.
TEST(AtomicFile, PlantedLinksNeverRedirectAWrite)
{
    QTemporaryDir tmp;
    const QString victim = tmp.filePath("victim.txt");
    WriteFileAtomically(victim, "keep");
    const QString target = tmp.filePath("out.ini");
    // the name every earlier version used, for this process
    ASSERT_TRUE(QFile::link(victim, target + QStringLiteral(".~%1.tmp").arg(::getpid())));
    WriteFileAtomically(target, "new");
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Read(victim), "keep");

    // a writer by name: its reserved file replaced by a link meanwhile
    const QString reserved = TemporaryNameBeside(target);
    EXPECT_TRUE(QFileInfo(reserved).fileName().startsWith(QStringLiteral("out.ini.~%1.").arg(::getpid())));
    ASSERT_TRUE(QFile::remove(reserved));
    ASSERT_TRUE(QFile::link(victim, reserved));
    EXPECT_THROW(WriteTemporaryFile(reserved, "redirected", target), FileError);
    EXPECT_THROW(ReplaceFileAtomically(reserved, target), FileError);
    EXPECT_EQ(Read(victim), "keep");
    EXPECT_EQ(Read(target), "new");
    QFile::remove(reserved);

    // a temporary that is itself given up leaves nothing
    {
        TTemporaryFile given(target);
        given.Write("half");
    }
    EXPECT_EQ(Entries(tmp.path()),
              (QStringList{"out.ini", QStringLiteral("out.ini.~%1.tmp").arg(::getpid()), "victim.txt"}));
}

// A file a listing saw is opened for its copy only when it still is that
// plain file: one that another program put a link, another file, a folder
// or a pipe in the place of meanwhile is refused, the copy's target is not
// written and nothing the link names is read.
TEST(AtomicFile, AListedFileIsCopiedOnlyWhileItIsTheFileListed)
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("set");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString privateFile = tmp.filePath("private.txt");
    WriteFileAtomically(privateFile, "secret");
    const QString listed = QDir(dir).filePath("A.DB");
    const QString target = tmp.filePath("copy.DB");
    const struct {
        const char* name;
        std::function<void()> swap; // done between the listing and the open
    } cases[] = {
        {"unchanged", [] {}},
        {"a link to a private file", [&] { ASSERT_TRUE(QFile::remove(listed) && QFile::link(privateFile, listed)); }},
        {"another file", [&] { WriteFileAtomically(listed, "other"); }},
        {"a folder", [&] { ASSERT_TRUE(QFile::remove(listed) && QDir().mkdir(listed)); }},
        {"a pipe", [&] { ASSERT_TRUE(QFile::remove(listed) && ::mkfifo(QFile::encodeName(listed).constData(), 0600) == 0); }},
        {"nothing", [&] { ASSERT_TRUE(QFile::remove(listed)); }},
    };
    for (const auto& c : cases) {
        QFile::remove(target);
        QDir(listed).removeRecursively();
        QFile::remove(listed);
        WriteFileAtomically(listed, "listed");
        const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        struct stat st;
        ASSERT_EQ(::fstatat(fd, "A.DB", &st, AT_SYMLINK_NOFOLLOW), 0);
        SetBeforeOpenListedHookForTests([&](const QString& path) {
            EXPECT_EQ(path, listed);
            c.swap();
        });
        const bool same = std::string(c.name) == "unchanged";
        try {
            const int source = OpenListedFile(fd, "A.DB", st, listed);
            CopyFileAtomically(source, listed, target);
            ::close(source);
            EXPECT_TRUE(same) << c.name;
            EXPECT_EQ(Read(target), "listed") << c.name;
        } catch (const FileError& e) {
            EXPECT_FALSE(same) << c.name << ": " << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(listed)) << e.what();
            EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
        }
        SetBeforeOpenListedHookForTests({});
        ::close(fd);
        EXPECT_EQ(Read(privateFile), "secret");
        EXPECT_EQ(Entries(tmp.path()), (same ? QStringList{"copy.DB", "private.txt"} : QStringList{"private.txt"})) << c.name;
    }
}

// The next write into a folder removes what killed writers left there:
// temporaries of processes that no longer run and lock files no process
// holds, each once it has not changed for a while; the rest stays.
TEST(AtomicFile, StaleTemporariesAndLockFilesGoAtTheNextWriteIntoTheFolder)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    TLockFile held;
    QString error;
    ASSERT_TRUE(held.Acquire(tmp.filePath("HELD.~zamek"), error)) << error.toStdString();
    struct {
        const char* name;
        bool stays;
    } files[] = {
        // The forms the suite makes, of a process that no longer runs.
        {"NAME.DB.~davka.~2147483600.0123abcd.tmp", false},
        {"vzv.ini.~2147483600.0123abcd.tmp", false},
        {"T.DBF.~2147483600.0123abcd.dbf", false},
        {"ZevloData.zip.~2147483600.0123abcd.tmp.Ab12Cd", false}, // a library's temporary of one
        {"CIL.~zamek", false},  // no process holds it
        {"HELD.~zamek", true}, // held
        {"vzv.ini", true},
        {"vzv.ini.~x.tmp", true},
        // A user's files that only look like temporaries.
        {"~2024_zaloha.dbf", true},
        {"plan.~2024.tmp", true},
        {"mapa.~31999.dbf", true},
        {"NAME.DB.~davka.~2147483600.tmp", true},
        {"~2147483600_T.dbf", true},
        {"plan.~2024.0123ABCD.tmp", true},       // the random part is written in lower case
        {"plan.~2024.0123abc.tmp", true},        // seven digits
        {"plan.~2024.0123abcd0.tmp", true},      // nine
        {"plan.~2024.0123abcd.TMP", true},
        {"plan.~2024.0123abcd.txt", true},
        {"plan.~2024.0123abcd.tmp.old", true},
        {"plan.~2024.0123abcd.tmp.Ab12Cd.x", true},
        {".~2024.0123abcd.tmp", true},           // no target's name
        {"plan.~02024.0123abcd.tmp", true},
        {"plan~2024.0123abcd.tmp", true},
    };
    const QString own = QStringLiteral("own.ini.~%1.tmp").arg(::getpid());
    for (const auto& f : files)
        if (!QFile::exists(tmp.filePath(f.name)))
            WriteTemporaryFile(tmp.filePath(f.name), "x", tmp.filePath(f.name));
    WriteTemporaryFile(tmp.filePath(own), "x", tmp.filePath(own));

    WriteFileAtomically(tmp.filePath("a.ini"), "1"); // everything changed just now: kept
    for (const auto& f : files)
        EXPECT_TRUE(QFile::exists(tmp.filePath(f.name))) << f.name;

    SetStaleTemporaryAgeForTests(std::chrono::seconds(0));
    WriteFileAtomically(tmp.filePath("a.ini"), "2");
    SetStaleTemporaryAgeForTests(kStaleTemporaryAge);
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(tmp.filePath(f.name)), f.stays) << f.name;
    EXPECT_TRUE(QFile::exists(tmp.filePath(own))) << "this process's own";
    EXPECT_TRUE(held.Held());
}

// A lock file is one holder's at a time, never opened through a link, and
// removed when its holder lets it go.
TEST(AtomicFile, ALockFileHasOneHolderAndGoesWithIt)
{
    QTemporaryDir tmp;
    const QString path = TLockFile::PathFor(tmp.filePath("CIL"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("CIL.~zamek"));
    QString error;
    TLockFile first;
    ASSERT_TRUE(first.Acquire(path, error));
    TLockFile second;
    EXPECT_FALSE(second.Acquire(path, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(TLockFile::RemoveIfUnheld(path));
    first.Release();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(second.Acquire(path, error));
    second.Release();

    const QString victim = tmp.filePath("victim");
    WriteFileAtomically(victim, "keep");
    ASSERT_TRUE(QFile::link(victim, path));
    EXPECT_FALSE(first.Acquire(path, error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(Read(victim), "keep");
}
