#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
