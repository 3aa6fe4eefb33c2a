#include "dialogs/utils/alarm.h"
#include "dialogs/utils/inivalues.h"

#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;

TEST(IniValues, WriteThenReadOneValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("vzv.ini");
    EXPECT_EQ(ReadIniValue(file, "DATABASE", "DATA", "výchozí"), "výchozí");
    WriteIniValue(file, "DATABASE", "DATA", "D:\\Data\\LHC");
    EXPECT_EQ(ReadIniValue(file, "database", "data", ""), "D:\\Data\\LHC");
}

TEST(Alarm, ThirtyTwoBeepsThenTheMessage)
{
    platform::ScriptedInteraction ui;
    int beeps = 0;
    SetBeepHandler([&] {
        ++beeps;
        EXPECT_TRUE(ui.Events().isEmpty()); // the beeps come before the message
    });
    ShowAlarmMessage("Chybí číselník.");
    SetBeepHandler({});
    EXPECT_EQ(beeps, 32);
    EXPECT_EQ(ui.Texts("warn"), QStringList{"Chybí číselník."});
}
