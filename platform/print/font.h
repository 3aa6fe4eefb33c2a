#pragma once
// TFont: the canvas font of the VCL. Its size lives as Height in the pixels
// of the surface it belongs to (negative: the character height without the
// internal leading, as Height = -Size × PixelsPerInch / 72); Size is derived
// from it. Orientation turns the text counter-clockwise in tenths of a
// degree. Faces of the Windows originals are drawn through one substitution
// table (SubstituteFontFamily).
#include "platform/print/color.h"

#include <QFont>
#include <QString>

namespace platform::print {

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of TFontStyle values.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle style) : bits_(static_cast<unsigned>(style)) {}
    constexpr bool Contains(TFontStyle style) const { return bits_ & static_cast<unsigned>(style); }
    constexpr TFontStyles operator|(TFontStyles other) const { return FromBits(bits_ | other.bits_); }
    constexpr TFontStyles operator-(TFontStyles other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr bool operator==(const TFontStyles&) const = default;
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr unsigned Bits() const { return bits_; }
    static constexpr TFontStyles FromBits(unsigned bits)
    {
        TFontStyles s;
        s.bits_ = bits & 15u;
        return s;
    }

private:
    unsigned bits_ = 0;
};

constexpr TFontStyles operator|(TFontStyle a, TFontStyle b) { return TFontStyles(a) | TFontStyles(b); }

// Windows character sets the callers pass; Qt text is Unicode, so the value
// is only kept.
constexpr int DEFAULT_CHARSET = 1;
constexpr int EASTEUROPE_CHARSET = 238;

// The installed family that draws a face of the originals: "Arial CE",
// "Arial", "MS Sans Serif", "Small Fonts" and similar → "Liberation Sans",
// "Courier New" → "Liberation Mono", "Times New Roman" → "Liberation Serif".
// Other names are returned unchanged.
QString SubstituteFontFamily(const QString& face);

class TFont {
public:
    explicit TFont(int pixelsPerInch = 96);

    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // Points, rounded as the VCL does: -Height × 72 / PixelsPerInch.
    int Size() const;
    void SetSize(int points);
    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { style_ = style; }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    // Tenths of a degree, counter-clockwise (900: reading upwards).
    int Orientation() const { return orientation_; }
    void SetOrientation(int tenths) { orientation_ = tenths; }
    int Charset() const { return charset_; }
    void SetCharset(int charset) { charset_ = charset; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    // Re-bases the font on another resolution, keeping its point size.
    void SetPixelsPerInch(int pixelsPerInch);

    // Takes name, size (in points, so a screen font keeps its size on a
    // printer), style, colour, orientation and character set of `other`.
    void Assign(const TFont& other);

    // The Qt font drawing this font on a surface of PixelsPerInch, its
    // pixel size set (Height negative: em height; positive: cell height).
    QFont ToQFont() const;

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int height_;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int orientation_ = 0;
    int charset_ = DEFAULT_CHARSET;
    int pixelsPerInch_;
};

// Font style from a text: letters B, I, U, S or names in Czech or English
// ("Tučné", "Kurzíva", "Podtržené", "Bold", "Italic", "Bold Italic" …).
TFontStyles FontStylesFromText(const QString& text);

// Round(a × b / c) with halves away from zero, as Windows' MulDiv.
int MulDiv(int a, int b, int c);

} // namespace platform::print
