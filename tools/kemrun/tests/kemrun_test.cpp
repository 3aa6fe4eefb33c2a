/*
 * Runs the built kemrun as a separate process and compares its exit code, standard output and
 * standard error with expected text. RunText writes a program into a temporary directory and hands
 * it to RunKemrun, which the tests of the sample programs call directly. Tests of --data first
 * copy sample directories side by side into a temporary directory, and most wrap their statements
 * with NadCelkem. Two environment variables have to be set: VARDO_BINARY_DIR for the program and
 * the unit's data, VARDO_SOURCE_DIR for the sample programs.
 */
#include "platform/text/codepage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TResult {
    int Exit = -1;
    QString Out, Err;
};

QString Binary() { return QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR")) + QStringLiteral("/bin/kemrun"); }
QString Sample(const char* name)
{
    return QString::fromLocal8Bit(qgetenv("VARDO_SOURCE_DIR")) + QStringLiteral("/samples/kem/") + QLatin1String(name);
}

TResult RunKemrun(const QStringList& args)
{
    QProcess p;
    p.start(Binary(), args);
    // EXPECT and not ASSERT, because the function returns a value. After a minute without an end
    // the failure is recorded, the reading goes on, and the destructor of p kills the process.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Writes a program (Windows-1250) and runs it.
TResult RunText(const QString& text, QStringList options = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("P.KEM"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::ToCp1250(text));
    // Closed before the run, so that the buffered text is in the file when the other process opens
    // it.
    f.close();
    options << path;
    TResult r = RunKemrun(options);
    // The temporary path differs from run to run; with it replaced, a message can be compared as
    // "P.KEM:3:16: ...".
    r.Err.replace(path, QStringLiteral("P.KEM"));
    return r;
}

// One program with its expected result. The texts are UTF-8, and options are parted by single
// spaces, so an option's value cannot contain one.
struct TCase {
    const char* text;
    const char* options;
    int exit;
    const char* out;
    const char* err;
};

TEST(Kemrun, ExitCodesAndMessages)
{
    const TCase cases[] = {
        {"PROGRAM a;\nBEGIN\n  WORLD.ObjectModel\\OUTPUT.NextValue := 'řádek';\nEND.", "", 0, "řádek\n", ""},
        {"PROGRAM a;\nBEGIN\n  x: INTEGER := 'a';\nEND.", "", 2, "", "P.KEM:3:16: Typová neshoda\n"},
        {"PROGRAM a;\nBEGIN\n  WORLD.ObjectModel\\OUTPUT.NextValue := 'x';\n  x := 1 DIV 0\nEND.", "", 2, "",
         "P.KEM:5:1: Očekávám ;\n"},
        {"PROGRAM a;\nBEGIN\n  WORLD.ObjectModel\\OUTPUT.NextValue := 'x';\n  x: INTEGER := 1 DIV 0;\nEND.", "", 3,
         "x\n", "P.KEM:4: Typová neshoda\n"},
        {"PROGRAM a;\nBEGIN\n  WORLD.ObjectModel\\OUTPUT.NextValue := 'x';\n  x: INTEGER := 1 DIV 0;\nEND.",
         "--compile-only", 0, "", ""},
        {"PROGRAM a;\nBEGIN\n  WHILE TRUE DO ;\nEND.", "--stop-after 0.2", 4, "", ""},
    };
    for (const TCase& c : cases) {
        const QString options = QString::fromUtf8(c.options);
        // Splitting an empty string would give a list with one empty string, and kemrun would get
        // that as an extra argument; hence the separate empty list.
        const TResult r = RunText(QString::fromUtf8(c.text), options.isEmpty() ? QStringList() : options.split(u' '));
        EXPECT_EQ(r.Exit, c.exit) << c.text;
        EXPECT_EQ(r.Out.toStdString(), c.out) << c.text;
        EXPECT_EQ(r.Err.toStdString(), c.err) << c.text;
    }
}

TEST(Kemrun, BadUsage)
{
    // A call without FILE and an option without its value are wrong calls and end with 2. A path
    // that cannot be read passes the parsing and ends with 1, from kemrun::Run.
    EXPECT_EQ(RunKemrun({}).Exit, 2);
    EXPECT_EQ(RunKemrun({QStringLiteral("--stop-after")}).Exit, 2);
    EXPECT_EQ(RunKemrun({QStringLiteral("/nonexistent/X.KEM")}).Exit, 1);
}

TEST(Kemrun, Samples)
{
    // The expected lines can be checked by hand: 6! = 720 and 1 + 2 + ... + 10 = 55.
    const TResult routines = RunKemrun({Sample("routines.kem")});
    EXPECT_EQ(routines.Exit, 0) << routines.Err.toStdString();
    EXPECT_EQ(routines.Out.toStdString(),
              "faktoriál 1 = 1\nfaktoriál 2 = 2\nfaktoriál 3 = 6\nfaktoriál 4 = 24\nfaktoriál 5 = 120\n"
              "faktoriál 6 = 720\nsoučet 1 až 10 = 55\nedcba\npřed chybou\npo TRY\n");
    // Without --data the model holds just the OUTPUT list that kemrun puts there, so the walk
    // names one element.
    const TResult walk = RunKemrun({Sample("walk.kem")});
    EXPECT_EQ(walk.Exit, 0) << walk.Err.toStdString();
    EXPECT_EQ(walk.Out.toStdString(), "prvek: OUTPUT\nOUTPUT patří do modelu\njméno světa: TWorld\n");
}

// A copy of a directory of the build's samples (the tests never write
// beside the build).
void KopirujVzorek(const char* jmeno, const QTemporaryDir& cil)
{
    const QDir zdroj(QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR")) + QStringLiteral("/samples/") +
                     QLatin1String(jmeno));
    // The ASSERT macros return from the function they stand in, which is why this one is void.
    ASSERT_TRUE(zdroj.exists()) << zdroj.path().toStdString();
    const QString adresar = cil.filePath(QLatin1String(jmeno));
    ASSERT_TRUE(QDir().mkpath(adresar));
    // Plain files are copied, subdirectories are not. The copy keeps the sample's name, so ZDROJ
    // and CISELNIK become neighbours, which is where --data looks for the code lists.
    for (const QString& soubor : zdroj.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(zdroj.filePath(soubor), QDir(adresar).filePath(soubor)));
}

TEST(Kemrun, DataPutsTheUnitIntoTheObjectModel)
{
    QTemporaryDir dir;
    KopirujVzorek("ZDROJ", dir);
    KopirujVzorek("CISELNIK", dir);
    // The last line sums up the four above it: 5 + 5 + 5 + 10 = 25 stands in 4 compartments. It
    // would fall short if kemrun kept one compartment at a time.
    const TResult unit = RunKemrun({QStringLiteral("--data"), dir.filePath(QStringLiteral("ZDROJ")), Sample("unit.kem")});
    EXPECT_EQ(unit.Exit, 0) << unit.Err.toStdString();
    EXPECT_EQ(unit.Out.toStdString(), "celek: Obecní lesy Nové Město na Moravě\nODD 1: 5 porostů\nODD 2: 5 porostů\n"
                                      "ODD 3: 5 porostů\nODD 4: 10 porostů\noddělení 4, porostů 25\n");
    // Without --data the name stands for nothing: the program fails at the
    // first use of the header (a nil element).
    const TResult bez = RunKemrun({Sample("unit.kem")});
    EXPECT_EQ(bez.Exit, 3);
    // A directory without a unit is refused before anything runs.
    QTemporaryDir prazdny;
    // routines.kem needs no unit and would succeed by itself, so the empty output shows that the
    // failed opening ended the run before the program started.
    const TResult zadny = RunKemrun({QStringLiteral("--data"), prazdny.path(), Sample("routines.kem")});
    EXPECT_EQ(zadny.Exit, 1);
    EXPECT_TRUE(zadny.Err.startsWith(QStringLiteral("--data: "))) << zadny.Err.toStdString();
    EXPECT_TRUE(zadny.Out.isEmpty());
}

// A program whose body `telo` has the unit of --data as `c` and writes
// its lines with Say.
QString NadCelkem(const QString& telo)
{
    return QStringLiteral("PROGRAM u;\n"
                          "PROCEDURE Say(s: STRING);\n"
                          "BEGIN\n"
                          "  WORLD.ObjectModel\\OUTPUT.NextValue := s;\n"
                          "END;\n"
                          "BEGIN\n"
                          "  c: Element := WORLD.ObjectModel\\TLesniCelek;\n") +
           telo + QStringLiteral("END.");
}

// The unit is an element of the model: its published properties read and
// write by name, its header is its first element.
TEST(Kemrun, TheUnitsPropertiesReadAndWriteByName)
{
    QTemporaryDir dir;
    for (const char* jmeno : {"ZDROJ", "CISELNIK", "PHS"})
        KopirujVzorek(jmeno, dir);
    const QString data = dir.filePath(QStringLiteral("ZDROJ"));
    // The statements share one unit, so their order matters: a value written by one line is what
    // the later lines see. The name of the unit is read twice, through c.LHC and through c[0], to
    // show that both lead to the header. The path of the TBSepMaj table is asked for three times:
    // as loaded, after JakBylNacten and DruhZdrojeDat were changed, and with kind 7, where it
    // comes out empty. Doubled backslashes are C++ escapes; the program sees C:\STD.
    const TResult r = RunText(NadCelkem(QStringLiteral(
                                             "  Say(c.JakBylNacten);\n"
                                             "  IF c.DruhZdrojeDat = 2 THEN Say('druh 2');\n"
                                             "  Say(c.LHC.LHC_NAZ);\n"
                                             "  Say(c[0].LHC_NAZ);\n"
                                             "  Say(c.ZdrojNazev);\n"
                                             "  Say(c.PHSNazev);\n"
                                             "  Say(c.AdresarTabulky_TBSepMaj);\n"
                                             "  c.JakBylNacten := 'LHP160';\n"
                                             "  Say(c.JakBylNacten);\n"
                                             "  c.AdresarStandardu := 'C:\\STD';\n"
                                             "  c.AdrStandardIniFile := 'C:\\STD\\GMB.INI';\n"
                                             "  Say(c.AdresarPlavau);\n"
                                             "  c.AdresarMapy := 'D:\\MAPY';\n"
                                             "  Say(c.AdresarMapy);\n"
                                             "  c.DruhZdrojeDat := 6;\n"
                                             "  IF c.DruhZdrojeDat = 6 THEN Say('druh 6');\n"
                                             "  Say(c.AdresarTabulky_TBSepMaj);\n"
                                             "  c.DruhZdrojeDat := 7;\n"
                                             "  Say('[' + c.AdresarTabulky_TBSepMaj + '][' + c.PHSNazev + ']');\n")),
                              {QStringLiteral("--data"), data});
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    const QString phs = dir.filePath(QStringLiteral("PHS"));
    // The output ends with a newline, so the split leaves an empty string behind the last line;
    // the closing QString() stands for it.
    EXPECT_EQ(r.Out.split(u'\n'),
              (QStringList{QStringLiteral("Zevlo98-Paradox"), QStringLiteral("druh 2"),
                           QStringLiteral("Obecní lesy Nové Město na Moravě"), QStringLiteral("Obecní lesy Nové Město na Moravě"),
                           data, phs, data + QStringLiteral("/TBSepMaj.DB"), QStringLiteral("LHP160"),
                           QStringLiteral("C:\\STD\\PLAVAGMB"), QStringLiteral("D:\\MAPY"), QStringLiteral("druh 6"),
                           // not loaded from a Paradox set: under the source's fixed name
                           QStringLiteral("Pěkná blbost/TBSepMaj.DB"), QStringLiteral("[][]"), QString()}));
}

// Every list the unit publishes reads by name (the standard item lists of
// the exchange files, the map-block lists), and the source's name follows
// how the unit says it was loaded.
TEST(Kemrun, TheUnitsListsAndSourceNameByName)
{
    QTemporaryDir dir;
    for (const char* jmeno : {"ZDROJ", "CISELNIK", "PHS"})
        KopirujVzorek(jmeno, dir);
    const QString data = dir.filePath(QStringLiteral("ZDROJ"));
    const QStringList seznamy{"SeznamStandardPP_FST",  "SeznamStandardCPP_FST", "SeznamStandardCPJ_FST",
                              "SeznamStandardCPB_FST", "SeznamStandardBZL_FST", "SeznamStandardJP_FST",
                              "SeznamStandardOST_FST", "SeznamStandardLHC_FST", "OddeleniABlokMapy",
                              "OddDilPorSkABlokMapy"};
    // `e` is declared once and assigned anew for each list. A single arg() call fills every %1 of
    // its text, so the property and the printed name cannot differ.
    QString text = QStringLiteral("  e: Element := NIL;\n");
    for (const QString& s : seznamy)
        text += QStringLiteral("  e := c.%1;\n  IF e = NIL THEN Say('%1 nil') ELSE Say('%1 ' + e.Name);\n").arg(s);
    for (const char* jak : {"LHP160", "", "Zevlo97-Paradox", "Zevlo98-Paradox"})
        text += QStringLiteral("  c.JakBylNacten := '%1';\n  Say('%1: ' + c.ZdrojNazev);\n").arg(QLatin1String(jak));
    const TResult r = RunText(NadCelkem(text), {QStringLiteral("--data"), data});
    EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
    QStringList ocekavano;
    // An element's name equals the property's name except for OddeleniABlokMapy, whose element
    // carries the suffix _elem.
    for (const QString& s : seznamy)
        ocekavano << s + QLatin1Char(' ') + (s == QLatin1String("OddeleniABlokMapy") ? s + QStringLiteral("_elem") : s);
    // Both Zevlo names bring back the directory given to --data, although the property held other
    // values before; the rest get the fixed name. The empty last item makes join() end with a
    // newline, as the output does.
    ocekavano << QStringLiteral("LHP160: Pěkná blbost") << QStringLiteral(": Pěkná blbost")
              << QStringLiteral("Zevlo97-Paradox: ") + data << QStringLiteral("Zevlo98-Paradox: ") + data << QString();
    EXPECT_EQ(r.Out.toStdString(), ocekavano.join(u'\n').toStdString());
}

// The export list and the management-set directory read by name follow how
// the unit says it was loaded: the list is made on its first request (from
// UnivExp.ini beside the program) and kept; a unit said to come from other
// data gets none on a first request and no management-set directory.
TEST(Kemrun, TheExportListAndManagementSetDirectoryByName)
{
    QTemporaryDir dir;
    for (const char* jmeno : {"ZDROJ", "CISELNIK", "PHS"})
        KopirujVzorek(jmeno, dir);
    const QString data = dir.filePath(QStringLiteral("ZDROJ"));
    const QString phs = dir.filePath(QStringLiteral("PHS"));
    // Reads the list and the directory, two lines of output. It is used twice in the first case,
    // before and after the change, and assigns to an `e` that the loop below declares.
    const QString cti = QStringLiteral("  e := c.SeznamExportStandard;\n"
                                       "  IF e = NIL THEN Say('NIL') ELSE Say(e.Name);\n"
                                       "  Say('[' + c.PHSNazev + ']');\n");
    const QString lhp = QStringLiteral("  c.JakBylNacten := 'LHP160';\n");
    const QString seznam = QStringLiteral("SeznamExportStandard");
    // In the first case the list is made while the unit still counts as loaded from its Paradox
    // set, so it survives the change to LHP160 while the directory turns empty. In the second the
    // change comes first, and the same request yields NIL.
    struct {
        QString telo;
        QStringList out;
    } const pripady[] = {
        {cti + lhp + cti, {seznam, QLatin1Char('[') + phs + QLatin1Char(']'), seznam, QStringLiteral("[]")}},
        {lhp + cti, {QStringLiteral("NIL"), QStringLiteral("[]")}},
    };
    for (const auto& c : pripady) {
        // Each case runs in a process of its own with a freshly opened unit, so a list made in the
        // first case cannot be found by the second.
        const TResult r = RunText(NadCelkem(QStringLiteral("  e: Element := NIL;\n") + c.telo), {QStringLiteral("--data"), data});
        EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
        EXPECT_EQ(r.Out.toStdString(), (c.out.join(u'\n') + QLatin1Char('\n')).toStdString());
    }
}

} // namespace
