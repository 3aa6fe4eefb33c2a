// The throw-away cluster goes away with its process, also when the process
// ends without stopping it.
#include "platform/db/testing/pgcluster.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool Gone(const QString& directory, const platform::db::pgtest::TPgCluster& probe, int port)
{
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QProcess ready;
        ready.start(QDir(platform::db::pgtest::TPgCluster::BinDirectory()).filePath(QStringLiteral("pg_isready")),
                    {QStringLiteral("-h"), probe.Host(), QStringLiteral("-p"), QString::number(port)});
        ready.waitForFinished(5000);
        if (!QFileInfo::exists(directory) && ready.exitCode() != 0)
            return true;
        QThread::msleep(200);
    }
    return false;
}

TEST(PgCluster, StopsAndRemovesItselfAlsoWhenItsProcessDies)
{
    {
        platform::db::pgtest::TPgCluster cluster;
        QString error;
        ASSERT_TRUE(cluster.Start(error)) << error.toStdString();
        ASSERT_TRUE(cluster.Psql(QStringLiteral("select 1"), error)) << error.toStdString();
        const QString dir = cluster.Directory();
        const int port = cluster.Port();
        cluster.Stop();
        EXPECT_TRUE(Gone(dir, cluster, port));
    }
    QProcess crash;
    crash.start(QStringLiteral(PGCLUSTER_CRASH));
    ASSERT_TRUE(crash.waitForFinished(60000));
    EXPECT_EQ(crash.exitCode(), 3) << crash.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(crash.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    platform::db::pgtest::TPgCluster probe;
    EXPECT_TRUE(Gone(lines[0], probe, lines[1].toInt()));
}

} // namespace
