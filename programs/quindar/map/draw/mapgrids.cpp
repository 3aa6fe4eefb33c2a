/*
 * Draws reference lines over the page that the device's projection currently shows. Both grid
 * interpreters take the page's world rectangle from GridPage(), which also refuses unusable
 * spacings, set the pen and then step through multiples of the spacing. The sheet interpreter
 * instead gets one sheet at a time in Process(), skips those outside the visible area, and picks
 * the colour and the name's scale limit by the sheet's class. Each of them does nothing without a
 * device and a projection.
 */
#include "programs/quindar/map/draw/mapgrids.h"

#include "programs/quindar/map/model/mapspaces.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "platform/ui/interaction.h"

#include <cmath>
#include <typeinfo>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TCross)
{
    // Write-only shorthand: it sets Width and Height together, and those two are what gets stored.
    c.Float("Step", nullptr, &Self::SetStep).NotStored();
    c.Float("Width", &Self::Width);
    c.Float("Height", &Self::Height);
    c.Float("Size", &Self::Size);
    c.Integer("Color", &Self::Color).TypeName(QStringLiteral("TColor"));
    c.Float("PenWidth", &Self::PenWidth);
}

VARDO_DESCRIBE(TLines)
{
    c.Float("Width", &Self::Width);
    c.Float("Height", &Self::Height);
    c.Integer("Color", &Self::Color).TypeName(QStringLiteral("TColor"));
    c.Integer("PenWidth", &Self::PenWidth);
}

VARDO_DESCRIBE(TInterpretKrizku) {}
VARDO_DESCRIBE(TLinesInterpret) {}
VARDO_DESCRIBE(TSMO_Interpret) {}

namespace {

// Changes a copy of the current pen and puts it back. The width comes last, through SetPenWidth(),
// because the copy still carries the old one.
void SetPen(TDevice& device, qint32 color, double worldWidth)
{
    if (TDevicePen* pen = device.GetPen()) {
        TDevicePen p = *pen;
        p.Color = color;
        p.Style = TPenStyle::psSolid;
        device.SetPen(p);
        device.SetPenWidth(worldWidth);
    }
}

// The page's world rectangle, or nothing (with the message) when the grid
// would not end.
bool GridPage(TDevice& device, TElement& grid, double width, double height, TWorldRect& page)
{
    page = device.Projection()->GetPageWorldRect();
    // The test for a positive spacing comes first, so the divisions never see zero. A page 50000
    // wide with Width 50 gives exactly 1000 steps and passes; Width 49 gives about 1020 and is
    // refused.
    if (width <= 0 || height <= 0 || (page.MaxX - page.MinX) / width > 1000 || (page.MaxY - page.MinY) / height > 1000) {
        platform::Ui().Error(QStringLiteral("Objekt %1:%2 má vzhledem k zobrazované ploše nevhodně nastavenou šířku či výšku")
                                 .arg(grid.ClassName(), grid.GetName()));
        return false;
    }
    return true;
}

// Rounds toward zero to a multiple of the step, so the grid keeps its place in the world when the
// page moves. With step 500, from 1250 gives 1000, just before the page edge, and from -1250 gives
// -1000, the first multiple inside the page.
double FirstStep(double from, double step) { return std::trunc(from / step) * step; }

} // namespace

bool TInterpretKrizku::IsItsClass(TElement* e) { return dynamic_cast<TCross*>(e) != nullptr; }

void TInterpretKrizku::DoIt()
{
    auto* cross = dynamic_cast<TCross*>(Input());
    TDevice* device = Device();
    // Only an exact TCross is drawn: an object of a derived class passes IsItsClass() but returns
    // here.
    if (!cross || typeid(*cross) != typeid(TCross) || !device || !device->Projection())
        return;
    TWorldRect page;
    if (!GridPage(*device, *cross, cross->Width, cross->Height, page))
        return;
    // Size is the full length of a cross's line: Size 10 reaches 5 to each side of the centre.
    const double arm = cross->Size / 2;
    SetPen(*device, cross->Color, cross->PenWidth);
    for (double x = FirstStep(page.MinX, cross->Width); x <= page.MaxX; x += cross->Width)
        for (double y = FirstStep(page.MinY, cross->Height); y <= page.MaxY; y += cross->Height) {
            device->MoveTo(x, y - arm);
            device->LineTo(x, y + arm);
            device->MoveTo(x - arm, y);
            device->LineTo(x + arm, y);
        }
    Application().ProcessMessages();
}

bool TLinesInterpret::IsItsClass(TElement* e) { return dynamic_cast<TLines*>(e) != nullptr; }

void TLinesInterpret::DoIt()
{
    auto* lines = dynamic_cast<TLines*>(Input());
    TDevice* device = Device();
    if (!lines || typeid(*lines) != typeid(TLines) || !device || !device->Projection())
        return;
    TWorldRect page;
    if (!GridPage(*device, *lines, lines->Width, lines->Height, page))
        return;
    SetPen(*device, lines->Color, lines->PenWidth);
    for (double x = FirstStep(page.MinX, lines->Width); x <= page.MaxX; x += lines->Width) {
        device->MoveTo(x, page.MinY);
        device->LineTo(x, page.MaxY);
    }
    for (double y = FirstStep(page.MinY, lines->Height); y <= page.MaxY; y += lines->Height) {
        device->MoveTo(page.MinX, y);
        device->LineTo(page.MaxX, y);
    }
    Application().ProcessMessages();
}

bool TSMO_Interpret::IsItsClass(TElement* e) { return dynamic_cast<TSMO_2*>(e) != nullptr; }

void TSMO_Interpret::Process(TElement* element)
{
    auto* sheet = dynamic_cast<TSMO_2*>(element);
    TDevice* device = Device();
    if (!sheet || !device || !device->Projection())
        return;
    // The comparisons are strict, so a sheet that merely touches the edge of the visible area is
    // still drawn.
    if (sheet->GetMaxX() < GetVisibleMinX() || sheet->GetMinX() > GetVisibleMaxX() ||
        sheet->GetMaxY() < GetVisibleMinY() || sheet->GetMinY() > GetVisibleMaxY())
        return;
    // Red sits in the lowest byte: rgb(255, 0, 0) is 255 and rgb(0, 0, 255) is 16711680.
    constexpr auto rgb = [](int r, int g, int b) { return r | (g << 8) | (b << 16); };
    qint32 color = rgb(128, 0, 0);
    // The colour above and this limit serve sheets that match none of the casts below. The name is
    // written only while the projection's scale number is under the limit: a TSMO_5 sheet has its
    // name at 400000 but not at 500000.
    double nameBelow = 200000;
    if (dynamic_cast<TSMO_50*>(sheet))
        color = rgb(0, 0, 0), nameBelow = 5000000;
    else if (dynamic_cast<TSMO_25*>(sheet))
        color = rgb(0, 0, 255), nameBelow = 2500000;
    else if (dynamic_cast<TSMO_10*>(sheet))
        color = rgb(255, 0, 0), nameBelow = 1000000;
    else if (dynamic_cast<TSMO_5*>(sheet))
        color = rgb(0, 128, 0), nameBelow = 500000;
    if (TDevicePen* pen = device->GetPen()) {
        TDevicePen p = *pen;
        p.Color = color;
        p.Width = 1;
        p.Style = TPenStyle::psSolid;
        device->SetPen(p);
    }
    if (TDeviceBrush* brush = device->GetBrush()) {
        TDeviceBrush b = *brush;
        // A clear brush leaves what is already drawn inside the frame visible.
        b.Style = TBrushStyle::bsClear;
        device->SetBrush(b);
    }
    device->Rectangle(sheet->GetMinX(), sheet->GetMinY(), sheet->GetMaxX(), sheet->GetMaxY());
    if (device->Projection()->GetScale() < nameBelow) {
        if (TDeviceFont* font = device->GetFont()) {
            TDeviceFont f = *font;
            f.Name = QStringLiteral("Arial");
            // The text height follows the sheet: one 700 device units high gets a font of height
            // 100.
            f.Height = device->Projection()->WorldDYToDevice(sheet->GetHeight()) / 7;
            device->SetFont(f);
        }
        device->TextOut(sheet->GetName(), sheet->GetMinX(), sheet->GetMaxY());
    }
}

} // namespace quindar::map
