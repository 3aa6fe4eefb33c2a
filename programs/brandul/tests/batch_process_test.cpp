// brandul from the command line, on a machine without a display: the usage,
// the exit codes of batch runs that stop before any form runs, and a whole
// book printed by a batch run.
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/testing/withoutdisplay.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TResult {
    int code = -1;
    QString out;
    QString err;
};

TResult RunBrandul(const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(platform::testing::WithoutDisplay());
    process.start(QStringLiteral(BRANDUL_EXE), args);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        return {-1, {}, QStringLiteral("still running after two minutes")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(BrandulProcess, UsageAndExitCodes)
{
    const TResult help = RunBrandul({QStringLiteral("--batch"), QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--answer"))) << help.out.toStdString();
    EXPECT_EQ(RunBrandul({QStringLiteral("--help")}).code, 0);
    EXPECT_EQ(RunBrandul({QStringLiteral("--batch")}).code, 2);
    EXPECT_EQ(RunBrandul({QStringLiteral("FVybNic"), QStringLiteral("--batch")}).code, 2);
    QTemporaryDir empty;
    const TResult noData =
        RunBrandul({QStringLiteral("--batch"), QStringLiteral("--data"), empty.path(), QStringLiteral("FVybHkPt")});
    EXPECT_EQ(noData.code, 1);
    EXPECT_FALSE(noData.err.trimmed().isEmpty());
}

TEST(BrandulProcess, ABatchRunPrintsTheWholeBook)
{
    brandul::testing::TSampleUnit unit;
    const QString pdf = unit.dir.filePath(QStringLiteral("kniha.pdf"));
    const TResult run = RunBrandul({QStringLiteral("--batch"), QStringLiteral("--data"), unit.data, QStringLiteral("--pdf"),
                                    pdf, QStringLiteral("FVybTisk"), QStringLiteral("ComboBox1=0"),
                                    QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QStringList pages = brandul::testing::PdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Oddělení:")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Brenkova 09")));
}

// A print that fails (its PDF cannot replace the target, here a folder of
// that name) ends the batch at once: the message on the error stream, exit
// code 1, no dialog to wait on and no temporary left beside the target.
TEST(BrandulProcess, AFailedPrintEndsTheRunAndLeavesNoTemporary)
{
    brandul::testing::TSampleUnit unit;
    const QString pdf = unit.dir.filePath(QStringLiteral("kniha.pdf"));
    ASSERT_TRUE(QDir().mkpath(pdf));
    QElapsedTimer clock;
    clock.start();
    const TResult run = RunBrandul({QStringLiteral("--batch"), QStringLiteral("--data"), unit.data, QStringLiteral("--pdf"),
                                    pdf, QStringLiteral("FVybTisk"), QStringLiteral("ComboBox1=0"),
                                    QStringLiteral("Edit1=1"), QStringLiteral("ButVse")});
    EXPECT_EQ(run.code, 1) << run.err.toStdString();
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    QStringList left;
    QDirIterator it(unit.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString path = it.next(); QFileInfo(path).fileName().contains(QLatin1String(".~")))
            left << path;
    EXPECT_EQ(left, QStringList());
}

} // namespace
