#include "dialogs/datadirs/datadirs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(DataDirs, StaleLocksGoFromTheDataAndItsPhsSibling)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath("LHC/data");
    QDir(root.path()).mkpath("LHC/phs");
    const QString data = root.filePath("LHC/data");
    Touch(data + "/PDOXUSRS.LCK");
    Touch(data + "/Paradox.lck");
    Touch(root.filePath("LHC/phs/PDOXUSRS.LCK"));
    Touch(data + "/ODDELENI.DB");

    DeleteParadoxLocks(data + "/");
    EXPECT_FALSE(QFile::exists(data + "/PDOXUSRS.LCK"));
    EXPECT_FALSE(QFile::exists(data + "/Paradox.lck"));
    EXPECT_FALSE(QFile::exists(root.filePath("LHC/phs/PDOXUSRS.LCK")));
    EXPECT_TRUE(QFile::exists(data + "/ODDELENI.DB"));
}

TEST(DataDirs, WritableWithOrWithoutFinalSeparator)
{
    QTemporaryDir root;
    EXPECT_TRUE(IsDirWritable(root.path()));
    EXPECT_TRUE(IsDirWritable(root.path() + "/"));
    EXPECT_FALSE(IsDirWritable(root.filePath("missing")));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}
