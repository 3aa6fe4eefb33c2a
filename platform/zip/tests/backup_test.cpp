// Packing a directory, read back by Python's zipfile as an independent reader.
#include "platform/zip/backup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// "name method size" per entry, in archive order (method 0 stored, 8 deflated).
QStringList Listing(const QString& archive)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "assert z.testzip() is None\n"
                                 "for i in z.infolist(): print(i.filename, i.compress_type, i.file_size)\n"),
                  archive});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(Backup, PacksRelativePathsWithDirectoriesAndStoresCompressedSuffixes)
{
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("ZDROJ"));
    Write(data + QStringLiteral("/POROST.DB"), QByteArray(4000, 'a'));
    Write(data + QStringLiteral("/stará/mapa.png"), QByteArray(300, 'b'));
    Write(data + QStringLiteral("/kopie.ZIP"), QByteArray(200, 'c'));
    const QString archive = tmp.filePath(QStringLiteral("zaloha/ZevloData.zip"));
    QDir().mkpath(tmp.filePath(QStringLiteral("zaloha")));
    ASSERT_EQ(platform::zip::PackDirectory(data, archive).Code, 0);
    const QStringList first = Listing(archive);
    EXPECT_TRUE(first.contains(QStringLiteral("POROST.DB 8 4000"))) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("stará/ 0 0"))) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("stará/mapa.png 0 300")));
    EXPECT_TRUE(first.contains(QStringLiteral("kopie.ZIP 0 200")));

    // A second backup updates the archive: the same paths replaced, new ones added.
    Write(data + QStringLiteral("/POROST.DB"), QByteArray(5000, 'a'));
    Write(data + QStringLiteral("/DILEC.DB"), QByteArray(10, 'd'));
    ASSERT_EQ(platform::zip::PackDirectory(data, archive).Code, 0);
    const QStringList second = Listing(archive);
    EXPECT_EQ(second.size(), first.size() + 1);
    EXPECT_TRUE(second.contains(QStringLiteral("POROST.DB 8 5000")));
    EXPECT_TRUE(second.contains(QStringLiteral("DILEC.DB 8 10")));
    EXPECT_FALSE(QFileInfo::exists(archive + QStringLiteral(".novy")));
}

TEST(Backup, AnArchiveInsideTheDataDirectoryNeverPacksItself)
{
    QTemporaryDir tmp;
    Write(tmp.filePath(QStringLiteral("LHC.DB")), "x");
    const QString archive = tmp.filePath(QStringLiteral("zal/ZevloData.zip"));
    QDir().mkpath(tmp.filePath(QStringLiteral("zal")));
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(platform::zip::PackDirectory(tmp.path(), archive).Code, 0);
    QStringList entries = Listing(archive);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("LHC.DB 8 1"), QStringLiteral("zal/ 0 0")}))
        << entries.join('|').toStdString();
}

TEST(Backup, FailuresAreANonZeroNumberAndKeepTheOldArchive)
{
    QTemporaryDir tmp;
    EXPECT_EQ(platform::zip::PackDirectory(tmp.filePath(QStringLiteral("chybi")), tmp.filePath(QStringLiteral("a.zip"))).Code,
              -1);
    Write(tmp.filePath(QStringLiteral("data/A.DB")), "a");
    const QString damaged = tmp.filePath(QStringLiteral("ZevloData.zip"));
    Write(damaged, "not an archive");
    EXPECT_NE(platform::zip::PackDirectory(tmp.filePath(QStringLiteral("data")), damaged).Code, 0);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not an archive"));
}

// A kill during a backup leaves the update and libzip's temporaries beside
// the archive; the next backup removes them and nothing else.
TEST(Backup, TheNextBackupRemovesWhatAnInterruptedOneLeft)
{
    QTemporaryDir tmp;
    Write(tmp.filePath(QStringLiteral("data/A.DB")), "a");
    const QString folder = tmp.filePath(QStringLiteral("zaloha"));
    const QStringList stale{QStringLiteral("ZevloData.zip.novy"), QStringLiteral("ZevloData.zip.novy.Ab12Cd"),
                            QStringLiteral("ZevloData.zip.novy.x9")};
    for (const QString& name : stale)
        Write(folder + u'/' + name, "zbytek");
    Write(folder + QStringLiteral("/jina.zip.novy.Ab12Cd"), "cizi");
    ASSERT_TRUE(platform::zip::PackDirectory(tmp.filePath(QStringLiteral("data")), folder + QStringLiteral("/ZevloData.zip")).Ok());
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("ZevloData.zip"), QStringLiteral("jina.zip.novy.Ab12Cd")}));
}

TEST(Backup, AFailureNamesItsCause)
{
    struct {
        int code, systemError;
        const char* cause;
    } cases[] = {
        {ZIP_ER_WRITE, ENOSPC, "Na disku není dost místa."},
        {ZIP_ER_CLOSE, EDQUOT, "Na disku není dost místa."},
        {ZIP_ER_TMPOPEN, EACCES, "Do adresáře zálohy nelze zapisovat (chybí oprávnění)."},
        {ZIP_ER_RENAME, EPERM, "Do adresáře zálohy nelze zapisovat (chybí oprávnění)."},
        {ZIP_ER_TMPOPEN, EROFS, "Do adresáře zálohy nelze zapisovat (chybí oprávnění)."},
        {ZIP_ER_WRITE, 0, "Chyba č.6"},
        {ZIP_ER_NOZIP, 0, "Chyba č.19"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::zip::FailureCause({c.code, c.systemError}), QString::fromUtf8(c.cause)) << c.code;

    // A folder where nobody may create files (sysfs refuses even root).
    if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir())
        GTEST_SKIP() << "no /sys";
    QTemporaryDir tmp;
    Write(tmp.filePath(QStringLiteral("data/A.DB")), "a");
    const platform::zip::TPackResult refused =
        platform::zip::PackDirectory(tmp.filePath(QStringLiteral("data")), QStringLiteral("/sys/kernel/ZevloData.zip"));
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(platform::zip::FailureCause(refused), QStringLiteral("Do adresáře zálohy nelze zapisovat (chybí oprávnění)."))
        << refused.Code << " " << refused.SystemError;
}

// A full disk: a child process packs into a tiny file system of its own
// (a private mount, gone with the child).
TEST(Backup, AFullDiskIsNamed)
{
    QTemporaryDir tmp;
    QByteArray noise(256 * 1024, 0); // does not deflate below the file system's size
    QRandomGenerator random(6);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    Write(tmp.filePath(QStringLiteral("data/A.DB")), noise);
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString small = tmp.filePath(QStringLiteral("maly"));
    QDir().mkpath(small);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") != 0)
            _exit(77);
        const platform::zip::TPackResult result = platform::zip::PackDirectory(data, small + QStringLiteral("/ZevloData.zip"));
        const bool named = platform::zip::FailureCause(result) == QStringLiteral("Na disku není dost místa.");
        const bool clean = QDir(small).entryList(QDir::Files).isEmpty();
        if (!named || !clean)
            fprintf(stderr, "code %d, system error %d, left %s\n", result.Code, result.SystemError,
                    qPrintable(QDir(small).entryList(QDir::Files).join(u' ')));
        _exit(named && clean ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no private mount here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not named as a full disk, or left files";
}

} // namespace
