// Canvas, bitmap, tile and print devices: pixels of drawn areas and lines,
// rotation, clipping, strips and the printed PDF.
#include "framework/spatial/tests/spatialtesting.h"
#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/canvasdevices/printdevice.h"
#include "framework/kernel/application.h"
#include "framework/kernel/message.h"
#include "framework/spatial/spatial.h"
#include "platform/print/canvas.h"
#include "platform/print/printer.h"
#include "platform/print/tests/pdfcheck.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

using namespace framework;
using framework::testing::Ring;

namespace {
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Collects the texts of codes 8 and 44 posted while it lives.
class TTexts {
public:
    TTexts()
    {
        Application().SetMessageHook([this](TVardoMessage*& message, bool&) {
            if (auto* text = dynamic_cast<TVardoTextMessage*>(message))
                texts_ << QString::number(text->Message()) + QStringLiteral(": ") + text->GetText();
            Free(message);
            message = nullptr;
        });
    }
    ~TTexts() { Application().SetMessageHook(nullptr); }
    QStringList Take()
    {
        QCoreApplication::processEvents();
        return std::exchange(texts_, {});
    }

private:
    QStringList texts_;
};

// An image device of w x h pixels, one world unit a pixel, world (0, 0)
// at pixel (0, h) (Y up).
TOwned<TBitmapDevice> ImageDevice(int w, int h)
{
    TOwned<TBitmapDevice> device(new TBitmapDevice());
    auto* image = new QImage(w, h, QImage::Format_RGB888);
    device->SetOwnsBitmap(true);
    device->SetBitmap(image);
    device->Page()->SetResolution(1000, 1000);
    device->Page()->SetBackgroundColor(0xFFFFFF);
    device->Projection()->Setup({w / 2.0, h / 2.0}, device->Page(), 1000);
    return device;
}

// Clears the page; clearing leaves the brush in the background colour, so
// black tools are set afterwards.
void Begin(TDevice& device)
{
    device.BeginOutput();
    device.GetBrush()->Color = 0;
    device.GetPen()->Color = 0;
}

QRgb Pixel(TBitmapDevice& device, int x, int y)
{
    device.Flush();
    return device.Bitmap()->pixel(x, y);
}

// A scene of areas (one with a hole), lines and a text over 200 x 150
// world units. Areas are filled without an outline: a clipped ring's
// outline would run along the clip edge.
void DrawScene(TDevice& device)
{
    Begin(device);
    device.GetPen()->Style = TPenStyle::psClear;
    TOwned<TAreaElement> area(Ring<TAreaElement>({{10, 10}, {10, 140}, {90, 140}, {90, 10}}));
    area->AddHole(Ring<TAreaElement>({{30, 30}, {60, 30}, {60, 60}, {30, 60}}));
    device.DrawArea(area.get());
    TOwned<TAreaElement> triangle(Ring<TAreaElement>({{100, 10}, {150, 140}, {195, 10}}));
    device.DrawArea(triangle.get());
    device.GetPen()->Style = TPenStyle::psSolid;
    for (int i = 0; i < 20; ++i) {
        device.MoveTo(100 + i * 5, 145);
        device.LineTo(120 + i * 4, 5);
    }
    device.TextOut(QStringLiteral("Dílec"), 20, 100);
    device.EndOutput();
}
} // namespace

TEST(CanvasDevice, AreasWithHolesLinesAndClipping)
{
    TOwned<TBitmapDevice> device = ImageDevice(100, 100);
    EXPECT_EQ(device->Page()->PageRect, (TDeviceRect{0, 0, 100, 100}));
    Begin(*device);
    TOwned<TAreaElement> area(Ring<TAreaElement>({{10, 10}, {10, 90}, {90, 90}, {90, 10}}));
    area->AddHole(Ring<TAreaElement>({{40, 40}, {60, 40}, {60, 60}, {40, 60}}));
    device->DrawArea(area.get());
    EXPECT_EQ(Pixel(*device, 20, 20), kBlack);
    EXPECT_EQ(Pixel(*device, 50, 50), kWhite); // the hole
    EXPECT_EQ(Pixel(*device, 5, 5), kWhite);

    // An area with an empty holes entity is one polygon; a hole outside the
    // clip rectangle is left out.
    Begin(*device);
    TOwned<TAreaElement> plain(Ring<TAreaElement>({{10, 10}, {10, 90}, {90, 90}, {90, 10}}));
    plain->SetHoles(new THolesEntity());
    device->DrawArea(plain.get());
    EXPECT_EQ(Pixel(*device, 50, 50), kBlack);
    Begin(*device);
    TOwned<TAreaElement> other(Ring<TAreaElement>({{10, 10}, {10, 90}, {90, 90}, {90, 10}}));
    other->AddHole(Ring<TAreaElement>({{200, 200}, {210, 200}, {210, 210}}));
    EXPECT_EQ(device->BuildPolyPolygon(other.get()).RingCount(), 1);
    device->DrawArea(other.get());
    EXPECT_EQ(Pixel(*device, 50, 50), kBlack);

    // Lines: with UseClipRect only the part inside is drawn; a segment
    // wholly outside moves nothing but the last position.
    Begin(*device);
    device->Page()->UseClipRect = true;
    device->Page()->ClipRect = {20, 20, 80, 80};
    device->MoveTo(0, 50);
    device->LineTo(100, 50); // device row 50
    EXPECT_EQ(Pixel(*device, 50, 50), kBlack);
    EXPECT_EQ(Pixel(*device, 10, 50), kWhite);
    device->MoveTo(0, 95);
    device->LineTo(100, 95);
    EXPECT_EQ(device->LastX, 100);
    EXPECT_EQ(Pixel(*device, 50, 5), kWhite);
    // The same pixel twice draws nothing and keeps the position.
    device->LineTo(100.2, 95.1);
    EXPECT_EQ(device->LastX, 100);
}

TEST(CanvasDevice, RotatesAboutTheRotateCentre)
{
    TOwned<TBitmapDevice> device = ImageDevice(100, 100);
    device->Projection()->SetAngle(std::numbers::pi / 2); // the rotate centre becomes the centre (50, 50)
    Begin(*device);
    // A bar above the centre turns to the right of it.
    TOwned<TAreaElement> bar(Ring<TAreaElement>({{45, 60}, {45, 90}, {55, 90}, {55, 60}}));
    device->DrawArea(bar.get());
    EXPECT_EQ(Pixel(*device, 75, 50), kBlack);
    EXPECT_EQ(Pixel(*device, 50, 25), kWhite);
    device->MoveTo(50, 60);
    EXPECT_EQ(device->LastX, 60);
    EXPECT_EQ(device->LastY, 50);
}

TEST(CanvasDevice, TextAngleTurnsTheText)
{
    struct Case {
        double degrees;
        bool upright; // taller than wide
    } cases[] = {{0, false}, {90, true}};
    for (const Case& c : cases) {
        TOwned<TBitmapDevice> device = ImageDevice(200, 200);
        Begin(*device);
        device->GetFont()->Height = -20;
        device->SetTextAngle(c.degrees);
        EXPECT_EQ(device->TextAngle, c.degrees);
        device->TextOut(QStringLiteral("Porost"), 100, 100);
        device->Flush();
        QRect ink;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(device->Bitmap()->pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.height() > ink.width(), c.upright) << c.degrees;
        // Turned counter-clockwise about its top-left corner: upwards from (100, 100).
        if (c.upright)
            EXPECT_LE(ink.bottom(), 125);
    }
}

TEST(CanvasDevice, WithoutACanvasDrawsNothing)
{
    TOwned<TCanvasDevice> device(new TCanvasDevice());
    TOwned<TAreaElement> area(Ring<TAreaElement>({{10, 10}, {10, 90}, {90, 90}}));
    Begin(*device);
    device->MoveTo(1, 1);
    device->LineTo(5, 5);
    device->DrawArea(area.get());
    device->DrawPolyline(area.get());
    device->TextOut(QStringLiteral("x"), 1, 1);
    device->SetPixel(0, 1, 1);
    device->FillRect({0, 0, 1, 1});
    EXPECT_EQ(device->GetPixel(1, 1), 0);
    EXPECT_EQ(device->TextWidth(QStringLiteral("x")), 0);
    EXPECT_EQ(device->GetHandle(), nullptr);
}

TEST(TileDevice, StripCounts)
{
    TTexts texts;
    struct Case {
        int width, height;
        qint32 count, stripHeight;
    } cases[] = {{1000, 8001, 8, 1001}, {1000, 9, 5, 2}, {100, 1, 1, 1}};
    for (const Case& c : cases) {
        TOwned<TDevice> target(new TDevice());
        target->Page()->PageRect = {0, 0, c.width, c.height};
        target->Page()->SetResolution(1000, 1000);
        target->Projection()->Setup({0, 0}, target->Page(), 1000);
        TOwned<TTileDevice> tiles(new TTileDevice());
        tiles->Attach(target.get());
        EXPECT_EQ(tiles->TileCount(), c.count) << c.height;
        EXPECT_EQ(tiles->TileHeight(), c.stripHeight) << c.height;
        EXPECT_FALSE(tiles->Finished());
        EXPECT_EQ(texts.Take(), QStringList{QStringLiteral("44: TILE... Počet dlaždic %1").arg(c.count)});
        int strips = 0;
        while (!tiles->Finished()) {
            ++strips;
            tiles->NextTile();
        }
        EXPECT_EQ(strips, c.count);
    }
}

TEST(TileDevice, ANoStripPageStopsWithAMessage)
{
    TTexts texts;
    TOwned<TDevice> target(new TDevice());
    target->Page()->PageRect = {0, 0, 0, 500};
    TOwned<TTileDevice> tiles(new TTileDevice());
    tiles->Attach(target.get());
    EXPECT_TRUE(tiles->Finished());
    EXPECT_EQ(tiles->TileCount(), 0);
    const QStringList posted = texts.Take();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted[0].startsWith(QStringLiteral("8: TILE... dlaždici 0 x"))) << posted[0].toStdString();
}

TEST(TileDevice, LowMemoryTexts)
{
    TTexts texts;
    TOwned<TDevice> target(new TDevice());
    target->Page()->PageRect = {0, 0, 1000, 8001};
    target->Page()->SetResolution(1000, 1000);
    // Little memory but room in the page file: a budget of 2,000,000, so the
    // strips become smaller than the normal eight.
    SetTileMemorySource([] { return TTileMemory{1500000, 10000000}; });
    TOwned<TTileDevice> tiles(new TTileDevice());
    tiles->Attach(target.get());
    EXPECT_EQ(tiles->TileCount(), 16);
    EXPECT_EQ(texts.Take(), (QStringList{QStringLiteral("8: TILE... kritický stav paměti: 1500000"),
                                         QStringLiteral("44: TILE... Počet dlaždic 16")}));
    // No page file left: one strip of the full height.
    SetTileMemorySource([] { return TTileMemory{1500000, 1000}; });
    tiles->Attach(target.get());
    EXPECT_EQ(tiles->TileCount(), 1);
    EXPECT_EQ(texts.Take().size(), 3);
    SetTileMemorySource({});
}

TEST(TileDevice, TiledImageEqualsTheUntiledOne)
{
    TOwned<TBitmapDevice> direct = ImageDevice(200, 150);
    DrawScene(*direct);
    TOwned<TBitmapDevice> target = ImageDevice(200, 150);
    TTexts texts;
    TOwned<TTileDevice> tiles(new TTileDevice());
    tiles->Attach(target.get());
    ASSERT_EQ(tiles->TileCount(), 8);
    for (; !tiles->Finished(); tiles->NextTile())
        DrawScene(*tiles);
    direct->Flush();
    target->Flush();
    // Rings clipped to a strip get integer edge points and lines start
    // outside the strip, so edges may move by a pixel; nothing else may differ.
    const QImage& a = *direct->Bitmap();
    const QImage& b = *target->Bitmap();
    int differing = 0;
    int displaced = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++differing;
            bool nearby = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearby = nearby || (a.valid(x + dx, y + dy) && a.pixel(x + dx, y + dy) == b.pixel(x, y));
            displaced += nearby ? 0 : 1;

        }
    EXPECT_LT(differing, 200 * 150 / 100);

    EXPECT_LE(displaced, 10); // smoothed text at strip borders
    EXPECT_EQ(Pixel(*target, 20, 20), kBlack);
    EXPECT_EQ(Pixel(*target, 45, 105), kWhite); // the hole
}

TEST(PrintDevice, DrawsIntoAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mapa.pdf"));
    {
        TOwned<TPrintDevice> device(new TPrintDevice(pdf));
        EXPECT_EQ(device->Name(), QStringLiteral("PRINTER"));
        EXPECT_EQ(device->Printer().Title(), QStringLiteral("VARDO MAPPER"));
        T_Page* page = device->Page();
        EXPECT_GT(page->GetWidth(), 1000);
        EXPECT_NEAR(page->HRes, device->Printer().Dpi() * 1000 / 25.4, 1e-9);
        // A4 width shown as 200 world units.
        device->Projection()->Setup({100, 100}, page, 200.0 / (page->GetWidth() / page->HRes));
        device->GetBrush()->Color = 0;
        device->GetFont()->Height = -40;
        TOwned<TAreaElement> square(Ring<TAreaElement>({{10, 150}, {10, 190}, {50, 190}, {50, 150}}));
        device->DrawArea(square.get());
        device->TextOut(QStringLiteral("Porost 12a"), 100, 180);
        device->EndJob();
    }
    EXPECT_TRUE(platform::print::testing::PdfText(pdf).contains(QStringLiteral("Porost 12a")));
    const QImage image = platform::print::testing::PdfPageImage(pdf, 1, 50);
    ASSERT_FALSE(image.isNull());
    // The square lies 10..50 of 200 units across, in the upper part of the page.
    const int x = image.width() * 30 / 200;
    const int y = int(image.width() * (100 + (image.width() == 0 ? 0 : 0) - 170) / 200.0 + image.height() / 2.0);
    EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
    EXPECT_EQ(image.pixel(image.width() * 150 / 200, image.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PrintDevice, ThickLinesAsQuadrilaterals)
{
    QTemporaryDir dir;
    TOwned<TPrintDevice> device(new TPrintDevice(dir.filePath(QStringLiteral("cary.pdf"))));
    device->ThickLinesAsPolygons = true;
    device->GetPen()->Color = 0x0000FF; // red
    device->GetPen()->Width = 1;
    device->MoveToDevice(100, 100);
    device->LineToDevice(300, 100); // a quadrilateral of half-width 1
    device->GetPen()->Width = 80;
    device->MoveToDevice(100, 400);
    device->LineToDevice(900, 400);
    EXPECT_EQ(device->GetPen()->Style, TPenStyle::psSolid);
    EXPECT_EQ(device->LastX, 900);
    device->EndJob();
    const QImage image = platform::print::testing::PdfPageImage(dir.filePath(QStringLiteral("cary.pdf")), 1, 150);
    ASSERT_FALSE(image.isNull());
    // The wide red line is a filled bar: at 150 dpi about 200 x 20 pixels of red.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_GT(red, 3000);
}
