/*
 * Draws GIS points, texts, areas and lines on a device, with one interpreter for each kind on a
 * common base that holds the current layer. QProcessBefore has to meet a string before its
 * elements, since it remembers the string's properties as the layer; Process then lets the layer's
 * USECOLOR and USESYMBOL replace an element's own values. Symbols and fonts are set up in
 * PrepareForDevice and dropped in ReleaseDevice, so drawing belongs between the two. For points,
 * areas and lines, codes from 1000 up ask for a library symbol, while lower ones get simple
 * drawing or none.
 */
#include "programs/quindar/map/draw/gisinterpreters.h"

#include "programs/quindar/map/draw/giscolor.h"
#include "programs/quindar/map/draw/mapfiles.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "framework/spatial/polyelements.h"
#include "framework/spatial/spaceentity.h"
#include "platform/text/codepage.h"
#include "script/gis/brenkprops.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace quindar::map {

using namespace framework;
using script::gis::TBrenkAreaProps;
using script::gis::TBrenkLineProps;
using script::gis::TBrenkProps;
using script::gis::TBrenkTextProps;

VARDO_DESCRIBE(TInterpretBrenkObject) {}
VARDO_DESCRIBE(TInterpretBrenkBodu) {}
VARDO_DESCRIBE(TInterpretBrenkTextu) {}
VARDO_DESCRIBE(TInterpretBrenkPloch) {}
VARDO_DESCRIBE(TInterpretBrenkLinii) {}

namespace {

// The element as T, or nullptr. Most elements the interpreters meet are
// the vertices inside areas and lines, which are no entities: one virtual
// call answers them, where a failing cast compares the type names along
// the class hierarchy.
template <class T>
T* As(TElement* e)
{
    if constexpr (std::is_base_of_v<TEntity, T>)
        if (!e || !e->AsEntity())
            return nullptr;
    return dynamic_cast<T*>(e);
}

template <class T>
bool IsA(TElement* e)
{
    return As<T>(e) != nullptr;
}

// Turns away derived classes, which As and IsA accept. The null test comes first, as typeid of a
// dereferenced null pointer throws.
template <class T>
bool IsExactly(TElement* e)
{
    return e && typeid(*e) == typeid(T);
}

// Edges count: a rectangle ending at X 10 overlaps a clip that starts at X 10.
bool Overlaps(TRectEntity& r, const TWorldRect& clip)
{
    return r.GetMaxX() >= clip.MinX && r.GetMinX() <= clip.MaxX && r.GetMaxY() >= clip.MinY && r.GetMinY() <= clip.MaxY;
}

// Changes a copy of the current pen and hands it back, so that pen fields not named here keep
// their values. A device without a pen is left alone.
void SetPen(TDevice& device, qint32 color, qint32 width, TPenStyle style = TPenStyle::psSolid)
{
    if (TDevicePen* pen = device.GetPen()) {
        TDevicePen p = *pen;
        p.Color = color;
        p.Width = width;
        p.Style = style;
        device.SetPen(p);
    }
}

// Works like SetPen, but also forces the solid style, so a pattern set earlier does not show in
// the fill.
void SetBrush(TDevice& device, qint32 color)
{
    if (TDeviceBrush* brush = device.GetBrush()) {
        TDeviceBrush b = *brush;
        b.Color = color;
        b.Style = TBrushStyle::bsSolid;
        device.SetBrush(b);
    }
}

QString ServiceFile(const char* name) { return FileInDirectory(ServiceDirectory(), QString::fromLatin1(name)); }

// Returns an empty pointer when Fonty.txt is missing, so callers test the result before using it.
TOwned<TBrenKSymbols> LoadPointSymbols(TDevice* device)
{
    TOwned<TBrenKSymbols> symbols;
    const QString fonty = ServiceFile("Fonty.txt");
    if (!QFileInfo::exists(fonty))
        return symbols;
    symbols.reset(new TBrenKSymbols);
    symbols->Load(fonty);
    symbols->SetDevice(device);
    return symbols;
}

// 1250 codes of the letters taken over into page 852.
const std::array<quint8, 256>& WindowsTo852Table()
{
    // Built once, on first use. Codes start out mapped to themselves, and only letters that both
    // pages can encode are changed: Á has code 0xC1 in 1250 and 0xB5 in 852, so entry 0xC1 becomes
    // 0xB5.
    static const std::array<quint8, 256> table = [] {
        std::array<quint8, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = quint8(i);
        const QString letters = QStringLiteral("ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇŘŠŤŮŽčďěľňřšťůžÖöÔô");
        for (QChar letter : letters) {
            char from = 0, to = 0;
            if (platform::EncodeChar(letter, platform::CodePage::Windows1250, &from) &&
                platform::EncodeChar(letter, platform::CodePage::Dos852, &to))
                t[quint8(from)] = quint8(to);
        }
        return t;
    }();
    return table;
}

} // namespace

// Expects characters that carry 1250 codes as their values, not Unicode letters. Those from 256 up
// have no table entry and pass unchanged.
QString WindowsTextTo852(const QString& text)
{
    const auto& table = WindowsTo852Table();
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 256)
            c = QChar(table[c.unicode()]);
    return out;
}

// Common ------------------------------------------------------------------------

// Layer properties are read as text: the dynamic properties of a layer
// hold every value as a text.
QString TInterpretBrenkObject::LayerText(const QString& name)
{
    TElement* layer = layer_.Get();
    if (!layer || !layer->HasProperty(name))
        return {};
    // A property that cannot be read counts as an empty text, so the element falls back to its own
    // values and the drawing goes on.
    try {
        return layer->GetPropertyAsString(name).trimmed();
    } catch (...) {
        return {};
    }
}

bool TInterpretBrenkObject::LayerFlag(const QString& name)
{
    const QString text = LayerText(name);
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == u"1";
}

// Empty or non-numeric text gives 0, because toInt returns 0 on failure; callers check the
// matching USE flag first.
qint32 TInterpretBrenkObject::LayerValue(const QString& name) { return LayerText(name).toInt(); }

TWorldRect TInterpretBrenkObject::Clip() const
{
    return {GetVisibleMinX(), GetVisibleMinY(), GetVisibleMaxX(), GetVisibleMaxY()};
}

// The layer stays in force until the next string is met. A string that is no TSpaceEntity clears
// it, and then LayerFlag answers false for every name.
void TInterpretBrenkObject::RememberLayer(TElement* layerString)
{
    auto* string = dynamic_cast<TSpaceEntity*>(layerString);
    layer_ = string ? string->GetProperties() : nullptr;
}

// Points ------------------------------------------------------------------------

bool TInterpretBrenkBodu::IsItsClass(TElement* e) { return IsA<TPointElement>(e) || IsA<TPointString>(e); }

// A string is only remembered, not drawn; QGoInside then lets the walk enter it to reach its
// points.
bool TInterpretBrenkBodu::QProcessBefore(TElement* e)
{
    if (IsA<TPointString>(e)) {
        RememberLayer(e);
        return false;
    }
    return IsA<TPointElement>(e);
}

bool TInterpretBrenkBodu::QGoInside(TElement* e) { return IsA<TPointString>(e); }

void TInterpretBrenkBodu::PrepareForDevice(TDevice* device)
{
    TInterpretBrenkObject::PrepareForDevice(device);
    symbols_ = LoadPointSymbols(device);
}

// Undoes PrepareForDevice in reverse order: the symbols, which were given the device, go before
// the base class lets go of it.
void TInterpretBrenkBodu::ReleaseDevice()
{
    symbols_.reset();
    TInterpretBrenkObject::ReleaseDevice();
}

void TInterpretBrenkBodu::Process(TElement* element)
{
    auto* point = As<TPointElement>(element);
    if (!point) {
        TInterpretBrenkObject::Process(element);
        return;
    }
    TDevice* device = Device();
    auto* props = dynamic_cast<TBrenkProps*>(point->GetProperties());
    const TWorldRect clip = Clip();
    if (!device || !props || !point->LiesWithin(clip.MinX, clip.MinY, clip.MaxX, clip.MaxY))
        return;
    // The layer's symbol is written into the point's own properties and remains there after this
    // drawing.
    if (LayerFlag(QStringLiteral("USESYMBOL")))
        props->Znacka = qint16(LayerValue(QStringLiteral("SYMBOL")));
    try {
        const qint32 color =
            LayerFlag(QStringLiteral("USECOLOR")) ? LayerValue(QStringLiteral("COLOR")) : GisColorToColor(props->Barva);
        // Library symbols are drawn with the pen width the device already has; the small cross
        // further down sets width 1 instead.
        SetPen(*device, color, device->GetPen() ? device->GetPen()->Width : 1);
        if (symbols_ && !symbols_->IsEmpty() && props->Znacka >= 1000) {
            symbols_->DrawPointSymbol(point, props->Znacka);
            return;
        }
        SetPen(*device, color, 1);
        double x = point->GetX(), y = point->GetY();
        // Rotation works on world coordinates, so it comes before the projection. The cross is
        // then laid out in device units and keeps its size at any scale: around (100, 50) it runs
        // from 98 to 102 and from 48 to 52.
        device->RotatePoint(x, y);
        const TDevicePoint p = device->Projection()->WorldToDevice(x, y);
        device->MoveToDevice(p.X - 2, p.Y);
        device->LineToDevice(p.X + 2, p.Y);
        device->MoveToDevice(p.X, p.Y - 2);
        device->LineToDevice(p.X, p.Y + 2);
    } catch (const std::exception&) {
        Application().Beep();
    }
}

// Texts -------------------------------------------------------------------------

bool TInterpretBrenkTextu::IsItsClass(TElement* e) { return IsA<TTextElement>(e); }

// Text strings set the layer here although IsItsClass does not name them. The exact type test
// keeps classes derived from TTextElement out of Process.
bool TInterpretBrenkTextu::QProcessBefore(TElement* e)
{
    if (IsA<TTextString>(e))
        RememberLayer(e);
    return IsExactly<TTextElement>(e);
}

// The font and its text object are made once and reused until ReleaseDevice, but the device is set
// on each call.
void TInterpretBrenkTextu::PrepareForDevice(TDevice* device)
{
    TInterpretBrenkObject::PrepareForDevice(device);
    if (!text_)
        text_.reset(new TBGIText);
    if (!font_) {
        font_.reset(new TBGIFont);
        font_->SetText(text_.get(), false);
    }
    font_->SetDevice(device);
}

void TInterpretBrenkTextu::ReleaseDevice()
{
    // The font works on text_, so it has to go first.
    font_.reset();
    text_.reset();
    TInterpretBrenkObject::ReleaseDevice();
}

void TInterpretBrenkTextu::Process(TElement* element)
{
    auto* text = As<TTextElement>(element);
    TDevice* device = Device();
    if (!text || !device || !font_ || !text_)
        return;
    // Once the font error has been shown, each further text posts a message instead of being
    // drawn.
    if (font_->FontErrorShown()) {
        PostTextMsg(8, QStringLiteral("BrenK Text interpret - FontError !"), nullptr);
        return;
    }
    auto* props = dynamic_cast<TBrenkTextProps*>(text->GetProperties());
    if (!props)
        return;
    // One text object serves all elements, so its fields are filled anew from the properties
    // before each drawing.
    TBGIText& t = *text_;
    t.Druh = props->Druh;
    t.Barva = props->Barva;
    t.Znacka = props->Znacka;
    t.Font = props->BrenkFont;
    t.Height = props->Height;
    t.WidthCoef = props->WidthCoef;
    t.Direction = props->Direction;
    t.Slope = props->Slope;
    t.Distance = props->Distance;
    t.TextAtrib = props->TextAtrib;
    t.TextMode = props->TextMode;
    if (TCoordinate* start = props->GetStartPoint()) {
        t.StartPoint()->SetX(start->GetX());
        t.StartPoint()->SetY(start->GetY());
    }
    // A failure in layout or drawing drops this one text silently, without the beep the other
    // interpreters give.
    try {
        // Windows texts are recoded to page 852 first and then handed on as cpLatin2; texts of
        // other code pages go through as they are.
        if (props->CodePage == script::gis::TCodePage::cpWindows) {
            t.CodePage = TCodePage::cpLatin2;
            t.Veta = WindowsTextTo852(text->Text);
        } else {
            t.CodePage = props->CodePage;
            t.Veta = text->Text;
        }
        // The rectangle depends on the fields just filled in, so it has to be updated before the
        // clip test reads it.
        font_->UpdateTextRect();
        const TWorldRect clip = Clip();
        if (!t.IntersectsWorldRect(clip.MinX, clip.MinY, clip.MaxX, clip.MaxY))
            return;
        qint32 color = GisColorToColor(t.Barva);
        if (LayerFlag(QStringLiteral("USECOLOR"))) {
            color = LayerValue(QStringLiteral("COLOR"));
            props->TextAtrib = quint8(props->TextAtrib & ~textatrib::txtZmena);
        }
        SetPen(*device, color, device->GetPen() ? device->GetPen()->Width : 1);
        font_->DrawText();
    } catch (...) {
    }
}

// Sets a white page background and puts the whole pass between BeginOutput and EndOutput, rather
// than each text on its own.
void TInterpretBrenkTextu::HandleInterpretMessage(TVardoMessage*& message, bool& handled)
{
    TDevice* device = Device();
    if (device && device->Page())
        device->Page()->SetBackgroundColor(0xFFFFFF);
    if (device)
        device->BeginOutput();
    TInterpretBrenkObject::HandleInterpretMessage(message, handled);
    if (device)
        device->EndOutput();
}

// Areas -------------------------------------------------------------------------

bool TInterpretBrenkPloch::IsItsClass(TElement* e) { return IsA<TAreaString>(e) || IsA<TAreaElement>(e); }

bool TInterpretBrenkPloch::QProcessBefore(TElement* e)
{
    if (IsA<TAreaString>(e)) {
        RememberLayer(e);
        return false;
    }
    auto* area = As<TAreaElement>(e);
    TDevice* device = Device();
    if (!area || !device)
        return false;
    try {
        // Areas whose longer side is under 3 device units are left out: if 3 units span 1.5 in the
        // world, an area 1.2 long is skipped. A failing projection also means the area is not
        // drawn.
        return area->GetLongerSide() >= device->Projection()->DeviceLengthToWorld(3) && Overlaps(*area, Clip());
    } catch (...) {
        return false;
    }
}

// Areas are entered too, which is how a hole can come to Process as an element of its own. Strings
// answer false here and are picked by IsSpecial, with a clip test.
bool TInterpretBrenkPloch::QGoInside(TElement* e) { return IsA<TAreaElement>(e); }

bool TInterpretBrenkPloch::IsSpecial(TElement* e)
{
    return IsExactly<TAreaString>(e) && Overlaps(*static_cast<TRectEntity*>(e), Clip());
}

void TInterpretBrenkPloch::PrepareForDevice(TDevice* device)
{
    TInterpretBrenkObject::PrepareForDevice(device);
    symbols_.reset(new TPlosneZnacky);
    symbols_->SetName(ServiceFile("Srafy.txt"));
    symbols_->SetDevice(device);
}

void TInterpretBrenkPloch::ReleaseDevice()
{
    symbols_.reset();
    TInterpretBrenkObject::ReleaseDevice();
}

void TInterpretBrenkPloch::Process(TElement* element)
{
    auto* area = As<TAreaElement>(element);
    TDevice* device = Device();
    if (!area || !device)
        return;
    try {
        // Values for an area without Brenk properties: symbol 1 leads to the solid fill below, and
        // colour 10 is cyan in the palette.
        qint16 barva = 10, znacka = 1;
        if (auto* props = dynamic_cast<TBrenkAreaProps*>(area->GetProperties())) {
            barva = props->Barva;
            znacka = props->Znacka;
        }
        // Owns the converted copy until the end of the block. If the conversion yields nothing,
        // the area itself is drawn.
        TOwned<TAreaElement> converted;
        if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(area))
            converted.reset(chain->GetAreaWithHoles());
        TAreaElement* drawn = converted ? converted.get() : area;
        if (!drawn)
            return;
        const qint32 code = LayerFlag(QStringLiteral("USESYMBOL")) ? LayerValue(QStringLiteral("SYMBOL")) : znacka;
        // The cases are ordered: a layer colour wins over any symbol and fills without an outline.
        // Otherwise a code from 1000 up is a pattern, 1 to 999 a solid fill, and 0 or less draws
        // nothing.
        if (LayerFlag(QStringLiteral("USECOLOR"))) {
            SetBrush(*device, LayerValue(QStringLiteral("COLOR")));
            SetPen(*device, 0, 1, TPenStyle::psClear);
            device->DrawArea(drawn);
        } else if (code >= 1000) {
            // Patterns are not laid over holes as separate areas. A code that the library lacks
            // draws nothing, with no solid fill in its place.
            if (area->IsHole || !symbols_)
                return;
            if (TPlosnaZnacka* symbol = symbols_->FindSymbol(code))
                symbol->FillArea(*device, device->BuildPolyPolygon(drawn));
        } else if (code >= 1) {
            SetBrush(*device, GisColorToColor(barva));
            // Converted chains get no outline; other areas get a black one of width 1.
            SetPen(*device, 0, 1, converted ? TPenStyle::psClear : TPenStyle::psSolid);
            device->DrawArea(drawn);
        }
    } catch (const std::exception&) {
        Application().Beep();
    }
}

// Lines -------------------------------------------------------------------------

bool TInterpretBrenkLinii::IsItsClass(TElement* e) { return IsA<TPolyLineElement>(e) || IsA<TPolyLineString>(e); }

// An element that is both a line and an area is refused here, so its outline is not drawn as a
// line.
bool TInterpretBrenkLinii::QProcessBefore(TElement* e)
{
    if (IsA<TPolyLineString>(e)) {
        RememberLayer(e);
        return false;
    }
    return IsA<TPolyLineElement>(e) && !IsA<TAreaElement>(e);
}

bool TInterpretBrenkLinii::IsSpecial(TElement* e)
{
    return IsA<TPolyLineString>(e) && Overlaps(*static_cast<TRectEntity*>(e), Clip());
}

void TInterpretBrenkLinii::PrepareForDevice(TDevice* device)
{
    TInterpretBrenkObject::PrepareForDevice(device);
    ThinWidth = 1;
    TPageProjection* p = device ? device->Projection() : nullptr;
    // The thick width follows the virtual scale up to 4 device units: at scale 2000 it is 1.4
    // world units, and if those make 7 device units, 4 is used. Without a projection it is 1.
    ThickWidth = p ? std::min(4, p->WorldDYToDevice(p->GetVirtualScale() * 0.0007)) : 1;
    // Cleared first, so that without linzn.txt no library from an earlier device stays and Process
    // falls back to plain lines.
    lines_.reset();
    if (const QString linzn = ServiceFile("linzn.txt"); QFileInfo::exists(linzn)) {
        lines_.reset(new TLinioveZnacky);
        lines_->SetFileName(linzn);
        lines_->SetDevice(device);
    }
    symbols_ = LoadPointSymbols(device);
}

void TInterpretBrenkLinii::ReleaseDevice()
{
    lines_.reset();
    symbols_.reset();
    TInterpretBrenkObject::ReleaseDevice();
}

void TInterpretBrenkLinii::Process(TElement* element)
{
    auto* line = As<TPolyLineElement>(element);
    TDevice* device = Device();
    if (!line || !device) {
        TInterpretBrenkObject::Process(element);
        return;
    }
    const TWorldRect clip = Clip();
    if (!Overlaps(*line, clip))
        return;
    try {
        // A line without Brenk properties gets colour 13, black in the palette, with symbol code
        // 0, and is thus drawn thin and plain.
        qint16 barva = 13, znacka = 0, symbol = 0;
        if (auto* props = dynamic_cast<TBrenkLineProps*>(line->GetProperties())) {
            barva = props->Barva;
            znacka = props->Znacka;
            symbol = props->Symbol;
        }
        // Colour 0 hides the line together with its extra symbol, even where the layer sets a
        // colour of its own.
        if (barva == 0)
            return;
        const qint32 code = LayerFlag(QStringLiteral("USESYMBOL")) ? LayerValue(QStringLiteral("SYMBOL")) : znacka;
        // -1 stands for "no layer colour", which keeps 0, a valid black, usable as a layer colour.
        const qint32 color = LayerFlag(QStringLiteral("USECOLOR")) ? LayerValue(QStringLiteral("COLOR")) : -1;
        // A negative code draws no line, though the extra symbol below can still appear. A code
        // from 1000 up that is not found stays plain, so the line does not vanish.
        bool plain = code >= 0;
        if (code >= 1000 && lines_)
            if (TLiniovaZnacka* s = lines_->FindSymbol(code)) {
                s->DrawOnPoints(*device, color, clip, true, PolylinePoints(line), barva);
                plain = false;
            }
        if (plain) {
            // Codes 0 to 3 are thin and higher ones thick: 2 uses ThinWidth, 5 and an unknown 1200
            // use ThickWidth.
            SetPen(*device, color >= 0 ? color : GisColorToColor(barva), code > 3 ? ThickWidth : ThinWidth);
            const int count = line->GetCoordsCount();
            for (int i = 0; i < count; ++i)
                if (T2DCoordinate* c = line->GetCoordinate(i)) {
                    if (i == 0)
                        device->MoveTo(c->GetX(), c->GetY());
                    else
                        device->LineTo(c->GetX(), c->GetY());
                }
        }
        // This symbol comes from the line's own properties; the layer's USESYMBOL does not touch
        // it. It is turned a quarter circle from the line's angle, in radians, and the call takes
        // Y before X.
        if (symbol > 999 && symbols_ && !symbols_->IsEmpty())
            symbols_->DrawSymbolAt(13, symbol, line->Angle + std::numbers::pi / 2, line->GetY(), line->GetX());
    } catch (const std::exception&) {
        Application().Beep();
    }
}

} // namespace quindar::map
