// Sklavo's command without a window on a small set of tables written by
// the test (fields of several types): the list lines, the chosen unit,
// Sklavo.xlsx read back and the refusals of bad settings and tables.
#include "programs/sklavo/davka.h"

#include "programs/sklavo/tests/sada.h"
#include "platform/office/workbook.h"
#include "platform/print/tests/pdfcheck.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sklavotest;

namespace {

// What one run of the command left behind: its exit code and the texts of its two streams.
struct TBeh {
    int Kod;
    QString Vystup;
    QString Chyby;
};

// Calls the command inside the test process, with strings in place of the standard streams. Both
// streams are flushed before the strings are copied into the result, so no text can be left behind
// in a buffer.
TBeh Spust(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = sklavo::SpustDavku(argumenty, out, err);
    out.flush();
    err.flush();
    return {kod, vystup, chyby};
}

// Each test gets a fresh directory with its own written set, so a test may delete or rewrite
// tables without touching the others. dir_ must stay declared before sada_, which takes its path
// when constructed and is destroyed before the directory goes.
class SklavoDavka : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Cesta(const QString& jmeno) const { return sada_.Cesta(jmeno); }
    QString Data() const { return sada_.Data(); }
    QString Sesit() const { return sada_.Sesit(); }
    void ZapisIni(const QString& data) const { sada_.ZapisIni(data); }
    // The options common to the runs that need the set. A new list is returned each time, so a
    // test can append its own options with <<.
    QStringList Zaklad() const { return {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), sada_.Program()}; }

    QTemporaryDir dir_;
    sklavotest::TSadaSklava sada_{dir_.path()};
};

// The last line ends with a line break too. Skipping empty parts drops the empty piece after it,
// and the size is then the number of entries.
QStringList Radky(const QString& vystup) { return vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

} // namespace

// Follows the second unit all the way: the printed lines, then the same values in the saved
// workbook, then the file opened by another library.
TEST_F(SklavoDavka, ZvolenyCelekSeznamASesit)
{
    const TBeh b = Spust(Zaklad() << QStringLiteral("--lhc") << QStringLiteral("2"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    const QStringList radky = Radky(b.Vystup);
    // 10a: one storey (PSK_P 12.5 ha, one storey), 100 % spruce of 1000 m3
    // (ZAST "abc"), beech of an empty share (0 ha, 50 m3), 67 % of both
    // from the percentages; 21b young with 11.5 % thinning from the
    // percentages and 12 m3 placed, its etat at the unit's 84 m3/ha; then
    // the summaries 1, 2 and Cel.
    ASSERT_EQ(radky.size(), 5) << b.Vystup.toStdString();
    // The share is 12.50 / 16.50 × 100 = 75.76. The stock of 1050 is 1000 + 50, and 67 % of it is
    // 703.5, shown as 704. Nothing is placed against that, hence the deviation of -100.00.
    EXPECT_EQ(radky[0], QStringLiteral("hs\t10a\t1\t12.50\t75.76\t100\t20\t1050\t0\t704\t-100.00\t0\t0\t12.50\t1050\t105"));
    // Nothing is placed and nothing comes from the percentages, so the deviation in the list is
    // 0.00. The thinning of 11.5 % of 100 m3 is 11.5, shown as 12.
    EXPECT_EQ(radky[1], QStringLiteral("hs\t21b\t1\t4.00\t24.24\t100\t20\t100\t0\t0\t0.00\t12\t12\t0.00\t0\t34"));
    // In a summary the set number and the two rotation columns are empty, which shows as tabs
    // directly after one another.
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral("hs\t1\t\t12.50\t75.76\t\t\t1050\t"))) << radky[2].toStdString();
    EXPECT_TRUE(radky[3].startsWith(QStringLiteral("hs\t2\t\t4.00\t"))) << radky[3].toStdString();
    EXPECT_TRUE(radky[4].startsWith(QStringLiteral("hs\tCel\t\t16.50\t100.00\t"))) << radky[4].toStdString();

    auto sesit = platform::office::TWorkbook::Load(Sesit());
    // The list sheet and one sheet for each of the five entries.
    ASSERT_EQ(sesit.SheetCount(), 6);
    EXPECT_EQ(sesit.Sheet(1).Name(), QStringLiteral("Seznam HS"));
    EXPECT_EQ(sesit.Sheet(2).Name(), QStringLiteral("HS    1"));
    // Both sets have the same Hs, so the second sheet carries a number to keep the names distinct.
    EXPECT_EQ(sesit.Sheet(3).Name(), QStringLiteral("HS    1 (2)"));
    EXPECT_EQ(sesit.Sheet(4).Name(), QStringLiteral("Kat 1"));
    EXPECT_EQ(sesit.Sheet(6).Name(), QStringLiteral("Celkem"));
    auto& seznam = sesit.Sheet(1);
    EXPECT_EQ(seznam.Text(1, 1), QStringLiteral("LHC:"));
    EXPECT_EQ(seznam.Text(1, 2), QStringLiteral("Druhý celek"));
    EXPECT_EQ(seznam.Text(1, 9), QStringLiteral("2020-2029"));
    EXPECT_EQ(seznam.Text(3, 15), QStringLiteral("Norm.paseka"));
    // Titles are in row 3, so row 4 is the first entry. The cell keeps the plain value 12.5; the
    // two decimals come from the format.
    EXPECT_EQ(seznam.Number(4, 3), 12.5);
    EXPECT_EQ(seznam.NumberFormat(4, 3), QStringLiteral("#0.00"));
    EXPECT_EQ(seznam.Number(4, 10), -100);
    EXPECT_EQ(seznam.NumberFormat(4, 10), QStringLiteral("#0.00"));
    EXPECT_EQ(seznam.Number(4, 8), 0); // a zero keeps the default format
    // Column 5 is written without a format, so it serves as the sample of the default one.
    EXPECT_EQ(seznam.NumberFormat(4, 8), seznam.NumberFormat(4, 5));
    EXPECT_EQ(seznam.NumberFormat(4, 9), QStringLiteral("#0"));
    EXPECT_EQ(seznam.Number(4, 15), 105);
    auto& hs = sesit.Sheet(2);
    EXPECT_EQ(hs.Text(2, 4), QStringLiteral("Hosp. soubor:"));
    EXPECT_EQ(hs.Text(2, 9), QStringLiteral(" 100/20"));
    EXPECT_EQ(hs.Text(3, 2), QStringLiteral("Celkem"));
    // Degree 10 stands in column 12, two to the right of its number, since the labels and the
    // total come first.
    EXPECT_EQ(hs.Number(3, 12), 10);
    EXPECT_EQ(hs.Number(5, 12), 12.5); // decade 10, area
    EXPECT_EQ(hs.Number(6, 12), 1050); // stock of the conifers and broadleaves
    // Rows 13 and 20 are the stock of the conifers and of the broadleaves; together they make the
    // 1050 of row 6.
    EXPECT_EQ(hs.Number(13, 12), 1000);
    EXPECT_EQ(hs.Number(20, 12), 50);
    EXPECT_EQ(hs.Font(5, 12).Name, QStringLiteral("Arial CE"));
    EXPECT_EQ(sesit.Sheet(6).Text(2, 3), QStringLiteral("Celkem"));

    // An independent reader: the Debian interpreter with its packages.
    const QString python = QStringLiteral("/usr/bin/python3");
    {
        QProcess p;
        // Checks the file with openpyxl, so a mistake shared by the platform's own writer and
        // reader would still show. The test therefore needs that interpreter with the package
        // installed. C4 is the area of the first entry, read above as row 4, column 3.
        p.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import sys,openpyxl; b=openpyxl.load_workbook(sys.argv[1]); "
                                        "print('|'.join(b.sheetnames)); print(b['Seznam HS']['C4'].value)"),
                         Sesit()});
        p.waitForFinished(20000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                  QStringLiteral("Seznam HS|HS    1|HS    1 (2)|Kat 1|Kat 2|Celkem\n12.5"));
    }
}

// Without --lhc the first row of LHC.DB is used.
TEST_F(SklavoDavka, BezVolbyPrvniCelekBezInduktivnihoBezPodsouboru)
{
    const TBeh b = Spust(Zaklad() << QStringLiteral("--induktivni") << QStringLiteral("0"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    const QStringList radky = Radky(b.Vystup);
    // One set, its category and the total. With a single set its share of the area is 100.00.
    ASSERT_EQ(radky.size(), 3) << b.Vystup.toStdString();
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("hs\t10a\t1\t9.00\t100.00\t100\t20\t777\t"))) << radky[0].toStdString();
    EXPECT_EQ(platform::office::TWorkbook::Load(Sesit()).Sheet(1).Text(1, 2), QStringLiteral("První"));
}

// Three exit codes are told apart: 0 for the help, 2 for a wrong command line, and 1 for a right
// one that cannot be carried out.
TEST_F(SklavoDavka, OdmitnutiANapoveda)
{
    const TBeh napoveda = Spust({QStringLiteral("--help")});
    EXPECT_EQ(napoveda.Kod, 0);
    EXPECT_TRUE(napoveda.Vystup.contains(QStringLiteral("--induktivni")));
    // Both runs name valid settings, so the 2 can come from the options alone.
    EXPECT_EQ(Spust(Zaklad() << QStringLiteral("--induktivni") << QStringLiteral("2")).Kod, 2);
    EXPECT_EQ(Spust(Zaklad() << QStringLiteral("--neznama")).Kod, 2);

    const TBeh lhc = Spust(Zaklad() << QStringLiteral("--lhc") << QStringLiteral("9"));
    EXPECT_EQ(lhc.Kod, 1);
    EXPECT_TRUE(lhc.Chyby.contains(QStringLiteral("ID 9"))) << lhc.Chyby.toStdString();

    // Rewrites vzv.ini with an empty Data; the runs before this line needed the full one.
    ZapisIni(QString());
    const TBeh prazdne = Spust(Zaklad());
    EXPECT_EQ(prazdne.Kod, 1);
    EXPECT_TRUE(prazdne.Chyby.contains(QStringLiteral("V souboru vzv.ini chybí [Database] Data."))) << prazdne.Chyby.toStdString();
    // A relative name, so this looks in the current directory, where the output directory would
    // land if an empty Data were accepted.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Tabulky")));
    EXPECT_FALSE(QFileInfo::exists(Sesit()));
}

TEST_F(SklavoDavka, ChybejiciTabulkaAPole)
{
    // Asserted because the rest of the test means nothing if the table is still there.
    ASSERT_TRUE(QFile::remove(QDir(Data()).filePath(QStringLiteral("NAVRH.DB"))));
    const TBeh bezTabulky = Spust(Zaklad());
    EXPECT_EQ(bezTabulky.Kod, 1);
    EXPECT_TRUE(bezTabulky.Chyby.contains(QStringLiteral("Chybí tabulka NAVRH.DB"))) << bezTabulky.Chyby.toStdString();
    // The run stopped at the tables, so no workbook may have been written.
    EXPECT_FALSE(QFileInfo::exists(Sesit()));

    // The table is back, but without N_Zkratka_dreviny and without rows: a missing field must be
    // reported even when there is nothing to read from it.
    Tabulka(Data(), QStringLiteral("NAVRH.DB"), {{"ID", F}, {"Vazba", F}, {"N_Druh_vykonu", N}, {"N_Objem", F}}, {});
    const TBeh bezPole = Spust(Zaklad());
    EXPECT_EQ(bezPole.Kod, 1);
    EXPECT_TRUE(bezPole.Chyby.contains(QStringLiteral("V tabulce NAVRH.DB chybí pole N_Zkratka_dreviny.")))
        << bezPole.Chyby.toStdString();
}

TEST_F(SklavoDavka, TiskyDoPdfNemecky)
{
    const QString seznam = Cesta(QStringLiteral("seznam.pdf"));
    const QString soubory = Cesta(QStringLiteral("soubory.pdf"));
    const TBeh b = Spust(Zaklad() << QStringLiteral("--soubory") << soubory << QStringLiteral("--nemecky")
                                  << QStringLiteral("--seznam") << seznam << QStringLiteral("--lhc") << QStringLiteral("2"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    // The messages end with the files written, folder by folder.
    EXPECT_TRUE(b.Chyby.endsWith(QStringLiteral("Zapsáno do složky „%1“:\n  Sklavo.xlsx\nZapsáno do složky „%2“:\n  seznam.pdf\n"
                                                "  soubory.pdf\n")
                                     .arg(QFileInfo(Sesit()).absolutePath(), QFileInfo(seznam).absolutePath())))
        << b.Chyby.toStdString();
    EXPECT_EQ(platform::print::testing::PdfPageCount(seznam), 1);
    EXPECT_TRUE(platform::print::testing::PdfText(seznam).contains(QStringLiteral("WK - übersicht")));
    EXPECT_TRUE(platform::print::testing::PdfText(seznam).contains(QStringLiteral("Druhý celek")));
    EXPECT_EQ(platform::print::testing::PdfPageCount(soubory), 10); // five entries, two pages each
    EXPECT_TRUE(platform::print::testing::PdfText(soubory, 1).contains(QStringLiteral("Nutzungsweiser")));
    // The workbook stays Czech.
    EXPECT_EQ(platform::office::TWorkbook::Load(Sesit()).Sheet(1).Text(1, 8), QStringLiteral("Platnost:"));
}
