// Packing a directory, read back by Python's zipfile as an independent reader.
#include "platform/zip/backup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    ASSERT_EQ(platform::zip::PackDirectory(data, archive), 0);
    const QStringList first = Listing(archive);
    EXPECT_TRUE(first.contains(QStringLiteral("POROST.DB 8 4000"))) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("stará/ 0 0"))) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("stará/mapa.png 0 300")));
    EXPECT_TRUE(first.contains(QStringLiteral("kopie.ZIP 0 200")));

    // A second backup updates the archive: the same paths replaced, new ones added.
    Write(data + QStringLiteral("/POROST.DB"), QByteArray(5000, 'a'));
    Write(data + QStringLiteral("/DILEC.DB"), QByteArray(10, 'd'));
    ASSERT_EQ(platform::zip::PackDirectory(data, archive), 0);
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
        ASSERT_EQ(platform::zip::PackDirectory(tmp.path(), archive), 0);
    QStringList entries = Listing(archive);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("LHC.DB 8 1"), QStringLiteral("zal/ 0 0")}))
        << entries.join('|').toStdString();
}

TEST(Backup, FailuresAreANonZeroNumberAndKeepTheOldArchive)
{
    QTemporaryDir tmp;
    EXPECT_EQ(platform::zip::PackDirectory(tmp.filePath(QStringLiteral("chybi")), tmp.filePath(QStringLiteral("a.zip"))),
              -1);
    Write(tmp.filePath(QStringLiteral("data/A.DB")), "a");
    const QString damaged = tmp.filePath(QStringLiteral("ZevloData.zip"));
    Write(damaged, "not an archive");
    EXPECT_NE(platform::zip::PackDirectory(tmp.filePath(QStringLiteral("data")), damaged), 0);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not an archive"));
}

} // namespace
