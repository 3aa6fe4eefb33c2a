// Hollim's RTF list from a TGENKL.DB written here (the groups by forest
// office, the data lines), read back with unrtf; the command's RTF and
// printed report on the sample unit.
#include "programs/hollim/davka.h"
#include "programs/hollim/seznam.h"
#include "programs/hollim/semenne.h"

#include "platform/db/table.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/text/numbers.h"
#include "programs/ctenidat/tests/vzorek.h"
#include "programs/hollim/tests/genklas.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace hollim;

namespace {

// One row of the test table, with just the columns the tests vary; NapisTabulku gives the other
// columns it sets the same value in each row.
struct TRadek {
    int Okres;
    const char* OkrNazev;
    int Odd;
    const char* Psk;
    const char* DrZkr;
    // DrTo, ToProc and Model decide the last two columns of a data line. A row above the model
    // with 60 and 10 prints 60 and leaves the percentage out; a model row with 0 and 12 prints 12
    // in the last column. A zero prints as nothing.
    double DrTo;
    double ToProc;
    bool Model;
};

// Creates TGENKL.DB in adresar with the program's own field definitions from PoleTabulky, so the
// test follows a change of the columns. Without rows it leaves an empty table, which the second
// test uses.
void NapisTabulku(const QString& adresar, const std::vector<TRadek>& radky)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("TGENKL.DB"));
    PoleTabulky(t.FieldDefs());
    t.CreateTable();
    t.Open();
    for (const TRadek& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(612403);
        t.FieldByName(QStringLiteral("LHC_NAZEV")).SetAsString(QStringLiteral("Obecní lesy"));
        t.FieldByName(QStringLiteral("Okres")).SetAsInteger(r.Okres);
        t.FieldByName(QStringLiteral("Okr_Nazev")).SetAsString(QString::fromUtf8(r.OkrNazev));
        t.FieldByName(QStringLiteral("LHP_Zevlo")).SetAsString(QStringLiteral("ÚHÚL"));
        t.FieldByName(QStringLiteral("MAJ_NAZ")).SetAsString(QStringLiteral("Obec"));
        // ODD, DIL, POR and PSK are printed without a gap: 3, a, 1 and 3a1 give the 3a13a1 of the
        // expected line.
        t.FieldByName(QStringLiteral("ODD")).SetAsInteger(r.Odd);
        t.FieldByName(QStringLiteral("DIL")).SetAsString(QStringLiteral("a"));
        t.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("1"));
        t.FieldByName(QStringLiteral("LES_OBL")).SetAsString(QStringLiteral("16"));
        t.FieldByName(QStringLiteral("L_OBL_Naz")).SetAsString(QStringLiteral(" Vrchovina"));
        t.FieldByName(QStringLiteral("PSK")).SetAsString(QLatin1String(r.Psk));
        t.FieldByName(QStringLiteral("Stary_Kod")).SetAsString(QStringLiteral("S1"));
        t.FieldByName(QStringLiteral("Fenotyp")).SetAsString(QStringLiteral("A"));
        t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(QLatin1String(r.DrZkr));
        t.FieldByName(QStringLiteral("VEK")).SetAsInteger(95);
        // The areas take six places each in the list, so 2.5 comes out as two spaces and 2.50.
        t.FieldByName(QStringLiteral("PSK_P")).SetAsFloat(2.5);
        t.FieldByName(QStringLiteral("Plocha")).SetAsFloat(1.25);
        t.FieldByName(QStringLiteral("LVS")).SetAsInteger(5);
        t.FieldByName(QStringLiteral("HS")).SetAsInteger(45);
        t.FieldByName(QStringLiteral("DR_ZAS_CEL")).SetAsFloat(500);
        t.FieldByName(QStringLiteral("DR_TO")).SetAsFloat(r.DrTo);
        t.FieldByName(QStringLiteral("TO_PROC")).SetAsFloat(r.ToProc);
        t.FieldByName(QStringLiteral("MODEL")).SetAsBoolean(r.Model);
        t.Post();
    }
    t.Close();
}

const QString kTitul = QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin");

} // namespace

TEST(HollimRtf, SkupinyARadky)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Office 20 written first: the list sorts by office, then compartment.
    NapisTabulku(dir.path(), {{20, "Jihlava", 1, "1a1", "BK", 0, 12, true},
                              {10, "Žďár", 5, "5a1", "SM", 60, 10, false},
                              {10, "Žďár", 3, "3a1", "JD", 0, 0, true}});
    // The date is passed in, not taken from the clock, so the expected "7.3.2026" holds on
    // whatever day the test runs.
    const platform::office::TRtfDocument d = SestavRtf(dir.path(), QDate(2026, 3, 7));
    const QStringList radky = d.Lines();
    // The title opens each office's group, and the three rows belong to two offices.
    EXPECT_EQ(radky.count(kTitul), 2);
    // the areas as "%6.2f" with the program's decimal separator
    const QChar tecka = platform::DecimalSeparator();
    const QString plochy = QStringLiteral("  2") + tecka + QStringLiteral("50\t  1") + tecka + QStringLiteral("25");
    // %1 takes the two areas with the tab between them, so a line has eleven tabs and twelve
    // columns.
    const QStringList data = {
        QStringLiteral("S1\t3a13a1\tA\tJD\t95\t%1\t5\t45\t500\t\t").arg(plochy), // model, no percentage: ends with a tab
        QStringLiteral("S1\t5a15a1\tA\tSM\t95\t%1\t5\t45\t500\t60\t").arg(plochy), // above the model: the felling
        QStringLiteral("S1\t1a11a1\tA\tBK\t95\t%1\t5\t45\t500\t\t12").arg(plochy),
    };
    // The place of the first data line is the base for the checks below and later an index into
    // the paragraphs, so a missing line (-1) ends the test here.
    const qsizetype prvni = radky.indexOf(data[0]);
    ASSERT_GE(prvni, 0) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(radky.value(prvni + 1), data[1]);
    // two empty lines, then the second office's heading
    EXPECT_EQ(radky.value(prvni + 2), QString());
    EXPECT_EQ(radky.value(prvni + 3), QString());
    EXPECT_EQ(radky.value(prvni + 4), kTitul);
    EXPECT_EQ(radky.last(), data[2]);
    EXPECT_EQ(radky.value(0), kTitul);
    EXPECT_TRUE(radky.contains(QStringLiteral("Lesní úřad:\tŽďár")));
    EXPECT_TRUE(radky.contains(QStringLiteral("Návrh zpracoval:\tÚHÚL\tDne:\t7.3.2026")));
    EXPECT_TRUE(radky.contains(QStringLiteral("Přírodní lesní oblast:\t Vrchovina\tČíslo:\t16")));
    EXPECT_TRUE(radky.contains(QStringLiteral("staré\tnové\ttyp\tvina\t\tskup\tdřev\t\t\t\tm3\t% ze zásoby")));
    // the title centred, 14 points, bold and underlined; the data in 8 points
    const auto& odstavce = d.Paragraphs();
    // Lines and paragraphs count alike, so an index found in radky serves for odstavce too.
    EXPECT_EQ(odstavce[0].Format.Alignment, platform::office::TRtfAlignment::Centre);
    EXPECT_EQ(odstavce[0].Runs.at(0).Format.Size, 14);
    EXPECT_TRUE(odstavce[0].Runs.at(0).Format.Bold && odstavce[0].Runs.at(0).Format.Underline);
    EXPECT_EQ(odstavce[size_t(prvni)].Runs.at(0).Format.Size, 8);
    // One tab stop for each of the eleven tabs of a data line.
    EXPECT_EQ(odstavce[size_t(prvni)].Format.Tabs.size(), 11u);

    // saved and read by an independent reader
    QString chyba;
    const QString cesta = UlozRtf(dir.path(), QDate(2026, 3, 7), chyba);
    ASSERT_FALSE(cesta.isEmpty()) << chyba.toStdString();
    // unrtf's HTML keeps every letter of the code page
    QTextDocument html;
    // RunTool starts the external unrtf, which must be installed for this check; its HTML goes
    // through QTextDocument so that tags and entities don't get in the way of the search.
    html.setHtml(platform::print::testing::RunTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), cesta}));
    const QString text = html.toPlainText();
    EXPECT_EQ(text.count(kTitul), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Žďár")));
    EXPECT_TRUE(text.contains(QStringLiteral("5a15a1")));
}

// Covers two kinds of nothing to print: no table at all, which is an error with a message, and a
// table without rows, which gives a list without a single line.
TEST(HollimRtf, PrazdnaTabulkaAChybejici)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString chyba;
    // The directory has no hollim.pts either, and the message expected is still the one about the
    // data.
    EXPECT_FALSE(PouzijSestavu(dir.path(), dir.path(), [](platform::print::TReport&) {}, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Není co tisknout !"));
    EXPECT_TRUE(UlozRtf(dir.path(), QDate(2026, 1, 1), chyba).isEmpty());
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("SHollim.rtf"))));
    // Now the table exists but has no rows; without an office there is no title either.
    NapisTabulku(dir.path(), {});
    EXPECT_TRUE(SestavRtf(dir.path(), QDate(2026, 1, 1)).Lines().isEmpty());
}

TEST(HollimRtf, DavkaSRtfATiskem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    // The command looks for the printed report in the --nastaveni directory, so the copy goes
    // there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOLLIM_PTS), d.filePath(QStringLiteral("hollim.pts"))));
    // Adds one species to the result: the run below counts 4 rows, where the last test, without
    // this call, counts 3.
    hollimtest::NastavGenKlas(d.filePath(QStringLiteral("ZDROJ")), {"B"});
    const QString pdf = d.filePath(QStringLiteral("hollim.pdf"));
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(SpustDavku({QStringLiteral("--tisk"), pdf, QStringLiteral("--batch"), QStringLiteral("--rtf"),
                          QStringLiteral("--nastaveni"), dir.path()},
                         out, err),
              0)
        << chyby.toStdString();
    // QTextStream buffers, so the text is sure to be complete in vystup after the flush.
    out.flush();
    EXPECT_EQ(vystup, QStringLiteral("TGENKL\t4\n")); // with the sample's own three species of A and B
    const QString text = platform::print::testing::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Seznam porostů navržených"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lesní úřad:")));
    const QString rtf = d.filePath(QStringLiteral("ZDROJ/Tabulky/SHollim.rtf"));
    ASSERT_TRUE(QFileInfo::exists(rtf));
    EXPECT_EQ(platform::office::TRtfDocument::LoadFromFile(rtf).Lines().count(kTitul), 1);

    // a missing report (neither in --nastaveni nor beside the test program):
    // its message and exit 1 before anything is written
    QFile::remove(d.filePath(QStringLiteral("hollim.pts")));
    // The results of the first run go away, or the checks below that nothing was written would
    // find the old files.
    QDir(d.filePath(QStringLiteral("ZDROJ/Tabulky"))).removeRecursively();
    QFile::remove(pdf);
    QString v2, c2;
    QTextStream out2(&v2), err2(&c2);
    EXPECT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--rtf"), QStringLiteral("--nastaveni"), dir.path(),
                          QStringLiteral("--tisk"), pdf},
                         out2, err2),
              1);
    err2.flush();
    out2.flush();
    EXPECT_TRUE(c2.contains(QStringLiteral("hollim.pts"))) << c2.toStdString();
    EXPECT_TRUE(c2.contains(QStringLiteral("nic nebylo zapsáno"))) << c2.toStdString();
    EXPECT_TRUE(v2.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/TGENKL.DB"))));
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/SHollim.rtf"))));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The sample unit has species of classes A and B: the printed list has rows,
// and its column captions stand apart, each word whole (none run into the
// next one, as "VěkPlocha PSKPlocha etáže" did).
TEST(HollimRtf, TheCaptionsOfThePrintedListStandApart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOLLIM_PTS), d.filePath(QStringLiteral("hollim.pts"))));
    const QString pdf = d.filePath(QStringLiteral("hollim.pdf"));
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    ASSERT_EQ(SpustDavku({QStringLiteral("--tisk"), pdf, QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path()}, out,
                         err),
              0)
        << chyby.toStdString();
    out.flush();
    EXPECT_EQ(vystup, QStringLiteral("TGENKL\t3\n"));
    const auto slova = platform::print::testing::PdfWords(pdf);
    // Height of the caption line on the page; -1 means that the word was not found, which the
    // ASSERT_GT after the loop catches.
    double zahlavi = -1;
    for (const auto& s : slova)
        if (s.Text == QStringLiteral("Staré"))
            zahlavi = s.Top;
    ASSERT_GT(zahlavi, 0);
    // The captions word by word, as the PDF gives them: 26 words, with Plocha three times.
    const QStringList popisky = QStringLiteral("Staré ozn. Porostní skupina Etáž Feno Dřevina Věk Plocha Plocha Plocha PSK etáže dřev. LVS HS "
                                               "Zásoba m3 Obnovní těžba % těžby Obmýtí Obn. doba Nájemce")
                                    .split(QLatin1Char(' '));
    int slov = 0;
    // The band runs from just above the word found to 14 below it, so captions of more than one
    // line are taken in: with a top of 100, words between 98 and 114.
    for (const auto& s : slova)
        if (s.Top > zahlavi - 2 && s.Top < zahlavi + 14) {
            ++slov;
            // Two captions run together make a word that isn't in the list. The count at the end
            // catches the opposite case, a caption that is missing.
            EXPECT_TRUE(popisky.contains(s.Text)) << s.Text.toStdString();
        }
    EXPECT_EQ(slov, popisky.size());
}

