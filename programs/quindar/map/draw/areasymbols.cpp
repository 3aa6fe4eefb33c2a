/*
 * Reads area symbols from a parameter file and fills polygons with their background and hatching.
 * TPlosneZnacky looks a code up among its elements and otherwise has TCteniPlosnychZnacek read it,
 * which turns millimetres into device pixels while parsing. FillArea then draws the background and
 * after it the layers, straight or diagonal by angle class, through one TSpanPen. The reader and
 * the drawing depend on each other: diagonal widths are stored already adjusted to the way
 * DiagonalHatching counts pixels. Layers and stripes are put in at the front, so they are kept in
 * the reverse of the file's order.
 */
#include "programs/quindar/map/draw/areasymbols.h"

#include "programs/quindar/map/draw/giscolor.h"
#include "programs/quindar/map/draw/hatching.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/kernel/classbuilder.h"

#include <algorithm>
#include <cmath>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TSrafa)
{
    c.Integer("Color", &Self::Color);
    c.Integer("TrueColor", &Self::TrueColor);
    c.Boolean("ByTrueColor", &Self::ByTrueColor);
}

VARDO_DESCRIBE(TPlosnaZnacka)
{
    c.Integer("Color", &Self::Color);
    c.Integer("TrueColor", &Self::TrueColor);
    c.Boolean("ByTrueColor", &Self::ByTrueColor);
    c.Boolean("FillBackground", &Self::FillBackground);
}

VARDO_DESCRIBE(TPlosneZnacky) {}

// TrueColor is used as it stands, while Color is a code that must be converted first.
qint32 TSrafa::DrawColor() const { return ByTrueColor ? TrueColor : GisColorToColor(Color); }

// Rounds the angle to a multiple of 45 degrees and reduces it to 0 to 3: class 0 is drawn along
// rows, 2 along columns, 1 and 3 as diagonals. 30 gives 0.67 and class 1; 180 gives 4 and class 0.
// Halves go to even, so 22.5 is class 0 and 67.5 class 2. The sign is dropped: -90 and 90 are both
// class 2.
qint32 HatchAngleClass(double degrees)
{
    const double q = std::abs(degrees) / 45;
    double r = std::nearbyint(q); // the default rounding mode: halves to even
    // An infinity or NaN would have no valid conversion to qint32.
    if (!std::isfinite(r))
        r = 0;
    return qint32(std::fmod(r, 4));
}

// Reading ------------------------------------------------------------------

TCteniPlosnychZnacek::TCteniPlosnychZnacek(const QString& fileName, TDevice* device)
    : TCteniParametru(fileName), device_(device)
{
}

// Converts millimetres on paper into device pixels through the projection's scale: at a scale of
// 10000, 0.5 mm are 5 world units. Without a device or projection the result is 0, and ReadStripe
// then drops the stripe for lack of width.
qint32 TCteniPlosnychZnacek::Pixels(double mm, bool horizontal)
{
    TPageProjection* p = device_ ? device_->Projection() : nullptr;
    if (!p)
        return 0;
    const double world = p->GetVirtualScale() * mm / 1000;
    qint64 px = horizontal ? p->WorldDXToDevice(world) : p->WorldDYToDevice(world);
    // The cap keeps the value within qint32 for the cast below.
    px = std::min<qint64>(std::abs(px), 536870911);
    // A positive size never vanishes: it takes at least one pixel. Zero stays zero, so a gap can
    // be absent.
    if (mm > 0 && px < 1)
        px = 1;
    return qint32(px);
}

TPlosnaZnacka* TCteniPlosnychZnacek::ReadSymbol(qint32 code)
{
    // Found on the file's last line counts as not found.
    if (!FindBlock(QStringLiteral("PLOSNAZNACKA"), code, true))
        return nullptr;
    TOwned<TPlosnaZnacka> symbol(new TPlosnaZnacka);
    symbol->Kod = code;
    // Reset for each symbol. Stripes are compared with the background as read so far, so PODKLAD
    // counts only for the layers after it.
    background_ = -1;
    allBackground_ = true;
    // The last line is still processed before the loop ends, so a block without END closes at the
    // end of the file.
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection) {
            if (line.Value == u"END")
                break;
            // ReadLayer consumes the lines up to its own END; the END seen in this loop is
            // therefore the symbol's.
            if (line.Value == u"VRSTVASRAF")
                if (auto layer = ReadLayer())
                    symbol->AddLayer(std::move(layer));
            continue;
        }
        if (!line.IsValue)
            continue;
        if (line.Key == u"KOD")
            symbol->Kod = ValueAsInteger();
        else if (line.Key == u"NAZEV")
            symbol->Nazev = line.Value.left(30);
        else if (line.Key == u"NAHRADNIZNACKA")
            symbol->NahradniZnacka = ValueAsInteger();
        else if (line.Key == u"PODKLAD")
            background_ = symbol->Color = ValueAsInteger();
        else if (line.Key == u"ZAKLADNIZNACKA")
            symbol->ZakladniZnacka = ValueAsInteger();
    }
    // A symbol needs a base symbol or at least one layer; a background colour alone is not enough
    // and gives null.
    if (symbol->Kod < 0 || (symbol->ZakladniZnacka <= 0 && symbol->LayerCount() == 0))
        return nullptr;
    symbol->BackgroundOnly = allBackground_;
    return symbol.release();
}

std::unique_ptr<TVrstvaSraf> TCteniPlosnychZnacek::ReadLayer()
{
    auto layer = std::make_unique<TVrstvaSraf>();
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection) {
            if (line.Value == u"END")
                break;
            // The stripe is measured by the angle read so far, so UHEL has to precede the stripes
            // it applies to.
            if (line.Value == u"SRAFA")
                if (TSrafa* stripe = ReadStripe(layer->AngleClass))
                    layer->Stripes.emplace(layer->Stripes.begin(), stripe);
            continue;
        }
        if (line.IsValue && line.Key == u"UHEL")
            layer->AngleClass = HatchAngleClass(ValueAsReal());
    }
    if (layer->Stripes.empty())
        return nullptr;
    // Along a row a diagonal stripe is wider by the root of 2. The -1 and +1 match
    // DiagonalHatching, which draws Sirka + 1 pixels and leaves Vzdalenost - 1 blank: width 5 and
    // gap 5 become 6 and 8, drawn as 7 and 7. No gap ends below 2.
    if (layer->AngleClass == 1 || layer->AngleClass == 3)
        for (auto& s : layer->Stripes) {
            s->Sirka = qint32(std::lround(std::sqrt(2.0) * s->Sirka)) - 1;
            s->Vzdalenost = s->Vzdalenost == 0 ? 2 : qint32(std::lround(std::sqrt(2.0) * s->Vzdalenost)) + 1;
        }
    return layer;
}

TSrafa* TCteniPlosnychZnacek::ReadStripe(qint32 angleClass)
{
    TOwned<TSrafa> stripe(new TSrafa);
    // In class 0 lines run along rows, so width and gap are measured vertically and the dash
    // lengths horizontally; in the other classes it is the reverse.
    const bool rows = angleClass == 0;
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection) {
            if (line.Value == u"END")
                break;
            continue;
        }
        if (!line.IsValue)
            continue;
        const QString& key = line.Key;
        if (key == u"SIRKA")
            stripe->Sirka = Pixels(ValueAsReal(), !rows);
        else if (key == u"VZDALENOST")
            stripe->Vzdalenost = Pixels(ValueAsReal(), !rows);
        else if (key == u"BARVA") {
            stripe->Color = ValueAsInteger();
            // One stripe of another colour code is enough to make the symbol need its hatching.
            if (stripe->Color != background_)
                allBackground_ = false;
        } else if (key == u"D1")
            stripe->D1 = Pixels(ValueAsReal(), rows);
        else if (key == u"DELKAVZORU")
            stripe->DelkaVzoru = Pixels(ValueAsReal(), rows);
        else if (key == u"D2")
            stripe->D2 = Pixels(ValueAsReal(), rows);
    }
    if (stripe->Sirka <= 0)
        return nullptr;
    // A dash without any gap is a solid line. With D1 2, DelkaVzoru 5 and D2 3 the period is 10.
    stripe->Dashed = stripe->DelkaVzoru > 0 && (stripe->D1 > 0 || stripe->D2 > 0);
    stripe->Period = stripe->D1 + stripe->DelkaVzoru + stripe->D2;
    return stripe.release();
}

TPlosnaZnacka* TPlosneZnacky::FindSymbol(qint32 code)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* s = dynamic_cast<TPlosnaZnacka*>(GetElement(i)); s && s->Kod == code)
            return s;
    return LoadSymbol(code);
}

TPlosnaZnacka* TPlosneZnacky::LoadSymbol(qint32 code)
{
    // A code that failed once is not searched in the file again, even if the failure was that the
    // file did not open.
    if (missing_.contains(code))
        return nullptr;
    TCteniPlosnychZnacek reader(GetName(), device_.Get());
    TPlosnaZnacka* symbol = reader.Opened() ? reader.ReadSymbol(code) : nullptr;
    if (!symbol) {
        missing_.insert(code);
        return nullptr;
    }
    // As an element the symbol is found by the next FindSymbol without reading; its pixel sizes
    // remain those of the projection at loading.
    SetNextElement(symbol);
    return symbol;
}

// Drawing ------------------------------------------------------------------

void TPlosnaZnacka::AddLayer(std::unique_ptr<TVrstvaSraf> layer) { layers_.insert(layers_.begin(), std::move(layer)); }

namespace {

// Spans of one colour on a picture go to its canvas as one batch of
// rectangles a pixel wide, the pixels of its lines; any other device (or a
// pen that inverts) takes MoveToDevice and LineToDevice for each.
class TSpanPen {
public:
    explicit TSpanPen(TDevice& device) : device_(device)
    {
        auto* bitmap = dynamic_cast<TBitmapDevice*>(&device);
        canvas_ = bitmap ? bitmap->Canvas() : nullptr;
        if (canvas_ && canvas_->Pen().Mode != platform::print::TPenMode::pmCopy)
            canvas_ = nullptr;
    }
    // Spans along columns (device x the scan line) or rows.
    void SetColumns(bool columns) { columns_ = columns; }
    void SetColor(qint32 color)
    {
        // Must come before the new pen is set: Flush takes the colour of the waiting spans from
        // the device's current pen.
        Flush();
        TDevicePen pen;
        pen.Color = color;
        pen.Width = 1;
        pen.Style = TPenStyle::psSolid;
        device_.SetPen(pen);
    }
    // Along `line` from a to b, both included.
    void Span(qint32 a, qint32 b, qint32 line)
    {
        if (canvas_) {
            // Both ends count, and a may be greater than b: 3 to 7 is 5 pixels.
            const qint32 from = std::min(a, b), length = std::abs(b - a) + 1;
            spans_.push_back(columns_ ? QRect(line, from, 1, length) : QRect(from, line, length, 1));
            end_ = columns_ ? QPoint(line, b) : QPoint(b, line);
        } else if (columns_) {
            device_.MoveToDevice(line, a);
            device_.LineToDevice(line, b);
        } else {
            device_.MoveToDevice(a, line);
            device_.LineToDevice(b, line);
        }
    }
    // Draws the spans not yet drawn.
    void Finish() { Flush(); }

private:
    void Flush()
    {
        if (spans_.empty())
            return;
        const TDevicePen* pen = device_.GetPen();
        canvas_->Brush() = {pen ? pen->Color : 0, platform::print::TBrushStyle::bsSolid};
        canvas_->FillRects(spans_);
        // The device's position where the last span ended, as drawn one by one.
        device_.MoveToDevice(end_.x(), end_.y());
        spans_.clear();
    }
    TDevice& device_;
    platform::print::TCanvas* canvas_ = nullptr;
    bool columns_ = false;
    std::vector<QRect> spans_;
    QPoint end_;
};

// The pixels of the span whose phase lies in the stripe's dash.
void DashedSpan(TSpanPen& pen, const TSrafa& s, qint32 a, qint32 b, qint32 line)
{
    // The phase comes from the device coordinate and not from the start of the span, so dashes
    // line up across spans and scan lines. With D1 2, DelkaVzoru 5 and period 10, a span 0 to 20
    // draws 2 to 7 and 12 to 17. The period must be positive, which the caller checks.
    qint32 p = a;
    while (p <= b) {
        qint32 phase = p % s.Period;
        // The remainder of a negative coordinate is negative: -3 with period 10 becomes 7.
        if (phase < 0)
            phase += s.Period;
        if (phase < s.D1) {
            p += s.D1 - phase;
            continue;
        }
        if (phase > s.D1 + s.DelkaVzoru) {
            p += s.Period - phase;
            continue;
        }
        const qint32 end = std::min(b, p + (s.D1 + s.DelkaVzoru - phase));
        pen.Span(p, end, line);
        p = end + 1;
    }
}

void StraightHatching(TSpanPen& pen, const TVrstvaSraf& layer, const TPolyPolygon& rings)
{
    const bool columns = layer.AngleClass == 2;
    pen.SetColumns(columns);
    const TEdgeTable table(rings, columns, [&](qint32 a1, qint32 a2, qint32 c) { pen.Span(a1, a2, c); });
    if (table.EdgeCount() == 0)
        return;
    size_t current = 0;
    const TSrafa* stripe = layer.Stripes[0].get();
    pen.SetColor(stripe->DrawColor());
    // Counts the scan lines left in the current stripe or gap and carries over from line to line.
    // With width 2 and gap 3, two lines are drawn and three left blank before the next stripe
    // starts.
    qint32 counter = stripe->Sirka;
    bool drawing = true;
    table.Scan([&](qint32 line, const std::vector<std::pair<qint32, qint32>>& spans) {
        if (drawing)
            for (const auto& [a, b] : spans) {
                if (stripe->Dashed && stripe->Period > 0)
                    DashedSpan(pen, *stripe, a, b, line);
                else
                    pen.Span(a, b, line);
            }
        if (counter <= 1) {
            // With a gap of 0 the next stripe follows at once; after the last stripe the first one
            // returns.
            if (drawing && stripe->Vzdalenost > 0) {
                drawing = false;
                counter = stripe->Vzdalenost;
            } else {
                current = (current + 1) % layer.Stripes.size();
                stripe = layer.Stripes[current].get();
                pen.SetColor(stripe->DrawColor());
                counter = stripe->Sirka;
                drawing = true;
            }
        } else
            --counter;
    });
}

void DiagonalHatching(TSpanPen& pen, const TVrstvaSraf& layer, const TPolyPolygon& rings)
{
    pen.SetColumns(false);
    const TEdgeTable table(rings, false, [&](qint32 a1, qint32 a2, qint32 c) { pen.Span(a1, a2, c); });
    if (table.EdgeCount() < 2)
        return;
    // The length of the whole pattern along a row, summed in 64 bits so that large widths cannot
    // overflow.
    qint64 total = 0;
    for (const auto& s : layer.Stripes)
        total += qint64(s->Sirka) + s->Vzdalenost;
    // The remainder by `total` below needs a divisor above zero.
    if (total <= 0)
        return;
    const size_t n = layer.Stripes.size();
    qint64 shift = 15000;
    const qint64 step = layer.AngleClass == 1 ? 1 : -1;
    qint32 penColor = -1;
    // SetColor flushes the batch, so it is called only when the colour really changes.
    auto colour = [&](const TSrafa& s) {
        if (s.DrawColor() != penColor) {
            penColor = s.DrawColor();
            pen.SetColor(penColor);
        }
    };
    table.Scan([&](qint32 line, const std::vector<std::pair<qint32, qint32>>& spans) {
        for (const auto& [x1, x2] : spans) {
            // The position within the pattern depends on the absolute x and the line's shift, so
            // separate spans of one line continue the same pattern.
            qint64 h = (qint64(x1) + shift) % total;
            if (h < 0)
                h += total;
            size_t j = 0;
            // Finds the stripe holding h and leaves h relative to its start; it ends because h is
            // below the sum of all stripes.
            while (h >= qint64(layer.Stripes[j]->Sirka) + layer.Stripes[j]->Vzdalenost) {
                h -= qint64(layer.Stripes[j]->Sirka) + layer.Stripes[j]->Vzdalenost;
                j = (j + 1) % n;
            }
            qint64 x = x1;
            while (x <= x2) {
                const TSrafa& s = *layer.Stripes[j];
                // With Sirka 6, Vzdalenost 8 and h 0 at x 0, pixels 0 to 6 are drawn, x becomes 7
                // and h 7, and the step below moves x to 14. A span that begins in a gap skips
                // only the rest of it.
                if (h <= s.Sirka) {
                    const qint64 end = std::min<qint64>(x2, x + (s.Sirka - h));
                    colour(s);
                    pen.Span(qint32(x), qint32(end), line);
                    x += s.Sirka - h + 1;
                    h = s.Sirka + 1;
                }
                // With a gap of 0, h is already one past the stripe's end; the maximum keeps x
                // from stepping back.
                x += std::max<qint64>(0, qint64(s.Sirka) + s.Vzdalenost - h);
                j = (j + 1) % n;
                h = 0;
            }
        }
        // One pixel per scan line makes the slope of 45 degrees: in class 1 the pattern moves left
        // from line to line, in class 3 right.
        shift += step;
    });
}

void FillBackgroundSpans(TSpanPen& pen, const TPolyPolygon& rings, qint32 color)
{
    pen.SetColumns(false);
    pen.SetColor(color);
    const TEdgeTable table(rings, false, [&](qint32 a1, qint32 a2, qint32 c) { pen.Span(a1, a2, c); });
    table.Scan([&](qint32 line, const std::vector<std::pair<qint32, qint32>>& spans) {
        for (const auto& [a, b] : spans)
            pen.Span(a, b, line);
    });
}

} // namespace

void TPlosnaZnacka::FillArea(TDevice& device, const TPolyPolygon& rings)
{
    TSpanPen pen(device);
    // Colour code 0 means no background unless FillBackground asks for it. The background goes
    // first because the hatching is drawn over it.
    if (Color != 0 || FillBackground)
        FillBackgroundSpans(pen, rings, ByTrueColor ? TrueColor : GisColorToColor(Color));
    // When all stripes have the background's code, hatching would add nothing visible and is
    // skipped.
    if (!BackgroundOnly)
        for (const auto& layer : layers_) {
            // StraightHatching takes the first stripe without checking that there is one.
            if (layer->Stripes.empty())
                continue;
            if (layer->AngleClass == 1 || layer->AngleClass == 3)
                DiagonalHatching(pen, *layer, rings);
            else
                StraightHatching(pen, *layer, rings);
        }
    // TSpanPen does not draw on destruction, so spans still waiting would be lost without this
    // call.
    pen.Finish();
}

} // namespace quindar::map
