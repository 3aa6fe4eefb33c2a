// Directories written beside a target and swapped in: no link is ever
// followed when they are cleared or exchanged, and a swap stopped between
// its two renames is put back.
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Missing parent folders are made first, so a test can name a file deep in a tree that does not
// exist yet.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    WriteFileAtomically(path, bytes);
}

// An unopenable file reads as empty bytes, so a comparison with the expected text fails without
// stopping the test.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Directories, RemovingATreeNeverFollowsALink)
{
    QTemporaryDir tmp;
    const QString shared = tmp.filePath("shared");
    Put(shared + "/data.db", "shared");
    const QString tree = tmp.filePath("CIL.~novy");
    Put(tree + "/sub/a.db", "a");
    // One link names a folder and the next a single file: both kinds must go as entries of the
    // tree while the data they point at stays.
    ASSERT_TRUE(QFile::link(shared, tree + "/sub/link"));
    ASSERT_TRUE(QFile::link(shared + "/data.db", tree + "/file-link"));
    EXPECT_TRUE(RemoveDirectoryTree(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(Read(shared + "/data.db"), "shared");

    // Here the root itself is the link, not something inside the tree, and the removal must report
    // false.
    const QString planted = tmp.filePath("CIL.~stary");
    ASSERT_TRUE(QFile::link(shared, planted));
    EXPECT_TRUE(IsSymbolicLink(planted));
    EXPECT_FALSE(RemoveDirectoryTree(planted)) << "a link in the place of the tree is not touched";
    EXPECT_TRUE(IsSymbolicLink(planted));
    EXPECT_EQ(Read(shared + "/data.db"), "shared");
    // A tree that is not there counts as removed, so a caller may clear a name without testing for
    // it first.
    EXPECT_TRUE(RemoveDirectoryTree(tmp.filePath("missing")));
}

TEST(Directories, ALinkedTargetIsResolvedOnce)
{
    QTemporaryDir tmp;
    const QString real = tmp.filePath("net/unit");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, tmp.filePath("CIL")));
    EXPECT_EQ(ResolvedTarget(tmp.filePath("CIL")), QFileInfo(real).canonicalFilePath());
    // The last part does not exist yet: the link before it is resolved and the missing name is
    // appended as given.
    EXPECT_EQ(ResolvedTarget(tmp.filePath("CIL") + "/new"), QFileInfo(real).canonicalFilePath() + "/new");
    // A link to nothing has no target to resolve, which shows as an empty result and not as the
    // link's own path.
    ASSERT_TRUE(QFile::link(tmp.filePath("nothing"), tmp.filePath("dangling")));
    EXPECT_TRUE(ResolvedTarget(tmp.filePath("dangling")).isEmpty());
}

// Both ways of exchanging, and a kill between the two renames: the target
// is missing until PutBackIfMissing brings its old directory back.
TEST(Directories, AnExchangeStoppedBetweenItsRenamesIsPutBack)
{
    for (const bool twoRenames : {false, true}) {
        SCOPED_TRACE(twoRenames);
        QTemporaryDir tmp;
        const QString target = tmp.filePath("CIL");
        const QString fresh = target + ".~novy";
        const QString backup = target + ".~stary";
        Put(target + "/a", "old");
        Put(fresh + "/a", "new");
        SetTwoRenameExchangeForTests(twoRenames);
        QString oldAt;
        ASSERT_TRUE(ExchangeDirectories(fresh, target, backup, oldAt));
        EXPECT_EQ(Read(target + "/a"), "new");
        // Two renames move the old directory to the backup name. The one-step exchange swaps the
        // two names, so the old content ends up under the fresh one.
        EXPECT_EQ(oldAt, twoRenames ? backup : fresh);
        EXPECT_EQ(Read(oldAt + "/a"), "old");
        // Frees that name again, since the second round below uses the same three paths.
        ASSERT_TRUE(RemoveDirectoryTree(oldAt));

        Put(fresh + "/a", "newer");
        // A child process plays the killed writer. The hook is set in the child alone, so the
        // parent's later calls run without it.
        const pid_t child = ::fork();
        if (child == 0) {
            // _exit runs no destructors, so the child does not delete the temporary folder that
            // the parent still checks.
            SetBetweenRenamesHookForTests([] { ::_exit(9); });
            QString at;
            ExchangeDirectories(fresh, target, backup, at);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (twoRenames) {
            // Status 9 proves that the hook ran, so the child ended after the first rename and
            // before the second.
            ASSERT_EQ(WEXITSTATUS(status), 9);
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_TRUE(PutBackIfMissing(target, backup));
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "one step: nothing between";
            EXPECT_FALSE(PutBackIfMissing(target, backup));
            QString at;
            // The child completed its swap, leaving "newer" in the target and "new" in the fresh
            // directory. Swapping once more returns "new" to the target, so the check after the
            // branches holds for both ways.
            ASSERT_TRUE(ExchangeDirectories(fresh, target, backup, at)); // back again
        }
        EXPECT_EQ(Read(target + "/a"), "new");
        SetTwoRenameExchangeForTests(false);
    }
}

TEST(Directories, ALinkIsNeitherPutBackNorExchanged)
{
    QTemporaryDir tmp;
    const QString shared = tmp.filePath("shared");
    Put(shared + "/a", "shared");
    const QString target = tmp.filePath("CIL");
    // The backup name is a link here: moving it into place would make the target point at the
    // shared folder.
    ASSERT_TRUE(QFile::link(shared, target + ".~stary"));
    EXPECT_FALSE(PutBackIfMissing(target, target + ".~stary"));
    EXPECT_FALSE(QFileInfo::exists(target));

    ASSERT_TRUE(QFile::link(shared, target));
    Put(target + ".~novy/a", "new");
    QString oldAt;
    // The target is the link this time. The exchange must refuse it and leave both the link and
    // the folder behind it unchanged.
    EXPECT_FALSE(ExchangeDirectories(target + ".~novy", target, target + ".~old", oldAt));
    EXPECT_EQ(Read(shared + "/a"), "shared");
    EXPECT_TRUE(IsSymbolicLink(target));
}
