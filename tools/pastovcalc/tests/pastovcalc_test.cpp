// pastovcalc run as a process: its commands, options in any order, the exit
// codes and the messages.
#include "programs/pastov/tests/krivkysoubory.h"
#include "programs/pastov/tests/zapisniksoubor.h"

#include "platform/db/tests/pxcheck.h"
#include "platform/office/tests/officereaders.h"
#include "platform/print/tests/pdfcheck.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one run of the program leaves behind: its exit code and both output streams, decoded as
// UTF-8.
struct TVysledek {
    int Kod = -1;
    QString Out, Err;
};

// Each call starts a new process, so two calls share nothing but the files they are both given.
TVysledek Spust(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(PASTOVCALC_EXE), args);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value. A run longer than 20 seconds is recorded as a failure and the code goes on to the
    // return.
    EXPECT_TRUE(p.waitForFinished(20000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Pastovcalc, TableStock)
{
    // The whole output is compared, so the order of the lines, the tabs and the printed digits are
    // all part of the contract.
    const TVysledek r = Spust({QStringLiteral("tabzas"), QStringLiteral("sm"), QStringLiteral("30"), QStringLiteral("25")});
    EXPECT_EQ(0, r.Kod) << r.Err.toStdString();
    EXPECT_EQ(QStringLiteral("ZT\t522.7039114\nP\t525.9895883\nV1\t0.8000210502\nV2\t0.7950235926\n"), r.Out);
    // Means are rounded halves to even: 30.5 is 30, 24.6 is 25.
    EXPECT_EQ(r.Out, Spust({QStringLiteral("tabzas"), QStringLiteral("sm"), QStringLiteral("30.5"), QStringLiteral("24.6")}).Out);
}

// The group is matched as the code lists match codes (letter case and blanks
// ignored), a species abbreviation gives its table species' group, and a
// code that is neither is refused.
TEST(Pastovcalc, TableStockOfAGroupOrASpecies)
{
    const QString sm = Spust({QStringLiteral("tabzas"), QStringLiteral("sm"), QStringLiteral("30"), QStringLiteral("25")}).Out;
    const QString bk = Spust({QStringLiteral("tabzas"), QStringLiteral("bk"), QStringLiteral("30"), QStringLiteral("25")}).Out;
    // If the two groups gave the same text, the loop below could not tell which one was chosen, so
    // the test stops here.
    ASSERT_NE(sm, bk);
    // Out is a reference to one of the two texts above, which outlive the loop.
    struct TPripad {
        const char* Kod;
        const QString& Out;
    };
    // "SM" and " Sm " try the matching of the group code; "SMP" must give the spruce text and
    // "JV", in either case, the beech one.
    for (const TPripad& p : {TPripad{"SM", sm}, TPripad{" Sm ", sm}, TPripad{"SMP", sm}, TPripad{"BK", bk},
                             TPripad{"JV", bk}, TPripad{"jv", bk}}) {
        const TVysledek r = Spust({QStringLiteral("tabzas"), QLatin1String(p.Kod), QStringLiteral("30"), QStringLiteral("25")});
        EXPECT_EQ(0, r.Kod) << p.Kod << r.Err.toStdString();
        EXPECT_EQ(p.Out, r.Out) << p.Kod;
    }
    // The argument count is right in these calls, so the refusal is 1 and not the 2 of bad use. An
    // empty code is refused like an unknown one.
    for (const char* kod : {"XY", "ker", ""}) {
        const TVysledek r = Spust({QStringLiteral("tabzas"), QLatin1String(kod), QStringLiteral("30"), QStringLiteral("25")});
        EXPECT_EQ(1, r.Kod) << kod;
        EXPECT_TRUE(r.Out.isEmpty()) << kod;
        EXPECT_TRUE(r.Err.contains(QStringLiteral("není skupina tabulkové zásoby"))) << kod << r.Err.toStdString();
    }
}

TEST(Pastovcalc, CurveAndVolumesWithTheOptionAnywhere)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    // One "objem" line is expected for each diameter after the two means, in the order given:
    // 12.5, then 200.
    const QString ocekavane = QStringLiteral("Pastov\t1000\ntloustka\t0\nvyska\t0\nobjem\t12.5\t0.125\nobjem\t200\t1.2125\n");
    // The first call has the option before the command, the second in the middle of the numbers.
    // The second also asks for SMP and must get the same curve as SM.
    for (const QStringList& args :
         {QStringList{QStringLiteral("--krivky"), dir.path(), QStringLiteral("krivka"), QStringLiteral("SM"), QStringLiteral("15"),
                      QStringLiteral("11.5"), QStringLiteral("12.5"), QStringLiteral("200")},
          QStringList{QStringLiteral("krivka"), QStringLiteral("SMP"), QStringLiteral("15"), QStringLiteral("11.5"),
                      QStringLiteral("--krivky"), dir.path(), QStringLiteral("12.5"), QStringLiteral("200")}}) {
        const TVysledek r = Spust(args);
        EXPECT_EQ(0, r.Kod) << r.Err.toStdString();
        EXPECT_EQ(ocekavane, r.Out);
        // Means within the range of the curves give no message.
        EXPECT_TRUE(r.Err.isEmpty());
    }
    // Both means lie above the range here. The run still succeeds with a curve at the upper limit,
    // and both flags change from 0 to 2. No diameters follow the means, so no volume line is
    // printed.
    const TVysledek mez = Spust({QStringLiteral("krivka"), QStringLiteral("SM"), QStringLiteral("40"), QStringLiteral("30"),
                                 QStringLiteral("--krivky"), dir.path()});
    EXPECT_EQ(0, mez.Kod);
    EXPECT_EQ(QStringLiteral("Pastov\t2000\ntloustka\t2\nvyska\t2\n"), mez.Out);
    // The diameter's message comes first and the height's follows in the same text.
    EXPECT_TRUE(mez.Err.startsWith(QStringLiteral("MSG: Tloustka středniho kmene je vetší / ")));
    EXPECT_TRUE(mez.Err.contains(QStringLiteral("Použije se horní mez. /  / Výška středniho kmene je nad")));
}

TEST(Pastovcalc, ReadsANotebookFile)
{
    QTemporaryDir dir;
    // The BK record is spliced: the first 33 bytes of a 3-class record, then 0x16 0x00, which is
    // 22 in little-endian order, then a 22-class record from byte 35 on. The count bytes thus
    // agree with the classes that follow. SM is the record that gets dropped.
    const QString soubor = dir.filePath(QStringLiteral("a.Pastov"));
    // A record whose class count does not match is reported once and skipped.
    pastovtest::Zapis(soubor, pastovtest::HlavickaZapisniku(2, 3.0, "412c10") + pastovtest::Drevina3("SM ", 2, 42) +
                                  pastovtest::Drevina3("BK ", 4, 3).left(33) + QByteArray("\x16\0", 2) +
                                  pastovtest::Drevina3("BK ", 4, 22).mid(35));
    const TVysledek r = Spust({QStringLiteral("cti"), soubor});
    // A skipped record is no failure of the command: the message goes to the error stream and the
    // code stays 0.
    EXPECT_EQ(0, r.Kod);
    EXPECT_EQ(QStringLiteral("MSG: a.Pastov / není datový soubor Pastov \n"), r.Err);
    const QStringList radky = r.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One stand line, one species line and 21 classes: from 10 to 90 in steps of 4 is 80 / 4 + 1 =
    // 21, although POCET_TL says 22. It must be fatal, since lines up to index 22 are read below.
    ASSERT_EQ(2 + 21, radky.size()) << r.Out.toStdString();
    EXPECT_EQ(QStringLiteral("porost\tLHC_KOD=0\tLHC_NAZ=Lesy\tODD=412\tDIL=\tPOR=c\tPSK=10\tETAZ=\tPLOCHA=0.75\tVEK=0"
                             "\tPOC_DREV=1\tPOPIS=412c10\tKOMENT=\tKODPOROSTU=412c10\tDATUM=1.5.1998\tVYPOCTENO=1\tSOUHRN=0"),
              radky[0]);
    EXPECT_EQ(QStringLiteral("drevina\tBK\tDR_VYP=sm\tDR_TAB=sm\tPastov=2534\tTLOUSTKA=24.5\tVYPOC_TL=1\tVYSKA=21"
                             "\tVYPOCTENO=1\tTAB_ZAS=410.5\tTL_INTERVAL=4\tPOCET_TL=22\tTL_MIN=10"),
              radky[1]);
    EXPECT_EQ(QStringLiteral("trida\tBK\t10\t1\t0.01\t0.01"), radky[2]);
    // The last class holds 21 trees: 21 × 0.01 = 0.21 and 21 × 0.21 = 4.41. The first class
    // follows the same pattern with one tree.
    EXPECT_EQ(QStringLiteral("trida\tBK\t90\t21\t0.21\t4.41"), radky[22]);
}

TEST(Pastovcalc, ComputesEverySpeciesFromTheShippedCurves)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("b.Pastov"));
    // SM with a derived diameter and 20 m, BK with no height.
    QByteArray bk = pastovtest::Drevina3("BK ", 4, 22);
    // Overwrites six bytes from offset 13 with a zero value, which the program then treats as a
    // height not entered.
    bk.replace(13, 6, pastovtest::R48(0));
    pastovtest::Zapis(soubor, pastovtest::HlavickaZapisniku(2, 3.0, "7a1") + pastovtest::Drevina3("SM ", 4, 22) + bk);
    // The area is given with a decimal comma and printed back with a point; it replaces the area
    // from the file.
    const TVysledek r = Spust({QStringLiteral("vypocet"), soubor, QStringLiteral("--plocha"), QStringLiteral("2,5")});
    EXPECT_EQ(0, r.Kod) << r.Err.toStdString();
    // BK is left out with a message while the run still returns 0. The stand and BK therefore
    // carry VYPOCTENO=0, and SM alone has 1.
    EXPECT_EQ(QStringLiteral("MSG: Dřevina BK nemá zadanou tloušťku a výšku středního kmene, / zásoba se nepočítá.\n"), r.Err);
    const QStringList radky = r.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(radky.size(), 3);
    EXPECT_TRUE(radky[0].contains(QStringLiteral("\tPLOCHA=2.5\t"))) << radky[0].toStdString();
    EXPECT_TRUE(radky[0].contains(QStringLiteral("\tVYPOCTENO=0\t")));
    EXPECT_TRUE(radky[0].contains(QStringLiteral("\tZAKM=")));
    // The table stock of the record (410.5) is kept; SM takes the whole share.
    EXPECT_TRUE(radky[1].contains(QStringLiteral("\tTAB_ZAS=410.5\t")));
    EXPECT_TRUE(radky[1].contains(QStringLiteral("\tDR_KOD=1\tDR_ZAST=100\t"))) << radky[1].toStdString();
    EXPECT_TRUE(radky[1].contains(QStringLiteral("\tJEHL=1\t")));
    // The basal-area mean of 1..21 trees in the classes 10..90 cm, and the
    // curve of 20 m there.
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("drevina\tSM\tDR_VYP=sm\tDR_TAB=sm\tPastov=")));
    // Class n holds n trees of diameter 6 + 4n. The sum of n × d² is 1021020 over 231 trees, which
    // is 4420, and its root is 66.48308055. The text has no closing tab, so further digits may
    // follow.
    EXPECT_TRUE(radky[1].contains(QStringLiteral("\tTLOUSTKA=66.48308055")));
    EXPECT_TRUE(radky[1].contains(QStringLiteral("\tVYPOCTENO=1\t")));
    EXPECT_TRUE(radky[2].contains(QStringLiteral("\tVYPOCTENO=0\t")));
    // A number with trailing letters is bad use, not a failed calculation.
    EXPECT_EQ(2, Spust({QStringLiteral("vypocet"), soubor, QStringLiteral("--plocha"), QStringLiteral("1x")}).Kod);
}

// Stored with --uloz, loaded, released and the key handed out again; the
// tables read back by pxlib.
TEST(Pastovcalc, StoresLoadsAndReleasesStandsInTheDatabase)
{
    QTemporaryDir dir, data;
    const QString soubor = dir.filePath(QStringLiteral("c.Pastov"));
    pastovtest::Zapis(soubor, pastovtest::HlavickaZapisniku(1, 3.0, "7a1") + pastovtest::Drevina3("SM ", 4, 22));
    // One option stands before the command and one after its file. The same list is run three
    // times in this test.
    const QStringList uloz{QStringLiteral("--data"), data.path(), QStringLiteral("vypocet"), soubor, QStringLiteral("--uloz")};
    const TVysledek r1 = Spust(uloz);
    ASSERT_EQ(0, r1.Kod) << r1.Err.toStdString();
    // The first output line is the stand's, and the key is its last field.
    const QString porost1 = r1.Out.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(porost1.contains(QStringLiteral("\tSOUHRN=1\tZAKM="))) << porost1.toStdString();
    EXPECT_TRUE(porost1.endsWith(QStringLiteral("\tKLIC=1")));
    // The same stand again: the duplicate key text is reported, and stored
    // (the default answer) under the next key.
    const TVysledek r2 = Spust(uloz);
    EXPECT_EQ(0, r2.Kod);
    EXPECT_EQ(QStringLiteral("MSG: Duplicitní kód porostu. Má se přesto uložit ?\n"), r2.Err);
    EXPECT_TRUE(r2.Out.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("\tKLIC=2")));

    const TVysledek n = Spust({QStringLiteral("nacti"), QStringLiteral("1"), QStringLiteral("--data"), data.path()});
    EXPECT_EQ(0, n.Kod) << n.Err.toStdString();
    const QStringList radky = n.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList ulozene = r1.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The sizes are compared first because the loop below indexes both lists with the same i.
    ASSERT_EQ(ulozene.size(), radky.size());
    // The loaded stand has SOUHRN=1 but neither ZAKM nor KLIC, so its line is compared with a text
    // of its own and not with the line printed at storing.
    EXPECT_EQ(QStringLiteral("porost\tLHC_KOD=0\tLHC_NAZ=Lesy\tODD=7\tDIL=\tPOR=a\tPSK=1\tETAZ=\tPLOCHA=0.75\tVEK=0\tPOC_DREV=1"
                             "\tPOPIS=7a1\tKOMENT=\tKODPOROSTU=7a1\tDATUM=1.5.1998\tVYPOCTENO=1\tSOUHRN=1"),
              radky[0]);
    // The classes come back as stored.
    for (int i = 2; i < radky.size(); ++i)
        EXPECT_EQ(ulozene[i], radky[i]);

    // Releasing key 1 leaves key 2 in place, which the next store depends on.
    EXPECT_EQ(0, Spust({QStringLiteral("--data"), data.path(), QStringLiteral("uvolni"), QStringLiteral("1")}).Kod);
    const TVysledek chybi = Spust({QStringLiteral("--data"), data.path(), QStringLiteral("nacti"), QStringLiteral("1")});
    EXPECT_EQ(1, chybi.Kod);
    EXPECT_EQ(QStringLiteral("V databázi není porost s klíčem 1.\n"), chybi.Err);
    // The freed key 1 is handed out again, and not 3, although key 2 is still in use.
    EXPECT_TRUE(Spust(uloz).Out.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("\tKLIC=1")));
    const auto por = dbtest::ReadWithPxlib(data.filePath(QStringLiteral("PastovPor.db")));
    // The stand of key 2 and the new one of key 1; the released stand has left no row of its own.
    ASSERT_EQ(2u, por.size());
    EXPECT_EQ(1, por[0][0].toInt());
    EXPECT_TRUE(por[0][1].toBool());
    // Two stands of 21 classes each make 42 rows, so half of them is 21.
    EXPECT_EQ(22u - 1u, dbtest::ReadWithPxlib(data.filePath(QStringLiteral("PastovTlo.db"))).size() / 2);
}

// A stand stored by the caliper import holds its designation text as its
// stand key text (KODPOROSTU), read back by pxlib.
TEST(Pastovcalc, ACaliperImportStoresTheDesignationAsTheKeyText)
{
    // `dir` holds the input files and `data` receives the tables, so the inputs never lie among
    // the database files.
    QTemporaryDir dir, data;
    const QString ini = dir.filePath(QStringLiteral("Pastov.INI"));
    // Gives the caliper's species name "smrk" the abbreviation SM; a name with no assignment would
    // stop the import with code 1.
    pastovtest::Zapis(ini, "[KodyDrevin]\r\nsmrk=SM\r\n");
    const QString soubor = dir.filePath(QStringLiteral("prumerka.txt"));
    // The designation in the $B record has a blank on both sides. The expected text below keeps
    // the leading blank and loses the trailing one.
    pastovtest::Zapis(soubor, "$A Lesy\r\n$B 13 a 1 \r\n$P 250\r\n$1 smrk 30\r\n$9 \r\n");
    const TVysledek r = Spust({QStringLiteral("--data"), data.path(), QStringLiteral("import"), soubor,
                               QStringLiteral("--mapovani"), ini, QStringLiteral("--uloz")});
    ASSERT_EQ(0, r.Kod) << r.Err.toStdString();
    const auto por = dbtest::ReadWithPxlib(data.filePath(QStringLiteral("PastovPor.db")));
    ASSERT_EQ(1u, por.size());
    // Zero-based column positions in the stand table; they have to follow any change of its column
    // order.
    constexpr int kOdd = 4, kPopis = 12, kKodPorostu = 14;
    // The designation is also split into its parts, so " 13 a 1" gives the number 13 in this
    // column.
    EXPECT_EQ(13, por[0][kOdd].toInt());
    EXPECT_EQ(QStringLiteral(" 13 a 1"), por[0][kPopis].toString());
    EXPECT_EQ(QStringLiteral(" 13 a 1"), por[0][kKodPorostu].toString());
}

TEST(Pastovcalc, RefusesAnIncompleteDatabase)
{
    QTemporaryDir data;
    // An empty file with the name of one table and none of the others is enough to make the
    // database incomplete.
    QFile f(data.filePath(QStringLiteral("PastovPor.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct TPripad {
        QStringList Args;
        int Kod;
        QString Zprava;
    };
    // The first two cases are failures of the data, code 1: an incomplete database and a folder
    // that does not exist. The last two are bad use, code 2: no --data, and a key that is not a
    // number. The last one names the incomplete folder too, yet must complain about the key.
    const TPripad pripady[] = {
        {{QStringLiteral("--data"), data.path(), QStringLiteral("nacti"), QStringLiteral("1")}, 1,
         QStringLiteral("Databázové soubory jsou neúplné, mají se založit nové ?")},
        {{QStringLiteral("--data"), data.filePath(QStringLiteral("nic")), QStringLiteral("uvolni"), QStringLiteral("1")}, 1,
         QStringLiteral("neexistuje")},
        {{QStringLiteral("nacti"), QStringLiteral("1")}, 2, QStringLiteral("--data")},
        {{QStringLiteral("--data"), data.path(), QStringLiteral("nacti"), QStringLiteral("x")}, 2, QStringLiteral("KLIC")},
    };
    for (const TPripad& p : pripady) {
        const TVysledek r = Spust(p.Args);
        EXPECT_EQ(p.Kod, r.Kod) << p.Args.join(QLatin1Char(' ')).toStdString();
        // Only a characteristic part of the message is checked, which leaves the rest of its
        // wording free.
        EXPECT_TRUE(r.Err.contains(p.Zprava)) << r.Err.toStdString();
    }
    // Nothing dropped, nothing created.
    EXPECT_EQ(QStringList{QStringLiteral("PastovPor.db")}, QDir(data.path()).entryList(QDir::Files));
}

// Two stored stands printed (one and all, with and without the comment) and
// one written as a workbook, read back by pdftotext and openpyxl.
TEST(Pastovcalc, ReportsAndWorkbookOfStoredStands)
{
    QTemporaryDir dir, data;
    const QString soubor = dir.filePath(QStringLiteral("d.Pastov"));
    pastovtest::Zapis(soubor, pastovtest::HlavickaZapisniku(2, 3.0, "12/5a") + pastovtest::Drevina3("SM ", 4, 22)
                                  + pastovtest::Drevina3("BK ", 4, 22));
    // The same file is stored twice, so keys 1 and 2 hold stands with the same designation. The
    // counts below rely on that to tell one printed stand from two.
    ASSERT_EQ(0, Spust({QStringLiteral("--data"), data.path(), QStringLiteral("vypocet"), soubor, QStringLiteral("--uloz")}).Kod);
    ASSERT_EQ(0, Spust({QStringLiteral("--data"), data.path(), QStringLiteral("vypocet"), soubor, QStringLiteral("--uloz")}).Kod);
    const QString jeden = dir.filePath(QStringLiteral("jeden.pdf"));
    const TVysledek r = Spust({QStringLiteral("--data"), data.path(), QStringLiteral("sestava"), QStringLiteral("2"), jeden});
    ASSERT_EQ(0, r.Kod) << r.Err.toStdString();
    const QString text = platform::print::testing::PdfText(jeden);
    EXPECT_TRUE(text.contains(QStringLiteral("Zásoba porostů podle objemových křivek Pastov"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Porost 12/5a")));
    // The report of key 2 must not draw in the other stand, which would print the same heading a
    // second time.
    EXPECT_EQ(1, text.count(QStringLiteral("Porost 12/5a")));
    // The comment heading appears only when --koment is given, as in the next report.
    EXPECT_FALSE(text.contains(QStringLiteral("Komentář")));
    const QString vse = dir.filePath(QStringLiteral("vse.pdf"));
    ASSERT_EQ(0, Spust({QStringLiteral("sestava"), QStringLiteral("vse"), vse, QStringLiteral("--koment"), QStringLiteral("--data"),
                        data.path()})
                     .Kod);
    const QString oba = platform::print::testing::PdfText(vse);
    // Both stands are in the report, each with its heading and its comment.
    EXPECT_EQ(2, oba.count(QStringLiteral("Porost 12/5a")));
    EXPECT_EQ(2, oba.count(QStringLiteral("Komentář")));
    // Every summary row carries its page.
    for (const auto& radek : dbtest::ReadWithPxlib(data.filePath(QStringLiteral("PastovSes.db"))))
        EXPECT_EQ(1, radek.back().toInt());

    const QString xlsx = dir.filePath(QStringLiteral("p.xlsx"));
    const TVysledek s = Spust({QStringLiteral("--data"), data.path(), QStringLiteral("sesit"), QStringLiteral("1"), xlsx});
    ASSERT_EQ(0, s.Kod) << s.Err.toStdString();
    // The script prints the chosen cells as one JSON object. Rows and columns in openpyxl count
    // from 1, and unpacking into z and s fails unless the workbook has exactly two sheets.
    const QJsonObject o = platform::office::testing::RunPython(QStringLiteral(R"py(
import sys, json, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
z, s = wb.worksheets
def c(ws, r, k): return ws.cell(row=r, column=k).value
print(json.dumps({"listy": wb.sheetnames, "porost": c(z, 1, 2), "druhy": [c(z, 3, 2), c(z, 3, 5)],
  "hlavicky": [c(z, 4, k) for k in range(2, 8)], "tloustky": [c(z, 9, 1), c(z, 29, 1)], "sloupec8": c(z, 9, 8),
  "cetnost": c(z, 9, 2), "format0": z.cell(row=9, column=4).number_format, "objem": c(z, 9, 4),
  "souhrn": [c(s, 1, 1), c(s, 2, 1), c(s, 3, 1), c(s, 1, 2)], "mrizka": [c(s, 4, 1), c(s, 4, 11), c(s, 5, 1), c(s, 6, 1)],
  "pismo": z.cell(row=1, column=1).font.name}))
)py"),
                                                               {xlsx})
                              .object();
    EXPECT_EQ(QJsonArray({QStringLiteral("Prumerkovaci zapisnik"), QStringLiteral("Souhrn")}), o[QStringLiteral("listy")].toArray());
    EXPECT_EQ(QStringLiteral("12/5a"), o[QStringLiteral("porost")].toString());
    // Loaded in the order of the species table's key.
    EXPECT_EQ(QJsonArray({QStringLiteral("BK"), QStringLiteral("SM")}), o[QStringLiteral("druhy")].toArray());
    EXPECT_EQ(QJsonArray({QStringLiteral("tloušťka"), QStringLiteral("výška"), QStringLiteral("Pastov"), QStringLiteral("tloušťka"),
                          QStringLiteral("výška"), QStringLiteral("Pastov")}),
              o[QStringLiteral("hlavicky")].toArray());
    // The classes start in row 9, and the 21st of them is in row 29: 9 + 80 / 4.
    EXPECT_EQ(QJsonArray({10, 90}), o[QStringLiteral("tloustky")].toArray());
    // Column 1 holds the diameters and two species of three columns each fill 2 to 7, so column 8
    // has to be blank.
    EXPECT_TRUE(o[QStringLiteral("sloupec8")].isNull());
    // The first class, 10 cm, holds one tree.
    EXPECT_EQ(1, o[QStringLiteral("cetnost")].toInt());
    EXPECT_EQ(QStringLiteral("#0.00"), o[QStringLiteral("format0")].toString());
    // Three labels from the first column of the summary sheet, then the designation beside the
    // first of them.
    EXPECT_EQ(QJsonArray({QStringLiteral("Porost"), QStringLiteral("Plocha (ha)"), QStringLiteral("Zakmenění"), QStringLiteral("12/5a")}),
              o[QStringLiteral("souhrn")].toArray());
    // The first and the eleventh heading of the grid in row 4, then the species in the same order
    // as on the first sheet.
    EXPECT_EQ(QJsonArray({QStringLiteral("Dřev."), QStringLiteral("Zás.skut."), QStringLiteral("BK"), QStringLiteral("SM")}),
              o[QStringLiteral("mrizka")].toArray());
    EXPECT_EQ(QStringLiteral("Arial CE"), o[QStringLiteral("pismo")].toString());
}

TEST(Pastovcalc, MeanHeightFromMeasuredTrees)
{
    const TVysledek r = Spust({QStringLiteral("vyska"), QStringLiteral("25"), QStringLiteral("20:20"), QStringLiteral("30:25")});
    EXPECT_EQ(0, r.Kod) << r.Err.toStdString();
    // The line through (20, 20) and (30, 25) has the slope 5 / 10 = 0.5 and the intercept 20 - 0.5
    // × 20 = 10. At 25 it gives 10 + 12.5 = 22.5, and with both points on the line the squared
    // error is 0.
    EXPECT_EQ(QStringLiteral("model\tprimka\nc0\t10\nc1\t0.5\nsse\t0\nvyska\t22.5\n"), r.Out);
    // A measured tree is diameter:height; a pair without the colon is bad use.
    EXPECT_EQ(2, Spust({QStringLiteral("vyska"), QStringLiteral("25"), QStringLiteral("20-20")}).Kod);
}

TEST(Pastovcalc, FailuresAndBadUse)
{
    QTemporaryDir dir;
    pastovtest::ZapisKrivky(dir.path());
    // A folder without curve files, for the case whose message has to name the file it could not
    // use.
    QTemporaryDir prazdny;
    struct TPripad {
        QStringList Args;
        int Kod;
        QString Zprava;
    };
    // Code 1 marks well-formed commands whose data fail: no curve for the species, no curve file,
    // a file that is not a notebook, a missing file. Code 2 marks a bad number, too few arguments,
    // an unknown command and an empty command line.
    const TPripad pripady[] = {
        {{QStringLiteral("krivka"), QStringLiteral("BR"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("--krivky"), dir.path()},
         1, QStringLiteral("Pro dřevinu BR nejsou v souborech Pastov křivky.")},
        {{QStringLiteral("krivka"), QStringLiteral("LPS"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("--krivky"), dir.path()},
         1, QStringLiteral("Pro dřevinu LPS nejsou v souborech Pastov křivky.")},
        {{QStringLiteral("krivka"), QStringLiteral("SM"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("--krivky"),
          prazdny.path()},
         1, QStringLiteral("Pastov.KRI")},
        {{QStringLiteral("tabzas"), QStringLiteral("sm"), QStringLiteral("x"), QStringLiteral("25")}, 2, QStringLiteral("x")},
        {{QStringLiteral("tabzas"), QStringLiteral("sm")}, 2, QStringLiteral("Použití")},
        {{QStringLiteral("hadej")}, 2, QStringLiteral("hadej")},
        {{QStringLiteral("cti"), dir.filePath(QStringLiteral("Pastov.KRI"))}, 1,
         QStringLiteral("MSG: Pastov.KRI / není datový soubor Pastov ")},
        {{QStringLiteral("cti"), dir.filePath(QStringLiteral("chybi.Pastov"))}, 1, QStringLiteral("MSG: chybi.Pastov / ")},
        {{}, 2, QStringLiteral("Použití")},
    };
    for (const TPripad& p : pripady) {
        const TVysledek r = Spust(p.Args);
        EXPECT_EQ(p.Kod, r.Kod) << p.Args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.Err.contains(p.Zprava)) << r.Err.toStdString();
        // A failed command in this list writes nothing to standard output, so a caller reading it
        // gets no partial result.
        EXPECT_TRUE(r.Out.isEmpty());
    }
}

} // namespace
