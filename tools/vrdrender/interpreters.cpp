/*
 * Draws single spatial elements on a device and builds the script that picks the drawing class for
 * each. Every DoIt fetches the device and its input, returns without drawing when either is
 * unusable, sets the tools it needs and then draws in world coordinates. The script pairs classes
 * by name strings, which the compiler cannot check, so a renamed class must be changed in the
 * table too.
 */
#include "tools/vrdrender/interpreters.h"

#include "framework/interpretscript/interpretscript.h"
#include "framework/spatial/spatial.h"

namespace vrdrender {

using namespace framework;

namespace {
constexpr qint32 kBlack = 0;

// Sets colour and style anew for every element, because the interpreters share the device and
// would otherwise draw with the tools left by the one before.
void BlackTools(TDevice& device, TPenStyle pen)
{
    device.GetBrush()->Color = kBlack;
    device.GetBrush()->Style = TBrushStyle::bsSolid;
    device.GetPen()->Color = kBlack;
    device.GetPen()->Width = 1;
    device.GetPen()->Style = pen;
}
} // namespace

VARDO_DESCRIBE(TAreaFillInterpret) {}

void TAreaFillInterpret::DoIt()
{
    TDevice* device = Device();
    if (!device || !device->GetPen())
        return;
    BlackTools(*device, TPenStyle::psClear);
    if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(Input())) {
        // The area made from the chain is a new object and is freed after drawing; an area that is
        // itself the input is only borrowed.
        TOwned<TAreaElement> area(chain->GetAreaWithHoles());
        device->DrawArea(area.get());
    } else if (auto* area = dynamic_cast<TAreaElement*>(Input())) {
        device->DrawArea(area);
    }
}

VARDO_DESCRIBE(TLineInterpret) {}

void TLineInterpret::DoIt()
{
    TDevice* device = Device();
    auto* line = dynamic_cast<TPolyElement*>(Input());
    if (!device || !line || !device->GetPen())
        return;
    BlackTools(*device, TPenStyle::psSolid);
    const int count = line->GetCoordsCount();
    for (int i = 0; i < count; ++i) {
        T2DCoordinate* c = line->GetCoordinate(i);
        if (!c)
            continue;
        // The first coordinate only places the pen: three coordinates give one MoveTo and two
        // LineTo.
        if (i == 0)
            device->MoveTo(c->GetX(), c->GetY());
        else
            device->LineTo(c->GetX(), c->GetY());
    }
}

VARDO_DESCRIBE(TPointInterpret) {}

void TPointInterpret::DoIt()
{
    TDevice* device = Device();
    auto* point = dynamic_cast<TSpaceEntity*>(Input());
    if (!device || !point || !device->GetBrush())
        return;
    BlackTools(*device, TPenStyle::psClear);
    double x = point->GetX();
    double y = point->GetY();
    // The point is turned before it is converted, as the square is laid out in device pixels.
    device->RotatePoint(x, y);
    TPageProjection* p = device->Projection();
    const qint32 dx = p->WorldXToDevice(x);
    const qint32 dy = p->WorldYToDevice(y);
    // The square is widened in pixels and converted back, since FillRect takes world coordinates;
    // its size so does not depend on the scale. With dx = 500 the edges are 499 and 502, which is
    // three pixels.
    device->FillRect(p->DeviceRectToWorld({dx - 1, dy - 1, dx + 2, dy + 2}));
}

VARDO_DESCRIBE(TTextInterpret) {}

void TTextInterpret::DoIt()
{
    TDevice* device = Device();
    auto* text = dynamic_cast<TTextElement*>(Input());
    if (!device || !text || !device->GetFont())
        return;
    // Only the colour is set; the other font settings stay as the device has them.
    device->GetFont()->Color = kBlack;
    device->TextOut(text->Text, text->GetX(), text->GetY());
}

TElement* CreateRenderScript()
{
    auto* script = new TInterpretScript();
    script->SetPropertyAsString(QStringLiteral("Pass"), QStringLiteral("0"));
    const std::pair<const char*, const char*> bindings[] = {{"TAreaElement", "TAreaFillInterpret"},
                                                            {"TPolyLineElement", "TLineInterpret"},
                                                            {"TPointElement", "TPointInterpret"},
                                                            {"TTextElement", "TTextInterpret"}};
    for (const auto& [elementClass, interpret] : bindings) {
        // The element class goes first, then the interpreter bound to it.
        script->SetPropertyAsString(QStringLiteral("NewClassName"), QString::fromLatin1(elementClass));
        script->SetPropertyAsString(QStringLiteral("ActualInterpretName"), QString::fromLatin1(interpret));
        if (script->GetError() != 0) {
            // Read before Free, as the message still needs the number when the script is gone.
            const qint32 error = script->GetError();
            Free(script);
            throw Exception(QStringLiteral("Skript interpretace nelze sestavit (%1 → %2, chyba %3).")
                                .arg(QString::fromLatin1(elementClass), QString::fromLatin1(interpret))
                                .arg(error));
        }
    }
    return script;
}

} // namespace vrdrender
