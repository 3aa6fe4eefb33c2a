// The area table: its column edges, the print modes' margins and feeds,
// and the printed table read back from the PDF of a batch run.
#include "programs/brandul/areas/f_vybpt.h"
#include "programs/brandul/areas/table.h"
#include "programs/brandul/book/canvastext.h"
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"
#include "platform/office/rtf.h"

#include <QFile>
#include <QFileInfo>

#include <QProcess>

#include <gtest/gtest.h>

namespace brandul::areas {
namespace {

// Checks the area table at two levels. The column edges and the page modes come from plain
// functions and are compared with numbers. The finished tables come from batch runs of the form on
// a sample unit and are read back from the PDF, the RTF files or the messages on stderr. The
// fixture registers the form before a test and holds the unit that the test's runs share, so
// settings such as the language must be written before the run that is to show them.
TEST(SloupceTabulky, StandAndOwnerColumnsAndTheWidthFactor)
{
    const int W = 2860; // 100 pixels to the centimetre
    TVolbyTabulky v;
    std::vector<int> e = SloupceTabulky(W, v, false);
    EXPECT_EQ(e[0], 90);
    EXPECT_EQ(e[3], e[2]); // no stand column
    EXPECT_EQ(e[4] - e[3], 100);
    EXPECT_EQ(e[5] - e[4], 110);
    EXPECT_EQ(e[27] - e[26], 155);
    // The stand column takes its 45 from the two columns after it: 100 shrinks to 82 and 110 to
    // 83, and 45 + 82 + 83 is again 210. The edges from E5 on therefore need not move against E2.
    v.sloupecPorostu = true;
    e = SloupceTabulky(W, v, true);
    EXPECT_EQ(e[0], 200);
    EXPECT_EQ(e[3] - e[2], 45);
    EXPECT_EQ(e[4] - e[3], 82);
    EXPECT_EQ(e[5] - e[4], 83);
    v.majitelVRadku = true;
    e = SloupceTabulky(W, v, true);
    // The owner's name widens its column by 155, exactly the width of the last column, which
    // closes to nothing in return. The table keeps its total width.
    EXPECT_EQ(e[5] - e[4], 83 + 155);
    EXPECT_EQ(e[27], e[26]); // no column of land outside PUPFL
    // E7 to E24 bound seventeen columns of equal width, checked here with both the stand and the
    // owner columns switched on.
    for (int k = 1; k <= 17; ++k)
        EXPECT_EQ(e[7 + k] - e[6 + k], 81) << k;
    TVolbyTabulky uzsi;
    uzsi.sx = 0.9;
    // 2574 is nine tenths of 2860. The narrower table starts further in, at 2.33 where the full
    // width starts at 0.9.
    EXPECT_EQ(SloupceTabulky(2574, uzsi, false)[0], book::CmNaBodyX(2574, 2.33));
}

TEST(StranaTabulky, MarginsAndFeedsByMode)
{
    struct TCase {
        int rezim, strana;
        bool siroky, bezPosuvu;
    };
    // Modes 1 and 2 mirror each other in the feed: mode 1 leaves it out after page 2, mode 2 after
    // page 1. The wide margin falls on both pages in modes 2 and 4 and on page 1 alone in mode 3.
    const TCase cases[] = {
        {0, 1, false, false}, {0, 2, false, false}, {1, 1, false, false}, {1, 2, false, true},
        {2, 1, true, true},   {2, 2, true, false},  {3, 1, true, false},  {3, 2, false, false},
        {4, 1, true, false},  {4, 2, true, false},
    };
    for (const TCase& c : cases) {
        const TStranaTabulky s = StranaTabulky(c.rezim, c.strana);
        EXPECT_EQ(s.sirokyOkraj, c.siroky) << c.rezim << " " << c.strana;
        EXPECT_EQ(s.bezPosuvu, c.bezPosuvu) << c.rezim << " " << c.strana;
    }
}

class AreaTablePdf : public ::testing::Test {
protected:
    void SetUp() override { RegisterAreaForm(); }
    QStringList Pages(const QStringList& items)
    {
        const QString pdf = unit_.dir.path() + QStringLiteral("/pt.pdf");
        // ASSERT_EQ cannot stand in a function that returns a value, so a failed run is only
        // recorded here and the PDF is still read. Callers check that the list is not empty before
        // they use front().
        EXPECT_EQ(RunBatch(QStringList{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data,
                                       QStringLiteral("--pdf"), pdf, QStringLiteral("FVybPT")} +
                               items,
                           unit_.bin),
                  0);
        return testing::PdfPages(pdf);
    }
    testing::TSampleUnit unit_;
};

TEST_F(AreaTablePdf, EveryCompartmentAndTheSumInTwoLanguages)
{
    struct TCase {
        const char* jazyk;
        const char* titul;
        const char* celkem;
        const char* soucet;
    };
    const TCase cases[] = {
        {"CESKY", "A. Přehledné sestavení ploch", "Celkem za oddělení", "Celkem za celek"},
        {"ANGLICKY", "A. Register of stand area", "Compartment total:", "Total per forest management plan area:"},
    };
    for (const TCase& c : cases) {
        platform::IniFile(unit_.phs + QStringLiteral("/PHS.ini"))
            .WriteString(QStringLiteral("Hosp_Kniha"), QStringLiteral("Jazyk"), QString::fromLatin1(c.jazyk));
        const QStringList vse = Pages({QStringLiteral("ButTiskVse")});
        ASSERT_FALSE(vse.isEmpty()) << c.jazyk;
        // The heading must be on the first page, but the compartment total may fall on any page,
        // so that search runs over all pages joined.
        EXPECT_TRUE(vse.front().contains(QString::fromUtf8(c.titul))) << c.jazyk;
        EXPECT_TRUE(vse.join(QString()).contains(QString::fromUtf8(c.celkem))) << c.jazyk;
        const QStringList soucet = Pages({QStringLiteral("ButTiskSouc")});
        ASSERT_FALSE(soucet.isEmpty()) << c.jazyk;
        EXPECT_TRUE(soucet.front().contains(QString::fromUtf8(c.soucet))) << c.jazyk;
    }
}

// A land row of a wrong use is said once by the whole table, though its
// stand's and its compartment's totals both sum it.
TEST_F(AreaTablePdf, AWrongLandUseIsSaidOnce)
{
    ::testing::internal::CaptureStderr();
    ASSERT_FALSE(Pages({QStringLiteral("ButTiskVse")}).isEmpty());
    const QStringList radky = QString::fromStdString(::testing::internal::GetCapturedStderr()).split(QLatin1Char('\n'));
    const QStringList chybne = radky.filter(QStringLiteral("je chybné využití"));
    // Without a single message the loop below would pass without checking anything.
    ASSERT_FALSE(chybne.isEmpty());
    // Whole lines are counted, so different wrong uses may each appear once, while a repeat of the
    // same message fails.
    for (const QString& r : chybne)
        EXPECT_EQ(chybne.count(r), 1) << r.toStdString();
}

TEST_F(AreaTablePdf, RtfLinesOfACompartmentAndOfTheSum)
{
    auto run = [&](const QString& button) {
        return RunBatch({QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("FVybPT"),
                         QStringLiteral("radek=1"), button},
                        unit_.bin);
    };
    ASSERT_EQ(run(QStringLiteral("ButRTFOddel")), 0);
    const QString odd = unit_.data + QStringLiteral("/RTF/Odd1.rtf");
    ASSERT_TRUE(QFileInfo::exists(odd));
    const QStringList lines = platform::office::TRtfDocument::LoadFromFile(odd).Lines();
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[2].split(QLatin1Char('\t')).size(), 27);
    EXPECT_EQ(lines[2].split(QLatin1Char('\t'))[26], QStringLiteral("Ost"));
    int standTotals = 0;
    // The rows begin after the three heading lines. A stand total is known only by the dashed line
    // that follows it, so the loop stops one line early to keep i + 1 in range.
    for (int i = 3; i + 1 < lines.size(); ++i)
        if (lines[i + 1] == QStringLiteral("-------").repeated(99)) {
            const QStringList f = lines[i].split(QLatin1Char('\t'));
            ASSERT_EQ(f.size(), 27) << lines[i].toStdString();
            EXPECT_EQ(f[0], QStringLiteral("1"));
            EXPECT_FALSE(f[6].isEmpty()); // stand land in the Por.P. field
            EXPECT_FALSE(f[24].isEmpty()); // PUPFL
            ++standTotals;
        }
    EXPECT_GT(standTotals, 0);
    // The compartment total is the last line of the document, with no new heading after it, unlike
    // the summary below.
    const QStringList total = lines.back().split(QLatin1Char('\t'));
    EXPECT_EQ(total[3], QStringLiteral("Celkem za oddělení : "));
    // Each run holds its own table only.
    ASSERT_EQ(run(QStringLiteral("ButRtfSoucCel")), 0);
    const QStringList sum =
        platform::office::TRtfDocument::LoadFromFile(unit_.data + QStringLiteral("/RTF/Soucet.rtf")).Lines();
    // The heading, the summary row, and the heading of the page begun after it.
    ASSERT_EQ(sum.size(), 7);
    // Three heading lines, one summary row and three heading lines make 7, which puts the summary
    // row at index 3.
    EXPECT_EQ(sum[3].split(QLatin1Char('\t'))[3], QStringLiteral("Celkem za celé LHC: "));
}

TEST_F(AreaTablePdf, AnRtfDirectoryThatCannotBeMadeWritesNothing)
{
    QFile blocker(unit_.data + QStringLiteral("/RTF"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the directory should be
    blocker.close();
    // The run still ends with 0, so the exit code does not tell whether the RTF was written.
    EXPECT_EQ(RunBatch({QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("FVybPT"),
                        QStringLiteral("ButRtfSoucCel")},
                       unit_.bin),
              0);
    EXPECT_TRUE(QFileInfo(unit_.data + QStringLiteral("/RTF")).isFile());
}

} // namespace
} // namespace brandul::areas

namespace brandul::areas {
namespace {

TEST_F(AreaTablePdf, TheTablesByCadastralAreaCarryTheirHeadingsAndTotals)
{
    struct TCase {
        const char* tlacitko;
        const char* titul;
        const char* sloupec;
        const char* celkem;
    };
    // The two tables write their total with and without a space before the colon, so each text
    // must match to the character.
    const TCase cases[] = {
        {"ButTiskKatas", "Plochy dle obcí s rozšířenou půs., katastrů a druhů pozemků", "Bezlesí", "Celkem:"},
        {"ButTiskPotVlast", "Plochy dle pověřených obcí, katastrů a kategorií parcel", "Nepochybný", "Celkem :"},
    };
    for (const TCase& c : cases) {
        const QStringList pages = Pages({QString::fromLatin1(c.tlacitko)});
        ASSERT_FALSE(pages.isEmpty()) << c.tlacitko;
        const QString text = pages.join(QString());
        for (const char* ocekavany : {c.titul, c.sloupec, c.celkem})
            EXPECT_TRUE(text.contains(QString::fromUtf8(ocekavany))) << c.tlacitko << " " << ocekavany;
    }
}

TEST_F(AreaTablePdf, TheRtfByCadastralAreaHoldsARowPerCadastre)
{
    ASSERT_EQ(RunBatch({QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("FVybPT"),
                        QStringLiteral("ButRtfKatas")},
                       unit_.bin),
              0);
    const QStringList lines =
        platform::office::TRtfDocument::LoadFromFile(unit_.data + QStringLiteral("/RTF/PoKatastrech.rtf")).Lines();
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" ORP    \tKatastr\tPorostní\tBezlesí\tLesní\tJiné\tCelkem\tOstatní"));
    for (int i = 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].split(QLatin1Char('\t')).size(), 8) << lines[i].toStdString();
}

} // namespace
} // namespace brandul::areas
