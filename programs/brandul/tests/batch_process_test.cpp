// brandul from the command line: the usage and the exit codes of batch
// runs that stop before any form runs.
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
    process.start(QStringLiteral(BRANDUL_EXE), args);
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(BrandulProcess, UsageAndExitCodes)
{
    const TResult help = RunBrandul({QStringLiteral("--batch"), QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--answer"))) << help.out.toStdString();
    EXPECT_EQ(RunBrandul({QStringLiteral("--help")}).code, 0);
    EXPECT_EQ(RunBrandul({QStringLiteral("--batch")}).code, 1);
    EXPECT_EQ(RunBrandul({QStringLiteral("FVybNic"), QStringLiteral("--batch")}).code, 1);
    QTemporaryDir empty;
    const TResult noData =
        RunBrandul({QStringLiteral("--batch"), QStringLiteral("--data"), empty.path(), QStringLiteral("FVybHkPt")});
    EXPECT_EQ(noData.code, 2);
    EXPECT_FALSE(noData.err.trimmed().isEmpty());
}

} // namespace
