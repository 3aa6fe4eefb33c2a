// The map panel: inert without a world, the lists of names, the pointer's
// world coordinates, a redraw on resize, the active tool and the picture
// exports read back.
#include "programs/quindar/map/ui/vardopanel.h"
#include "programs/quindar/map/draw/tests/maintoolclasses.h"

#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"

#include "framework/devices/device.h"
#include "framework/devices/projection.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"
#include "script/shell/maintool.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Exercises the map panel from its bare state to a drawn map and exported pictures. Init starts a
// world and Done ends it; layers, maps, tools and coordinate conversion depend on that world,
// while the picture can be filled and exported without it. Map tests write a small block file, add
// it to a layer, add the layer to a map and select the map before drawing. Errors are collected by
// a ScriptedInteraction, so a test can count them or read their text.
class VardoPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        maptest::RegisterMainToolClasses();
    }
    void SetUp() override
    {
        // The tests' numbers rest on this size: the middle of the picture is pixel (100, 50).
        panel_.resize(200, 100);
        panel_.show();
    }
    // Done also runs in tests that never called Init, so it has to accept a panel without a world.
    void TearDown() override { panel_.Done(); }
    static void Pump()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // A red square of 100 m at (1000, 1000) in layer "Plochy", map "Mapa".
    void MapOfASquare()
    {
        blockwriter::TBlock block;
        block.lines.push_back(blockwriter::SquareLine(1, 1000, 1000, 100, 1, 0));
        blockwriter::TArea area;
        area.cislo = 1;
        area.barva = 11;
        area.znacka = 5;
        area.lineNo = 1;
        // The reference point is the middle of the square: 1000 + 100 / 2 = 1050 on both axes.
        area.reference = {1050, 1050};
        block.areas.push_back(area);
        // The file must be written before AddToLayer reads it, and the layer filled before the map
        // takes it by name.
        block.Write(dir_.filePath("DET.BLK"));
        panel_.AddToLayer(QStringLiteral("Plochy"), QStringLiteral("ARE"), dir_.filePath("DET.BLK"));
        panel_.AddToMap(QStringLiteral("Mapa"), QStringLiteral("Plochy"));
    }
    // Masks out the alpha byte, so colours compare as plain 0xRRGGBB values.
    QRgb Pixel(int x, int y) { return panel_.Bitmap()->pixel(x, y) & 0xFFFFFF; }

    QTemporaryDir dir_;
    platform::ScriptedInteraction ui_;
    TVardoPanel panel_;
};

TEST(QuotedNames, EachNameQuotedAndJoinedByCommas)
{
    const struct {
        QStringList names;
        const char* text;
    } cases[] = {{{}, ""}, {{"A"}, "\"A\""}, {{"A", "B c"}, "\"A\",\"B c\""}};
    for (const auto& c : cases)
        EXPECT_EQ(QuotedNames(c.names), QString::fromUtf8(c.text));
}

// The picture's events reach the hook first, then the handler; a drag
// asked for starts after the pointer moved 2 pixels.
TEST(ImagePanel, EventsGoThroughTheHookAndADragFollowsTheMouse)
{
    // Writes each hooked event as kind:button:x,y, so the whole sequence can be compared as one
    // list.
    struct TRecorder : TImagePanel {
        QStringList seen;
        void MouseEventHook(qint32 kind, quint8 button, quint8, qint32 x, qint32 y) override
        {
            seen << QStringLiteral("%1:%2:%3,%4").arg(kind).arg(button).arg(x).arg(y);
        }
    } panel;
    panel.resize(100, 80);
    panel.show();
    int moves = 0;
    panel.OnMouseMove = [&](quint8, quint8, qint32, qint32) { ++moves; };
    QWidget* picture = panel.Picture();
    QTest::mouseMove(picture, QPoint(10, 10));
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(picture, Qt::RightButton, {}, QPoint(10, 10));
    panel.BeginDrag();
    QTest::mouseMove(picture, QPoint(11, 10)); // under 2 pixels: a plain move
    QTest::mouseMove(picture, QPoint(14, 12));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(15, 12));
    // Kinds 0, 1 and 2 are move, press and release. Kind 3 marks the start of the drag and comes
    // without a position, 4 is a move during the drag, and the final release gives both 5 and 6.
    EXPECT_EQ(panel.seen, (QStringList{"0:0:10,10", "1:1:10,10", "2:1:10,10", "0:0:11,10", "3:0:0,0", "4:0:14,12",
                                       "5:0:15,12", "6:0:15,12"}));
    // Only the moves to (10, 10) and (11, 10) reach the handler; the one to (14, 12) belongs to
    // the drag.
    EXPECT_EQ(moves, 2);
    // The drag move still updates the pointer position, while the release at 15 does not.
    EXPECT_EQ(panel.PixelX, 14);
}

TEST_F(VardoPanel, WithoutAWorldEverythingIsInert)
{
    EXPECT_FALSE(panel_.Initialized());
    EXPECT_EQ(panel_.Layers(), QString());
    EXPECT_EQ(panel_.Tools(), QString());
    EXPECT_EQ(panel_.WorldX(), 0);
    EXPECT_EQ(panel_.ViewScale(), 0);
    EXPECT_FALSE(panel_.IsSelObj());
    // Without a world these calls must neither start one nor report an error.
    panel_.NewLayer(QStringLiteral("A"));
    panel_.SetActiveTool(QStringLiteral("Nic"));
    EXPECT_FALSE(panel_.Initialized());
    EXPECT_TRUE(ui_.Texts(QStringLiteral("error")).isEmpty());
}

TEST_F(VardoPanel, InitStartsTheWorldAndDoneEndsIt)
{
    panel_.Init();
    EXPECT_TRUE(panel_.Initialized());
    EXPECT_TRUE(panel_.Busy);
    EXPECT_EQ(panel_.Bitmap()->size(), QSize(200, 100));
    // The comma before the name requires at least one other tool ahead of "Posun" in the list.
    EXPECT_TRUE(panel_.Tools().endsWith(QStringLiteral(",\"Posun\""))) << panel_.Tools().toStdString();
    panel_.Done();
    EXPECT_FALSE(panel_.Initialized());
    panel_.Init(); // a second world after the first
    EXPECT_TRUE(panel_.Initialized());
}

TEST_F(VardoPanel, LayersListedAndNewLayerEmptiesOnlyAFullLayer)
{
    panel_.Init();
    EXPECT_EQ(panel_.Layers(), QString());
    panel_.NewLayer(QStringLiteral("Prázdná"));
    EXPECT_EQ(panel_.Layers(), QStringLiteral("\"Prázdná\""));
    MapOfASquare();
    EXPECT_EQ(panel_.Layers(), QStringLiteral("\"Prázdná\",\"Plochy\""));
    EXPECT_EQ(panel_.Maps(), QStringLiteral("\"Mapa\""));
    // The pointer is taken before NewLayer and read again after it, which shows that the same
    // layer object is emptied and keeps its place in the list.
    TInterpretLayer* layer = panel_.MainTool()->FindOrCreateLayer(QStringLiteral("Plochy"));
    ASSERT_GT(layer->Count(), 0);
    panel_.NewLayer(QStringLiteral("Plochy"));
    EXPECT_EQ(layer->Count(), 0);
    EXPECT_EQ(panel_.Layers(), QStringLiteral("\"Prázdná\",\"Plochy\""));
}

// World x grows with pixel x, and world y falls as pixel y grows. With the centre at (500, 300) on
// pixel (100, 50), pixel (0, 0) lies at 500 - 100 * sx and 300 + 50 * sy.
TEST_F(VardoPanel, PointerPixelsAndWorldCoordinatesConvertBothWays)
{
    panel_.Init();
    panel_.SetViewScale(1000);
    panel_.SetCenterX(500);
    panel_.SetCenterY(300);
    TPageProjection* p = panel_.Manager()->GetDevice()->Projection();
    const double sx = p->ScaleX, sy = p->ScaleY;
    ASSERT_GT(sx, 0);
    EXPECT_EQ(panel_.ViewScale(), 1000);
    // Before any mouse move pixel 0 is converted.
    EXPECT_DOUBLE_EQ(panel_.WorldX(), 500 - 100 * sx);
    EXPECT_DOUBLE_EQ(panel_.WorldY(), 300 + 50 * sy);
    const struct {
        int x, y;
    } pixels[] = {{100, 50}, {0, 0}, {199, 99}, {-30, 250}};
    for (const auto& px : pixels) {
        QTest::mouseMove(panel_.Picture(), QPoint(px.x, px.y));
        panel_.PixelX = px.x; // off-picture points are set directly
        panel_.PixelY = px.y;
        const double wx = panel_.WorldX(), wy = panel_.WorldY();
        EXPECT_NEAR(wx, 500 + (px.x - 100) * sx, 1e-9);
        EXPECT_NEAR(wy, 300 - (px.y - 50) * sy, 1e-9);
        // A value unlike any expected pixel, so a setter that wrote nothing would be noticed.
        panel_.PixelX = panel_.PixelY = 12345;
        panel_.SetWorldX(wx);
        panel_.SetWorldY(wy);
        EXPECT_EQ(panel_.PixelX, px.x);
        EXPECT_EQ(panel_.PixelY, px.y);
    }
    // Far points are clamped.
    panel_.SetWorldX(1e12);
    panel_.SetWorldY(1e12);
    EXPECT_EQ(panel_.PixelX, 32000);
    // A large positive world y ends at the negative limit, because the y axis is flipped.
    EXPECT_EQ(panel_.PixelY, -32000);
    // The page's world rectangle.
    EXPECT_NEAR(panel_.ViewMinX(), 500 - 100 * sx, 1e-9);
    EXPECT_NEAR(panel_.ViewMaxX(), 500 + 100 * sx, 1e-9);
    EXPECT_NEAR(panel_.ViewWidth(), 200 * sx, 1e-9);
    EXPECT_NEAR(panel_.ViewHeight(), 100 * sy, 1e-9);
}

TEST_F(VardoPanel, AMouseMoveReportsWorldCoordinatesAndReachesTheManager)
{
    panel_.Init();
    std::vector<std::pair<double, double>> seen;
    panel_.OnWorldMouseMove = [&](TVardoPanel* sender, double x, double y) {
        EXPECT_EQ(sender, &panel_);
        seen.emplace_back(x, y);
    };
    QTest::mouseMove(panel_.Picture(), QPoint(40, 30));
    Pump();
    EXPECT_EQ(panel_.PixelX, 40);
    EXPECT_EQ(panel_.PixelY, 30);
    // Only the last report is compared, since one simulated move may produce several.
    ASSERT_FALSE(seen.empty());
    EXPECT_DOUBLE_EQ(seen.back().first, panel_.WorldX());
    EXPECT_DOUBLE_EQ(seen.back().second, panel_.WorldY());
}

TEST_F(VardoPanel, AResizeRedrawsTheMapUnlessAskedNotTo)
{
    panel_.Init();
    MapOfASquare();
    panel_.SelectMap(QStringLiteral("Mapa"));
    // Brings the square into view, so the middle pixel of the picture falls on it.
    panel_.Manager()->FitToInput();
    panel_.ReView();
    Pump();
    EXPECT_EQ(Pixel(100, 50), 0xFF0000u);
    panel_.NoReviewOnResize = true;
    panel_.resize(240, 120);
    Pump();
    EXPECT_EQ(panel_.Bitmap()->size(), QSize(240, 120));
    EXPECT_EQ(Pixel(120, 60), 0xFFFFFFu); // a new white picture, not drawn
    panel_.NoReviewOnResize = false;
    panel_.resize(260, 140);
    Pump();
    EXPECT_EQ(panel_.Bitmap()->size(), QSize(260, 140));
    // The middle has moved to (130, 70) with the new size of 260 by 140, and the square is drawn
    // there without a call to ReView.
    EXPECT_EQ(Pixel(130, 70), 0xFF0000u);
}

TEST_F(VardoPanel, ActiveToolByNameAndAnUnregisteredNameRefused)
{
    panel_.Init();
    panel_.SetActiveTool(QStringLiteral("Posun"));
    EXPECT_EQ(panel_.ActiveTool(), QStringLiteral("Posun"));
    panel_.SetActiveTool(QStringLiteral("Posun")); // again: the same tool stays
    EXPECT_EQ(panel_.ActiveTool(), QStringLiteral("Posun"));
    panel_.SetActiveTool(QStringLiteral("NeniTakovy"));
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Neregistrovaný element: NeniTakovy")});
    // A refused name leaves the previous tool active; an empty name, tried next, is what clears
    // it.
    EXPECT_EQ(panel_.ActiveTool(), QStringLiteral("Posun"));
    panel_.SetActiveTool(QString());
    EXPECT_EQ(panel_.ActiveTool(), QString());
    EXPECT_EQ(panel_.CursorNumber(), 0);
}

TEST_F(VardoPanel, ExportsWriteThePictureAndReadBack)
{
    panel_.Bitmap()->fill(Qt::white);
    // One pixel off the middle also proves the row order: in a picture flipped upside down it
    // would turn up in row 99 - 10 = 89.
    panel_.Bitmap()->setPixel(10, 10, qRgb(255, 0, 0));
    const QString bmp = dir_.filePath("mapa.bmp");
    ASSERT_TRUE(panel_.ExportToBMPFile(bmp));
    QImage back(bmp);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);

    panel_.Bitmap()->fill(qRgb(0, 0, 255));
    // Out-of-range settings are corrected in the fields themselves during the export: quality 150
    // becomes 100 and pixel format 5 becomes 1.
    panel_.JPGCompressionQuality = 150;
    panel_.JPGGrayscale = true;
    panel_.JPGPixelFormat = 5;
    const QString jpg = dir_.filePath("mapa.jpg");
    ASSERT_TRUE(panel_.ExportToJPGFile(jpg));
    EXPECT_EQ(panel_.JPGCompressionQuality, 100);
    EXPECT_EQ(panel_.JPGPixelFormat, 1);
    QImage gray(jpg);
    ASSERT_FALSE(gray.isNull());
    EXPECT_TRUE(gray.isGrayscale());
    // The expected grey comes from Qt's own conversion of the same picture. JPEG is lossy, so a
    // difference of up to 3 is allowed, and the even fill keeps edges from adding more.
    const QRgb dark = panel_.Bitmap()->convertToFormat(QImage::Format_Grayscale8).pixel(50, 50);
    EXPECT_NEAR(qRed(gray.pixel(50, 50)), qRed(dark), 3);
}

TEST_F(VardoPanel, AnExportThatCannotBeWrittenLeavesTheOldFile)
{
    const QString file = dir_.filePath("mapa.bmp");
    ASSERT_TRUE(panel_.ExportToBMPFile(file));
    const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The folder "neni" was never made, so the file cannot be opened. The export must report one
    // error, leave no file there and not touch the earlier picture.
    ASSERT_FALSE(panel_.ExportToBMPFile(dir_.filePath("neni/mapa.bmp")));
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_FALSE(QFile::exists(dir_.filePath("neni/mapa.bmp")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

} // namespace
