#include "platform/fs/atomicfile.h"
#include "platform/fs/lockfile.h"
#include "platform/fs/staletemps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
