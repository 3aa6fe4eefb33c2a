#include "framework/kernel/classes.h"
#include "script/console/commandlinedlg.h"
#include "script/kem/tests/kemtestsupport.h"
#include "script/mainblock/mainblock.h"
#include "script/shell/maintool.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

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

// A program's own main tool: its run opens no window.
class TVlastniNastroj : public TOldMainTool {
public:
    int Behy = 0;
    void DoIt() override { ++Behy; }
};

TEST(MainBlock, StartsAProgramsOwnParts)
{
    // The window is made before the main tool, the tool after the shell's
    // classes, and the tool runs once.
    std::vector<std::string> order;
    QWidget* made = nullptr;
    TVlastniNastroj* own = nullptr;
    TMainBlockParts parts;
    parts.MakeWindow = [&] {
        order.push_back("window");
        EXPECT_FALSE(World());
        EXPECT_TRUE(framework::FindElementClass(QStringLiteral("TExplorer")));
        return made = new QWidget;
    };
    parts.MakeTool = [&] {
        order.push_back("tool");
        return own = new TVlastniNastroj;
    };
    QWidget* window = nullptr;
    TOldMainTool* tool = StartShell({QStringLiteral("a.kem")}, parts, &window);
    EXPECT_EQ(order, (std::vector<std::string>{"window", "tool"}));
    EXPECT_EQ(tool, own);
    EXPECT_EQ(window, made);
    ASSERT_TRUE(World());
    EXPECT_EQ(World()->GetMainTool(), tool);
    EXPECT_EQ(own->Behy, 1);
    EXPECT_FALSE(tool->MainWindow());
    framework::Free(World());
    delete made;
}

} // namespace
} // namespace script
