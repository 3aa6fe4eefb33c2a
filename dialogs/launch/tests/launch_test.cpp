#include "dialogs/launch/launch.h"

#include "platform/process/tests/probe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;

TEST(Launch, FindsTheProgramWithOrWithoutExe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(platform::probe::ProbeProgram(), dir.filePath("zitmar")));
    const QString zitmar = dir.filePath("zitmar");
    EXPECT_EQ(NajdiProgramSady("Zitmar.exe", dir.path()), zitmar);
    EXPECT_EQ(NajdiProgramSady("ZITMAR", dir.path()), zitmar);
    EXPECT_EQ(NajdiProgramSady(dir.filePath("Zitmar.EXE")), zitmar);
    EXPECT_EQ(NajdiProgramSady("Sklavo.exe", dir.path()), "");

    QFile notes(dir.filePath("notes.exe"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    EXPECT_EQ(NajdiProgramSady("notes.exe", dir.path()), ""); // not a program
}

TEST(Launch, StartsWithTheParametersAndDoesNotWait)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(platform::probe::ProbeProgram(), dir.filePath("Zitmar")));
    const QString out = dir.filePath("out.txt");
    const QStringList parameters = {out, "/opt/vardo/bin/melvoj", "1"};
    EXPECT_GT(SpustProgram(dir.filePath("Zitmar.exe"), parameters), 0);
    EXPECT_EQ(platform::probe::WaitForProbeOutput(out), parameters.mid(1));

    EXPECT_EQ(SpustProgram(dir.filePath("Chybi.exe"), {"1"}), 0);
}
