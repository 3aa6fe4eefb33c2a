// gisinfo over small written blocks.
#include "tools/gisinfo/gisinfo.h"

#include "tools/gisinfo/tests/sampleblock.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Calls gisinfo::Spust in the test process and compares its tab-separated output with values known
// from the sample block. SetUp writes a new block and layer script into a temporary directory for
// each test. Run fills `out` and `err`, and Lines then picks lines of `out` by their first word,
// so it answers for the latest Run. Coordinates come out negated: the square written from 1000 to
// 1100 is expected as -1100 to -1000. The last test also starts the built executable.
class GisInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        block = gisinfosample::WriteSampleBlock(dir.path());
        // WriteSampleBlock has already written this script; Script() replaces the same file when a
        // test needs other layers.
        script = dir.path() + QStringLiteral("/mapa.txt");
    }

    QString Script(const QByteArray& text)
    {
        const QString path = dir.path() + QStringLiteral("/mapa.txt");
        QFile f(path);
        // Truncate drops the longer sample script. The file closes when `f` goes out of scope, so
        // the text is on disk before a Run reads it.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }

    int Run(const QStringList& args)
    {
        // Both strings are emptied first, so a test that runs twice sees no lines of its first
        // run.
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return gisinfo::Spust(args, o, e);
    }

    QStringList Lines(const QString& prefix) const
    {
        QStringList found;
        // The prefix is compared as plain text, so one-letter kinds are asked for with their tab:
        // "B\t" leaves out the BLOK lines.
        for (const QString& line : out.split(QLatin1Char('\n')))
            if (line.startsWith(prefix))
                found << line;
        return found;
    }

    QTemporaryDir dir;
    QString block, script, out, err;
};

TEST_F(GisInfo, LayersInModelOrder)
{
    ASSERT_EQ(Run({script}), 0) << err.toStdString();
    const QStringList layers = Lines(QStringLiteral("VRSTVA"));
    ASSERT_EQ(layers.size(), 4);
    EXPECT_EQ(layers[0], QStringLiteral("VRSTVA\t*.BLK\tARE\t*.BLK\t1"));
    const QStringList blocks = Lines(QStringLiteral("BLOK"));
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(blocks[0], QStringLiteral("BLOK\t") + block + QStringLiteral(" ARE\tARE\t2\t-1100\t-1100\t-1000\t-1000"));
    // One point of the two written is counted, because point 2 has x = 3000000 and is refused as
    // out of range. The message about it goes to `err` and the exit code stays 0.
    EXPECT_TRUE(blocks[1].contains(QStringLiteral("DET.BLK PNT\tPNT\t1\t"))) << blocks[1].toStdString();
    EXPECT_TRUE(blocks[3].contains(QStringLiteral("\tLIN\t2\t"))) << blocks[3].toStdString();
    EXPECT_EQ(Lines(QStringLiteral("ELEMENT")), QStringList{QStringLiteral("ELEMENT\tTRegister\tTRegister")});
    EXPECT_TRUE(err.contains(QStringLiteral("MSG: Bod.c.2 je mimo rozsah"))) << err.toStdString();
}

TEST_F(GisInfo, ObjectsWithTheirColumns)
{
    ASSERT_EQ(Run({QStringLiteral("--sloupce"), QStringLiteral("SKUPINA,NENI"), QStringLiteral("--objekty"), script}), 0);
    const QStringList areas = Lines(QStringLiteral("P\t"));
    ASSERT_EQ(areas.size(), 2);
    EXPECT_TRUE(areas[0].startsWith(QStringLiteral("P\t1\t110\t0\t0\t0\t5\t-1000\t-1000\t")));
    EXPECT_TRUE(areas[0].contains(QStringLiteral("\t|\t5\t"))) << areas[0].toStdString();
    // SKUPINA comes from the P0110.DBF row of area 1. A column the table lacks, such as NENI, is
    // still printed, with nothing after the equals sign.
    EXPECT_TRUE(areas[0].endsWith(QStringLiteral("\tSKUPINA=2\tNENI="))) << areas[0].toStdString();
    EXPECT_TRUE(areas[1].startsWith(QStringLiteral("P\t2\t110\t0\t0\t1\t5\t")));
    EXPECT_EQ(Lines(QStringLiteral("B\t")).value(0), QStringLiteral("B\t1\t7\t3\t4\t-1500\t-1500\t0.5\tSKUPINA=\tNENI="));
    const QString text = Lines(QStringLiteral("T\t")).value(0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("T\t1\t0\t0\t0\t-1020\t-1030\t0\t0\t0\t2.5\t"))) << text.toStdString();
    // The block stores the bytes 8A 65 64 E1 and its INFO.TXT names code page 1250, which makes
    // them "Šedá".
    EXPECT_TRUE(text.contains(QStringLiteral("\t3\tŠedá\t"))) << text.toStdString();
    const QStringList lines = Lines(QStringLiteral("L\t"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("L\t1\t0\t0\t0\t1200\t1\t0\t5\t-1000\t-1000\t"))) << lines[0].toStdString();
}

TEST_F(GisInfo, HierarchyOfTheDetBlock)
{
    ASSERT_EQ(Run({QStringLiteral("--hierarchie"), script, QStringLiteral("--data"), dir.path()}), 0);
    const QStringList nodes = Lines(QStringLiteral("UZEL"));
    // The table rows 123/7/a/1/2 and 123/7/b/1/1 share their first two levels: 2 common nodes and
    // 3 more for each row give 8. Depth first, nodes[4] is therefore group 2 of the first row.
    ASSERT_EQ(nodes.size(), 8) << out.toStdString();
    EXPECT_EQ(nodes[0], QStringLiteral("UZEL\t1\tTLHC\t123\t-1100\t-1100\t-1000\t-1000"));
    EXPECT_TRUE(nodes[4].startsWith(QStringLiteral("UZEL\t5\tTPorostniSkupina\t2\t")));
    EXPECT_EQ(Lines(QStringLiteral("GEOMETRY")), (QStringList{QStringLiteral("GEOMETRY\t1"), QStringLiteral("GEOMETRY\t2")}));
}

TEST_F(GisInfo, StandGroupsAtPoints)
{
    ASSERT_EQ(Run({QStringLiteral("--hierarchie"), QStringLiteral("--najdi"), QStringLiteral("-1010,-1010"),
                   QStringLiteral("--najdi"), QStringLiteral("-1050,-1050"), QStringLiteral("--najdi"),
                   QStringLiteral("-1012,-1012"), QStringLiteral("--najdi"), QStringLiteral("-500,-500"),
                   QStringLiteral("--najdi"), QStringLiteral("x"), script, QStringLiteral("--data"), dir.path()}),
              0)
        << err.toStdString();
    // The island spans -1060 to -1040, so -1050 finds its group and not that of the area around
    // it, while -1010 and -1012 find the outer one. Answers keep the order of the options; "x" is
    // taken as 0 0 and finds nothing.
    EXPECT_EQ(Lines(QStringLiteral("NAJDI")),
              (QStringList{QStringLiteral("NAJDI -1010 -1010\t123 7a1 2"), QStringLiteral("NAJDI -1050 -1050\t123 7b1 1"),
                           QStringLiteral("NAJDI -1012 -1012\t123 7a1 2"), QStringLiteral("NAJDI -500 -500\t-"),
                           QStringLiteral("NAJDI 0 0\t-")}));
    // Without --hierarchie a point search is a wrong call.
    EXPECT_EQ(Run({QStringLiteral("--najdi"), QStringLiteral("1,1"), script}), 2);
}

TEST_F(GisInfo, AreaOfInterestSkipsAndCuts)
{
    script = Script("PNT=DET.BLK\r\n");
    ASSERT_EQ(Run({QStringLiteral("--vyrez"), QStringLiteral("-900000,-900000,-800000,-800000"), script}), 0);
    EXPECT_EQ(Lines(QStringLiteral("VRSTVA")), QStringList{QStringLiteral("VRSTVA\tDET.BLK\tPNT\tDET.BLK\t0")});
    ASSERT_EQ(Run({QStringLiteral("--vyrez"), QStringLiteral("-1100,-1100,-1000,-1000"), QStringLiteral("--orezat"),
                   script}),
              0);
    // The block is read this time, but its point at -1500,-1500 lies outside the window and is cut
    // away, which leaves 0 objects.
    EXPECT_TRUE(Lines(QStringLiteral("BLOK")).value(0).contains(QStringLiteral("\tPNT\t0\t")));
}

TEST_F(GisInfo, SavesTheModel)
{
    const QString file = dir.path() + QStringLiteral("/mapa.vrd");
    ASSERT_EQ(Run({script, QStringLiteral("--uloz"), file}), 0);
    EXPECT_GT(QFileInfo(file).size(), 100);
}

TEST_F(GisInfo, UsageAndFaults)
{
    const struct {
        QStringList args;
        int code;
    } cases[] = {{{QStringLiteral("--help")}, 0},
                 {{}, 2},
                 {{QStringLiteral("--neni"), script}, 2},
                 {{QStringLiteral("--vyrez"), QStringLiteral("1,2,3"), script}, 2},
                 {{QStringLiteral("--orezat"), script}, 2},
                 {{dir.path() + QStringLiteral("/neni.txt")}, 1}};
    // Code 2 stands for a wrong call, such as three numbers for a window or --orezat without
    // --vyrez; code 1 for a script that cannot be found.
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.args), c.code) << c.args.join(QLatin1Char(' ')).toStdString();
    QProcess p;
    p.start(QStringLiteral(GISINFO_EXE), {script, QStringLiteral("--data"), dir.path()});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("VRSTVA\t"));
}

} // namespace
