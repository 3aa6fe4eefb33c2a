/*
 * Mouse tools that turn a click into a selected point, line or area, or into bare coordinates. The
 * three selectors convert the pixel position to world coordinates, run a matching picker over the
 * input, draw marks on the device and pass the hit to Selected, which publishes it and starts the
 * follow-up tool. The collector skips picking and hands itself on as the result. The work of each
 * click runs inside Guarded, so a framework exception ends in an error message instead of leaving
 * the mouse handler.
 */
#include "programs/quindar/map/draw/selectors.h"

#include "programs/quindar/map/draw/pickers.h"
#include "programs/quindar/map/draw/recordview.h"

#include "framework/devices/device.h"
#include "framework/devices/projection.h"
#include "framework/kernel/errors.h"
#include "framework/spatial/polyelements.h"
#include "platform/ui/interaction.h"

using namespace framework;

namespace quindar::map {

VARDO_DESCRIBE(TObjectSelector)
{
    c.Boolean("ShowProperties", &Self::ShowProperties);
    c.Boolean("DontViewProps", &Self::DontViewProps);
    c.Boolean("DontViewDBF", &Self::DontViewDBF);
    c.Object("onSelect", &Self::GetOnSelect, &Self::SetOnSelect);
    c.Integer("PixelTolerance", &Self::PixelTolerance);
}
VARDO_DESCRIBE(TPointSelector) {}
VARDO_DESCRIBE(TLineSelector) {}
VARDO_DESCRIBE(TAreaSelector) {}
VARDO_DESCRIBE(TPointCollector)
{
    c.Float("X", &Self::X);
    c.Float("Y", &Self::Y);
}

namespace {
// Colours carry red in the lowest byte, so 0x0000FF is red, not blue.
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kBlack = 0;

// Runs the picker over the selector's input at the world point.
template <class TPicker>
TElement* Pick(TElement* input, TWorldPoint p, double tolerance)
{
    // The tolerance is in world units like the point, so callers convert pixels first.
    TOwned<TPicker> picker(new TPicker);
    picker->SetX(p.X);
    picker->SetY(p.Y);
    picker->Tolerance = tolerance;
    picker->SetInput(input);
    picker->DoIt();
    return picker->Output();
}
} // namespace

double TObjectSelector::PixelsToWorld(double pixels)
{
    TDevice* d = GetDevice();
    // Without a device or projection the number passes through unchanged, one pixel counting as
    // one world unit.
    return d && d->Projection() ? d->Projection()->DeviceLengthToWorld(pixels) : pixels;
}

void TObjectSelector::SetMarkPen(qint32 color)
{
    if (TDevice* d = GetDevice())
        d->SetPen(TDevicePen{color, 1, TPenStyle::psSolid});
}

void TObjectSelector::DiagonalCross(double x, double y, double halfPixels)
{
    TDevice* d = GetDevice();
    if (!d)
        return;
    // The arm is given in pixels and converted here because the device draws in world coordinates;
    // at 0.5 world units a pixel, 5 pixels become 2.5.
    const double h = PixelsToWorld(halfPixels);
    d->MoveTo(x - h, y - h);
    d->LineTo(x + h, y + h);
    d->MoveTo(x - h, y + h);
    d->LineTo(x + h, y - h);
}

void TObjectSelector::UprightCross(double x, double y, double halfPixels)
{
    TDevice* d = GetDevice();
    if (!d)
        return;
    const double h = PixelsToWorld(halfPixels);
    d->MoveTo(x, y - h);
    d->LineTo(x, y + h);
    d->MoveTo(x - h, y);
    d->LineTo(x + h, y);
}

void TObjectSelector::ShowElement(TElement* element)
{
    TOwned<TChoicedElementInterpret> show(new TChoicedElementInterpret);
    show->SetInput(element);
    show->DontViewProps = DontViewProps;
    show->DontViewDBF = DontViewDBF;
    show->Left = 10;
    show->Top = 10;
    show->DoIt();
}

void TObjectSelector::RunFollowUp(TElement* input)
{
    TTool* next = onSelect_.Get();
    if (!next)
        return;
    // Input and manager must both be set before DoIt, since the follow-up tool runs at once within
    // this call.
    next->SetInput(input);
    next->SetParameter(QStringLiteral("FTM"), Manager());
    next->DoIt();
}

void TObjectSelector::Selected(TElement* element)
{
    if (ShowProperties)
        ShowElement(element);
    // The output is set before the message is posted and the follow-up runs, so whoever reacts can
    // already read the new selection from this tool.
    SetOutput(element);
    PostMsg(mapmsg::Select, nullptr, element);
    RunFollowUp(element);
}

void TObjectSelector::Guarded(const QString& prefix, const std::function<void()>& step)
{
    try {
        // Only the framework's Exception is caught; any other type still passes to the caller.
        // Marks drawn before the failure are not undone.
        step();
    } catch (const Exception& e) {
        platform::Ui().Error(prefix + e.Message());
    }
}

void TPointSelector::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    // Set before the button test, so releases of the other buttons are consumed too, though they
    // select nothing.
    handled = true;
    if (event.Button != 0)
        return;
    Guarded(QStringLiteral("Hledač Bodu: "), [&] {
        TElement* found = Pick<TPickUpPoint>(Input(), PixelToWorld(event.X, event.Y), PixelsToWorld(PixelTolerance));
        auto* point = dynamic_cast<TSpaceEntity*>(found);
        // A miss leaves the previous output in place and starts no follow-up.
        if (!point)
            return;
        SetMarkPen(kRed);
        DiagonalCross(point->GetX(), point->GetY(), 5);
        UprightCross(point->GetX(), point->GetY(), 5);
        Selected(point);
    });
}

void TLineSelector::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    handled = true;
    if (event.Button != 0)
        return;
    Guarded(QStringLiteral("Hledač linie: "), [&] {
        TElement* found =
            Pick<TPickUpPolyLine>(Input(), PixelToWorld(event.X, event.Y), PixelsToWorld(PixelTolerance));
        auto* line = dynamic_cast<TPolyLineElement*>(found);
        if (!line)
            return;
        SetMarkPen(kRed);
        for (int i = 0; i < line->GetCoordsCount(); ++i) {
            const double x = line->GetCoordX(i), y = line->GetCoordY(i);
            // The first vertex gets both crosses, forming a star that shows where the line starts;
            // a line of four vertices has one star and three smaller diagonal crosses.
            if (i == 0) {
                DiagonalCross(x, y, 5);
                UprightCross(x, y, 5);
            } else {
                DiagonalCross(x, y, 3);
            }
        }
        // The line's own reference point is marked last, larger and in two other colours, so it
        // stands out even when it falls on a vertex.
        SetMarkPen(kWhite);
        DiagonalCross(line->GetX(), line->GetY(), 6);
        SetMarkPen(kBlack);
        UprightCross(line->GetX(), line->GetY(), 6);
        Selected(line);
    });
}

void TAreaSelector::MarkArea(TElement* found)
{
    // The unchecked cast relies on MouseUp having tested the type before calling.
    auto* area = static_cast<TAreaElement*>(found);
    TOwned<TAreaElement> built;
    // An area made of lines is drawn through a separately built area with its holes; this function
    // owns that one and frees it on return, while the crosses and the selection use the original.
    if (auto* lines = dynamic_cast<TPolyLineAreaElement*>(area))
        built.reset(lines->GetAreaWithHoles());
    TAreaElement* drawn = built ? built.get() : area;
    if (TDevice* d = GetDevice()) {
        // Two passes with opposite hatching: white without an outline first, then black with a red
        // outline, so the mark shows on both dark and light ground.
        d->SetBrush(TDeviceBrush{kWhite, TBrushStyle::bsBDiagonal});
        d->SetPen(TDevicePen{kWhite, 1, TPenStyle::psClear});
        d->DrawArea(drawn);
        d->SetBrush(TDeviceBrush{kBlack, TBrushStyle::bsFDiagonal});
        d->SetPen(TDevicePen{kRed, 1, TPenStyle::psSolid});
        d->DrawArea(drawn);
    }
    SetMarkPen(kRed);
    DiagonalCross(area->GetX(), area->GetY(), 5);
    SetMarkPen(kWhite);
    UprightCross(area->GetX(), area->GetY(), 5);
}

void TAreaSelector::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    handled = true;
    // Cleared before the search, so a miss leaves no earlier area as the output.
    SetOutput(nullptr);
    Guarded(QStringLiteral("Hledač plochy: "), [&] {
        TElement* found = Pick<TPickUpArea>(Input(), PixelToWorld(event.X, event.Y), 0);
        if (!dynamic_cast<TAreaElement*>(found))
            return;
        MarkArea(found);
        Selected(found);
    });
}

void TPointCollector::MouseUp(TVardoMouseEvent& event, bool& handled)
{
    handled = true;
    if (event.Button != 0)
        return;
    Guarded(QStringLiteral("Snímač Bodu: "), [&] {
        // Converted into a local first, so if the conversion throws, X and Y keep the last
        // collected point.
        const TWorldPoint p = PixelToWorld(event.X, event.Y);
        X = p.X;
        Y = p.Y;
        // The collector is its own output: the follow-up receives this object and reads X and Y
        // from it, so both must be set by now. No Select message is posted here.
        SetOutput(this);
        RunFollowUp(this);
    });
}

} // namespace quindar::map
