#include "framework/forms/guiapplication.h"

#include "platform/cli/headless.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

// The application of this test binary is a TGuiApplication (see main below):
// an exception thrown from a timer's slot is shown, and the loop goes on.
TEST(GuiApplication, ExceptionFromASlotIsShownAndTheLoopGoesOn)
{
    platform::ScriptedInteraction ui;
    bool after = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Soubor nelze otevřít"); });
    QTimer::singleShot(0, [&] { after = true; });
    QTimer::singleShot(10, qApp, &QCoreApplication::quit);
    qApp->exec();
    EXPECT_TRUE(after);
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_NE(ui.Texts("error").front().indexOf("Soubor nelze otevřít"), -1);
}

int main(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    framework::TGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
