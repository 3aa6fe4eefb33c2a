#pragma once
// The program itself on a working copy, driven by a scripted run.
#include "dialogs/uiscript/tests/scriptedprocess.h"
#include "programs/melvoj/tests/workingcopy.h"

#include <unistd.h>

namespace melvoj {

// Runs the program on the working copy with the steps; the log lines.
inline QStringList RunSteps(const TWorkingCopy& copy, const QString& steps)
{
    const QString exe = copy.program + QStringLiteral("/melvoj");
    if (!QFile::exists(exe) && ::link(MELVOJ_EXE, exe.toLocal8Bit().constData()) != 0)
        EXPECT_TRUE(QFile::copy(QStringLiteral(MELVOJ_EXE), exe));
    const uiscripttest::TRun run = uiscripttest::RunScript(copy.tmp.path(), exe, {}, steps, 60000);
    EXPECT_EQ(run.Code, 0);
    return run.Log;
}

} // namespace melvoj
