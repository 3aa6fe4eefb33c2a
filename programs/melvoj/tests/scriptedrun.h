#pragma once
// The program itself on a working copy, driven by a scripted run.
#include "programs/melvoj/tests/workingcopy.h"

#include <QProcess>

#include <unistd.h>

namespace melvoj {

// Runs the program on the working copy with the steps; the log lines.
inline QStringList RunSteps(const TWorkingCopy& copy, const QString& steps)
{
    const QString exe = copy.program + QStringLiteral("/melvoj");
    if (!QFile::exists(exe) && ::link(MELVOJ_EXE, exe.toLocal8Bit().constData()) != 0)
        EXPECT_TRUE(QFile::copy(QStringLiteral(MELVOJ_EXE), exe));
    const QString script = copy.tmp.filePath(QStringLiteral("steps.txt"));
    const QString log = copy.tmp.filePath(QStringLiteral("run.log"));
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
    process.start(exe, {});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    QFile l(log);
    EXPECT_TRUE(l.open(QIODevice::ReadOnly));
    return QString::fromUtf8(l.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace melvoj
