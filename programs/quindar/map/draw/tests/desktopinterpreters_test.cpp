// The interpreters of page desktops, drawn offscreen and read by pixel.
#include "programs/quindar/map/draw/desktopinterpreters.h"
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"
#include "programs/quindar/map/draw/views.h"

#include "framework/interpretscript/interpretscript.h"
#include "framework/spatial/polyelements.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

using maptest::Placed;

// Pen and brush share one colour, so a sample on the edge reads like one inside. Colours are given
// as 0x00BBGGRR and read back as QRgb, so red goes in as 0x0000FF and comes out as 0xFF0000.
TDrawRectangle* Filled(double minX, double minY, double maxX, double maxY, qint32 color)
{
    auto* r = Placed(new TDrawRectangle, minX, minY, maxX, maxY);
    r->BrushColor = color;
    r->PenColor = color;
    return r;
}

// Draws polygons (clipped by the device) in blue.
class TPolygonInterpret : public TInterpret {
    VARDO_CLASS(TPolygonInterpret, TInterpret)
public:
    void DoIt() override
    {
        TDeviceBrush brush;
        brush.Color = 0xFF0000;
        Device()->SetBrush(brush);
        TDevicePen pen;
        pen.Color = 0xFF0000;
        Device()->SetPen(pen);
        Device()->DrawPolygon(Input());
    }
};
VARDO_DESCRIBE(TPolygonInterpret) {}

TElement* Square(double minX, double minY, double maxX, double maxY)
{
    auto* area = new TAreaElement;
    for (auto [x, y] : {std::pair{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}) {
        auto* c = new T2DCoordinate;
        c->SetX(x);
        c->SetY(y);
        area->AddElementAndInclude(c);
    }
    return area;
}

// Each test builds a desktop in world units equal to pixels, draws it into a new white picture and
// samples points or counts inked pixels. Elements are placed by world corners with y up, while
// DarkPixels takes device rows counted from the top, so world y 60 is the upper edge of row 140.
class Desktops : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterMapDrawClasses(); }
    void Draw(TElement* model)
    {
        TOwned<TDesktopInterpret> interpret(new TDesktopInterpret);
        interpret->SetInput(model);
        interpret->PrepareForDevice(picture_.Device());
        interpret->DoIt();
        interpret->ReleaseDevice();
    }
    // World point (x, y) in the picture, y up.
    QRgb At(int x, int y) { return picture_.Pixel(x, 200 - y) & 0xFFFFFF; }
    // The height is repeated as 200 in At, so the two must change together. At takes y from 1 to
    // 200; y 0 would ask for row 200, one past the last row.
    maptest::TPicture picture_{200, 200};
};

TEST_F(Desktops, PageAndRectangles)
{
    TOwned<TDesktop> desk(Placed(new TDesktop, 10, 10, 190, 190));
    desk->BrushColor = 0x00FF00; // green page (0x00BBGGRR)
    desk->SetNextElement(Filled(50, 50, 80, 80, 0x0000FF));
    Draw(desk.get());
    EXPECT_EQ(At(20, 20), 0x00FF00u);
    EXPECT_EQ(At(60, 60), 0xFF0000u);
    EXPECT_EQ(At(5, 5), 0xFFFFFFu);
}

TEST_F(Desktops, SelectionHandles)
{
    TOwned<TDesktop> desk(Placed(new TDesktop, 0, 0, 200, 200));
    desk->BrushStyle = TBrushStyle::bsClear;
    desk->PenStyle = TPenStyle::psClear;
    desk->SetNextElement(Placed(new TSelectedElement, 50, 50, 150, 150));
    Draw(desk.get());
    for (auto [x, y] : {std::pair{50, 50}, {150, 150}, {100, 150}, {50, 100}})
        EXPECT_EQ(At(x, y), 0u) << x << "," << y;
    EXPECT_EQ(At(100, 100), 0xFFFFFFu); // not outlined, no handle in the middle
    // Halfway between the corner handle at x 50 and the middle one at x 100: white here means the
    // bottom side has no line.
    EXPECT_EQ(At(75, 50), 0xFFFFFFu);
}

TEST_F(Desktops, TextsAndTextBlocks)
{
    TOwned<TDesktop> desk(Placed(new TDesktop, 0, 0, 200, 200));
    desk->PenStyle = TPenStyle::psClear;
    auto* tiny = Placed(new TText, 10, 150, 100, 151); // one pixel high: not drawn
    tiny->Text = QStringLiteral("MMMM");
    desk->SetNextElement(tiny);
    auto* block = Placed(new TTextBlock, 10, 20, 190, 60);
    block->TextHeight = 12;
    block->LineHeight = 50; // larger than the block: only the first line
    block->GetLines()->Lines = {QStringLiteral("MMMM"), QStringLiteral("WWWW")};
    desk->SetNextElement(block);
    Draw(desk.get());
    EXPECT_EQ(picture_.DarkPixels(QRect(0, 40, 200, 20)), 0);
    // The block's top at world y 60 is row 140, and a text 12 units high ends within the 20 rows
    // counted. Glyph shapes depend on the font, so the ink has a lower bound and not an exact
    // count.
    const int firstLine = picture_.DarkPixels(QRect(0, 140, 200, 20));
    EXPECT_GT(firstLine, 20);
    EXPECT_EQ(picture_.DarkPixels(QRect(0, 160, 200, 40)), 0);
}

TEST_F(Desktops, PictureAtNaturalSizeWhenWidthIsZero)
{
    QTemporaryDir dir;
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("p.png")));
    TOwned<TDesktop> desk(Placed(new TDesktop, 0, 0, 200, 200));
    desk->PenStyle = TPenStyle::psClear;
    // Its width is 0 (x from 50 to 50), so the image keeps its own 10 by 6 pixels, with its top at
    // the rectangle's top: world y 140 is row 60.
    auto* picture = Placed(new TGraphicFileElement, 50, 100, 50, 140);
    picture->FileName = dir.filePath("p.png");
    desk->SetNextElement(picture);
    auto* stretched = Placed(new TBMPFileElement, 100, 20, 140, 60);
    stretched->FileName = dir.filePath("p.png");
    desk->SetNextElement(stretched);
    // It covers columns 0 to 39 of rows 160 to 199, outside the areas counted below, so the counts
    // hold whatever is drawn for a file that isn't there.
    auto* missing = Placed(new TBMPFileElement, 0, 0, 40, 40);
    missing->FileName = dir.filePath("neni.png");
    desk->SetNextElement(missing);
    Draw(desk.get());
    EXPECT_EQ(picture_.DarkPixels(QRect(50, 60, 10, 6)), 60);
    EXPECT_EQ(picture_.DarkPixels(QRect(40, 50, 40, 30)), 60);
    EXPECT_EQ(picture_.DarkPixels(QRect(100, 140, 40, 40)), 1600);
}

TEST_F(Desktops, ViewContentOnlyInItsVisiblePart)
{
    TOwned<TDesktop> desk(Placed(new TDesktop, 0, 0, 200, 200));
    desk->PenStyle = TPenStyle::psClear;
    // A view 100 × 100 of which the right half lies outside the picture.
    TView* view = Placed(new TView, 150, 50, 250, 150);
    view->PenStyle = TPenStyle::psClear;
    desk->SetNextElement(view);
    TRectEntity* model = static_cast<TRectEntity*>(view->CreateSubjectModel());
    model->SetNextElement(Square(-1000, -1000, 1000, 1000)); // covers the view
    // The model's origin falls on the view's centre at (200, 100), so this rectangle covers x 195
    // to 205 and the picture shows its left half.
    model->SetNextElement(Filled(-5, -5, 5, 5, 0x00FF00));   // the view's centre
    view->SetScale(1);
    auto* script = new TInterpretScript;
    script->AddClassInterpret(&TDrawRectangle::StaticClass(), new TDrawRectInterpret);
    script->AddClassInterpret(&TAreaElement::StaticClass(), new TPolygonInterpret);
    TOwned<TDesktopInterpret> interpret(new TDesktopInterpret);
    // The views are drawn by a tool inside the desktop interpreter, which has to get its script
    // before DoIt. Draw leaves no place for that, so its steps are repeated here.
    for (int i = 0; i < interpret->ToolCount(); ++i)
        if (auto* v = dynamic_cast<TViewInterpret*>(interpret->GetTool(i)))
            v->SetScript(script);
    interpret->SetInput(desk.get());
    interpret->PrepareForDevice(picture_.Device());
    interpret->DoIt();
    interpret->ReleaseDevice();
    EXPECT_EQ(At(160, 60), 0x0000FFu); // the content (blue) inside the view
    EXPECT_EQ(At(140, 60), 0xFFFFFFu);      // nothing outside it
    EXPECT_EQ(At(160, 40), 0xFFFFFFu);
    // Centred as if the whole view were visible: its centre at x 200.
    EXPECT_EQ(At(197, 100), 0x00FF00u);
    // Centred on the visible part, x 150 to 200, the rectangle would lie at 170 to 180 and x 197
    // would be blue.
    EXPECT_EQ(At(190, 100), 0x0000FFu);
    // The projection is restored.
    EXPECT_DOUBLE_EQ(picture_.Device()->Projection()->Scale, 1000);
    // TPicture set the scale to 1000 and the centre to half the width, 200 / 2 = 100.
    EXPECT_DOUBLE_EQ(picture_.Device()->Projection()->Center_X, 100);
}

} // namespace
