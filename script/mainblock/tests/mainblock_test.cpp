#include "framework/kernel/classes.h"
#include "script/console/commandlinedlg.h"
#include "script/kem/tests/kemtestsupport.h"
#include "script/mainblock/mainblock.h"
#include "script/shell/maintool.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace script {
namespace {

TEST(MainBlock, StartsTheShellAndAnswersItsRequests)
{
    TMainTool* tool = StartShell({});
    ASSERT_TRUE(World());
    EXPECT_EQ(World()->GetMainTool(), tool);
    ASSERT_TRUE(tool->MainWindow());
    for (const char* cls : {"TpolozkaSeznamuCelku", "TpolozkaSeznamuCelkuMN", "TAdresarRastru", "TAdresarRastruMN",
                            "TObdelniky", "TObdelnikyMN", "TDynamicProperties", "TExplorer", "TObjectPropertyEditor"})
        EXPECT_TRUE(framework::FindElementClass(QLatin1String(cls))) << cls;
    tool->PostMsg(71, nullptr, World());
    testing::Wait(20);
    TCommandLineDlg* console = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<TCommandLineDlg*>(w))
            console = c;
    ASSERT_TRUE(console);
    EXPECT_EQ(console->ConsoleElement(), World());
    console->close();
    framework::Free(World());
}

} // namespace
} // namespace script
