// The workbook of a stand built in memory, the summary grid of a large
// stand and the height graph: cancelling writes nothing, OK writes the mean
// diameter used and the height; the curve's range.
#include "programs/pastov/core/mrizka.h"
#include "programs/pastov/okna/vyskgraf.h"
#include "programs/pastov/tests/porosty.h"
#include "programs/pastov/vystupy/sesit.h"

#include "platform/ui/scriptedinteraction.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Sesit, NotebookSheetAndFormats)
{
    pastov::TManualy225 p = pastovtest::Porost(12, "a", {pastovtest::Drevina("SM", 3), pastovtest::Drevina("BK", 2, false)});
    p.Dreviny[0].Stupne[2].Objem = 0.5;
    p.Dreviny[0].Stupne[3].Objem = 0;
    pastov::TObsahSesitu o;
    // The contents hold a pointer to the stand, so p must stay alive until VyplnSesit has run.
    o.Porost = &p;
    o.SirkaTlSt = 4;
    o.PrvniTlSt = 10;
    o.PocTlStForm = 3;
    o.Mrizka = pastov::MrizkaSouhrnu(p, false);
    platform::office::TWorkbook s = pastov::VyplnSesit(o);
    platform::office::TWorksheet& z = s.Sheet(1);
    // Each species takes three columns, SM from column 2 and BK from column 5, so column 7 is the
    // last one used and column 8 must be empty.
    EXPECT_EQ(QStringLiteral("SM"), z.Text(3, 2));
    EXPECT_EQ(QStringLiteral("BK"), z.Text(3, 5));
    EXPECT_EQ(QStringLiteral("objem"), z.Text(7, 7));
    EXPECT_TRUE(z.Text(3, 8).isEmpty());
    // The mid-diameters once, in column 1.
    EXPECT_EQ(QStringLiteral("18"), z.Text(11, 1));
    EXPECT_EQ(QStringLiteral("celkem"), z.Text(8, 1));
    EXPECT_EQ(QStringLiteral("#0.00"), z.NumberFormat(10, 4));
    // A zero volume gets a different number format, but the cell still holds the number 0 and is
    // not left blank.
    EXPECT_NE(QStringLiteral("#0.00"), z.NumberFormat(11, 4));
    EXPECT_EQ(std::optional<double>(0), z.Number(11, 4));
    // Entry 0's volume of one tree: its volume by its trees.
    EXPECT_DOUBLE_EQ(p.Dreviny[0].Stupne[0].Objem / 6, *z.Number(8, 3));
    platform::office::TWorksheet& souhrn = s.Sheet(2);
    EXPECT_EQ(QStringLiteral("Souhrn"), souhrn.Name());
    EXPECT_EQ(QStringLiteral("Dřev."), souhrn.Text(4, 1));
    EXPECT_EQ(QStringLiteral("SM"), souhrn.Text(5, 1));
    // The slash is dropped because it would split the file name. The second folder is used only
    // when the first is empty.
    EXPECT_EQ(QStringLiteral("/a/12a10.xlsx"), pastov::NavrhSesitu(QString(), QStringLiteral("/a"), QStringLiteral("12a1/0")));
    EXPECT_EQ(QStringLiteral("/b/x.xlsx"), pastov::NavrhSesitu(QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("x")));
}

TEST(Sesit, TheSummaryGridGrowsWithTheStand)
{
    std::vector<pastov::TManual225> d;
    for (int i = 0; i < 30; ++i)
        d.push_back(pastovtest::Drevina(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), 1));
    // The 32 rows are a heading, 30 species and a closing row with no code. Species i is in row i
    // + 1, so the last code "29" is in row 30.
    const std::vector<QStringList> m = pastov::MrizkaSouhrnu(pastovtest::Porost(1, "a", std::move(d)), false);
    ASSERT_EQ(32u, m.size());
    EXPECT_EQ(QStringLiteral("29"), m[30][0]);
    EXPECT_TRUE(m[31][0].isEmpty());
    EXPECT_FALSE(m[31][10].isEmpty());
}

TEST(VyskovyGraf, TheCurvesRange)
{
    struct TPripad {
        double Nejvetsi;
        double Konec;
        double Krok;
    };
    // The curve has 50 equal steps from 7 cm. Its end agrees with the larger of 50 and 1.2 times
    // the largest diameter: 30 gives 36, so 50 holds and the step is 43 / 50 = 0.86; 60 gives 72
    // and 65 / 50 = 1.3.
    for (const TPripad& c : {TPripad{30, 50, 0.86}, TPripad{60, 72, 1.3}}) {
        pastov::TStredniVyska v;
        v.Model = QStringLiteral("primka");
        v.C0 = 10;
        v.C1 = 0.5;
        const std::vector<QPointF> b = pastov::BodyKrivky(v, {{20, 20}, {c.Nejvetsi, 25}});
        ASSERT_EQ(51u, b.size());
        EXPECT_DOUBLE_EQ(7, b.front().x());
        EXPECT_NEAR(c.Konec, b.back().x(), 1e-9);
        EXPECT_NEAR(c.Krok, b[1].x() - b[0].x(), 1e-9);
    }
    pastov::TStredniVyska jeden;
    jeden.Model = QStringLiteral("jeden");
    EXPECT_TRUE(pastov::BodyKrivky(jeden, {{20, 20}}).empty());
}

// The dialog closed with its button when it shows.
void Zavri(pastov::TFVyskGraf& graf, bool ok)
{
    // Must be called before Ukaz: the timer fires only once the dialog's event loop runs, and with
    // graf as its context it cannot fire after graf is gone.
    QTimer::singleShot(0, &graf, [&graf, ok] { ok ? graf.accept() : graf.reject(); });
}

TEST(VyskovyGraf, OnlyOkWrites)
{
    platform::ScriptedInteraction ui;
    pastov::TFVyskGraf graf(nullptr);
    pastov::TManual225 d = pastovtest::Drevina("SM", 2);
    d.StredniTloustka = 0;
    d.StredniVyska = 0;
    d.KruhovaTloustka = 25;
    // Heights are in decimetres here, 18.0 and 23.5 m. At the diameter of 25, taken from
    // KruhovaTloustka because StredniTloustka is 0, the line gives 20.75 m.
    d.Vysky = {{20, 180}, {30, 235}};
    Zavri(graf, false);
    EXPECT_FALSE(graf.Ukaz(d, 0));
    EXPECT_DOUBLE_EQ(0, d.StredniTloustka);
    EXPECT_DOUBLE_EQ(0, d.StredniVyska);
    // The height is still computed and readable after a cancel; only writing it to the species
    // depends on OK.
    EXPECT_NEAR(20.75, graf.VyslednaVyska(), 1e-9);
    Zavri(graf, true);
    EXPECT_TRUE(graf.Ukaz(d, 0));
    EXPECT_DOUBLE_EQ(25, d.StredniTloustka);
    EXPECT_NEAR(20.75, d.StredniVyska, 1e-9);
    // No measured heights: nothing shown.
    d.Vysky.clear();
    // No closing is scheduled this time, so a dialog that did open would leave the test waiting.
    EXPECT_FALSE(graf.Ukaz(d, 0));
}

} // namespace
