// The command without a window: its usage, a new stand, a notebook from a
// file, recomputing, deleting, the export and the print.
#include "programs/davudere/davka.h"
#include "programs/davudere/tests/pracoviste.h"

#include "platform/print/tests/pdfcheck.h"
#include "platform/text/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace davudere {
namespace {

// What one run left behind. The code starts at -1, which no case here expects, so a run that set
// nothing cannot pass for a success.
struct TBeh {
    int Kod = -1;
    QString Out, Err;
};

// The framework builds the fixture anew for each test, so every test starts with an empty data
// directory and its first stand gets key 1.
class Davka : public ::testing::Test {
protected:
    // Prepending works backwards: {"export"} ends up as --batch --nastaveni <program directory>
    // export. The command runs in this process, with its output collected in strings.
    TBeh Spust(QStringList argumenty)
    {
        argumenty.prepend(p.Program);
        argumenty.prepend("--nastaveni");
        argumenty.prepend("--batch");
        TBeh b;
        QTextStream out(&b.Out), err(&b.Err);
        b.Kod = SpustDavku(argumenty, out, err);
        // The streams buffer what they write and are still alive when b is returned, so the text
        // has to be pushed into its strings first.
        out.flush();
        err.flush();
        // The separator is shared by the whole process. Putting the comma back after each run
        // keeps one run from deciding how the next one treats numbers.
        platform::SetDecimalSeparator(QLatin1Char(','));
        return b;
    }
    // The name is fixed, so a second call overwrites the file of the first.
    QString Soubor(const QStringList& radky) { return p.Soubor("z.txt", radky); }
    test::TPracoviste p;
};

TEST_F(Davka, ChybneVolani)
{
    struct TPripad {
        QStringList Argumenty;
        int Kod;
        const char* Zprava;
    };
    // Code 2 means the command line itself is wrong, code 1 that a well-formed command failed.
    // With zapisnik both the stand and the file are absent, and the message about the stand shows
    // that the stand is looked up first.
    const TPripad pripady[] = {
        {{}, 2, "Použití"},
        {{"nic"}, 2, "Neznámý příkaz: nic"},
        {{"novy", "1"}, 2, "Chybný počet údajů příkazu novy."},
        {{"zrus"}, 2, "Chybný počet údajů příkazu zrus."},
        {{"zrus", "x"}, 1, "Klíč porostu musí být celé číslo od 1: x"},
        {{"vypocet", "5"}, 1, "Porost s klíčem 5 v tabulce RelPor není."},
        {{"zapisnik", "1", "/nikde/z.txt"}, 1, "Porost s klíčem 1"},
        {{"--neco", "export"}, 2, "Neznámý parametr"},
    };
    // The message is matched as a part of the error text, so the usage or other lines may stand
    // around it.
    for (const TPripad& pr : pripady) {
        const TBeh b = Spust(pr.Argumenty);
        EXPECT_EQ(b.Kod, pr.Kod) << pr.Argumenty.join(' ').toStdString();
        EXPECT_TRUE(b.Err.contains(QString::fromUtf8(pr.Zprava))) << b.Err.toStdString();
    }
    const TBeh help = Spust({"--help"});
    EXPECT_EQ(help.Kod, 0);
    EXPECT_TRUE(help.Out.contains("zapisnik KLIC SOUBOR"));
    EXPECT_TRUE(help.Out.contains("Relaskopický zápisník Davudere bez okna")) << help.Out.toStdString();
}

TEST_F(Davka, BezDatabazeKonci)
{
    // The ini file is what names the data directory here, so without it and without --data the
    // command has nowhere to work.
    QFile::remove(QDir(p.Program).filePath("Davudere.ini"));
    const TBeh b = Spust({"export"});
    EXPECT_EQ(b.Kod, 1);
    EXPECT_EQ(b.Err.trimmed(), "Nebyla vybrána žádná databáze, program končí !");
    // An incomplete directory given on the command line is refused.
    const QString neuplny = QDir(p.Koren.path()).filePath("neuplny");
    // The untouched, empty data directory of the other tests is accepted; one lone table among the
    // expected ones is what makes this directory incomplete.
    QDir().mkpath(neuplny);
    QFile(QDir(neuplny).filePath("RelZap.db")).open(QIODevice::WriteOnly);
    const TBeh c = Spust({"--data", neuplny, "export"});
    EXPECT_EQ(c.Kod, 1);
    EXPECT_TRUE(c.Err.contains("neúplné")) << c.Err.toStdString();
}

TEST_F(Davka, ChybejiciReferencniTabulka)
{
    // The reference tables lie in the program directory, not with the data. The assertion stops
    // the test if the table is still there, as the export would then prove nothing.
    ASSERT_TRUE(QFile::remove(QDir(p.Program).filePath("Rel_Koef.DB")));
    const TBeh b = Spust({"export"});
    EXPECT_EQ(b.Kod, 1);
    EXPECT_TRUE(b.Err.contains("Rel_Koef")) << b.Err.toStdString();
}

// One stand's whole life in order. Each step works on what the steps before it stored, so they
// cannot be shuffled, and an ASSERT stops the test where later steps would have no data.
TEST_F(Davka, PorostOdZalozeniPoTisk)
{
    const TBeh novy = Spust({"novy", "123", "4", "a", "1", "", "1", "2.5", "80", "Dolní les"});
    ASSERT_EQ(novy.Kod, 0) << novy.Err.toStdString();
    EXPECT_EQ(novy.Out, "KLIC\t1\n");
    // The name at the end may be left out: eight values after novy are enough.
    EXPECT_EQ(Spust({"novy", "123", "5", "b", "1", "", "1", "1", "40"}).Out, "KLIC\t2\n");

    // Counts follow the order of the dreviny line: station 1 has slope 0, 12 SM and 4 BK, station
    // 2 has slope 10, 8 SM and an empty BK. A vyska line gives station, species, diameter and
    // height, so BK has diameter 28 and height 26.
    const QString soubor = Soubor({"koef\t1", "dreviny\tSM\tBK", "stanovisko\t1\t0\t12\t4", "stanovisko\t2\t10\t8\t",
                                   "vyska\t1\tSM\t30\t24", "vyska\t2\tBK\t28\t26"});
    const TBeh z = Spust({"zapisnik", "1", soubor});
    ASSERT_EQ(z.Kod, 0) << z.Err.toStdString();
    const QStringList radky = z.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 2);
    EXPECT_TRUE(radky[0].startsWith("druh\tSM\t")) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].startsWith("druh\tBK\t")) << radky[1].toStdString();
    // The area comes out with a point, as it was typed, although the tests otherwise run with a
    // decimal comma.
    EXPECT_TRUE(radky[0].contains("\tPLOCHA=2.5\t")) << radky[0].toStdString();
    EXPECT_TRUE(radky[0].contains("\tPOR_V_ZAP=1\t"));
    EXPECT_TRUE(radky[0].contains("\tJEHL=1\t"));
    EXPECT_TRUE(radky[1].contains("\tJEHL=0\t"));
    EXPECT_TRUE(radky[1].contains("\tVYSKA=26\t"));
    // Recomputing the stored notebook gives the same rows.
    const TBeh v = Spust({"vypocet", "1"});
    // No file is given this time, so equal output shows that the stored notebook holds everything
    // the result depends on.
    EXPECT_EQ(v.Out, z.Out);

    const TBeh e = Spust({"export"});
    ASSERT_EQ(e.Kod, 0) << e.Err.toStdString();
    EXPECT_EQ(e.Out, "soubor\t" + QDir(p.Data).filePath("Relas001.xlsx") + "\n");

    const QString pdf = QDir(p.Koren.path()).filePath("porost.pdf");
    const TBeh t = Spust({"tisk", "1", pdf});
    ASSERT_EQ(t.Kod, 0) << t.Err.toStdString();
    const QString text = platform::print::testing::PdfText(pdf);
    EXPECT_TRUE(text.contains("Davudereická sestava")) << text.toStdString();
    EXPECT_TRUE(text.contains("Dolní les"));
    EXPECT_TRUE(text.contains("BK"));
    const QString vse = QDir(p.Koren.path()).filePath("vse.pdf");
    ASSERT_EQ(Spust({"tisk", "vse", vse}).Kod, 0);
    EXPECT_TRUE(QFileInfo::exists(vse));

    EXPECT_EQ(Spust({"zrus", "1"}).Kod, 0);
    EXPECT_EQ(Spust({"vypocet", "1"}).Kod, 1);
    // Stand 2 still exists, yet the new stand gets key 1 and not 3: the row freed by zrus is used
    // again first.
    EXPECT_EQ(Spust({"novy", "1", "1", "a", "1", "", "1", "1", "1"}).Out, "KLIC\t1\n");
}

TEST_F(Davka, ChybnySouborZapisniku)
{
    ASSERT_EQ(Spust({"novy", "1", "1", "a", "1", "", "1", "1", "50"}).Kod, 0);
    struct TPripad {
        QStringList Radky;
        const char* Zprava;
    };
    // Lines are numbered from 1, so after the dreviny line the bad second line is "řádek 2". In
    // the third case each line is well formed and the fault is BK, a species the notebook does not
    // list; in the last, vyska has a diameter but no height.
    const TPripad pripady[] = {
        {{"dreviny\tSM", "neco\t1"}, "řádek 2: neznámý údaj „neco“."},
        {{"dreviny\tSM", "stanovisko\t1"}, "řádek 2: stanovisko potřebuje číslo a svah."},
        {{"dreviny\tSM", "stanovisko\t1\t0\t3", "vyska\t1\tBK\t30\t20"}, "dřeviny BK, které v zápisníku nejsou."},
        {{"dreviny\tSM", "stanovisko\t1\t0\t3", "vyska\t1\tSM\t30"}, "řádek 3: vyska potřebuje"},
    };
    for (const TPripad& pr : pripady) {
        const TBeh b = Spust({"zapisnik", "1", Soubor(pr.Radky)});
        EXPECT_EQ(b.Kod, 1);
        EXPECT_TRUE(b.Err.contains(QString::fromUtf8(pr.Zprava))) << b.Err.toStdString();
    }
    // Nothing was stored.
    EXPECT_EQ(Spust({"vypocet", "1"}).Out, "");
}

} // namespace
} // namespace davudere
