/*
 * Checks that names are found on disk whatever their case, that Windows paths become local ones,
 * and that the file name helpers split and rebuild strings correctly. The lookups run against real
 * files in a temporary folder and expect the spelling stored on disk, or the spelling asked for
 * when nothing matches. The helpers for file names work on text alone and need no files. One test
 * sets an environment variable for a drive and clears it again, because the whole process shares
 * it.
 */
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/time.h>

#include <ctime>

using namespace platform;

namespace {
// A failed ASSERT returns from this helper only; the calling test goes on.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(Paths, ResolvesNamesInAnyCase)
{
    QTemporaryDir tmp;
    Touch(tmp.filePath("Oddeleni.db"));
    QDir(tmp.path()).mkdir("Ciselnik");
    for (const char* name : {"ODDELENI.DB", "oddeleni.db", "Oddeleni.db"})
        EXPECT_EQ(ResolveInDir(tmp.path(), name), tmp.filePath("Oddeleni.db")) << name;
    EXPECT_EQ(ResolveInDir(tmp.path(), "CISELNIK"), tmp.filePath("Ciselnik"));
    // A name without a match comes back in the folder with the spelling that was asked for.
    EXPECT_EQ(ResolveInDir(tmp.path(), "Missing.DB"), tmp.filePath("Missing.DB"));
    EXPECT_FALSE(ExistsInDir(tmp.path(), "missing.db"));
}

TEST(Paths, OtherTablesAreTheTableFilesNotNamedAsOwn)
{
    struct TCase {
        QStringList files;
        QStringList other;
    };
    const QStringList own{"PastovPor.db", "PastovDre.db"};
    // In the last case PastovPor.db is an own table and ODDELENI.PX is no table file, which leaves
    // ODDELENI.DB and p0110.dbf with their spelling kept.
    const TCase cases[] = {
        {{}, {}},
        {{"poznamky.txt", "PastovDre.px"}, {}},
        {{"PASTOVPOR.DB", "pastovdre.DB"}, {}},
        {{"ODDELENI.DB", "PastovPor.db", "p0110.dbf", "ODDELENI.PX"}, {"ODDELENI.DB", "p0110.dbf"}},
    };
    for (const TCase& c : cases) {
        QTemporaryDir tmp;
        for (const QString& f : c.files)
            Touch(tmp.filePath(f));
        // A folder with a table's extension is present in every case and must not be listed.
        QDir(tmp.path()).mkdir("Tabulky.db");
        EXPECT_EQ(OtherTablesInDir(tmp.path(), own), c.other) << c.files.join(' ').toStdString();
    }
}

TEST(Paths, MapsWindowsPaths)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Data/LHC1");
    Touch(tmp.filePath("Data/LHC1/Porost.DB"));
    // Drive D now stands for the temporary folder, so the three paths below can be matched against
    // real entries.
    qputenv("VARDO_DRIVE_D", tmp.path().toUtf8());
    EXPECT_EQ(MapPath("d:\\DATA\\lhc1\\POROST.db"), tmp.filePath("Data/LHC1/Porost.DB"));
    EXPECT_EQ(MapPath("D:\\data\\lhc1\\"), tmp.filePath("Data/LHC1") + "/");
    // "data" takes the spelling on disk, "Data"; from the missing "nove" on, the rest is kept as
    // written.
    EXPECT_EQ(MapPath("D:\\data\\nove\\X.DB"), tmp.filePath("Data/nove/X.DB"));
    qunsetenv("VARDO_DRIVE_D");
    // With no folder set for the drive, its letter is dropped and the path starts at the root.
    EXPECT_EQ(MapPath("Q:\\nowhere\\a.db"), "/nowhere/a.db");
    EXPECT_EQ(MapPath("\\\\server\\share\\a.db"), "/server/share/a.db");
    EXPECT_EQ(MapPath("rel\\a.db"), "rel/a.db");
}

TEST(Paths, DataPathSettingsLoseTheirPathPrefix)
{
    struct TCase {
        const char* value;
        const char* path;
    };
    // The prefix matches in any case and blanks around the path go. What remains is mapped like
    // other Windows paths: "Q:\lhp\data" gives "/lhp/data".
    for (const TCase c : {TCase{"PATH=/lhp/data", "/lhp/data"}, TCase{"path= /lhp/data ", "/lhp/data"},
                          TCase{"/lhp/data", "/lhp/data"}, TCase{"PATH=Q:\\lhp\\data", "/lhp/data"},
                          TCase{"", ""}, TCase{"PATH=", ""}})
        EXPECT_EQ(DataPathSetting(QString::fromLatin1(c.value)), QString::fromLatin1(c.path)) << c.value;
}

TEST(FileNames, ExtractAndChange)
{
    EXPECT_EQ(ExtractFileName("C:\\a\\b.db"), "b.db");
    EXPECT_EQ(ExtractFileName("/x/y/z.DBF"), "z.DBF");
    EXPECT_EQ(ExtractFilePath("C:\\a\\b.db"), "C:\\a\\");
    EXPECT_EQ(ExtractFileDir("C:\\a\\b.db"), "C:\\a");
    // Directly under a drive the backslash stays, because "C:" alone would not name the root
    // folder.
    EXPECT_EQ(ExtractFileDir("C:\\b.db"), "C:\\");
    // The dot belongs to the folder "a.x", not to the file name, so there is no extension.
    EXPECT_EQ(ExtractFileExt("C:\\a.x\\b"), "");
    EXPECT_EQ(ExtractFileExt("b.tar.gz"), ".gz");
    EXPECT_EQ(ChangeFileExt("HsPhs.Vrd", ".UZI"), "HsPhs.UZI");
    EXPECT_EQ(ChangeFileExt("dir.d/name", ".px"), "dir.d/name.px");
    EXPECT_EQ(ChangeFileExt("a.db", ""), "a");
    // The separator added follows the style of the path: a backslash here, a slash in the next
    // line.
    EXPECT_EQ(IncludeTrailingSeparator("C:\\a"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingSeparator("/a"), "/a/");
}

TEST(Paths, AnOldDirectoryListedOnceStillShowsEveryChange)
{
    // A directory last changed an hour ago is listed once; each change
    // (a new file, a rename, also set an hour back) is found all the same.
    QTemporaryDir tmp;
    // Sets the folder's access and modification times back by the given seconds. The calls use
    // 3600, 3000 and 2000, so the modification time differs after each change.
    const auto age = [&](int seconds) {
        const timeval old[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(tmp.path()).constData(), old), 0);
    };
    Touch(tmp.filePath("Prvni.db"));
    age(3600);
    EXPECT_EQ(ResolveInDir(tmp.path(), "PRVNI.DB"), tmp.filePath("Prvni.db"));
    // This miss on an already listed folder must not be remembered: the same name has to be found
    // once the file exists.
    EXPECT_EQ(ResolveInDir(tmp.path(), "DRUHY.DB"), tmp.filePath("DRUHY.DB"));
    Touch(tmp.filePath("Druhy.db"));
    EXPECT_EQ(ResolveInDir(tmp.path(), "DRUHY.DB"), tmp.filePath("Druhy.db"));
    age(3000);
    EXPECT_EQ(ResolveInDir(tmp.path(), "druhy.DB"), tmp.filePath("Druhy.db"));
    ASSERT_TRUE(QFile::rename(tmp.filePath("Druhy.db"), tmp.filePath("Treti.db")));
    age(2000);
    EXPECT_EQ(ResolveInDir(tmp.path(), "TRETI.DB"), tmp.filePath("Treti.db"));
    // The old name is gone after the rename, so it comes back as asked, not with the earlier
    // spelling "Druhy.db".
    EXPECT_EQ(ResolveInDir(tmp.path(), "druhy.DB"), tmp.filePath("druhy.DB"));
}
