/*
 * Draws the elements of a desktop: rectangles, selection handles, texts, text blocks, pictures and
 * views. TDesktopInterpret registers a sub-interpreter for each of these kinds; each accepts
 * elements by IsItsClass and draws its Input on its Device in DoIt. A view is drawn by a nested
 * TUniversalInterpret running a map script. For that time the device's own projection and page are
 * switched to the view's model, so they must be put back before the next element is drawn.
 */
#include "programs/quindar/map/draw/desktopinterpreters.h"

#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/scriptcreator.h"
#include "programs/quindar/map/draw/views.h"

#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "platform/fs/paths.h"

#include <QImage>

#include <optional>

#include <typeinfo>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TDesktopInterpret) {}
VARDO_DESCRIBE(TSelectedElementInterpret) {}
VARDO_DESCRIBE(TDrawRectInterpret) {}
VARDO_DESCRIBE(TViewInterpret)
{
    // Not stored, since GetScript builds a map script whenever none is set.
    c.Object("Script", &Self::GetScript, &Self::SetScript).NotStored();
}
VARDO_DESCRIBE(TTextInterpret) {}
VARDO_DESCRIBE(TTextBlockInterpret) {}
VARDO_DESCRIBE(TFileInterpret) {}
VARDO_DESCRIBE(TBMPFileInterpret) {}

namespace {

// Accepts derived classes too, and gives false for null.
template <class T>
bool IsA(TElement* e)
{
    return dynamic_cast<T*>(e) != nullptr;
}

// A device that draws with a canvas holds a font.
bool OnCanvas(TDevice& device) { return device.GetFont() != nullptr; }

void SetPenAndBrush(TDevice& device, qint32 penColor, TPenStyle penStyle, double penWidth, qint32 brushColor,
                    TBrushStyle brushStyle)
{
    if (TDevicePen* pen = device.GetPen()) {
        TDevicePen p = *pen;
        p.Color = penColor;
        p.Style = penStyle;
        device.SetPen(p);
        // Comes after SetPen, because the copied pen still carries the old width and would put it
        // back.
        device.SetPenWidth(penWidth);
    }
    if (TDeviceBrush* brush = device.GetBrush()) {
        TDeviceBrush b = *brush;
        b.Color = brushColor;
        b.Style = brushStyle;
        device.SetBrush(b);
    }
}

void DrawRectangleOf(TDevice& device, TDrawRectangle& r)
{
    SetPenAndBrush(device, r.PenColor, r.PenStyle, r.PenWidth, r.BrushColor, r.BrushStyle);
    device.Rectangle(r.GetMinX(), r.GetMinY(), r.GetMaxX(), r.GetMaxY());
}

// Font name, colour, style and character set of a text; the height in
// pixels when given.
void SetFontOf(TDevice& device, const TText& text, std::optional<qint32> height)
{
    // A device without a canvas has no font, so there is nothing to set.
    TDeviceFont* font = device.GetFont();
    if (!font)
        return;
    TDeviceFont f = *font;
    // Without a height or a font name, the device font keeps its present one.
    if (height)
        f.Height = *height;
    if (!text.FontName.isEmpty())
        f.Name = text.FontName;
    f.Color = text.Color;
    f.Style = text.FontStyle;
    f.Charset = text.Charset;
    device.SetFont(f);
}

} // namespace

// Desktops -----------------------------------------------------------------

TDesktopInterpret::TDesktopInterpret()
{
    SetNextSubInterpret(new TSelectedElementInterpret);
    SetNextSubInterpret(new TDrawRectInterpret);
    SetNextSubInterpret(new TViewInterpret);
    SetNextSubInterpret(new TTextInterpret);
    SetNextSubInterpret(new TTextBlockInterpret);
    SetNextSubInterpret(new TBMPFileInterpret);
}

bool TDesktopInterpret::IsItsClass(TElement* e)
{
    return IsA<TSelectedElement>(e) || IsA<TDesktop>(e) || IsA<TText>(e) || IsA<TDrawRectangle>(e) ||
           IsA<TGraphicFileElement>(e);
}

// Views and texts are entities too, but their own interpreters draw them whole, so the walk must
// not enter them.
bool TDesktopInterpret::QGoInside(TElement* e) { return IsA<TEntity>(e) && !IsA<TView>(e) && !IsA<TText>(e); }

void TDesktopInterpret::Process(TElement* element)
{
    TDevice* device = Device();
    // With a device, a desktop is drawn as its own rectangle and does not reach
    // TInterpret::Process.
    if (auto* desk = dynamic_cast<TDesktop*>(element); desk && device) {
        DrawRectangleOf(*device, *desk);
        return;
    }
    TInterpret::Process(element);
}

void TDesktopInterpret::DoIt()
{
    // Waiting messages are handled first, so their handlers may run before anything is drawn.
    Application().ProcessMessages();
    TInterpret::DoIt();
}

// Selection handles and rectangles ------------------------------------------

bool TSelectedElementInterpret::IsItsClass(TElement* e) { return IsA<TSelectedElement>(e); }

void TSelectedElementInterpret::DoIt()
{
    TDevice* device = Device();
    auto* selected = dynamic_cast<TSelectedElement*>(Input());
    TPageProjection* p = device ? device->Projection() : nullptr;
    if (!selected || !p)
        return;
    SetPenAndBrush(*device, 0x808080, TPenStyle::psSolid, 0, 0, TBrushStyle::bsSolid);
    // Set straight on the device's pen, giving the handles a line one pixel wide whatever
    // SetPenWidth made of the 0 above.
    if (TDevicePen* pen = device->GetPen())
        pen->Width = 1;
    const TDeviceRect r = p->WorldRectToDevice(selected->GetMinX(), selected->GetMinY(), selected->GetMaxX(),
                                               selected->GetMaxY());
    // Integer halves: edges at 100 and 201 give a middle of 150.
    const qint32 midX = r.Left + (r.Right - r.Left) / 2, midY = r.Top + (r.Bottom - r.Top) / 2;
    const std::pair<qint32, qint32> handles[] = {{r.Left, r.Top},    {r.Right, r.Top}, {r.Left, r.Bottom},
                                                 {r.Right, r.Bottom}, {midX, r.Top},   {midX, r.Bottom},
                                                 {r.Left, midY},     {r.Right, midY}};
    for (const auto& [x, y] : handles) {
        // The squares are laid out in pixels and turned back to world units for Rectangle, so
        // handles keep their size at every scale. A handle at (100, 50) spans 95 to 105 and 45 to
        // 55.
        const TWorldRect w = p->DeviceRectToWorld({x - 5, y - 5, x + 5, y + 5});
        device->Rectangle(w.MinX, w.MinY, w.MaxX, w.MaxY);
    }
}

bool TDrawRectInterpret::IsItsClass(TElement* e) { return IsA<TDrawRectangle>(e); }

void TDrawRectInterpret::DoIt()
{
    auto* r = dynamic_cast<TDrawRectangle*>(Input());
    if (r && Device())
        DrawRectangleOf(*Device(), *r);
}

// Texts --------------------------------------------------------------------

bool TTextInterpret::IsItsClass(TElement* e) { return IsA<TText>(e); }

void TTextInterpret::DoIt()
{
    auto* text = dynamic_cast<TText*>(Input());
    TDevice* device = Device();
    if (!text || !device)
        return;
    if (OnCanvas(*device)) {
        std::optional<qint32> height;
        // A height of 0 leaves the device font's height as it is and skips the size test.
        if (text->GetHeight() != 0) {
            const qint32 px = device->Projection()->WorldDYToDevice(text->GetHeight());
            // Text under 2 pixels high is left out; the test works for either sign of the
            // converted height.
            if (std::abs(px) < 2)
                return;
            height = -px;
        }
        SetFontOf(*device, *text, height);
        device->SetTextAngle(text->Orientation);
    }
    // The text hangs from the upper left corner, as MaxY is the top in world units.
    device->TextOut(text->Text, text->GetMinX(), text->GetMaxY());
}

// A TTextBlock is also a TText, so TTextInterpret::IsItsClass accepts it as well.
bool TTextBlockInterpret::IsItsClass(TElement* e) { return IsA<TTextBlock>(e); }

void TTextBlockInterpret::DoIt()
{
    auto* block = dynamic_cast<TTextBlock*>(Input());
    TDevice* device = Device();
    if (!block || !device || block->GetLinesCount() == 0)
        return;
    if (OnCanvas(*device)) {
        std::optional<qint32> height;
        if (block->TextHeight != 0)
            height = -device->Projection()->WorldDYToDevice(block->TextHeight);
        SetFontOf(*device, *block, height);
        // Resets the angle, which an earlier text may have left at its own orientation.
        device->SetTextAngle(0);
    }
    double y = block->GetMaxY();
    for (const QString& line : block->GetLines()->Lines) {
        // The top of a line decides. With MaxY 100, MinY 80 and LineHeight 10, lines start at 100,
        // 90 and 80, and a fourth at 70 is dropped.
        if (y < block->GetMinY())
            break;
        device->TextOut(line, block->GetMinX(), y);
        y -= block->LineHeight;
    }
}

// Pictures -----------------------------------------------------------------

bool TFileInterpret::IsItsClass(TElement* e) { return IsA<TGraphicFileElement>(e); }

void TFileInterpret::DoIt()
{
    auto* picture = dynamic_cast<TGraphicFileElement*>(Input());
    TDevice* device = Device();
    if (!picture || !device || !OnCanvas(*device))
        return;
    // The picture is read from its file at each drawing; one that cannot be read is passed over
    // without a message.
    QImage image(platform::MapPath(picture->FileName));
    Application().ProcessMessages();
    if (image.isNull())
        return;
    const double w = picture->GetWidth(), h = picture->GetHeight();
    // Without a positive width and height the picture is drawn unstretched from its upper left
    // corner.
    if (w > 0 && h > 0)
        device->StretchDraw(&image, {0, 0, image.width(), image.height()}, picture->GetMinX(), picture->GetMaxY(), w,
                            h);
    else
        device->Draw(&image, picture->GetMinX(), picture->GetMaxY());
}

// Takes exactly these two classes, unlike the inherited test, which lets derived ones in. The null
// test comes first because typeid on a null pointer's target throws.
bool TBMPFileInterpret::IsItsClass(TElement* e)
{
    return e && (typeid(*e) == typeid(TGraphicFileElement) || typeid(*e) == typeid(TBMPFileElement));
}

// Views --------------------------------------------------------------------

bool TViewInterpret::IsItsClass(TElement* e) { return IsA<TView>(e); }

TUniversalInterpret* TViewInterpret::Universal()
{
    // Made and registered once, so the script set on it serves the following views too.
    if (!universal_) {
        auto* u = new TUniversalInterpret;
        SetNextSubInterpret(u);
        universal_ = u;
    }
    return universal_.Get();
}

TElement* TViewInterpret::GetScript()
{
    TUniversalInterpret* u = Universal();
    if (!u->GetScript())
        u->SetScript(CreateMapScript());
    return u->GetScript();
}

// Anything but a TInterpretScript, null included, is ignored and the present script stays.
void TViewInterpret::SetScript(TElement* script)
{
    if (dynamic_cast<TInterpretScript*>(script))
        Universal()->SetScript(script);
}

void TViewInterpret::DoIt()
{
    auto* view = dynamic_cast<TView*>(Input());
    TDevice* device = Device();
    // DrawView uses the projection and the page without testing them.
    if (view && device && device->Projection() && device->Page())
        DrawView(*view, *device);
}

// Borrows the device's projection: saves its state, points it at the view's model, runs the script
// and puts the state back. The pen and brush set here are not restored.
void TViewInterpret::DrawView(TView& view, TDevice& device)
{
    SetPenAndBrush(device, 0xC0C0C0, TPenStyle::psDot, 0, 0xFFFFFF, TBrushStyle::bsSolid);
    TPageProjection& p = *device.Projection();
    T_Page& page = *device.Page();
    const TWorldRect clip = p.GetClipWorldRect();
    const TWorldPoint centre{p.Center_X, p.Center_Y};
    const double scale = p.Scale, virtualScale = p.VirtualScale, angle = p.Angle;
    const double rotateX = p.RotateCenter_X, rotateY = p.RotateCenter_Y;
    const bool useClip = page.UseClipRect, centreOnClip = page.CenterOnClipRect;
    const TDeviceRect pageClip = page.ClipRect;
    // Setup takes only the centre, page and scale, so the virtual scale, clip rectangle, rotation
    // centre and angle are put back separately.
    auto restore = [&] {
        page.UseClipRect = useClip;
        page.CenterOnClipRect = centreOnClip;
        p.Setup(centre, &page, scale);
        p.VirtualScale = virtualScale;
        page.ClipRect = pageClip;
        p.RotateCenter_X = rotateX;
        p.RotateCenter_Y = rotateY;
        p.SetAngle(angle);
    };
    const TWorldRect v{view.GetMinX(), view.GetMinY(), view.GetMaxX(), view.GetMaxY()};
    if (v.MaxX < clip.MinX || v.MinX > clip.MaxX || v.MaxY < clip.MinY || v.MinY > clip.MaxY)
        return;
    // A view from 0 to 100 under a clip from 60 to 200 leaves 60 to 100 visible.
    const TWorldRect visible{std::max(v.MinX, clip.MinX), std::max(v.MinY, clip.MinY), std::min(v.MaxX, clip.MaxX),
                             std::min(v.MaxY, clip.MaxY)};
    // Both conversions must happen while the projection is still the page's; after the Setup below
    // they would read the numbers as model coordinates.
    const TDeviceRect visibleDevice = p.WorldRectToDevice(visible);
    const TDevicePoint visibleCentre = p.WorldToDevice((visible.MinX + visible.MaxX) / 2, (visible.MinY + visible.MaxY) / 2);
    try {
        // The projection's centre falls on the centre of the clip rectangle.
        page.ClipRect = p.WorldRectToDevice(v);
        page.UseClipRect = true;
        page.CenterOnClipRect = true;
        TUniversalInterpret* u = Universal();
        // Called for its effect: it makes sure a script exists before DoIt.
        GetScript();
        u->Mode = Mode;
        u->SetInput(view.GetModel());
        view.SetModelCenterX(view.GetModelCenterX());
        view.SetModelCenterY(view.GetModelCenterY());
        TViewProjection* vp = view.Projection();
        p.RotateCenter_X = vp->RotateCenter_X;
        p.RotateCenter_Y = vp->RotateCenter_Y;
        p.VirtualScale = vp->GetVirtualScale();
        // The view's scale multiplies the page's: 0.5 on a page at 1000 gives 500.
        p.Setup({vp->Center_X, vp->Center_Y}, &page, vp->Scale * scale);
        p.SetAngle(vp->Angle);
        // Read while the clip is still the whole view, whose middle is the model's centre.
        // Narrowing the clip moves the projection's centre: with a view over pixels 0 to 400 and 0
        // to 200 visible, it goes from 200 to 100. Making the model point under pixel 100 the new
        // centre keeps the drawing from shifting.
        const TWorldPoint at = p.DeviceToWorld(visibleCentre.X, visibleCentre.Y);
        page.ClipRect = visibleDevice;
        p.SetCenterPoint(at);
        // A view without a model draws nothing, but the state is still put back.
        if (view.GetModel()) {
            u->PrepareForDevice(&device);
            u->DoIt();
        }
    } catch (...) {
        // Restored on an exception too, as the same projection and page serve the rest of the
        // desktop.
        restore();
        throw;
    }
    restore();
}

} // namespace quindar::map
