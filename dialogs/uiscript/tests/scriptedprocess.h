#pragma once
// A built program started with the steps of a scripted run (VARDO_UI_SCRIPT)
// on the offscreen platform with a screen of 1024×768, the smallest a
// planner uses: its exit code and the lines of its log. The run fails
// where a window opens past that screen or cuts one of its texts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

namespace uiscripttest {

inline const QSize kScreen(1024, 768);

// The screen of the runs: VARDO_TEST_SCREEN=WIDTHxHEIGHT (as 1600x1000)
// runs every program's scripted tests on that screen instead.
inline QSize TestScreen()
{
    const QStringList size = qEnvironmentVariable("VARDO_TEST_SCREEN").split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
        return QSize(size[0].toInt(), size[1].toInt());
    return kScreen;
}

// The offscreen platform with one screen of the size, described in `dir`.
inline QString OffscreenPlatform(const QString& dir, QSize screen = TestScreen())
{
    const QString config = QDir(dir).filePath(QStringLiteral("obrazovka.json"));
    QFile f(config);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"Obrazovka\", \"x\": 0, \"y\": 0, \"width\": %1, "
                           "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                .arg(screen.width())
                .arg(screen.height())
                .toUtf8());
    return QStringLiteral("offscreen:configfile=") + config;
}

struct TRun {
    int Code = -1;
    QStringList Log;
};

// Writes the steps and the log into `dir`; waits at most `timeoutMs`.
inline TRun RunScript(const QString& dir, const QString& exe, const QStringList& arguments, const QString& steps,
                      int timeoutMs = 120000)
{
    const QString script = QDir(dir).filePath(QStringLiteral("steps.txt"));
    const QString log = QDir(dir).filePath(QStringLiteral("run.log"));
    QFile f(script);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(steps.toUtf8());
    f.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), OffscreenPlatform(dir));
    env.insert(QStringLiteral("VARDO_UI_SCRIPT"), script);
    env.insert(QStringLiteral("VARDO_UI_LOG"), log);
    // Every window the run opens must also show each of its texts whole
    // (VARDO_UI_CHECK_TEXTS=0 in the tests' environment turns that off).
    if (!env.contains(QStringLiteral("VARDO_UI_CHECK_TEXTS")))
        env.insert(QStringLiteral("VARDO_UI_CHECK_TEXTS"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(exe, arguments);
    EXPECT_TRUE(process.waitForFinished(timeoutMs));
    QFile l(log);
    EXPECT_TRUE(l.open(QIODevice::ReadOnly));
    return {process.exitCode(), QString::fromUtf8(l.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// True when a message of the run named `file` among the files a job wrote
// ("Zapsáno do složky „…“:" and the file's name on a line of its own).
inline bool NamesWrittenFile(const TRun& run, const QString& file)
{
    for (const QString& line : run.Log)
        if (line.startsWith(QStringLiteral("DIALOG ")) && line.contains(QStringLiteral("Zapsáno do složky „")) &&
            line.contains(QStringLiteral(" | ") + file + QStringLiteral(" |")))
            return true;
    return false;
}

} // namespace uiscripttest
