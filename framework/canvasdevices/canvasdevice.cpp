/*
 * Turns drawing calls in world coordinates into calls on a platform canvas that the device does
 * not own. Single points are rotated and projected by ToDevice, while areas and polylines go
 * through ClippedPoints. Pen, brush and font live in the device and Tools copies them to the
 * canvas, so a change made through GetPen or GetBrush counts from the next drawing call that uses
 * Tools. Lines start at LastX and LastY and end in the virtual CanvasLine, which a derived device
 * can replace.
 */
#include "framework/canvasdevices/canvasdevice.h"

#include "framework/geometry/clipping.h"
#include "framework/kernel/application.h"
#include "framework/spatial/polyelements.h"
#include "platform/print/canvas.h"

#include <cmath>

namespace framework {

namespace pp = platform::print;

namespace {
pp::TRect ToRect(const TDeviceRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

std::vector<QPoint> ToQPoints(const TDevicePoints& points, size_t from = 0, size_t count = size_t(-1))
{
    std::vector<QPoint> out;
    const size_t end = count == size_t(-1) ? points.size() : from + count;
    out.reserve(end - from);
    for (size_t i = from; i < end; ++i)
        out.emplace_back(points[i].X, points[i].Y);
    return out;
}
} // namespace

VARDO_DESCRIBE(TCanvasDevice) {}

void TCanvasDevice::SetCanvas(pp::TCanvas* canvas)
{
    canvas_ = canvas;
    if (canvas_)
        Prepare(0);
}

void TCanvasDevice::Prepare(qint32)
{
    if (!canvas_)
        return;
    T_Page* page = Page();
    if (!page) {
        page = new T_Page();
        SetNextElement(page);
        SetPageElement(page);
    }
    // Each binding resets ClipRect to the whole canvas, so a narrower one has to be set after
    // SetCanvas or SetPixelsPerMetre. UseClipRect is left as it was.
    page->PageRect = {0, 0, canvas_->Width(), canvas_->Height()};
    page->ClipRect = page->PageRect;
    // Dots per inch become pixels per metre: 96 dpi gives 96 * 1000 / 25.4, about 3779.5.
    const double perMetre = pixelsPerMetre_ > 0 ? pixelsPerMetre_ : canvas_->Dpi() * 1000 / 25.4;
    page->SetResolution(perMetre, perMetre);
    // Centre and scale are kept, but the projection is set up again because the page's size and
    // resolution may have changed.
    if (TPageProjection* projection = Projection())
        projection->Setup({projection->Center_X, projection->Center_Y}, page, projection->Scale);
}

void TCanvasDevice::SetPixelsPerMetre(double perMetre)
{
    pixelsPerMetre_ = perMetre;
    Prepare(0);
}

pp::TCanvas* TCanvasDevice::PenTools()
{
    if (!canvas_)
        return nullptr;
    pp::TPen& pen = canvas_->Pen();
    pen.Color = pen_.Color;
    pen.Width = pen_.Width;
    // Styles other than psInsideFrame are converted by number, so the two enums must keep matching
    // values.
    pen.Style = pen_.Style == TPenStyle::psInsideFrame ? pp::TPenStyle::psSolid : pp::TPenStyle(int(pen_.Style));
    return canvas_;
}

pp::TCanvas* TCanvasDevice::Tools()
{
    if (!PenTools())
        return nullptr;
    pp::TBrush& brush = canvas_->Brush();
    brush.Color = brush_.Color;
    brush.Style = pp::TBrushStyle(int(brush_.Style));
    pp::TFont& font = canvas_->Font();
    font.SetName(font_.Name);
    font.SetHeight(font_.Height);
    font.SetColor(font_.Color);
    font.SetStyle(pp::TFontStyles::FromBits(font_.Style));
    font.SetCharset(font_.Charset);
    // The canvas font takes tenths of a degree: a TextAngle of 90 becomes 900.
    font.SetOrientation(int(std::nearbyint(TextAngle * 10)));
    return canvas_;
}

// Rotation comes before projection, in world units. On a 100 x 100 image with one unit a pixel,
// centred at (50, 50), and an angle of pi/2, world (50, 60) turns to (60, 50) and lands on pixel
// (60, 50).
TDevicePoint TCanvasDevice::ToDevice(double x, double y)
{
    RotatePoint(x, y);
    TPageProjection* p = Projection();
    return {p->WorldXToDevice(x), p->WorldYToDevice(y)};
}

qint32 TCanvasDevice::GetPixel(double x, double y)
{
    if (!canvas_)
        return 0;
    const TDevicePoint p = ToDevice(x, y);
    return canvas_->Pixel(p.X, p.Y);
}

void TCanvasDevice::SetPixel(qint32 color, double x, double y)
{
    if (!canvas_)
        return;
    const TDevicePoint p = ToDevice(x, y);
    canvas_->SetPixel(p.X, p.Y, color);
}

void TCanvasDevice::Clear()
{
    if (!canvas_)
        return;
    T_Page* page = Page();
    // This changes the device's own brush, which stays solid in the background colour; callers set
    // their brush after clearing, not before.
    brush_.Color = page ? page->BackgroundColor : 0xFFFFFF;
    brush_.Style = TBrushStyle::bsSolid;
    const TDeviceRect all{0, 0, canvas_->Width(), canvas_->Height()};
    Tools()->FillRect(ToRect(page && page->UseClipRect ? page->ClipRect : all));
}

void TCanvasDevice::FillRect(const TWorldRect& r)
{
    if (pp::TCanvas* canvas = Tools())
        canvas->FillRect(ToRect(Projection()->WorldRectToDevice(r)));
}

void TCanvasDevice::FrameRect(const TWorldRect& r)
{
    if (pp::TCanvas* canvas = Tools())
        canvas->FrameRect(ToRect(Projection()->WorldRectToDevice(r)));
}

// Ignored without a canvas, so the angle has to be set after one is bound.
void TCanvasDevice::SetTextAngle(double degrees)
{
    if (!canvas_)
        return;
    TextAngle = degrees;
}

// The result of Tools is used without a null check: callers make sure first that a canvas is
// bound.
void TCanvasDevice::CanvasLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    pp::TCanvas* canvas = Tools();
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

void TCanvasDevice::ClippedLineTo(qint32 a, qint32 b)
{
    T_Page* page = Page();
    const qint32 fromX = LastX;
    const qint32 fromY = LastY;
    // The position moves to the unclipped end even if nothing is drawn, so the next segment starts
    // from the true point. With ClipRect from 20 to 80, a line from (0, 50) to (100, 50) shows
    // only its middle part, yet LastX becomes 100.
    LastX = a;
    LastY = b;
    if (!page || !page->UseClipRect) {
        CanvasLine(fromX, fromY, a, b);
        return;
    }
    bool inside = false;
    bool partial = false;
    TestSegmentVisibility(page->ClipRect, fromX, fromY, a, b, inside, partial);
    if (inside) {
        CanvasLine(fromX, fromY, a, b);
    } else if (partial) {
        try {
            qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            bool visible = false;
            ClipSegmentToRect(page->ClipRect, fromX, fromY, a, b, x1, y1, x2, y2, visible);
            if (visible)
                CanvasLine(x1, y1, x2, y2);
        } catch (const std::exception&) {
            Tools()->MoveTo(a, b);
        }
    }
}

void TCanvasDevice::LineTo(double x, double y)
{
    if (!canvas_)
        return;
    const TDevicePoint p = ToDevice(x, y);
    if (p.X == LastX && p.Y == LastY)
        return;
    ClippedLineTo(p.X, p.Y);
}

void TCanvasDevice::MoveTo(double x, double y)
{
    if (!canvas_)
        return;
    const TDevicePoint p = ToDevice(x, y);
    MoveToDevice(p.X, p.Y);
}

// Unlike LineTo, this neither clips to ClipRect nor skips a segment that ends on the pixel where
// it starts.
void TCanvasDevice::LineToDevice(qint32 x, qint32 y)
{
    if (!canvas_)
        return;
    CanvasLine(LastX, LastY, x, y);
    LastX = x;
    LastY = y;
}

void TCanvasDevice::MoveToDevice(qint32 x, qint32 y)
{
    if (!canvas_)
        return;
    LastX = x;
    LastY = y;
    canvas_->MoveTo(x, y);
}

// Empty when the entity is no TRectEntity or the page or projection is absent; callers take an
// empty result as nothing to draw. ClipRect is passed on whether or not UseClipRect is set, unlike
// for lines.
TDevicePoints TCanvasDevice::ClippedPoints(TElement* entity, qint32 minPoints, bool rotate)
{
    auto* rect = dynamic_cast<TRectEntity*>(entity);
    T_Page* page = Page();
    TPageProjection* projection = Projection();
    if (!rect || !page || !projection)
        return {};
    // Keeps the rotated copy alive while the buffer works on it; the buffer is declared later and
    // so destroyed first.
    TOwned<TRectEntity> rotated;
    if (rotate && projection->Angle != 0) {
        rotated.reset(RotatedCopy(rect));
        rect = rotated.get();
    }
    TOwned<TBorderBuffer> buffer(new TBorderBuffer());
    buffer->SetProjection(projection);
    buffer->MinPointNo = minPoints;
    buffer->SetRectEntity(rect);
    buffer->SetWorldClipRect(projection->DeviceRectToWorld(page->ClipRect));
    buffer->SetDeviceClipRect(page->ClipRect);
    buffer->ClipToRect();
    return buffer->TakePoints();
}

void TCanvasDevice::DrawPolyline(TElement* entity)
{
    if (!canvas_)
        return;
    const TDevicePoints points = ClippedPoints(entity, 2, false);
    if (!points.empty())
        Tools()->Polyline(ToQPoints(points));
}

void TCanvasDevice::DrawPolygon(TElement* entity)
{
    if (!canvas_)
        return;
    const TDevicePoints points = ClippedPoints(entity, 3, true);
    if (!points.empty())
        Tools()->Polygon(ToQPoints(points));
}

// Points holds the rings one after another, the outer one first, and Counts their lengths: rings
// of 4 and 3 points give Counts 4, 3 and 7 points. A hole that clipping leaves empty is dropped,
// and without an outer ring the result is empty.
TPolyPolygon TCanvasDevice::BuildPolyPolygon(TAreaElement* area)
{
    TPolyPolygon out;
    if (!area)
        return out;
    auto* holes = dynamic_cast<THolesEntity*>(
        ObjectOfHandle(area->GetPropertyAsInteger(QStringLiteral("HOLES"))));
    TDevicePoints outer = ClippedPoints(area, 3, true);
    if (outer.empty())
        return out;
    out.Counts.push_back(qint32(outer.size()));
    out.Points = std::move(outer);
    if (holes)
        for (int i = 0; i < holes->GetCount(); ++i) {
            TElement* hole = holes->GetElement(i);
            if (!hole)
                continue;
            const TDevicePoints ring = ClippedPoints(hole, 3, true);
            if (ring.empty())
                continue;
            out.Counts.push_back(qint32(ring.size()));
            out.Points.insert(out.Points.end(), ring.begin(), ring.end());
        }
    return out;
}

void TCanvasDevice::DrawArea(TAreaElement* area)
{
    if (!canvas_ || !area)
        return;
    THolesEntity* holes = area->GetHoles();
    if (!holes || holes->GetCount() == 0) {
        DrawPolygon(area);
        return;
    }
    // The rings go to the canvas in one call so that the holes stay unfilled; drawn as separate
    // polygons, they would be filled like the area itself.
    const TPolyPolygon rings = BuildPolyPolygon(area);
    if (rings.RingCount() == 0)
        return;
    std::vector<std::vector<QPoint>> qrings;
    size_t from = 0;
    for (qint32 count : rings.Counts) {
        qrings.push_back(ToQPoints(rings.Points, from, size_t(count)));
        from += size_t(count);
    }
    // A failure here costs a beep and this one area, and the caller's drawing goes on.
    try {
        Tools()->PolyPolygon(qrings);
    } catch (const std::exception&) {
        Application().Beep();
    }
}

void TCanvasDevice::Rectangle(double x1, double y1, double x2, double y2)
{
    if (!canvas_)
        return;
    const TDevicePoint a = ToDevice(x1, y1);
    const TDevicePoint b = ToDevice(x2, y2);
    Tools()->Rectangle(a.X, a.Y, b.X, b.Y);
}

void TCanvasDevice::TextOut(const QString& text, double x, double y)
{
    if (!canvas_)
        return;
    const TDevicePoint p = ToDevice(x, y);
    TextOutDevice(p.X, p.Y, text);
}

void TCanvasDevice::TextOutDevice(qint32 x, qint32 y, const QString& text)
{
    if (!canvas_)
        return;
    // A clear brush leaves the background behind the letters as it is. The style stays bsClear
    // afterwards, so a caller that fills next has to set it again.
    brush_.Style = TBrushStyle::bsClear;
    Tools()->TextOut(x, y, text);
}

qint32 TCanvasDevice::TextHeight(const QString& text) { return canvas_ ? Tools()->TextHeight(text) : 0; }
qint32 TCanvasDevice::TextWidth(const QString& text) { return canvas_ ? Tools()->TextWidth(text) : 0; }

double TCanvasDevice::TextHeightWorld(const QString& text)
{
    return Projection()->DeviceLengthToWorld(TextHeight(text));
}

double TCanvasDevice::TextWidthWorld(const QString& text)
{
    return Projection()->DeviceLengthToWorld(TextWidth(text));
}

void TCanvasDevice::Draw(const QImage* graphic, double x, double y)
{
    if (!canvas_ || !graphic)
        return;
    const TDevicePoint p = ToDevice(x, y);
    Tools()->Draw(p.X, p.Y, *graphic);
}

// The source rectangle is ignored here and the whole picture is stretched; TPrintDevice overrides
// this and cuts out the requested part.
void TCanvasDevice::StretchDraw(const QImage* graphic, const TDeviceRect&, double x, double y, double width,
                                double height)
{
    if (!canvas_ || !graphic)
        return;
    const TDevicePoint p = ToDevice(x, y);
    TPageProjection* projection = Projection();
    Tools()->StretchDraw({p.X, p.Y, p.X + projection->WorldDXToDevice(width), p.Y + projection->WorldDYToDevice(height)},
                         *graphic);
}

void TCanvasDevice::StretchDrawDevice(const QImage* graphic, const TDeviceRect&, qint32 x, qint32 y, qint32 width,
                                      qint32 height)
{
    if (!canvas_ || !graphic)
        return;
    Tools()->StretchDraw({x, y, x + width, y + height}, *graphic);
}

} // namespace framework
