// dbview on whole and damaged tables: a table whose block chain reaches
// fewer rows than its header counts is said to be damaged, with exit 1.
#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

struct TRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the built program as a separate process, so the exit code and both streams are checked as a
// shell would get them. Output is decoded as UTF-8 to match the encoding dbview sets. A run over
// 20 seconds fails the test but still returns a TRun.
TRun Dbview(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(DBVIEW_EXE), args);
    EXPECT_TRUE(p.waitForFinished(20000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A keyed table of 300 rows over several blocks.
QString Table(const QTemporaryDir& dir)
{
    TTable t;
    t.SetTableName(dir.filePath("BEZLESI.DB"));
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("TEXT", TFieldType::ftString, 40);
    t.IndexDefs().Add({}, "ID", ixPrimary);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < 300; ++i) {
        t.Append();
        t.FieldByName("ID").SetAsInteger(i);
        t.FieldByName("TEXT").SetAsString(QStringLiteral("řádek %1").arg(i));
        t.Post();
    }
    return t.FilePath();
}

// The table's first block links to no other: the chain ends there.
void CutChain(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(6);
    // Header size is a little-endian word at bytes 2 and 3: 0x00 0x08 gives 2048. Byte 5 counts
    // kilobytes per block, so 4 gives 4096. The casts stop bytes above 127 from turning negative.
    const int headerSize = static_cast<unsigned char>(head[2]) | static_cast<unsigned char>(head[3]) << 8;
    const int blockSize = static_cast<unsigned char>(head[5]) * 1024;
    f.seek(0x0E);
    const QByteArray first = f.read(2);
    const int firstBlock = static_cast<unsigned char>(first[0]) | static_cast<unsigned char>(first[1]) << 8;
    // Block numbers start at 1 and the blocks follow the header. With a 2048-byte header and
    // 4096-byte blocks, block 3 starts at 2048 + 2 * 4096 = 10240.
    f.seek(headerSize + static_cast<qint64>(firstBlock - 1) * blockSize);
    f.write(QByteArray(2, '\0'));
}

} // namespace

TEST(Dbview, ADamagedChainIsReportedAfterTheRowsItReaches)
{
    QTemporaryDir dir;
    const QString path = Table(dir);
    const TRun whole = Dbview({path});
    EXPECT_EQ(whole.code, 0) << whole.err.toStdString();
    EXPECT_TRUE(whole.out.contains(QStringLiteral("300 záznamů")));
    EXPECT_TRUE(whole.err.isEmpty());

    CutChain(path);
    // The structure-only run must report the damage too, although it prints no rows.
    for (const QStringList& args : {QStringList{path}, QStringList{"-s", path}}) {
        const TRun damaged = Dbview(args);
        EXPECT_EQ(damaged.code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(damaged.err.contains(QStringLiteral("je poškozena"))) << damaged.err.toStdString();
        // The printed count is of the rows still reached, so the header's 300 must be gone.
        EXPECT_FALSE(damaged.out.contains(QStringLiteral("300 záznamů")));
    }
}

TEST(Dbview, HelpPrintsTheUsage)
{
    const TRun help = Dbview({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použití: dbview")));
}
