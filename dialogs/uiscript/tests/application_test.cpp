// The top level of a program: an exception that escapes its start or its
// message loop ends it with exit code 1 and the Czech message.
#include "dialogs/uiscript/application.h"

#include "platform/db/types.h"

#include <gtest/gtest.h>

namespace {

TEST(RunProgram, AnEscapingExceptionEndsWithItsMessageAndExitCodeOne)
{
    // A scripted run: the message is not shown in a dialog nobody closes.
    qputenv("VARDO_UI_SCRIPT", "steps.txt");
    EXPECT_EQ(dialogs::uiscript::RunProgram([] { return 3; }), 3);
    testing::internal::CaptureStderr();
    const int code = dialogs::uiscript::RunProgram([]() -> int {
        throw platform::db::EDatabaseError(QStringLiteral("Tabulka ODDELENI nemá pole VAZBA."));
    });
    const std::string err = testing::internal::GetCapturedStderr();
    qunsetenv("VARDO_UI_SCRIPT");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "Tabulka ODDELENI nemá pole VAZBA.\n");
}

} // namespace
