/*
 * Draws and measures one text record with a stroke font. DrawText applies the text's style, loads
 * the font its number and code page ask for, sets the pen width and passes the characters to
 * DrawString, which sends the strokes through TStrokeSink. DrawString and TextLength take the same
 * factors from Units, so a change of size mode or scale reaches both. The text record is output as
 * well as input: styles and font loads write into it. Sizes in points and millimetres need a
 * device with a projection.
 */
#include "programs/quindar/map/draw/bgifont.h"

#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/strokestamps.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/geometry/measuring.h"
#include "framework/kernel/classbuilder.h"
#include "platform/ui/interaction.h"

#include "platform/print/canvas.h"

#include <QFileInfo>

#include <cmath>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TBGIFont) {}

namespace {

constexpr double kPointSize = 0.000376;

} // namespace

// Number 3 with cpLatin2 gives Goth.LVF; number 42 with cpIBM lies outside 0 to 10 and gives
// Simp.CHR. A page other than cpIBM and cpLatin2 takes .KVF.
QString FontFileName(int fontNumber, TCodePage codePage)
{
    static const char* const names[] = {"Simp", "Bold", "Euro", "Goth", "Lcom", "Litt",
                                        "Sans", "Scri", "Simp", "Trip", "Tscr"};
    const char* name = fontNumber >= 0 && fontNumber <= 10 ? names[fontNumber] : "Simp";
    const char* extension = codePage == TCodePage::cpIBM ? ".CHR" : codePage == TCodePage::cpLatin2 ? ".LVF" : ".KVF";
    return QString::fromLatin1(name) + QString::fromLatin1(extension);
}

namespace {

// One empty font shared by fonts without data. It keeps data_ from being null, so the other
// methods read it without a test.
const std::shared_ptr<const TStrokeFontData>& NoFontData()
{
    static const auto none = std::make_shared<const TStrokeFontData>();
    return none;
}

} // namespace

TBGIFont::TBGIFont(TWithoutStyles) : data_(NoFontData()) {}

TBGIFont::TBGIFont() : data_(NoFontData()), styles_(new TTextStyles)
{
    styles_->SetFileName(FileInDirectory(ServiceDirectory(), QStringLiteral("Styly.txt")));
}

// The header only declares TStrokeBatch, so the delete has to stand here, where the full type is
// known.
void TBGIFont::TBatchDeleter::operator()(TStrokeBatch* batch) const { delete batch; }

TBGIFont::~TBGIFont()
{
    if (ownsText_)
        Free(text_);
}

void TBGIFont::SetText(TBGIText* text, bool owned)
{
    // Setting the same text again must not free it, as the pointer stays in use; only its
    // ownership changes.
    if (ownsText_ && text_ != text)
        Free(text_);
    text_ = text;
    ownsText_ = owned;
}

TTextStyles* TBGIFont::Styles()
{
    // A font made without styles gets an empty list here, so DrawText finds a count of 0 and
    // treats its texts as unstyled.
    if (!styles_)
        styles_.reset(new TTextStyles);
    return styles_.get();
}

double TBGIFont::GetScale()
{
    TPageProjection* p = device_ ? device_->Projection() : nullptr;
    return p ? p->GetScale() : 0;
}

// At a scale of 1000, 10 points give 1000 * 10 * 0.000376 = 3.76 world units.
double TBGIFont::PointsToWorld(double v) { return GetScale() * v * kPointSize; }

// Uses the projection's virtual scale, while points go through the overridable GetScale. At a
// virtual scale of 500, 4 mm give 500 * 4 / 1000 = 2 world units.
double TBGIFont::MillimetresToWorld(double v)
{
    TPageProjection* p = device_ ? device_->Projection() : nullptr;
    return p ? p->GetVirtualScale() * v / 1000 : 0;
}

qint32 TBGIFont::WorldDXToDevice(double d)
{
    TPageProjection* p = device_ ? device_->Projection() : nullptr;
    return p ? p->WorldDXToDevice(d) : 0;
}

void TBGIFont::SetDevicePenWidth(qint32 width)
{
    TDevice* device = device_.Get();
    if (TDevicePen* pen = device ? device->GetPen() : nullptr) {
        TDevicePen changed = *pen;
        changed.Width = width;
        device->SetPen(changed);
    }
}

void TBGIFont::ReportFontError(int code, const QString& text)
{
    switch (code) {
    case 2:
        if (!errorShown_)
            platform::Ui().Error(QStringLiteral("Nelze otevřít soubor vektorového fontu: ") + text);
        errorShown_ = true;
        break;
    case 3: platform::Ui().Error(QStringLiteral("Nedostatečná velikost paměti")); break;
    default: ReportErrorOnce(QStringLiteral("Chyba v načtení vektorového fontu ") + text); break;
    }
}

void TBGIFont::DropFont()
{
    data_ = NoFontData();
    hasFont_ = false;
    loadedNumber_ = 0;
}

// Leaves the loaded number and page alone, so DrawText still loads a font file over this data when
// they differ from those of the text.
void TBGIFont::UseFontData(std::shared_ptr<const TStrokeFontData> data)
{
    data_ = data ? std::move(data) : NoFontData();
    hasFont_ = !data_->IsEmpty();
}

// Reads into a fresh object and takes it over only on success: a failed read leaves data_ and
// fontPath_ as they were and clears the loaded flag.
bool TBGIFont::ReadFontFile(const QString& path, bool symbolFont)
{
    auto data = std::make_shared<TStrokeFontData>();
    const TStrokeFontData::TLoad result = data->LoadFile(path, symbolFont);
    if (result == TStrokeFontData::TLoad::Loaded) {
        fontPath_ = path;
        UseFontData(std::move(data));
        return true;
    }
    if (result != TStrokeFontData::TLoad::WrongSignature)
        ReportFontError(result == TStrokeFontData::TLoad::Damaged ? 4 : 2, path);
    loaded_ = false;
    return false;
}

bool TBGIFont::LoadFont(int fontNumber, TCodePage codePage)
{
    loaded_ = true;
    if (hasFont_ && fontNumber == loadedNumber_ && codePage == loadedPage_)
        return true;
    // Dropped before reading, so after a failed load hasFont_ is false and DrawText draws nothing
    // instead of using the previous font.
    DropFont();
    if (!ReadFontFile(FileInDirectory(FontDirectory(), FontFileName(fontNumber, codePage))))
        return false;
    loadedNumber_ = fontNumber;
    loadedPage_ = codePage;
    // DrawText compares the text's number with the loaded one; without this it would replace a
    // font loaded under another number.
    if (text_)
        text_->Font = quint8(fontNumber);
    return true;
}

// Mostly Height is the height of a capital and is divided by the font's cap height: Height 10 with
// a cap height of 20 gives 0.5 world units per font unit. A cap height of 0 is reported and gives
// zero factors, so the text shrinks to a point. Callers must have set text_.
TBGIFont::TUnits TBGIFont::Units()
{
    const TBGIText& t = *text_;
    const int c = data_->CapHeight();
    auto perCapital = [&](double worldHeight, double spacing) -> TUnits {
        if (c == 0) {
            ReportFontError(4, fontPath_.isEmpty() ? QString() : fontPath_);
            return {};
        }
        return {worldHeight / c, spacing};
    };
    if (t.Has(textatrib::T30)) {
        switch (t.TextMode) {
        case textmode::Points: return perCapital(PointsToWorld(t.Height), PointsToWorld(t.Distance));
        case textmode::Millimetres: return perCapital(MillimetresToWorld(t.Height), MillimetresToWorld(t.Distance));
        default: return perCapital(t.Height, t.Distance);
        }
    }
    // Without T30, map units mean that Height is already the size of one font unit. TextHeight
    // therefore multiplies it by the cap height: 0.5 * 20 = 10.
    if (t.TextMode == textmode::MapUnits)
        return {t.Height, t.Distance};
    return perCapital(PointsToWorld(t.Height), PointsToWorld(t.Distance));
}

double TBGIFont::TextHeight()
{
    if (!text_)
        return 0;
    const TBGIText& t = *text_;
    if (t.Has(textatrib::T30)) {
        switch (t.TextMode) {
        case textmode::Points: return PointsToWorld(t.Height);
        case textmode::Millimetres: return MillimetresToWorld(t.Height);
        default: return t.Height;
        }
    }
    return t.TextMode == textmode::MapUnits ? t.Height * data_->CapHeight() : PointsToWorld(t.Height);
}

double TBGIFont::TextLength(const QString& text)
{
    if (!text_)
        return 0;
    if (!hasFont_ || loadedNumber_ != text_->Font || loadedPage_ != text_->CodePage)
        LoadFont(text_->Font, text_->CodePage);
    if (text.isEmpty())
        return 0;
    qint64 widths = 0;
    for (QChar ch : text)
        widths += data_->Width(ch.unicode());
    const TUnits units = Units();
    // No spacing follows the last character. Widths 10, 12 and 8 with u = 0.5, WidthCoef 1 and s =
    // 2 give 30 * 0.5 + 2 * 2 = 19.
    return double(widths) * units.u * text_->WidthCoef + double(text.size() - 1) * units.s;
}

// Slants first, then turns about the origin; both angles are in radians. Slanting after the turn
// would shear along the world's axes instead of the text's.
TWorldPoint TBGIFont::Transform(TWorldPoint origin, double dx, double dy, bool alwaysSlant)
{
    const TBGIText& t = *text_;
    if (alwaysSlant || t.Slope != 0)
        dx += dy * std::sin(t.Slope) / std::cos(t.Slope);
    if (t.Direction == 0)
        return {origin.X + dx, origin.Y + dy};
    const double s = std::sin(t.Direction), c = std::cos(t.Direction);
    return {origin.X + dx * c - dy * s, origin.Y + dx * s + dy * c};
}

namespace {

// Strokes of a picture without clipping go to its canvas as one batch a
// text; any other device takes MoveTo and LineTo.
class TStrokeSink {
public:
    TStrokeSink(TDevice& device, TStrokeBatch& batch) : device_(device), batch_(batch)
    {
        auto* bitmap = dynamic_cast<TBitmapDevice*>(&device);
        const T_Page* page = device.Page();
        // The batch is used only without a clip rectangle. When canvas_ stays null, projection_
        // does too, so ToDevice may be called only behind a canvas_ test.
        canvas_ = bitmap && page && !page->UseClipRect ? bitmap->PenTools() : nullptr;
        if (canvas_) {
            projection_ = device.Projection();
            batch_.Begin(*canvas_);
        }
    }
    void MoveTo(double x, double y)
    {
        if (canvas_)
            batch_.MoveTo(ToDevice(x, y));
        else
            device_.MoveTo(x, y);
    }
    void LineTo(double x, double y)
    {
        if (canvas_)
            batch_.LineTo(ToDevice(x, y));
        else
            device_.LineTo(x, y);
    }
    void BeginGlyph()
    {
        if (canvas_)
            batch_.BeginGlyph();
    }
    void Finish()
    {
        if (canvas_)
            batch_.End();
    }

private:
    QPoint ToDevice(double x, double y)
    {
        device_.RotatePoint(x, y);
        return {projection_->WorldXToDevice(x), projection_->WorldYToDevice(y)};
    }
    TDevice& device_;
    TStrokeBatch& batch_;
    platform::print::TCanvas* canvas_ = nullptr;
    TPageProjection* projection_ = nullptr;
};

} // namespace

void TBGIFont::DrawString(const QString& text)
{
    TDevice* device = device_.Get();
    if (!text_ || !hasFont_ || text.isEmpty() || !device)
        return;
    if (!batch_)
        batch_.reset(new TStrokeBatch);
    TStrokeSink sink(*device, *batch_);
    const TUnits units = Units();
    const TBGIText& t = *text_;
    const double sx = units.u * t.WidthCoef, sy = units.u;
    T2DCoordinate* start = text_->StartPoint();
    double ox = start->GetX(), oy = start->GetY();
    sink.MoveTo(ox, oy);
    // Slant and turn are worked out once for the whole text; the loop then does the same sum as
    // Transform for each stroke point.
    const bool slanted = t.Slope != 0, turned = t.Direction != 0;
    const double slant = slanted ? std::sin(t.Slope) / std::cos(t.Slope) : 0;
    const double ds = turned ? std::sin(t.Direction) : 0, dc = turned ? std::cos(t.Direction) : 1;
    for (QChar ch : text) {
        const TStrokeOp* op = data_->Begin(ch.unicode());
        const TStrokeOp* end = data_->End(ch.unicode());
        if (!op)
            continue; // outside the font: nothing drawn, no advance
        sink.BeginGlyph();
        double lx = ox, ly = oy;
        for (; op != end; ++op) {
            double dx = op->x * sx;
            const double dy = op->y * sy;
            if (slanted)
                dx += dy * slant;
            lx = ox + dx * dc - dy * ds;
            ly = oy + dx * ds + dy * dc;
            if (op->draw)
                sink.LineTo(lx, ly);
            else
                sink.MoveTo(lx, ly);
        }
        // The last point of a character is where the next one starts, moved by the spacing along
        // the text's direction. A character without strokes advances by the spacing alone.
        ox = lx + units.s * dc;
        oy = ly + units.s * ds;
    }
    sink.Finish();
}

// Overwrites the text record itself, so the style's values stay in it after drawing. The slant
// comes in degrees and is stored in radians; the pen goes from millimetres through world units to
// pixels. An unknown style changes nothing.
void TBGIFont::ApplyStyle(qint32 druh)
{
    TTextStyle* style = Styles()->FindStyle(druh);
    if (!style || !text_)
        return;
    TBGIText& t = *text_;
    t.TextMode = style->Rezim;
    t.Font = style->Font;
    t.Height = style->Vyska;
    t.WidthCoef = style->Sirka;
    t.Slope = NormalizeAngle(DegToRad(style->Sklon));
    t.Distance = style->Rozestupy;
    t.Barva = qint16(style->Barva);
    t.Znacka = qint16(style->DruhCary);
    PenWidth = WorldDXToDevice(MillimetresToWorld(style->SilaPera));
}

void TBGIFont::DrawText()
{
    if (!text_)
        return;
    const bool styled = text_->Has(textatrib::T30) && !text_->Has(textatrib::txtZmena) && Styles()->Count() > 0;
    if (styled) {
        // Cleared so that a text whose style is not found does not take over the pen width of the
        // text before it.
        PenWidth = 0;
        ApplyStyle(text_->Druh);
        SetDevicePenWidth(qint32(PenWidth));
    }
    // Must follow ApplyStyle, which may have changed the font number.
    if (!hasFont_ || loadedNumber_ != text_->Font || loadedPage_ != text_->CodePage)
        LoadFont(text_->Font, text_->CodePage);
    // An unstyled text gets a pen of a tenth of its height: 40 pixels high, 4 wide. This comes
    // after the load because in map units without T30 TextHeight needs the cap height of the right
    // font.
    if (!styled)
        SetDevicePenWidth(WorldDXToDevice(TextHeight() / 10));
    if (hasFont_)
        DrawString(text_->Veta);
}

// Goes round from the anchor: end of the base line, upper right, upper left. Without a text the
// arguments stay untouched.
void TBGIFont::TextCorners(TWorldPoint& anchor, TWorldPoint& c1, TWorldPoint& c2, TWorldPoint& c3)
{
    if (!text_)
        return;
    const double l = TextLength(text_->Veta);
    const double h = TextHeight();
    T2DCoordinate* start = text_->StartPoint();
    anchor = {start->GetX(), start->GetY()};
    c1 = Transform(anchor, l, 0, true);
    c2 = Transform(anchor, l, h, true);
    c3 = Transform(anchor, 0, h, true);
}

// Takes in all four corners because a turned text reaches past its anchor. Length 10 and height 2
// turned by 90 degrees from (0, 0) give x from -2 to 0 and y from 0 to 10.
void TBGIFont::UpdateTextRect()
{
    if (!text_)
        return;
    TWorldPoint a, c1, c2, c3;
    TextCorners(a, c1, c2, c3);
    TRectangle* r = text_->GetRectangle();
    r->Reset();
    for (const TWorldPoint& p : {a, c1, c2, c3})
        r->IncludePoint(p.X, p.Y);
}

} // namespace quindar::map
