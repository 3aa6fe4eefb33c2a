/*
 * Turns Hershey glyphs into fonts ready for BuildBgiFile. For a text font the whole glyph set is
 * measured first, which gives one base line, accent unit and scale for all characters. Each glyph
 * is then scaled and turned y upwards, accented where its code calls for it, and flattened into
 * moves and lines. A symbol font needs no code page or accents and keeps its glyphs about the
 * origin.
 */
#include "tools/genfonts/compose.h"

#include "platform/text/codepage.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>

namespace genfonts {

namespace {

// The upper halves of code pages 437 and Kamenický (895) as far as they
// hold letters; 852 comes from the platform's table.
const std::map<int, char16_t>& Ibm437Table()
{
    static const std::map<int, char16_t> table{
        {0x81, u'ü'}, {0x82, u'é'}, {0x83, u'â'}, {0x84, u'ä'}, {0x85, u'à'}, {0x86, u'å'}, {0x88, u'ê'},
        {0x89, u'ë'}, {0x8A, u'è'}, {0x8B, u'ï'}, {0x8C, u'î'}, {0x8D, u'ì'}, {0x8E, u'Ä'}, {0x8F, u'Å'},
        {0x90, u'É'}, {0x93, u'ô'}, {0x94, u'ö'}, {0x95, u'ò'}, {0x96, u'û'}, {0x97, u'ù'}, {0x98, u'ÿ'},
        {0x99, u'Ö'}, {0x9A, u'Ü'}, {0xA0, u'á'}, {0xA1, u'í'}, {0xA2, u'ó'}, {0xA3, u'ú'}};
    return table;
}

const std::map<int, char16_t>& KamenickyTable()
{
    static const std::map<int, char16_t> table{
        {0x80, u'Č'}, {0x81, u'ü'}, {0x82, u'é'}, {0x83, u'ď'}, {0x84, u'ä'}, {0x85, u'Ď'}, {0x86, u'Ť'},
        {0x87, u'č'}, {0x88, u'ě'}, {0x89, u'Ě'}, {0x8A, u'Ĺ'}, {0x8B, u'Í'}, {0x8C, u'ľ'}, {0x8D, u'ĺ'},
        {0x8E, u'Ä'}, {0x8F, u'Á'}, {0x90, u'É'}, {0x91, u'ž'}, {0x92, u'Ž'}, {0x93, u'ô'}, {0x94, u'ö'},
        {0x95, u'Ó'}, {0x96, u'ů'}, {0x97, u'Ú'}, {0x98, u'ý'}, {0x99, u'Ö'}, {0x9A, u'Ü'}, {0x9B, u'Š'},
        {0x9C, u'Ľ'}, {0x9D, u'Ý'}, {0x9E, u'Ř'}, {0x9F, u'ť'}, {0xA0, u'á'}, {0xA1, u'í'}, {0xA2, u'ó'},
        {0xA3, u'ú'}, {0xA4, u'ň'}, {0xA5, u'Ň'}, {0xA6, u'Ů'}, {0xA7, u'Ô'}, {0xA8, u'š'}, {0xA9, u'ř'},
        {0xAA, u'ŕ'}, {0xAB, u'Ŕ'}};
    return table;
}

QChar FromTable(const std::map<int, char16_t>& table, int byte)
{
    // A byte that is not listed gives a null character, which BuildTextFont turns into an empty
    // shape.
    const auto it = table.find(byte);
    return it == table.end() ? QChar() : QChar(it->second);
}

// A glyph in font units: x from the left edge, y upwards from the base line.
struct TShape {
    std::vector<TStroke> strokes;
    int advance = 0;
};

struct TMetrics {
    int baseLine = 0; // Hershey y of the base line
    int capHeight = 0;
    double unit = 1;  // the accents' unit: a 21-unit capital is 1
    double scale = 1; // applied to every coordinate so that all fit 7 bits
};

// Moves the left edge to x = 0 and flips y, which grows downwards in the glyphs: with the base
// line at 9, a point at -12 comes out 21 high.
TShape ShapeOf(const TGlyph& glyph, const TMetrics& m)
{
    TShape shape;
    shape.advance = int(std::lround((glyph.right - glyph.left) * m.scale));
    for (const TStroke& s : glyph.strokes) {
        TStroke out;
        for (const TPoint& p : s)
            out.push_back({int(std::lround((p.x - glyph.left) * m.scale)),
                           int(std::lround((m.baseLine - p.y) * m.scale))});
        shape.strokes.push_back(std::move(out));
    }
    return shape;
}

// Never below 0: a shape without strokes, or one wholly under the base line, counts as ending on
// the base line.
int Top(const std::vector<TStroke>& strokes)
{
    int top = 0;
    for (const TStroke& s : strokes)
        for (const TPoint& p : s)
            top = std::max(top, p.y);
    return top;
}

// The dot of i and j: the strokes that lie wholly above the x-height.
void DropDots(TShape& shape, int xHeight)
{
    // Every point has to be more than one unit above the x-height, so a body stroke that
    // overshoots it by one unit stays.
    std::erase_if(shape.strokes, [&](const TStroke& s) {
        return std::all_of(s.begin(), s.end(), [&](const TPoint& p) { return p.y > xHeight + 1; });
    });
}

// An accent as strokes in accent units about (0, 0), y upwards.
std::vector<std::vector<std::pair<double, double>>> AccentStrokes(char16_t mark)
{
    // The cases are Unicode combining marks. A mark not listed gives no strokes, so the letter is
    // drawn without it.
    switch (mark) {
    case 0x0301: return {{{-1, 0}, {2, 4}}};
    case 0x0300: return {{{1, 0}, {-2, 4}}};
    case 0x030C: return {{{-3, 3}, {0, 0}, {3, 3}}};
    case 0x0302: return {{{-3, 0}, {0, 3}, {3, 0}}};
    case 0x030A: return {{{0, 0}, {1.2, 0.6}, {1.5, 2}, {1.2, 3.4}, {0, 4}, {-1.2, 3.4}, {-1.5, 2}, {-1.2, 0.6}, {0, 0}}};
    case 0x0308: return {{{-2.5, 0.5}, {-2.5, 2}}, {{2.5, 0.5}, {2.5, 2}}};
    case 0x030B: return {{{-3, 0}, {-1, 4}}, {{1, 0}, {3, 4}}};
    default: return {};
    }
}

bool IsTallWithApostrophe(QChar base) { return base == u'd' || base == u't' || base == u'l' || base == u'L'; }

// Adds the accent above the shape, or as an apostrophe beside a tall
// letter that takes a caron.
void AddAccent(TShape& shape, char16_t mark, QChar base, const TMetrics& m)
{
    const double u = m.unit * m.scale;
    // With an advance of 20 and u = 1 the apostrophe runs from (19, top) to (18, top - 4), and the
    // advance grows to 21 to make room for it.
    if (mark == 0x030C && IsTallWithApostrophe(base)) {
        const int top = Top(shape.strokes);
        const int x = shape.advance - int(std::lround(2 * u));
        shape.strokes.push_back({{x + int(std::lround(u)), top}, {x, top - int(std::lround(4 * u))}});
        shape.advance += int(std::lround(u));
        return;
    }
    const double centre = shape.advance / 2.0;
    // The gap is two units above whatever is drawn so far, so a second mark would stack on the
    // first. Over a capital 21 high with u = 1, an acute spans 23 to 27, inside the seven units
    // MetricsOf reserves.
    const double bottom = Top(shape.strokes) + 2 * u;
    for (const auto& run : AccentStrokes(mark)) {
        TStroke stroke;
        for (const auto& [x, y] : run)
            stroke.push_back({int(std::lround(centre + x * u)), int(std::lround(bottom + y * u))});
        shape.strokes.push_back(std::move(stroke));
    }
}

// The first point of each stroke is a move and the rest are lines. An empty shape still yields its
// closing move, which the writer stores as 0x80, 0x00 and so differs from the 0, 0 that ends a
// character.
TBgiChar ToBgi(const TShape& shape)
{
    TBgiChar c;
    for (const TStroke& s : shape.strokes)
        for (size_t i = 0; i < s.size(); ++i)
            c.strokes.push_back({s[i].x, s[i].y, i > 0});
    c.strokes.push_back({shape.advance, 0, false});
    c.width = shape.advance;
    return c;
}

const TGlyph* GlyphOf(const std::vector<TGlyph>& glyphs, QChar c)
{
    // The glyphs are expected in code order from the space on. Codes above 126 are refused even if
    // the file holds more glyphs, since the upper half is composed.
    const int index = int(c.unicode()) - 32;
    if (index < 0 || index >= int(glyphs.size()) || c.unicode() > 126)
        return nullptr;
    return &glyphs[size_t(index)];
}

// Takes the capital height and base line from H, where the smallest y is the top and the largest
// the base line. Without a drawn H the defaults -12 and 9 give a height of 21 and a unit of 1.
TMetrics MetricsOf(const std::vector<TGlyph>& glyphs)
{
    TMetrics m;
    const TGlyph* h = GlyphOf(glyphs, u'H');
    int capTop = -12;
    m.baseLine = 9;
    if (h && !h->strokes.empty()) {
        capTop = h->strokes[0][0].y;
        m.baseLine = capTop;
        for (const TStroke& s : h->strokes)
            for (const TPoint& p : s) {
                capTop = std::min(capTop, p.y);
                m.baseLine = std::max(m.baseLine, p.y);
            }
    }
    m.capHeight = m.baseLine - capTop;
    // The lower bound of 1 keeps the unit above zero for a flat H, so accents do not shrink to a
    // point.
    m.unit = std::max(1, m.capHeight) / 21.0;
    // Room for accents above the capitals and the widest glyph.
    int extent = m.capHeight + int(std::ceil(7 * m.unit));
    for (const TGlyph& g : glyphs) {
        extent = std::max(extent, g.right - g.left + 2);
        for (const TStroke& s : g.strokes)
            for (const TPoint& p : s)
                extent = std::max({extent, std::abs(m.baseLine - p.y), std::abs(p.x - g.left)});
    }
    // Only ever shrinks. 63 is the largest positive 7-bit coordinate: an extent of 70 gives 0.9,
    // which brings 70 down to 63, while an extent of 43 is left as it is.
    m.scale = extent > 63 ? 63.0 / extent : 1.0;
    return m;
}

} // namespace

QChar UpperHalfChar(TCodePage page, int byte)
{
    switch (page) {
    case TCodePage::Ibm437: return FromTable(Ibm437Table(), byte);
    case TCodePage::Kamenicky: return FromTable(KamenickyTable(), byte);
    case TCodePage::Latin2: {
        const QChar c = platform::DecodeChar(static_cast<unsigned char>(byte), platform::CodePage::Dos852);
        // Frames, signs and other non-letters of the page become null, as in the two tables above.
        return c.isLetter() ? c : QChar();
    }
    }
    return {};
}

TBgiFont BuildTextFont(const std::vector<TGlyph>& glyphs, TCodePage page, const QByteArray& name)
{
    const TMetrics m = MetricsOf(glyphs);
    const TGlyph* x = GlyphOf(glyphs, u'x');
    // Measured on the scaled x, because DropDots compares it with shapes that are already scaled.
    const int xHeight = x ? Top(ShapeOf(*x, m).strokes) : m.capHeight / 2;
    TBgiFont font;
    font.name = name;
    font.firstChar = 32;
    font.capHeight = int(std::lround(m.capHeight * m.scale));
    font.descender = -int(std::lround(7 * m.unit * m.scale));
    // Every code gets an entry, empty or not: a character is found by its position from firstChar,
    // so skipping one would shift all after it.
    for (int code = 32; code <= 255; ++code) {
        TShape shape;
        if (code < 127) {
            if (const TGlyph* g = GlyphOf(glyphs, QChar(code)))
                shape = ShapeOf(*g, m);
        } else if (const QChar c = code >= 128 ? UpperHalfChar(page, code) : QChar(); !c.isNull()) {
            // For example č decomposes into c and U+030C. A letter without a decomposition has no
            // base here and stays empty.
            const QString parts = c.decomposition();
            const QChar base = parts.isEmpty() ? QChar() : parts[0];
            if (const TGlyph* g = base.isNull() ? nullptr : GlyphOf(glyphs, base)) {
                shape = ShapeOf(*g, m);
                // The dot has to go before the accents are added, since AddAccent places them by
                // the top of what is left.
                if (base == u'i' || base == u'j')
                    DropDots(shape, xHeight);
                for (qsizetype i = 1; i < parts.size(); ++i)
                    AddAccent(shape, parts[i].unicode(), base, m);
            }
        }
        font.chars.push_back(ToBgi(shape));
    }
    return font;
}

TBgiFont BuildSymbolFont(const std::vector<TGlyph>& glyphs, const QByteArray& name)
{
    int extent = 1;
    for (const TGlyph& g : glyphs)
        for (const TStroke& s : g.strokes)
            for (const TPoint& p : s)
                extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    const double scale = extent > 63 ? 63.0 / extent : 1.0;
    // The symbols' common size: the height of the tallest ordinary one.
    int height = 1;
    // The first point sets both bounds, so a glyph lying wholly on one side of the origin is not
    // measured from 0: y from 5 to 9 gives 4.
    for (const TGlyph& g : glyphs) {
        int lo = 0, hi = 0;
        bool any = false;
        for (const TStroke& s : g.strokes)
            for (const TPoint& p : s) {
                lo = any ? std::min(lo, p.y) : p.y;
                hi = any ? std::max(hi, p.y) : p.y;
                any = true;
            }
        height = std::max(height, hi - lo);
    }
    TBgiFont font;
    font.name = name;
    font.firstChar = 32;
    font.capHeight = std::clamp(int(std::lround(height * scale)), 1, 127);
    for (const TGlyph& g : glyphs) {
        // 224 glyphs fill the codes 32 to 255; further ones are left out.
        if (font.chars.size() >= 224)
            break;
        TBgiChar c;
        for (const TStroke& s : g.strokes)
            for (size_t i = 0; i < s.size(); ++i)
                c.strokes.push_back({int(std::lround(s[i].x * scale)), int(std::lround(-s[i].y * scale)), i > 0});
        // Unlike in a text font, the pen returns to the origin; the advance is given by the width
        // alone.
        c.strokes.push_back({0, 0, false});
        c.width = int(std::lround((g.right - g.left) * scale));
        font.chars.push_back(std::move(c));
    }
    return font;
}

} // namespace genfonts
