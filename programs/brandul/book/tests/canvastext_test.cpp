// The centimetre conversions and the text routines on a canvas: each
// writing routine draws exactly what the canvas's own text output draws
// at the position the routine computes.
#include "programs/brandul/book/canvastext.h"

#include "platform/print/surfaces.h"

#include <gtest/gtest.h>

namespace brandul::book {
namespace {

// Checks the scaling from centimetres to pixels and the placing of text against edges, both by
// exact result. The conversions are run from a table of cases. Each writing routine draws on one
// canvas while plain TextOut draws on a twin at a position worked out in the test, and the two
// images must be equal. The twins therefore need the same size, font and angle.
TEST(CmNaBody, ConvertsCentimetresOfTheReferenceSheet)
{
    struct TCase {
        bool x;
        int pixels;
        double cm;
        int result;
    };
    // X gives pixels * cm / 28.6 and Y gives pixels * cm / 20: 1000 * 14.3 / 28.6 = 500, while 3 *
    // 10 / 20 = 1.5 and 5 * 10 / 20 = 2.5 both round to 2.
    const TCase cases[] = {
        {true, 2860, 1.0, 100}, {true, 2860, 1.4, 140}, {true, 2860, 28.6, 2860}, {true, 1000, 14.3, 500},
        {false, 1000, 0.0, 0},  {false, 1234, 20.0, 1234},
        // halves go to the even neighbour
        {false, 1, 10.0, 0},    {false, 3, 10.0, 2},       {false, 5, 10.0, 2},      {false, 7, 10.0, 4},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.x ? CmNaBodyX(c.pixels, c.cm) : CmNaBodyY(c.pixels, c.cm), c.result)
            << c.x << " " << c.pixels << " " << c.cm;
}

class CanvasText : public ::testing::Test {
protected:
    // Draws with `routine` on one canvas and with TextOut at `x` on another.
    template <typename F>
    void ExpectDrawnAt(F routine, int x, int y, double angle = 0)
    {
        platform::print::TImageCanvas a(400, 200), b(400, 200);
        for (auto* c : {&a.Canvas(), &b.Canvas()}) {
            c->Font().SetName(QStringLiteral("Arial CE"));
            c->Font().SetSize(12);
            NastavOtoceniPisma(c, angle);
        }
        routine(a.Canvas());
        b.Canvas().TextOut(x, y, text);
        EXPECT_EQ(a.Image(), b.Image());
    }
    QString text = QStringLiteral("Žluťoučký kůň");
};

TEST_F(CanvasText, WritesAgainstAnEdgeOrBetweenTwo)
{
    // The probe must carry the same font as ExpectDrawnAt sets, or w, h and i would not fit the
    // text drawn there.
    platform::print::TImageCanvas probe(10, 10);
    probe.Canvas().Font().SetName(QStringLiteral("Arial CE"));
    probe.Canvas().Font().SetSize(12);
    const int w = probe.Canvas().TextWidth(text);
    const int h = probe.Canvas().TextHeight(text);
    const int i = probe.Canvas().TextWidth(QStringLiteral("I"));
    ExpectDrawnAt([&](platform::print::TCanvas& c) { VypisTextVpravo(c, 300, 20, text); }, 300 - w, 20);
    ExpectDrawnAt([&](platform::print::TCanvas& c) { VypisTextVpravoSMezerou(c, 300, 20, text); }, 300 - w - i, 20);
    // The start is (left + right - w) / 2 in whole pixels. With both edges at 100 and w = 81 that
    // is 119 / 2 = 59, where 100 + (0 - 81) / 2 would give 60.
    ExpectDrawnAt([&](platform::print::TCanvas& c) { VypisTextNaStred(c, 100, 100, 20, text); }, (200 - w) / 2, 20);
    ExpectDrawnAt([&](platform::print::TCanvas& c) { VypisTextNaStred(c, 10, 391, 20, text); }, (401 - w) / 2, 20);
    ExpectDrawnAt([&](platform::print::TCanvas& c) { VypisSvislyTextNaStred(c, 100, 141, 190, text); },
                  (241 - h) / 2, 190, 90);
}

TEST_F(CanvasText, AnEmptyTextDrawsNothingAndATurnedFontTurnsBack)
{
    platform::print::TImageCanvas canvas(100, 50);
    const QImage blank = canvas.Image();
    VypisTextVpravo(canvas.Canvas(), 90, 10, QString());
    VypisTextNaStred(canvas.Canvas(), 0, 100, 10, QString());
    VypisSvislyTextNaStred(canvas.Canvas(), 0, 100, 10, QString());
    EXPECT_EQ(canvas.Image(), blank);
    // The angle is passed in degrees and the font holds tenths of a degree, so 90 reads back as
    // 900.
    NastavOtoceniPisma(&canvas.Canvas(), 90);
    EXPECT_EQ(canvas.Canvas().Font().Orientation(), 900);
    NastavOtoceniPisma(&canvas.Canvas(), 0);
    EXPECT_EQ(canvas.Canvas().Font().Orientation(), 0);
    NastavOtoceniPisma(nullptr, 90); // no canvas: nothing
}

} // namespace
} // namespace brandul::book
