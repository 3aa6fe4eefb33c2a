// Cross grids, line grids and sheet frames, read back by pixel.
#include "programs/quindar/map/draw/mapgrids.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "programs/quindar/map/model/mapspaces.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Columns of the picture's middle row that hold ink.
std::vector<int> InkColumns(maptest::TPicture& picture, int row)
{
    // Whatever is not pure white counts as ink, with alpha masked off. Columns come in ascending
    // order, which the checks of front() and back() rely on.
    std::vector<int> columns;
    const QImage& image = picture.Image();
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, row) & 0xFFFFFF) != 0xFFFFFF)
            columns.push_back(x);
    return columns;
}

TEST(MapGrids, LinesFromTheFirstMultipleInsideThePage)
{
    // Both pages begin half a step before a multiple of 100, on either side of zero. From -1050
    // the first line is -1000 and the last -200; from 150 they are 200 and 1000. That puts them at
    // pixels 50 and 850 both times. Rounding toward zero would suit the first page, but give 100
    // for the second, left of the page.
    for (double left : {-1050.0, 150.0}) {
        maptest::TPicture picture(900, 40);
        // Half of the 900 pixels, at one unit a pixel, puts the page's left edge at left.
        picture.Device()->Projection()->SetCenterPoint({left + 450, 20});
        TOwned<TLines> lines(new TLines);
        lines->Width = 100;
        // Keeps horizontal lines away from y 20, the row read below, where one would ink every
        // column.
        lines->Height = 1000;
        TOwned<TLinesInterpret> interpret(new TLinesInterpret);
        interpret->SetDevice(picture.Device());
        interpret->SetInput(lines.get());
        interpret->DoIt();
        const std::vector<int> columns = InkColumns(picture, 20);
        // Nine columns for nine lines also means that each line is one pixel wide.
        ASSERT_EQ(columns.size(), 9u) << left;
        EXPECT_EQ(columns.front(), 50) << left;
        EXPECT_EQ(columns.back(), 850) << left;
    }
}

TEST(MapGrids, CrossGridsRefusedWhenTheyWouldNotEnd)
{
    platform::ScriptedInteraction ui;
    // The cases stand on both sides of the limit: 100000 / 100 is 1000 steps across the page and
    // is drawn, 100100 / 100 is 1001 and is refused.
    const struct {
        double pageWidth;
        bool drawn;
    } cases[] = {{100000, true}, {100100, false}};
    for (const auto& c : cases) {
        // The recorder is shared by the cases, so an earlier error would be counted again.
        ui.Clear();
        maptest::TPicture picture(1000, 10);
        picture.Device()->Projection()->SetScale(c.pageWidth); // one pixel c.pageWidth / 1000 units
        TOwned<TCross> cross(new TCross);
        cross->SetName(QStringLiteral("Krizky"));
        cross->SetStep(100);
        cross->Width = 100;
        EXPECT_EQ(cross->Height, 100);
        cross->Size = 1000;
        TOwned<TInterpretKrizku> interpret(new TInterpretKrizku);
        interpret->SetDevice(picture.Device());
        interpret->SetInput(cross.get());
        interpret->DoIt();
        EXPECT_EQ(picture.DarkPixels() > 0, c.drawn) << c.pageWidth;
        EXPECT_EQ(ui.Texts("error").size(), c.drawn ? 0 : 1) << c.pageWidth;
        if (!c.drawn)
            EXPECT_EQ(ui.Texts("error")[0],
                      QStringLiteral("Objekt TCross:Krizky má vzhledem k zobrazované ploše nevhodně nastavenou šířku či výšku"));
    }
}

TEST(MapGrids, SheetFramesAndNames)
{
    // One scale on each side of the 500,000 bound for the name: a pixel is 1 unit, then 600 units.
    for (double scale : {1000.0, 600000.0}) {
        maptest::TPicture picture(200, 200);
        picture.Device()->Projection()->SetScale(scale);
        const double unit = scale / 1000; // world units a pixel
        TOwned<TSMO_5> sheet(new TSMO_5);
        sheet->SetName(QStringLiteral("M-33-XXX"));
        // IncludePoint only widens a rectangle, so it has to start out empty.
        sheet->GetRectangle()->Reset();
        // Sized in pixels: 60 to each side of the centre, so the frame runs from pixel 40 to 160
        // at both scales.
        sheet->GetRectangle()->IncludePoint(100 - 60 * unit, 100 - 60 * unit);
        sheet->GetRectangle()->IncludePoint(100 + 60 * unit, 100 + 60 * unit);
        TOwned<TSMO_Interpret> interpret(new TSMO_Interpret);
        interpret->PrepareForDevice(picture.Device());
        interpret->SetInput(sheet.get());
        interpret->DoIt();
        EXPECT_EQ(picture.Pixel(40, 100) & 0xFFFFFF, 0x008000u) << scale; // green frame
        // Covers pixels 42 to 157, just inside the frame, so the frame's own lines are not taken
        // for the name.
        const int inside = picture.DarkPixels(QRect(42, 42, 116, 116));
        EXPECT_EQ(inside > 0, scale < 500000) << scale; // the name only below 1 : 500,000
    }
}

} // namespace
