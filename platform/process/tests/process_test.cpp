#include "platform/process/process.h"
#include "platform/process/tests/probe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Process, StartsDetachedWithEachArgumentWhole)
{
    QTemporaryDir dir;
    const QString out1 = dir.filePath("one.txt");
    const QString out2 = dir.filePath("two.txt");
    const QStringList args = {"C:\\Program Files\\Vardo\\Melvoj.exe", "1", "a \"quoted\" text", "", "$HOME;ls"};
    // Two starts in a row: neither waits for the other.
    EXPECT_GT(StartDetached(probe::ProbeProgram(), QStringList{out1} + args), 0);
    EXPECT_GT(StartDetached(probe::ProbeProgram(), {out2}), 0);
    EXPECT_EQ(probe::WaitForProbeOutput(out1), args);
    EXPECT_EQ(probe::WaitForProbeOutput(out2), QStringList{});
    EXPECT_TRUE(QFile::exists(out2));
}

TEST(Process, AnswersZeroWhenItCannotStart)
{
    QTemporaryDir dir;
    EXPECT_EQ(StartDetached(dir.filePath("missing"), {}), 0);
    EXPECT_EQ(StartDetached("true", {}), 0); // not an absolute path: never searched for
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(StartDetached(plain.fileName(), {}), 0); // not executable
    EXPECT_EQ(StartDetached(dir.path(), {}), 0);       // a directory
}
