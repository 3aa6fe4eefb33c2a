/*
 * Checks the drawing layer by its results: pixels of image canvases, pages and text read back from
 * written PDFs, and events passed to a recorder. The canvas tests mostly compare two routes to one
 * picture, such as batched against single calls, or a canvas against plain QPainter. The printer
 * tests work on the one object returned by Printer(), whose settings outlive a test, so they put
 * back the output file, orientation, hook or recorder they changed. Files go to temporary
 * directories that vanish with the test.
 */
#include "platform/print/canvas.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/print/surfaces.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/ui/scriptedinteraction.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::print;
using namespace platform::print::testing;

namespace {

const QString kCzech = QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy");

// One page drawn from the canvas's resolution only, as the programs draw:
// at 600 dpi it is the 96-dpi page scaled by 6.25.
void DrawScene(TCanvas& canvas)
{
    // The factor is 1 at 96 dpi and 6.25 at 600 dpi. Rounding to whole pixels makes a pen of 2
    // become 13 (12.5) and a pen of 3 become 19 (18.75), so the two pages agree closely but not to
    // the pixel.
    const double u = canvas.Dpi() / 96.0;
    auto px = [u](double v) { return static_cast<int>(std::lround(v * u)); };
    canvas.Brush().Color = clRed;
    canvas.Pen().Color = clBlue;
    canvas.Pen().Width = px(2);
    canvas.Rectangle(px(20), px(20), px(200), px(100));
    canvas.Pen().Color = clBlack;
    canvas.Pen().Width = px(3);
    canvas.MoveTo(px(20), px(150));
    canvas.LineTo(px(300), px(150));
    canvas.Brush().Color = clGreen;
    canvas.Pen().Width = px(1);
    // The second ring lies wholly inside the first and has to stay unfilled; the PDF test probes
    // it at (280, 75).
    canvas.PolyPolygon({{{px(220), px(20)}, {px(340), px(20)}, {px(340), px(130)}, {px(220), px(130)}},
                        {{px(250), px(50)}, {px(310), px(50)}, {px(310), px(100)}, {px(250), px(100)}}});
    // With a solid brush TextOut would fill the cell behind the letters with green.
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font().SetName(QStringLiteral("Arial CE"));
    canvas.Font().SetSize(12);
    canvas.Font().SetColor(clBlack);
    canvas.TextOut(px(20), px(200), kCzech);
    // Orientation counts tenths of a degree, so 900 is a quarter turn and the text runs up the
    // page.
    canvas.Font().SetOrientation(900);
    canvas.TextOut(px(360), px(400), QStringLiteral("Nahoru"));
    canvas.Font().SetOrientation(0);
}

// The largest difference of the three channels, not their sum: (255, 0, 0) against (250, 10, 0)
// gives 10. Alpha is ignored.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Dark pixels' bounding box within `area`.
QRect InkBox(const QImage& image, const QRect& area)
{
    // Starts as a null rectangle, which united() ignores, so the first dark pixel becomes the box.
    // Without any ink the result stays empty, and callers have to check for that.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// The colour expected at a pixel.
struct Probe {
    int x, y;
    TColor color;
};

int InkCount(const QImage& image, const QRect& area)
{
    // Uses the same limit of 128 as InkBox, so both agree on what counts as ink; each true
    // comparison adds 1.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

} // namespace

TEST(Color, TColorIsBgrAndConvertsThroughOnePlace)
{
    struct Case {
        TColor color;
        QColor expected;
    };
    // The lowest byte is red: 0x00FF8040 splits into red 0x40, green 0x80 and blue 0xFF. The value
    // 8421504 is 0x808080, a grey that reads the same in either byte order.
    const Case cases[] = {
        {clRed, QColor(255, 0, 0)},          {clBlue, QColor(0, 0, 255)},
        {0x00FF8040, QColor(0x40, 0x80, 0xFF)}, {clYellow, QColor(255, 255, 0)},
        {clBtnFace, QColor(192, 192, 192)},  {clWindow, QColor(255, 255, 255)},
        {clWindowText, QColor(0, 0, 0)},      {8421504, QColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorFromTColor(c.color), c.expected) << std::hex << c.color;
        // The round trip is compared as a QColor, so a named system colour need not come back as
        // the same TColor number.
        EXPECT_EQ(ColorFromTColor(TColorFromColor(c.expected)), c.expected);
    }
    // clNone has no colour to compare; what matters is that it converts to full transparency.
    EXPECT_EQ(ColorFromTColor(clNone).alpha(), 0);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(GetRValue(0x563412), 0x12);
    EXPECT_EQ(GetBValue(0x563412), 0x56);
}

TEST(Font, HeightFollowsSizeAndResolution)
{
    // 10 * 600 / 72 is 83.3 and gives 83. The halves below show the rounding: 1.5 goes to 2 and
    // -1.5 to -2, away from zero, where plain integer division would cut both towards it.
    EXPECT_EQ(MulDiv(10, 600, 72), 83);
    EXPECT_EQ(MulDiv(-83, 72, 600), -10);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);

    TFont screen(96);
    screen.SetSize(10);
    // A height set from a point size is negative: 10 * 96 / 72 = 13.3, stored as -13.
    EXPECT_EQ(screen.Height(), -13);
    EXPECT_EQ(screen.Size(), 10);
    TFont printer(600);
    // Assign has to carry the point size over and work out the height anew. Copying -13 as it
    // stands would make the text under 2 points high at 600 dpi.
    printer.Assign(screen);
    EXPECT_EQ(printer.Size(), 10);
    EXPECT_EQ(printer.Height(), -83);
    EXPECT_EQ(printer.ToQFont().pixelSize(), 83);
    printer.SetHeight(-50);
    // Here the size follows from the height: 50 * 72 / 600 = 6.
    EXPECT_EQ(printer.Size(), 6);
}

TEST(Font, FacesOfTheOriginalsAreSubstituted)
{
    // The two spellings of Courier New show that the lookup ignores case, and the last pair that a
    // substitute maps to itself.
    const std::pair<const char*, const char*> cases[] = {
        {"Arial CE", "Liberation Sans"},        {"MS Sans Serif", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans"},     {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},     {"courier new", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"}, {"Liberation Sans", "Liberation Sans"},
    };
    for (const auto& [face, family] : cases) {
        EXPECT_EQ(SubstituteFontFamily(QString::fromLatin1(face)), QString::fromLatin1(family)) << face;
        TFont font;
        font.SetName(QString::fromLatin1(face));
        // QFontInfo tells which family Qt really resolved, not the one asked for, so this needs
        // the Liberation fonts to be present on the machine.
        EXPECT_EQ(QFontInfo(font.ToQFont()).family(), QString::fromLatin1(family)) << face;
    }
}

TEST(Canvas, RectanglesFillsFramesAndClipCoverTheirPixels)
{
    TImageCanvas image(60, 60);
    TCanvas& c = image.Canvas();
    c.Brush().Color = clRed;
    // Right and bottom are exclusive: the outline runs through 10 and 19, and pixel 20 stays
    // white. It is drawn in the default black pen.
    c.Rectangle(10, 10, 20, 20);
    c.Brush().Color = clBlue;
    c.FillRect(Rect(30, 10, 40, 20));
    c.Brush().Color = clGreen;
    // FrameRect takes its colour from the brush, not the pen, and leaves the inside alone.
    c.FrameRect(Rect(10, 30, 20, 40));
    c.SetClipRect(Rect(30, 30, 40, 40));
    c.Brush().Color = clBlack;
    // The fill reaches past the clip on all four sides, so only pixels 30 to 39 each way may turn
    // black.
    c.FillRect(Rect(25, 25, 50, 50));
    // Without this the yellow pixel at (55, 55) would fall outside the clip.
    c.ClearClip();
    c.SetPixel(55, 55, clYellow);

    const Probe probes[] = {
        {10, 10, clBlack}, {19, 19, clBlack}, {20, 20, clWhite}, {15, 15, clRed},   // outline and fill
        {30, 10, clBlue},  {39, 19, clBlue},  {40, 19, clWhite},                     // right edge outside
        {10, 30, clGreen}, {19, 39, clGreen}, {15, 35, clWhite},                     // frame only
        {30, 30, clBlack}, {39, 39, clBlack}, {29, 29, clWhite}, {40, 40, clWhite}, // clipped fill
        {55, 55, clYellow},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(c.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    // Columns run from 0 to 59, so -1 and 60 are the nearest positions outside; both report -1
    // instead of a colour.
    EXPECT_EQ(c.Pixel(-1, 0), -1);
    EXPECT_EQ(c.Pixel(60, 0), -1);
}

TEST(Canvas, PolygonRingInsideAnotherIsAHole)
{
    TImageCanvas image(100, 100);
    TCanvas& c = image.Canvas();
    // No outline, so that the probes see only what the fill rule did.
    c.Pen().Style = TPenStyle::psClear;
    c.Brush().Color = clGreen;
    c.PolyPolygon({{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}});
    EXPECT_EQ(c.Pixel(20, 20), clGreen);
    // (50, 50) lies inside both rings, which cancels the fill; (20, 20) lies inside the outer one
    // only.
    EXPECT_EQ(c.Pixel(50, 50), clWhite);
    EXPECT_EQ(c.Pixel(95, 95), clWhite);
}

TEST(Canvas, BatchedPolylinesDrawTheirSingleForms)
{
    // Three runs, one of a single point, which draws nothing.
    const std::vector<QPoint> points = {{5, 5},   {40, 12}, {22, 40}, {60, 60}, {70, 20}, {90, 35},
                                        {75, 80}, {10, 90}, {30, 70}};
    // The lengths add up to the nine points: indexes 0 to 2, then 3 alone, then 4 to 8.
    const std::vector<int> runs = {3, 1, 5};
    struct Case {
        const char* what;
        int width;
        TPenStyle style;
        TPenMode mode;
        bool clip;
    };
    // Each case is one where joining the runs could change the picture: joints of wide pens, the
    // dash pattern starting again for each run, and the clip. With the xor mode a pixel drawn
    // twice turns back, so extra or missing overlaps show up.
    const Case cases[] = {
        {"thin", 1, TPenStyle::psSolid, TPenMode::pmCopy, false},
        {"wide", 3, TPenStyle::psSolid, TPenMode::pmCopy, false},
        {"dashed", 2, TPenStyle::psDash, TPenMode::pmCopy, false},
        {"inverting", 1, TPenStyle::psSolid, TPenMode::pmXor, false},
        {"clipped", 4, TPenStyle::psSolid, TPenMode::pmCopy, true},
    };
    for (const Case& k : cases) {
        TImageCanvas single(100, 100), batched(100, 100);
        // Both canvases get identical tools and clip, which leaves the way of calling as the only
        // difference.
        for (TCanvas* c : {&single.Canvas(), &batched.Canvas()}) {
            c->Pen().Color = clBlue;
            c->Pen().Width = k.width;
            c->Pen().Style = k.style;
            c->Pen().Mode = k.mode;
            if (k.clip)
                c->SetClipRect(Rect(15, 15, 80, 80));
        }
        // Marks where the current run starts in the flat list; it has to advance by each length,
        // the single point included, or later runs would be cut from the wrong place.
        size_t from = 0;
        for (int n : runs) {
            single.Canvas().Polyline(std::vector<QPoint>(points.begin() + from, points.begin() + from + n));
            from += size_t(n);
        }
        batched.Canvas().Polylines(points, runs);
        // Whole images are compared, so a stray line joining two runs would fail just as a missing
        // one would.
        EXPECT_EQ(single.Image(), batched.Image()) << k.what;
    }
    TImageCanvas untouched(20, 20), cleared(20, 20);
    cleared.Canvas().Pen().Style = TPenStyle::psClear;
    cleared.Canvas().Polylines(points, runs);
    EXPECT_EQ(untouched.Image(), cleared.Image()) << "a clear pen draws nothing";
}

TEST(Canvas, BatchedRectanglesFillAsEachAlone)
{
    // Spans of one pixel, a block and an empty one, under a clip that cuts them.
    const std::vector<QRect> rects = {{3, 4, 10, 1}, {20, 2, 1, 15}, {5, 10, 30, 12}, {8, 30, 0, 3}, {36, 1, 6, 6}};
    // The cross pattern is here because its lines depend on where the pattern starts: a batch must
    // not shift it from rectangle to rectangle.
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsDiagCross, TBrushStyle::bsClear}) {
        TImageCanvas single(40, 40), batched(40, 40);
        for (TCanvas* c : {&single.Canvas(), &batched.Canvas()}) {
            c->Brush() = {clGreen, style};
            c->Pen().Color = clRed; // no outline
            c->SetClipRect(Rect(0, 0, 38, 38));
        }
        // The far edges are built from left plus width, because QRect::right() is one less than
        // the exclusive edge that Rect expects.
        for (const QRect& r : rects)
            single.Canvas().FillRect(Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
        batched.Canvas().FillRects(rects);
        EXPECT_EQ(single.Image(), batched.Image()) << int(style);
    }
    // Equal pictures could both be wrong, so fixed pixels are checked as well, this time without a
    // clip.
    TImageCanvas spans(40, 40);
    spans.Canvas().Brush().Color = clBlue;
    spans.Canvas().FillRects(rects);
    // The span starts at 3 and is 10 wide, so 12 is its last column and 13 is already outside.
    EXPECT_EQ(spans.Canvas().Pixel(12, 4), clBlue);
    EXPECT_EQ(spans.Canvas().Pixel(13, 4), clWhite);
    EXPECT_EQ(spans.Canvas().Pixel(20, 2), clBlue);
    EXPECT_EQ(spans.Canvas().Pixel(20, 1), clWhite);
    // The block starts at (5, 10) and measures 30 by 12, which makes (34, 21) its last pixel.
    EXPECT_EQ(spans.Canvas().Pixel(34, 21), clBlue);
    EXPECT_EQ(spans.Canvas().Pixel(35, 22), clWhite);
}

TEST(Canvas, MasksPaintTheirSetPixelsInThePenColour)
{
    QImage bits(4, 3, QImage::Format_RGB32);
    bits.fill(Qt::white);
    for (QPoint p : {QPoint(0, 0), QPoint(3, 0), QPoint(1, 1), QPoint(2, 2)})
        bits.setPixel(p, qRgb(0, 0, 0));
    // Black pixels become the set bits of the bitmap. The threshold conversion keeps each pixel on
    // its own side instead of scattering dots.
    const QBitmap mask = QBitmap::fromImage(bits, Qt::MonoOnly | Qt::ThresholdDither);
    // A yellow ground tells an untouched pixel from one painted white.
    TImageCanvas image(30, 30, 96, clYellow);
    TCanvas& c = image.Canvas();
    c.Pen().Color = clRed;
    c.Pen().Width = 5; // the width does not matter
    // Columns up to 21 are open. The mask placed at 20 covers 20 to 23, so its bits at 20 and 21
    // appear and the one at 23 is cut off.
    c.SetClipRect(Rect(0, 0, 22, 30));
    // The entry with a null mask has to be passed over; (8, 8) is probed to show that it paints
    // nothing.
    const TPlacedMask masks[] = {{QPoint(2, 3), &mask}, {QPoint(20, 10), &mask}, {QPoint(8, 8), nullptr}};
    c.DrawMasks(masks);
    const Probe probes[] = {
        {2, 3, clRed},     {5, 3, clRed},     {3, 4, clRed},     {4, 5, clRed}, // the set bits
        {3, 3, clYellow},  {2, 4, clYellow},  {5, 5, clYellow},                 // the clear ones
        {20, 10, clRed},   {21, 11, clRed},   {23, 10, clYellow},               // cut by the clip
        {8, 8, clYellow},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(c.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST(Canvas, TextCellIsFilledOnlyWithASolidBrush)
{
    TImageCanvas image(200, 60);
    TCanvas& c = image.Canvas();
    c.Font().SetName(QStringLiteral("Arial"));
    c.Font().SetSize(10);
    c.Brush().Color = clYellow;
    c.TextOut(5, 5, QStringLiteral("ab"));
    // After TextOut the pen stands at the right end of the text on the same top line, ready for
    // the next piece.
    EXPECT_EQ(c.PenPos(), QPoint(5 + c.TextWidth(QStringLiteral("ab")), 5));
    EXPECT_EQ(c.Pixel(5, 5), clYellow);  // top left of the cell, above the letters
    c.Brush().Style = TBrushStyle::bsClear;
    c.TextOut(5, 35, QStringLiteral("ab"));
    EXPECT_EQ(c.Pixel(5, 35), clWhite);
    // Ten points are 13 pixels at 96 dpi, so the cell must be taller than the bare number 10.
    EXPECT_GT(c.TextHeight(QStringLiteral("ab")), 10);
}

// Upright texts come out as Qt draws the same string at the cell's baseline,
// the first time and when drawn again, in every style, on paper too.
TEST(Canvas, TextsDrawAsQtDrawsTheString)
{
    struct TCase {
        TFontStyles style;
        int dpi;
        QString text;
    };
    // The cases mix what could upset glyph placement: accented letters, kerned pairs such as WAVE,
    // an "fi" pair, line decorations at two resolutions, and a line break with a tab.
    const TCase cases[] = {
        {TFontStyles(), 96, kCzech},
        {TFontStyles(TFontStyle::fsBold), 96, QStringLiteral("1 234,56 m³ – ZÁSOBA")},
        {TFontStyles(TFontStyle::fsItalic), 300, QStringLiteral("Vlevo a vpravo WAVE fi")},
        {TFontStyles(TFontStyle::fsUnderline), 96, QStringLiteral("Podtrženo 12")},
        {TFontStyle::fsBold | TFontStyle::fsStrikeOut, 300, QStringLiteral("Přeškrtnuto")},
        {TFontStyles(), 96, QStringLiteral("Dva\nřádky\ta tabulátor")},
    };
    for (const TCase& c : cases) {
        TImageCanvas image(900, 140, c.dpi);
        TCanvas& canvas = image.Canvas();
        canvas.Font().SetName(QStringLiteral("Arial"));
        canvas.Font().SetSize(10);
        canvas.Font().SetStyle(c.style);
        canvas.Brush().Style = TBrushStyle::bsClear;
        canvas.TextOut(7, 5, c.text);
        // The same text drawn again must match too, so anything kept from the first drawing may
        // not alter the second.
        canvas.TextOut(7, 70, c.text);

        // This image is given no resolution, which does no harm: the font carries a pixel size, so
        // it comes out equally large on both.
        QImage expected(900, 140, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(canvas.Font().ToQFont());
        const QFontMetricsF metrics(canvas.Font().ToQFont());
        // TextOut takes the top left of the cell while drawText takes the baseline; the ascent,
        // kept as a fraction, makes up the difference.
        painter.drawText(QPointF(7, 5 + metrics.ascent()), c.text);
        painter.drawText(QPointF(7, 70 + metrics.ascent()), c.text);
        painter.end();
        EXPECT_EQ(image.Image().convertToFormat(QImage::Format_RGB32), expected) << c.text.toStdString();
    }
}

TEST(Canvas, MetricsScaleWithTheResolution)
{
    TImageCanvas screen(10, 10, 96);
    TImageCanvas paper(10, 10, 600);
    for (TCanvas* c : {&screen.Canvas(), &paper.Canvas()}) {
        c->Font().SetName(QStringLiteral("Courier New"));
        c->Font().SetSize(10);
    }
    const QString text = QStringLiteral("Porostní skupina 12345");
    // Equality cannot be expected, because font heights are whole pixels: 13 on screen and 83 on
    // paper give 6.38 rather than 6.25, about 2 % more. The cell height is a small number on
    // screen, where rounding weighs more, hence its wider margin.
    const double ratio = 600.0 / 96.0;
    EXPECT_NEAR(paper.Canvas().TextWidth(text), screen.Canvas().TextWidth(text) * ratio,
                screen.Canvas().TextWidth(text) * ratio * 0.03);
    EXPECT_NEAR(paper.Canvas().TextHeight(text), screen.Canvas().TextHeight(text) * ratio,
                screen.Canvas().TextHeight(text) * ratio * 0.08);
}

// Widths measured while a drawing switches between more fonts than the
// canvas keeps are those of a canvas that measures each once.
TEST(Canvas, WidthsStayThoseOfTheirFontAcrossFontChanges)
{
    struct TPismo {
        const char* name;
        int size;
        bool bold;
    };
    // Neighbours often differ in one property only, such as bold or size, so widths stored under
    // too coarse a key would be mixed up here.
    const TPismo pisma[] = {{"Arial", 9, false},   {"Arial", 9, true},    {"Arial", 12, false},
                            {"Courier New", 9, false}, {"Courier New", 7, true}, {"Times New Roman", 9, false},
                            {"Times New Roman", 14, true}, {"Arial", 7, false}, {"Courier New", 12, false},
                            {"Arial", 20, true}};
    const QStringList texty = {QStringLiteral("12.34"), QStringLiteral("I"), QStringLiteral("Porostní půda"),
                               QStringLiteral("WWW")};
    // Both canvases are set through this one function, so they cannot differ in font.
    auto nastav = [](TCanvas& c, const TPismo& p) {
        c.Font().SetName(QString::fromLatin1(p.name));
        c.Font().SetSize(p.size);
        c.Font().SetStyle(p.bold ? TFontStyles(TFontStyle::fsBold) : TFontStyles());
    };
    // This canvas lives through all the rounds and keeps whatever it remembers between fonts.
    TImageCanvas stridane(10, 10, 600);
    // The later rounds come back to each font after nine others have been used, when its widths
    // may have been dropped and need measuring again.
    for (int kolo = 0; kolo < 3; ++kolo)
        for (const TPismo& p : pisma)
            for (const QString& t : texty) {
                // A new canvas for each text has nothing remembered, so its width serves as the
                // reference.
                TImageCanvas jednou(10, 10, 600);
                nastav(jednou.Canvas(), p);
                nastav(stridane.Canvas(), p);
                EXPECT_EQ(stridane.Canvas().TextWidth(t), jednou.Canvas().TextWidth(t))
                    << p.name << " " << p.size << (p.bold ? " bold " : " ") << t.toStdString() << ", round " << kolo;
            }
    // Two fonts that measure differently do not share their widths.
    TCanvas& c = stridane.Canvas();
    nastav(c, pisma[0]);
    const int male = c.TextWidth(QStringLiteral("Porostní půda"));
    // From 9 points to 20 points bold; if the canvas answered with the earlier font's width, the
    // two would be equal.
    nastav(c, pisma[9]);
    EXPECT_GT(c.TextWidth(QStringLiteral("Porostní půda")), male);
}

TEST(Canvas, RotatedTextReadsUpwardFromItsPoint)
{
    TImageCanvas image(200, 300);
    TCanvas& c = image.Canvas();
    c.Brush().Style = TBrushStyle::bsClear;
    c.Font().SetName(QStringLiteral("Arial"));
    c.Font().SetSize(14);
    c.Font().SetOrientation(900);
    // Wide letters first and dots after them make the two ends differ in ink, which lets the test
    // tell upward from downward reading.
    const QString text = QStringLiteral("WW......");
    const int width = c.TextWidth(text);
    c.TextOut(50, 250, text);
    const QImage& picture = image.Image();
    const QRect box = InkBox(picture, picture.rect());
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.height(), 2 * box.width());
    // Turned a quarter to the left, the top of the letters faces left, so the ink lies to the
    // right of x = 50 and above y = 250.
    EXPECT_GE(box.left(), 50);
    EXPECT_LE(box.bottom(), 250);
    // The run upwards should be as long as the measured width; the margin covers the blank beside
    // the last dot.
    EXPECT_NEAR(box.top(), 250 - width, width * 0.15);
    // The heavy letters come first, so they sit at the bottom.
    const QRect lower(box.left(), box.bottom() - box.height() / 4, box.width(), box.height() / 4);
    // Each strip is a quarter of the box. Text running downwards would put the W letters in this
    // one and reverse the comparison.
    const QRect upper(box.left(), box.top(), box.width(), box.height() / 4);
    EXPECT_GT(InkCount(picture, lower), 2 * InkCount(picture, upper));
}

TEST(Canvas, PdfAt600DpiMatchesTheImageAt96Dpi)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("scene.pdf"));
    TPdfDocument document(pdf, 600);
    document.SetTitle(QStringLiteral("Zkouška"));
    document.BeginDoc();
    EXPECT_EQ(document.Canvas().Dpi(), 600);
    // A4 is 210 mm wide: 210 / 25.4 * 600 = 4960.6.
    EXPECT_NEAR(document.PageWidth(), 4960, 5);  // A4 at 600 dpi
    DrawScene(document.Canvas());
    document.EndDoc();

    // The same A4 sheet at 96 dpi, 793.7 by 1122.5 rounded up to whole pixels.
    TImageCanvas image(794, 1123, 96);
    DrawScene(image.Canvas());
    const QImage expected = image.Image().convertToFormat(QImage::Format_RGB32);
    const QImage rendered = PdfPageImage(pdf, 1, 96);
    ASSERT_FALSE(rendered.isNull());
    ASSERT_NEAR(rendered.width(), expected.width(), 1);

    // The scene stays within about 400 pixels each way. The empty rest of the sheet is left out,
    // as it would dilute the share of differing pixels.
    const QRect area(0, 0, 420, 420);
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += ChannelDistance(rendered.pixel(x, y), expected.pixel(x, y)) > 96;
    // Of the 176400 pixels 3528 may differ by more than 96 in a channel, which leaves room for
    // edges and letters smoothed differently by the PDF renderer.
    EXPECT_LT(differing, area.width() * area.height() * 2 / 100);
    // Inside the shapes both agree exactly in colour.
    for (const QPoint p : {QPoint(100, 60), QPoint(230, 70), QPoint(280, 75), QPoint(150, 150)})
        EXPECT_LT(ChannelDistance(rendered.pixel(p), expected.pixel(p)), 40) << p.x() << "," << p.y();

    // The text has to be stored as characters that can be read back with their accents, not just
    // as shapes.
    EXPECT_TRUE(PdfText(pdf).contains(kCzech));
    EXPECT_TRUE(PdfFontsEmbedded(pdf));
}

TEST(PdfDocument, PagesOrientationAndAtomicWrite)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    TPdfDocument document(pdf, 300);
    document.BeginDoc();
    // The refused call must leave the running job as it was, for the drawing below goes on in it.
    EXPECT_THROW(document.BeginDoc(), TPrintError);
    document.Canvas().TextOut(100, 100, QStringLiteral("první"));
    // Set while page 1 is open, it shows from page 2 on; NewPage also gives the canvas the new,
    // wider size.
    document.SetOrientation(QPageLayout::Landscape);
    document.NewPage();
    EXPECT_GT(document.Canvas().Width(), document.Canvas().Height());
    document.NewPage();  // an empty page still counts
    EXPECT_EQ(document.PageNumber(), 3);
    // Three pages exist by now, but only in memory.
    EXPECT_FALSE(QFile::exists(pdf));
    document.EndDoc();
    EXPECT_EQ(PdfPageCount(pdf), 3);
    const QSizeF second = PdfPageSize(pdf, 2);
    EXPECT_GT(second.width(), second.height());
    EXPECT_TRUE(PdfText(pdf, 1).contains(QStringLiteral("první")));
}

TEST(PdfDocument, FailedWriteThrowsAndAbortWritesNothing)
{
    QTemporaryDir dir;
    // The path is not touched until EndDoc, so the missing directory does not stop BeginDoc or the
    // drawing.
    TPdfDocument missing(dir.filePath(QStringLiteral("no/such/dir/x.pdf")));
    missing.BeginDoc();
    missing.Canvas().TextOut(10, 10, QStringLiteral("x"));
    EXPECT_THROW(missing.EndDoc(), TPrintError);

    const QString pdf = dir.filePath(QStringLiteral("aborted.pdf"));
    TPdfDocument aborted(pdf);
    aborted.BeginDoc();
    aborted.Canvas().TextOut(10, 10, QStringLiteral("x"));
    aborted.Abort();
    EXPECT_FALSE(aborted.Printing());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Printer, JobToAFileKeepsStateAcrossCalls)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    TPrinter& printer = Printer();
    printer.SetOutputFile(pdf);
    printer.SetTitle(QStringLiteral("VARDO MAPPER"));
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    printer.SetPaperSize(QPageSize::A4);
    EXPECT_FALSE(printer.Printing());
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    // As with TPdfDocument, a second start is refused while a job runs.
    EXPECT_THROW(printer.BeginDoc(), TPrintError);
    EXPECT_EQ(printer.PageNumber(), 1);
    EXPECT_GT(printer.PageWidth(), printer.PageHeight());
    // Drawing code scales by the canvas's resolution alone, so it has to agree with the printer's.
    EXPECT_EQ(printer.Canvas().Dpi(), printer.Dpi());
    printer.Canvas().TextOut(100, 100, QStringLiteral("Strana 1"));
    printer.NewPage();
    printer.Canvas().TextOut(100, 100, QStringLiteral("Strana 2"));
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_GT(size.width(), size.height());
    EXPECT_TRUE(PdfText(pdf, 2).contains(QStringLiteral("Strana 2")));

    const QString aborted = dir.filePath(QStringLiteral("aborted.pdf"));
    printer.SetOutputFile(aborted);
    printer.BeginDoc();
    printer.Canvas().TextOut(10, 10, QStringLiteral("x"));
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(QFile::exists(aborted));
    // Abort ends the job, so there is no page to follow.
    EXPECT_THROW(printer.NewPage(), TPrintError);
    // Later tests use the same printer and would otherwise print into this path, sideways.
    printer.SetOutputFile(QString());
    printer.SetOrientation(TPrinterOrientation::poPortrait);
}

// What a recorder is told of a printer job, one line an event.
class TEventLog final : public TDrawingRecorder {
public:
    // Events in the order they arrived, so a test can check the sequence as well as the contents.
    QStringList events;
    void BeginDoc(const QPageLayout& layout, int dpi) override
    {
        events << QStringLiteral("doc %1 %2").arg(dpi).arg(layout.orientation() == QPageLayout::Landscape ? "na šířku" : "na výšku");
    }
    void NewPage(const QPageLayout&) override { events << QStringLiteral("page"); }
    void EndDoc() override { events << QStringLiteral("end"); }
    void Text(const QFont& font, const QColor& color, QPoint at, qreal ascent, qreal angle, const QString& text) override
    {
        // The text is filled in last, so a percent sign with a digit inside it is not taken for a
        // placeholder.
        events << QStringLiteral("text %1,%2 %3 %4 %5 %6")
                      .arg(at.x()).arg(at.y()).arg(angle).arg(font.bold() ? "tučně" : "obyčejně").arg(color.name()).arg(text);
        // The ascent depends on the font found on the machine, so it is checked for its sign only
        // and kept out of the event line.
        EXPECT_GT(ascent, 0);
    }
    void Polyline(const QPen& pen, std::span<const QPoint> points) override
    {
        QStringList at;
        for (const QPoint& p : points)
            at << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        events << QStringLiteral("line %1 %2").arg(pen.width()).arg(at.join(' '));
    }
    void Fill(const QBrush& brush, const QRect& rect) override
    {
        events << QStringLiteral("fill %1 %2,%3 %4x%5").arg(brush.color().name()).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
};

// A recorder installed sees the job's pages and what is drawn on them, as
// drawn (a frame as its closed outline); without one nothing is told.
TEST(Printer, RecorderSeesPagesTextsLinesAndFills)
{
    QTemporaryDir dir;
    TPrinter& printer = Printer();
    printer.SetOutputFile(dir.filePath(QStringLiteral("job.pdf")));
    TEventLog log;
    SetDrawingRecorder(&log);
    printer.BeginDoc();
    // The reference is taken once and used after NewPage too: a job keeps the same canvas for all
    // its pages.
    TCanvas& canvas = printer.Canvas();
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font().SetStyle(TFontStyles(TFontStyle::fsBold));
    canvas.TextOut(100, 50, QStringLiteral("Hlava"));
    printer.NewPage();
    canvas.Font().SetStyle(TFontStyles{});
    canvas.Font().SetOrientation(900);
    canvas.TextOut(10, 500, QStringLiteral("Bok"));
    canvas.Font().SetOrientation(0);
    canvas.Pen().Width = 3;
    // MoveTo alone tells the recorder nothing; together with LineTo it arrives as one line of two
    // points.
    canvas.MoveTo(0, 0);
    canvas.LineTo(40, 0);
    canvas.Polyline({QPoint(0, 10), QPoint(5, 15), QPoint(10, 10)});
    canvas.Pen().Width = 1;
    canvas.Brush() = TBrush{clRed, TBrushStyle::bsSolid};
    // The fill covers the full 20 by 20. The outline runs through the last pixels inside, 29 and
    // 39, and repeats its first point to close.
    canvas.Rectangle(10, 20, 30, 40);
    printer.EndDoc();
    // The log is a local object, so it must be taken out before it goes; the job further down also
    // relies on there being no recorder.
    SetDrawingRecorder(nullptr);
    // Orientation 900 arrives as -90, since Qt's angles grow clockwise.
    const QStringList expected{
        QStringLiteral("doc %1 na výšku").arg(printer.Dpi()),
        QStringLiteral("text 100,50 0 tučně #000000 Hlava"),
        QStringLiteral("page"),
        QStringLiteral("text 10,500 -90 obyčejně #000000 Bok"),
        QStringLiteral("line 3 0,0 40,0"),
        QStringLiteral("line 3 0,10 5,15 10,10"),
        QStringLiteral("fill #ff0000 10,20 20x20"),
        QStringLiteral("line 1 10,20 29,20 29,39 10,39 10,20"),
        QStringLiteral("end"),
    };
    // The job's start fills an empty rectangle to open the printer.
    QStringList events = log.events;
    events.removeAll(QStringLiteral("fill #ffffff 0,0 0x0"));
    EXPECT_EQ(events, expected);

    // Counts the full log, with the empty fills still in it, because the second job must add
    // nothing of any kind.
    const qsizetype told = log.events.size();
    printer.BeginDoc();
    printer.Canvas().TextOut(1, 1, QStringLiteral("x"));
    printer.EndDoc();
    EXPECT_EQ(log.events.size(), told);
    printer.SetOutputFile(QString());
}

// VARDO_PRINT_DIR numbers the jobs by the order they end; an aborted job
// leaves nothing and takes no number.
TEST(Printer, PrintDirectoryTakesEveryJob)
{
    QTemporaryDir dir;
    qputenv("VARDO_PRINT_DIR", dir.path().toUtf8());
    TPrinter& printer = Printer();
    // The aborted job stands in the middle, so a number wasted on it would show as 003 for the
    // last one.
    for (const char* text : {"Prvni", "Zruseny", "Druhy"}) {
        printer.BeginDoc();
        printer.Canvas().TextOut(100, 100, QLatin1String(text));
        if (QLatin1String(text) == QLatin1String("Zruseny"))
            printer.Abort();
        else
            printer.EndDoc();
    }
    // Unset before the checks, so that jobs of later tests are not sent to this directory.
    qunsetenv("VARDO_PRINT_DIR");
    EXPECT_TRUE(PdfText(dir.filePath(QStringLiteral("001.pdf"))).contains(QStringLiteral("Prvni")));
    EXPECT_TRUE(PdfText(dir.filePath(QStringLiteral("002.pdf"))).contains(QStringLiteral("Druhy")));
    // The complete listing also shows that neither the aborted job nor a temporary file stayed
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("001.pdf"), QStringLiteral("002.pdf")}));
}

TEST(Printer, SetupDialogGoesThroughTheHook)
{
    int calls = 0;
    // The hook answers in place of the dialog, and its result is what ExecutePrinterSetup returns.
    // It changes the printer as a user would.
    SetPrinterSetupHookForTests([&](TPrinter& printer) {
        ++calls;
        printer.SetOrientation(TPrinterOrientation::poLandscape);
        return true;
    });
    EXPECT_TRUE(ExecutePrinterSetup(Printer()));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Printer().Orientation(), TPrinterOrientation::poLandscape);
    // The hook refers to the local counter, so it may not outlive this test.
    SetPrinterSetupHookForTests(nullptr);
    Printer().SetOrientation(TPrinterOrientation::poPortrait);
}

// Without an installed printer a job goes to the PDF file the user names
// (".pdf" added when left out); one named by the set-up dialog's PDF printer
// is printed into as well; no file named prints nothing and says so.
TEST(Printer, WithoutAPrinterTheJobGoesToANamedPdf)
{
    // With a real printer the job would go there and no file name would be asked for.
    if (!TPrinter::Printers().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir dir;
    // Gives the queued answers to the file question and keeps a record of what was asked.
    platform::ScriptedInteraction ui;
    TPrinter& printer = Printer();
    printer.SetTitle(QStringLiteral("Sestava"));
    struct TCase {
        QString answer, written;
    };
    for (const TCase& c : {TCase{dir.filePath(QStringLiteral("prvni.pdf")), dir.filePath(QStringLiteral("prvni.pdf"))},
                           TCase{dir.filePath(QStringLiteral("druhy")), dir.filePath(QStringLiteral("druhy.pdf"))}}) {
        // Queued ahead of BeginDoc, which is where the question comes up.
        ui.QueuePath(c.answer);
        printer.BeginDoc();
        printer.Canvas().TextOut(100, 100, QStringLiteral("Bez tiskárny"));
        printer.EndDoc();
        EXPECT_TRUE(PdfText(c.written).contains(QStringLiteral("Bez tiskárny"))) << c.written.toStdString();
    }
    // One question for each of the two jobs; the name given for the first is not reused for the
    // second.
    EXPECT_EQ(ui.Texts("file").size(), 2);

    ui.QueuePath(QString());
    // Caught by hand because the wording is checked too: the user has to learn that nothing was
    // printed.
    try {
        printer.BeginDoc();
        ADD_FAILURE() << "printed without a file";
    } catch (const TPrintError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("tisk nebyl proveden")));
    }
    // A refused start leaves no half-open job, so the next BeginDoc below can go ahead.
    EXPECT_FALSE(printer.Printing());

    // The set-up dialog's PDF printer: its file, and again for the next job.
    const QString chosen = dir.filePath(QStringLiteral("dialog.pdf"));
    printer.QtPrinter().setOutputFormat(QPrinter::PdfFormat);
    printer.QtPrinter().setOutputFileName(chosen);
    // Two jobs in a row show that the dialog's choice lasts beyond the first.
    for (int job = 0; job < 2; ++job) {
        printer.BeginDoc();
        printer.Canvas().TextOut(100, 100, QStringLiteral("Z dialogu"));
        printer.EndDoc();
        EXPECT_TRUE(PdfText(chosen).contains(QStringLiteral("Z dialogu")));
    }
    // Still three: two named files and one refusal. The jobs sent to the dialog's file asked
    // nothing.
    EXPECT_EQ(ui.Texts("file").size(), 3);
    // Gives the shared printer back its native output, so the dialog's choice does not reach later
    // jobs.
    printer.QtPrinter().setOutputFileName(QString());
    printer.QtPrinter().setOutputFormat(QPrinter::NativeFormat);
}
