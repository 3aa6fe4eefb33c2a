// The top level of a program: an exception that escapes its start or its
// message loop ends it with exit code 1 and the Czech message, and where
// nobody can close a dialog (a scripted run, a platform without a screen)
// none opens.
#include "dialogs/uiscript/application.h"

#include "platform/db/types.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(RunProgram, AnEscapingExceptionEndsWithItsMessageAndExitCodeOne)
{
    for (const bool scripted : {true, false}) {
        SCOPED_TRACE(scripted ? "a scripted run" : "offscreen without a script");
        if (scripted)
            qputenv("VARDO_UI_SCRIPT", "steps.txt");
        EXPECT_EQ(dialogs::uiscript::RunProgram([] { return 3; }), 3);
        // A dialog that opens is closed after a while and counted.
        bool dialogOpened = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogOpened = true;
                modal->close();
            }
        });
        closer.start(500);
        testing::internal::CaptureStderr();
        const int code = dialogs::uiscript::RunProgram([]() -> int {
            throw platform::db::EDatabaseError(QStringLiteral("Tabulka ODDELENI nemá pole VAZBA."));
        });
        const std::string err = testing::internal::GetCapturedStderr();
        qunsetenv("VARDO_UI_SCRIPT");
        EXPECT_EQ(code, 1);
        EXPECT_EQ(err, "Tabulka ODDELENI nemá pole VAZBA.\n");
        EXPECT_FALSE(dialogOpened);
        EXPECT_FALSE(dialogs::uiscript::ShowsDialogs());
    }
}

} // namespace
