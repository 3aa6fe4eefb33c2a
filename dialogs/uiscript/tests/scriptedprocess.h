#pragma once
// A built program started with the steps of a scripted run (VARDO_UI_SCRIPT)
// on the offscreen platform: its exit code and the lines of its log.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace uiscripttest {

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
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARDO_UI_SCRIPT"), script);
    env.insert(QStringLiteral("VARDO_UI_LOG"), log);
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
