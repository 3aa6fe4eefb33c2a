#include "dialogs/utils/elementnames.h"
#include "dialogs/utils/exeversion.h"

#include "framework/kernel/entity.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace dialogs;

TEST(ProgramInfo, DistinctNamesKeepTheFirstOfEachName)
{
    framework::TOwned<framework::TOwnerEntity> set(new framework::TOwnerEntity);
    EXPECT_EQ(DistinctNames(set.get()), "");
    EXPECT_EQ(DistinctNames(nullptr), "");
    for (const char* name : {"SM", "BK", "SM", "sm", "BK", "DB"}) {
        auto* e = new framework::TOwnerEntity;
        e->SetName(QString::fromLatin1(name));
        set->SetNextElement(e);
    }
    EXPECT_EQ(DistinctElementNames(set.get()), "SM,BK,sm,DB");
}

TEST(ProgramInfo, ExeFileVersionIsThatOfTheRunningProgram)
{
    // the test program itself carries no version data
    EXPECT_EQ(GetExeFileVersion(), "");

    QProcess probe;
    probe.start(QStringLiteral(VERSION_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), "3.1.4.1");
}
