// Scripts that create and query the file-system, INI-file, timer and memory
// classes by name, run in-process and through the cmdrun program.
#include "tools/cmdrun/cmdrun.h"

#include "platform/text/codepage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// gtest finds PrintTo by the namespace of its argument, so it must be declared in the one that
// holds QString, which Qt can be built to change. With it a failed comparison shows readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// The assertion returns from this helper only, not from the test that called it. The file is
// closed when f goes out of scope, so the bytes are on hand for the script that runs next.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct TCase {
    QString line;
    QString result;
};

// Each test gets a fixture of its own, with a fresh temporary directory, so files renamed by one
// test's script are not seen by another.
class CmdrunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tree sits one level below the temporary directory, so a script file written beside
        // it does not turn up in the listing that the cases expect.
        root = dir.filePath("data");
        ASSERT_TRUE(QDir().mkpath(root + "/sub"));
        WriteFile(root + "/a.txt", "abc");
        WriteFile(root + "/b.txt", "b");
        // Tisk has no value: the cases expect it among the idents, but only C:\LHC among the
        // values.
        WriteFile(root + "/lhc.ini", "[Cesty]\r\nData=C:\\LHC\r\nTisk=\r\n");
        // The link leads from sub back to the root and so closes a cycle. The cases expect it to
        // be listed by name and to count as a directory.
        ASSERT_TRUE(QFile::link(root, root + "/sub/zpet"));
        const QString ini = root + "/lhc.ini";
        // The order matters, as all lines share one world and one tree. An assignment answers with
        // the assigned text even when it is refused, so the "Name" query after the first refusal
        // shows that a.txt kept its name. The later FileName and FileSize lines rely on the rename
        // to c.txt, which keeps the 3 bytes of "abc". The closing Count of 11 is the number of
        // CREATE lines above it, so a case that creates another element must raise it.
        cases = {
            {"ActiveElement = WORLD.ObjectModel", ""},
            {"NextElement = CREATE(TDirectoryElement, x)", ""},
            {"ActiveElement = TDirectoryElement", ""},
            {"FileName = '" + root + "'", root},
            {"ELEMENT.Name", "a.txt|b.txt|lhc.ini|sub"},
            {"sub.ELEMENT.Name", "zpet"},
            {"sub.ELEMENT.AttrDirectory", "True"},
            {"ActiveElement = FindElementByName(a.txt)", ""},
            {"Name = 'b.txt'", "b.txt"}, // refused: b.txt exists
            {"Name", "a.txt"},
            {"Name = '../c.txt'", "../c.txt"}, // refused: not a plain name
            {"Name = 'c.txt'", "c.txt"},
            {"FileName", root + "/c.txt"},
            {"FileSize", "3"},
            {"FileExt", "txt"},
            {"ActiveElement = WORLD.ObjectModel", ""},
            {"NextElement = CREATE(TIniFileTool, Ini)", ""},
            {"Ini.FileName = '" + ini + "'", ini},
            {"Ini.Section = 'Cesty'", "Cesty"},
            {"Ini.Ident = 'Data'", "Data"},
            {"Ini.Value", "C:\\LHC"},
            {"Ini.IdentsElement.ELEMENT.Name", "Data|Tisk"},
            {"Ini.ValuesElement.ELEMENT.Name", "C:\\LHC"},
            {"NextElement = CREATE(TTimeElement, Cas)", ""},
            {"Cas.Interval = '1:30'", "1:30"},
            {"Cas.Interval", "0:1:30.0"},
            {"NextElement = CREATE(TMemoryElement, Pamet)", ""},
            {"Pamet.TotalVirtual", "4294967295"},
            {"NextElement = CREATE(TLocalComputerElement, Pocitac)", ""},
            {"Pocitac.ELEMENT.RootName", "C"},
            {"NextElement = CREATE(TFileBasedEntity, Zdroj)", ""},
            {"Zdroj.FileName = 'neni.txt'", "neni.txt"},
            {"Zdroj.Error", "12"},
            {"NextElement = CREATE(TSourceUnits, Katalog)", ""},
            {"Katalog.Topics.Name", "Topics"},
            {"NextElement = CREATE(TRegister, Registr)", ""},
            {"Registr.Count", "0"},
            {"NextElement = CREATE(TRegisterObjectSelector, Vyber)", ""},
            {"Vyber.ObjectType = 'Plocha'", "Plocha"},
            {"NextElement = CREATE(TInterpretScript, Skript)", ""},
            {"Skript.PassesCount = '3'", "3"},
            {"Skript.ELEMENT.Name", "Pass 0|Pass 2|Pass 4"},
            {"Skript.Pass = '7'", "7"},
            {"Skript.Error", "8"},
            {"Skript.NewClassName = 'TAreaElement'", "TAreaElement"},
            {"Skript.ActualClassName", "TAreaElement"},
            {"Skript.FindClassName = 'TNeni'", "TNeni"},
            {"Skript.Error", "2"},
            {"NextElement = CREATE(TTextFileDevice, Vystup)", ""},
            {"Vystup.FileName = '" + root + "/vystup.txt'", root + "/vystup.txt"},
            {"", ""},
            {"Count", "11"},
        };
    }

    // Numbers start from 1 as in the output of RunLines: the case at index 4 becomes "5", a tab
    // and "a.txt|b.txt|lhc.ini|sub".
    QStringList Expected() const
    {
        QStringList lines;
        for (int i = 0; i < cases.size(); ++i)
            lines << QString::number(i + 1) + "\t" + cases[i].result;
        return lines;
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (const TCase& c : cases)
            lines << c.line;
        return lines;
    }

    QTemporaryDir dir;
    QString root;
    QList<TCase> cases;
};

} // namespace

TEST_F(CmdrunTest, CreatesAndQueriesTheClassesByName)
{
    qunsetenv("VARDO_DRIVE_D"); // the computer then has drive C only
    const QStringList out = cmdrun::RunLines(Lines());
    const QStringList expected = Expected();
    // Stops the test on a size mismatch, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(out.size(), expected.size());
    for (int i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], expected[i]);
    // These look at the disk itself and not at what the script reported. The size of 1 shows that
    // the refused rename did not put the 3 bytes of a.txt over b.txt.
    EXPECT_TRUE(QFile::exists(root + "/c.txt"));
    EXPECT_EQ(QFile(root + "/b.txt").size(), 1);
}

TEST_F(CmdrunTest, GisImportAndMapClassesByName)
{
    const QStringList out = cmdrun::RunLines({"ActiveElement = WORLD.ObjectModel",
                                              "NextElement = CREATE(TBrenKImportSource, Zdroje)",
                                              "Zdroje.NewBlock = 'DET.BLK'",
                                              "Zdroje.Count",
                                              "NextElement = CREATE(TGordNacti, Gord)",
                                              "Gord.Directory = 'mapy'",
                                              "NextElement = CREATE(TWCSLibrary, Systemy)",
                                              "Systemy.Count",
                                              "NextElement = CREATE(TModelByScriptCreator, Mapa)",
                                              "Mapa.MinX = '5'",
                                              "Mapa.Width = '10'",
                                              "Mapa.MaxX",
                                              "NextElement = CREATE(TLHC, Celek)",
                                              "Celek.ClassName"});
    // Indexes count from 0 and the printed numbers from 1, so out[3] begins with "4". The size is
    // asserted first to keep the indexes below in range.
    ASSERT_EQ(out.size(), 14);
    EXPECT_EQ(out[3], "4\t1");
    EXPECT_EQ(out[5], "6\tmapy");
    EXPECT_EQ(out[7], "8\t0");
    // MaxX was never assigned; it follows from MinX 5 and Width 10.
    EXPECT_EQ(out[11], "12\t15");
    // Only the absence of an error is checked, which is enough to show that the class was found
    // and created.
    EXPECT_FALSE(out[13].contains("ERROR")) << out[13].toStdString();
}

TEST_F(CmdrunTest, MapDrawingClassesByName)
{
    const QStringList out = cmdrun::RunLines({"ActiveElement = WORLD.ObjectModel",
                                              "NextElement = CREATE(TMultiPageDesktop, Listy)",
                                              "Listy.NoNumberText = '-'",
                                              "Listy.NoNumberText",
                                              "NextElement = CREATE(TTextStyle, Styl)",
                                              "Styl.Druh = '5'",
                                              "Styl.Druh",
                                              "NextElement = CREATE(TUniversalBrenkScriptCreator, Skript)",
                                              "Skript.ClassName"});
    ASSERT_EQ(out.size(), 9);
    // The literal holds a real tab character, not an escape; an editor that turns tabs into blanks
    // would make this comparison fail.
    EXPECT_EQ(out[3], "4	-");
    EXPECT_EQ(out[6], QStringLiteral("7\t5"));
    EXPECT_FALSE(out[8].contains("ERROR")) << out[8].toStdString();
}

TEST_F(CmdrunTest, TheProgramPrintsOneLinePerScriptLine)
{
    const QString script = dir.filePath("pokus.kem");
    // Written in Windows-1250 because ReadScript decodes it so. One line naming an unknown class
    // is added after the cases; the break that ends it makes no further script line.
    WriteFile(script, platform::ToCp1250(Lines().join("\r\n") + "\r\nNextElement = CREATE(TNeni, q)\r\n"));
    QProcess p;
    // VARDO_BINARY_DIR must name the directory whose bin holds the built program.
    p.start(qEnvironmentVariable("VARDO_BINARY_DIR") + "/bin/cmdrun", {script});
    ASSERT_TRUE(p.waitForFinished(30000));
    // A script line that ends in an error does not change the exit status: the last line fails,
    // yet 0 is expected.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    // The program ends every line with a break, so the split leaves an empty last piece. takeLast
    // checks it and removes it at once, before the lines are counted.
    ASSERT_EQ(out.takeLast(), "");
    ASSERT_EQ(out.size(), cases.size() + 1);
    EXPECT_EQ(out.mid(0, cases.size()), Expected());
    // Only the start and the end of the error text are compared, so the wording between them may
    // change.
    EXPECT_TRUE(out.last().startsWith(QString::number(cases.size() + 1) + "\tERROR 2: ")) << out.last().toStdString();
    EXPECT_TRUE(out.last().endsWith("Vardo nenašel třídu TNeni")) << out.last().toStdString();

    // No file of this name was written, so reading the script fails and the program must end with
    // status 1.
    QProcess missing;
    missing.start(qEnvironmentVariable("VARDO_BINARY_DIR") + "/bin/cmdrun", {dir.filePath("neni.kem")});
    ASSERT_TRUE(missing.waitForFinished(30000));
    EXPECT_EQ(missing.exitCode(), 1);
}
