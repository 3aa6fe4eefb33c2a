// Every tool and program prints its usage for --help (and -h), anywhere
// among other arguments, on the standard output with exit code 0, and opens
// no window and touches no file doing so; all of it on a machine without a
// display (no display variable, no platform chosen).
#include "platform/testing/withoutdisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kBinaries[] = {VARDO_BINARIES};

struct TRun {
    int Code = -1;
    QString Out, Err;
};

TRun RunBinary(const QString& binary, const QStringList& arguments, const QString& directory)
{
    QProcess p;
    p.setWorkingDirectory(directory);
    p.setProcessEnvironment(platform::testing::WithoutDisplay());
    p.start(binary, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << binary.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Help, EveryToolAndProgramPrintsItsUsage)
{
    const QStringList forms[] = {{QStringLiteral("--help")},
                                 {QStringLiteral("-h")},
                                 {QStringLiteral("NECO"), QStringLiteral("--help")}};
    for (const char* binary : kBinaries) {
        const QString name = QFileInfo(QString::fromUtf8(binary)).fileName();
        for (const QStringList& arguments : forms) {
            QTemporaryDir empty;
            const TRun run = RunBinary(QString::fromUtf8(binary), arguments, empty.path());
            const std::string call = (name + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString();
            EXPECT_EQ(run.Code, 0) << call << "\n" << run.Err.toStdString();
            EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Použití: ") + name)) << call << "\n" << run.Out.toStdString();
            EXPECT_TRUE(QDir(empty.path()).isEmpty()) << call;
        }
    }
}

TEST(Help, AnUnknownOptionNamesItselfAndFails)
{
    for (const char* binary : kBinaries) {
        const QString name = QFileInfo(QString::fromUtf8(binary)).fileName();
        QTemporaryDir empty;
        const TRun run = RunBinary(QString::fromUtf8(binary), {QStringLiteral("--neznamy"), QStringLiteral("A")}, empty.path());
        EXPECT_NE(run.Code, 0) << name.toStdString();
        EXPECT_TRUE(run.Err.contains(QStringLiteral("Neznámý parametr: --neznamy"))) << name.toStdString() << "\n"
                                                                                       << run.Err.toStdString();
    }
}

} // namespace
