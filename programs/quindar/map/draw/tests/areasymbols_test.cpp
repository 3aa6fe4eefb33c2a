// Area symbols of Srafy.txt and the scan-line hatching, read back by pixel
// (device rectangles given directly as device polygons).
#include "programs/quindar/map/draw/areasymbols.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "framework/canvasdevices/canvasdevice.h"
#include "platform/print/surfaces.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using framework::TDevicePoint;
using framework::TPolyPolygon;

namespace {

constexpr QRgb kBackground = 0x00FFFF; // colour 10
constexpr QRgb kNavy = 0x000080;       // colour 1
constexpr QRgb kRed = 0xFF0000;        // colour 11

TPolyPolygon Square(int left, int top, int right, int bottom)
{
    TPolyPolygon p;
    p.Points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    p.Counts = {4};
    return p;
}

// Takes only the first count, so `ring` must consist of a single ring. An inner square added this
// way is a hole.
void AddRing(TPolyPolygon& p, const TPolyPolygon& ring)
{
    p.Points.insert(p.Points.end(), ring.Points.begin(), ring.Points.end());
    p.Counts.push_back(ring.Counts[0]);
}

// Keeps one 100 by 100 picture and one symbol catalogue read from a temporary file. Tests that
// fill several times call SetUp again themselves to get a blank picture, as ink from the earlier
// case would otherwise falsify the pixel checks.
class AreaSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture_ = std::make_unique<maptest::TPicture>(100, 100);
        // 0.25 mm on paper is one pixel.
        picture_->Device()->Projection()->SetVirtualScale(4000);
    }
    // Writes a catalogue with a single symbol, opens it afresh and looks the code up. Only the
    // [PLOSNAZNACKA] block is opened here, so the body brings its own closing [END]. Each call
    // replaces symbols_, so use a returned symbol before the next call.
    TPlosnaZnacka* Symbol(const QByteArray& body, qint32 code = 1000)
    {
        maptest::WriteFile(dir_.filePath("Srafy.txt"), "[PLOSNAZNACKA]\nKOD=" + QByteArray::number(code) + "\n" + body);
        symbols_.reset(new TPlosneZnacky);
        symbols_->SetName(dir_.filePath("Srafy.txt"));
        symbols_->SetDevice(picture_->Device());
        return symbols_->FindSymbol(code);
    }
    void Fill(TPlosnaZnacka* symbol, const TPolyPolygon& rings)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on to its pixel checks.
        ASSERT_NE(symbol, nullptr);
        symbol->FillArea(*picture_->Device(), rings);
    }
    // Drops the alpha byte, so that an opaque white pixel 0xFFFFFFFF compares equal to 0xFFFFFF.
    QRgb At(int x, int y) { return picture_->Pixel(x, y) & 0xFFFFFF; }

    QTemporaryDir dir_;
    std::unique_ptr<maptest::TPicture> picture_;
    framework::TOwned<TPlosneZnacky> symbols_;
};

// `keys` must end with a line break, because [END] follows it directly.
QByteArray Stripe(const char* keys) { return QByteArray("[SRAFA]\n") + keys + "[END]\n"; }

TEST(HatchAngles, Classes)
{
    // Classes count steps of 45 degrees modulo 4: 180 / 45 = 4 gives 0 and 315 / 45 = 7 gives 3.
    // Angles halfway between two steps fix the rounding: 22.5 goes down to 0, 67.5 up to 2.
    const struct {
        double degrees;
        qint32 cls;
    } cases[] = {{0, 0}, {45, 1}, {90, 2}, {135, 3}, {180, 0}, {-45, 1}, {60, 1}, {22.5, 0}, {67.5, 2}, {315, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(HatchAngleClass(c.degrees), c.cls) << c.degrees;
}

TEST_F(AreaSymbols, BackgroundAndHorizontalLinesFromTheBottom)
{
    Fill(Symbol("PODKLAD=10\n[VRSTVASRAF]\nUHEL=0\n" + Stripe("SIRKA=0.25\nVZDALENOST=1\nBARVA=1\n") + "[END]\n[END]\n"),
         Square(20, 20, 80, 80));
    // A 1 pixel line and a 4 pixel gap repeat every 5 rows, counted up from the bottom edge: 80,
    // 75, 70. The rows between show the background.
    const struct {
        int y;
        QRgb color;
    } rows[] = {{80, kNavy}, {79, kBackground}, {76, kBackground}, {75, kNavy}, {70, kNavy}, {74, kBackground}};
    for (const auto& r : rows)
        EXPECT_EQ(At(50, r.y), r.color) << r.y;
    EXPECT_EQ(At(10, 50), 0xFFFFFFu);
    EXPECT_EQ(At(85, 50), 0xFFFFFFu);
}

TEST_F(AreaSymbols, VerticalAndDiagonalLayers)
{
    const QByteArray stripe = Stripe("SIRKA=0.25\nVZDALENOST=1\nBARVA=11\n");
    Fill(Symbol("[VRSTVASRAF]\nUHEL=90\n" + stripe + "[END]\n[END]\n"), Square(20, 20, 80, 80));
    // Columns: the same ink along a column, not along a row.
    int inkColumns = 0;
    for (int x = 21; x < 79; ++x)
        if (At(x, 50) == kRed) {
            ++inkColumns;
            EXPECT_EQ(At(x, 30), kRed) << x;
        }
    // A period of 1 + 4 = 5 pixels puts 11 or 12 lines in the 58 columns tested; the loose bounds
    // leave their phase open but catch a solid or an empty fill.
    EXPECT_GT(inkColumns, 8);
    EXPECT_LT(inkColumns, 20);
    for (double angle : {45.0, 135.0}) {
        SetUp();
        Fill(Symbol("[VRSTVASRAF]\nUHEL=" + QByteArray::number(angle) + "\n" + stripe + "[END]\n[END]\n"),
             Square(20, 20, 80, 80));
        // One pixel up, the pattern moves left for 45° and right for 135°.
        const int dx = angle == 45 ? -1 : 1;
        int checked = 0;
        for (int x = 30; x < 70; ++x)
            if (At(x, 50) == kRed) {
                EXPECT_EQ(At(x + dx, 49), kRed) << angle << " " << x;
                ++checked;
            }
        // Without a minimum the loop would also pass on a picture with no red pixel at all.
        EXPECT_GT(checked, 4) << angle;
        EXPECT_LT(checked, 30) << angle;
    }
}

TEST_F(AreaSymbols, StripesAlternateInReverseReadingOrder)
{
    Fill(Symbol("[VRSTVASRAF]\nUHEL=0\n" + Stripe("SIRKA=0.25\nVZDALENOST=0.25\nBARVA=1\n") +
                Stripe("SIRKA=0.25\nVZDALENOST=0.25\nBARVA=11\n") + "[END]\n[END]\n"),
         Square(10, 10, 90, 90));
    // Two 1 pixel lines, each with a 1 pixel gap, repeat every 4 rows: red on 90, navy on 88, red
    // again on 86.
    EXPECT_EQ(At(50, 90), kRed); // B, read last, first, on the lowest line
    EXPECT_EQ(At(50, 89), 0xFFFFFFu);
    EXPECT_EQ(At(50, 88), kNavy);
    EXPECT_EQ(At(50, 86), kRed);
}

TEST_F(AreaSymbols, DashesAlongTheLines)
{
    const struct {
        const char* keys;
        bool dashed;
    } cases[] = {{"SIRKA=0.25\nVZDALENOST=0.5\nBARVA=11\nDELKAVZORU=0.5\n", false},
                 {"SIRKA=0.25\nVZDALENOST=0.5\nBARVA=11\nD1=0.5\nDELKAVZORU=0.5\nD2=0.25\n", true}};
    for (const auto& c : cases) {
        SetUp();
        TPlosnaZnacka* s = Symbol("[VRSTVASRAF]\n" + Stripe(c.keys) + "[END]\n[END]\n");
        Fill(s, Square(0, 10, 99, 90));
        int ink = 0;
        for (int x = 0; x < 100; ++x)
            ink += At(x, 87) == kRed ? 1 : 0; // lines on 90, 87, …
        // Twenty periods of 5 pixels fit in 100 columns, with 3 inked in each: 20 × 3 = 60.
        if (c.dashed) {
            // Period 2 + 2 + 1 pixels; phases 2 to 4 inked.
            EXPECT_EQ(ink, 60);
            EXPECT_EQ(At(0, 87), 0xFFFFFFu);
            EXPECT_EQ(At(2, 87), kRed);
            EXPECT_EQ(At(4, 87), kRed);
            EXPECT_EQ(At(5, 87), 0xFFFFFFu);
        } else
            EXPECT_EQ(ink, 100);
    }
}

TEST_F(AreaSymbols, BackgroundOnlyAndHoles)
{
    TPlosnaZnacka* only = Symbol("PODKLAD=10\n[VRSTVASRAF]\n" + Stripe("SIRKA=0.25\nBARVA=10\n") + "[END]\n[END]\n");
    ASSERT_NE(only, nullptr);
    // The one stripe has the background's colour 10 and names no gap, and the symbol counts as
    // plain background.
    EXPECT_TRUE(only->BackgroundOnly);
    TPolyPolygon withHole = Square(10, 10, 90, 90);
    AddRing(withHole, Square(40, 40, 60, 60));
    Fill(only, withHole);
    EXPECT_EQ(At(20, 20), kBackground);
    EXPECT_EQ(At(50, 50), 0xFFFFFFu);
    SetUp();
    // A gap of 0 makes the lines touch, so the hatching itself fills the area and must also spare
    // the hole.
    Fill(Symbol("[VRSTVASRAF]\n" + Stripe("SIRKA=0.25\nVZDALENOST=0\nBARVA=11\n") + "[END]\n[END]\n"), withHole);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(50, 50), 0xFFFFFFu);
    EXPECT_EQ(At(50, 70), kRed);
}

TEST_F(AreaSymbols, FlatEdgesAreDrawnAsLines)
{
    // A triangle with a horizontal top edge, hatched sparsely: the top edge
    // is drawn whole although no stripe falls on it.
    TPolyPolygon triangle;
    triangle.Points = {{10, 20}, {90, 20}, {50, 80}};
    triangle.Counts = {3};
    // A gap of 10 mm is 40 pixels, so lines fall every 41 rows from the bottom: 80, then 39, and
    // none on row 20.
    Fill(Symbol("[VRSTVASRAF]\n" + Stripe("SIRKA=0.25\nVZDALENOST=10\nBARVA=11\n") + "[END]\n[END]\n"), triangle);
    EXPECT_NE(At(30, 20), 0xFFFFFFu);
    EXPECT_NE(At(80, 20), 0xFFFFFFu);
}

TEST_F(AreaSymbols, APictureDrawsTheSpansOfAnyCanvasDevice)
{
    // A picture batches its spans; a device on any other canvas draws them
    // one by one. Both paint the same pixels, flat edges and holes included.
    TPlosnaZnacka* symbol =
        Symbol("PODKLAD=10\n[VRSTVASRAF]\nUHEL=0\n" +
               Stripe("SIRKA=0.25\nVZDALENOST=0.5\nBARVA=1\nD1=0.5\nDELKAVZORU=0.75\nD2=0.25\n") +
               Stripe("SIRKA=0.5\nVZDALENOST=0.25\nBARVA=11\n") + "[END]\n[VRSTVASRAF]\nUHEL=90\n" +
               Stripe("SIRKA=0.25\nVZDALENOST=1.5\nBARVA=4\n") + "[END]\n[VRSTVASRAF]\nUHEL=135\n" +
               Stripe("SIRKA=0.5\nVZDALENOST=1\nBARVA=2\n") + Stripe("SIRKA=0.25\nVZDALENOST=0.75\nBARVA=5\n") +
               "[END]\n[END]\n");
    ASSERT_NE(symbol, nullptr);
    TPolyPolygon area;
    area.Points = {{5, 8}, {60, 3}, {94, 40}, {70, 40}, {88, 95}, {30, 70}, {12, 90}};
    area.Counts = {7};
    AddRing(area, Square(35, 30, 55, 50));
    TPolyPolygon flat; // all on one row: only flat edges
    flat.Points = {{10, 97}, {60, 97}, {90, 97}};
    flat.Counts = {3};
    platform::print::TImageCanvas canvas(100, 100);
    framework::TOwned<framework::TCanvasDevice> other(new framework::TCanvasDevice);
    other->SetCanvas(&canvas.Canvas());
    for (framework::TDevice* device : {static_cast<framework::TDevice*>(picture_->Device()),
                                       static_cast<framework::TDevice*>(other.get())}) {
        symbol->FillArea(*device, area);
        symbol->FillArea(*device, flat);
    }
    const QImage& batched = picture_->Image();
    const QImage& single = canvas.Image();
    int different = 0, inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            different += (batched.pixel(x, y) & 0xFFFFFF) != (single.pixel(x, y) & 0xFFFFFF);
            inked += (batched.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
    EXPECT_EQ(different, 0);
    // Two blank pictures would also match, so a good part of the 10000 pixels must carry ink.
    EXPECT_GT(inked, 3000);
    // Row 97 lies below the area's lowest corner at 95, so this ink comes from the flat ring.
    EXPECT_NE(At(30, 97), 0xFFFFFFu);
}

TEST_F(AreaSymbols, ReadingEdgeCases)
{
    EXPECT_EQ(Symbol("NAZEV=bez vrstev\n[END]\n"), nullptr);  // no layers, no base kind
    EXPECT_NE(Symbol("ZAKLADNIZNACKA=3\n[END]\n"), nullptr); // a base kind alone is enough
    // One file for several rules: the 40 letter name is cut to 30, the second layer has no UHEL
    // and gets class 0, and neither that layer nor the symbol is closed.
    TPlosnaZnacka* s = Symbol("NAZEV=" + QByteArray(40, 'x') + "\n[VRSTVASRAF]\nUHEL=45\n" +
                              Stripe("SIRKA=1\nVZDALENOST=2\nBARVA=3\n") + Stripe("SIRKA=0\nBARVA=3\n") +
                              "[END]\n[VRSTVASRAF]\n" + Stripe("SIRKA=0.5\nBARVA=4\n"));
    ASSERT_NE(s, nullptr); // blocks left open end with the file
    EXPECT_EQ(s->Nazev.size(), 30);
    ASSERT_EQ(s->LayerCount(), 2);
    EXPECT_EQ(s->Layer(0).AngleClass, 0); // read last, first
    const TVrstvaSraf& diagonal = s->Layer(1);
    ASSERT_EQ(diagonal.Count(), 1); // the stripe of width 0 is dropped
    // A diagonal line is √2 times as wide along a pixel row. 1 mm is 4 pixels: 5.66 rounds to 6,
    // less 1 is 5; the 2 mm gap gives 11.31, rounded 11, plus 1 is 12. The period stays 6 + 11 =
    // 17.
    EXPECT_EQ(diagonal.Stripes[0]->Sirka, 5);       // √2 × 4 rounded, minus 1
    EXPECT_EQ(diagonal.Stripes[0]->Vzdalenost, 12); // √2 × 8 rounded, plus 1
    EXPECT_FALSE(s->BackgroundOnly);
    EXPECT_EQ(symbols_->FindSymbol(1001), nullptr);
    // Not found when its code stands on the last line.
    maptest::WriteFile(dir_.filePath("Srafy.txt"), "[PLOSNAZNACKA]\nKOD=1005");
    symbols_.reset(new TPlosneZnacky);
    symbols_->SetName(dir_.filePath("Srafy.txt"));
    EXPECT_EQ(symbols_->FindSymbol(1005), nullptr);
    // A lookup in a file that was never written finds nothing.
    symbols_->SetName(dir_.filePath("Neni.txt"));
    EXPECT_EQ(symbols_->FindSymbol(1006), nullptr);
}

} // namespace
