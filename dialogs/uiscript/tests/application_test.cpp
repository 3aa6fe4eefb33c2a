// The top level of a program: an exception that escapes its start or its
// message loop ends it with exit code 1 and the Czech message, and where
// nobody can close a dialog (a scripted run, a platform without a screen)
// none opens.
#include "dialogs/uiscript/application.h"

#include "platform/db/types.h"

#include <QProcess>
#include <QRegularExpression>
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

// Qt's file dialogs show their dates in Czech whatever the locale of the
// environment, also where the machine has no Czech locale; the C library's
// character locale and LC_ALL stay the environment's.
TEST(TApplication, FileDialogDatesAreCzechWhateverTheEnvironment)
{
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, const char*>> Set;
        const char* Ctype;
        const char* LcAll;
    };
    const TCase cases[] = {
        {"LANG=C", {{"LANG", "C"}}, "C", "(none)"},
        {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, "C.UTF-8", "(none)"},
        {"LC_ALL=C", {{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}}, "C", "C"},
        {"English time", {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "en_US.UTF-8"}}, "C", "(none)"},
    };
    const QRegularExpression czechDate(QStringLiteral("^15\\.0?3\\.(20)?26 10:05"));
    for (const TCase& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE"})
            env.remove(QLatin1String(name));
        for (const auto& [name, value] : c.Set)
            env.insert(QLatin1String(name), QLatin1String(value));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(LOCALEPROBE_EXE), {});
        ASSERT_TRUE(probe.waitForFinished(30000)) << c.Name;
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        EXPECT_EQ(probe.exitCode(), 0) << c.Name << "\n" << probe.readAllStandardError().toStdString();
        QMap<QString, QString> values;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
        EXPECT_TRUE(czechDate.match(values.value(QStringLiteral("datum"))).hasMatch())
            << c.Name << ": " << values.value(QStringLiteral("datum")).toStdString();
        EXPECT_FALSE(values.value(QStringLiteral("datum")).contains(QStringLiteral("Mar"))) << c.Name;
        EXPECT_EQ(values.value(QStringLiteral("ctype")), QLatin1String(c.Ctype)) << c.Name;
        EXPECT_EQ(values.value(QStringLiteral("lc_all")), QLatin1String(c.LcAll)) << c.Name;
    }
}

} // namespace
