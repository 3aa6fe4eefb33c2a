/*
 * Keeps a font's size right across resolutions and turns it into a QFont. The height in pixels is
 * what is stored; points are worked out from it through MulDiv, so a size that moves to another
 * resolution passes through whole points. ToQFont combines the stored fields with the family
 * substitution and the height rule. Colour, orientation and character set stay behind in TFont, as
 * the QFont carries none of them.
 */
#include "platform/print/font.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::print {

namespace {

const QHash<QString, QString>& SubstitutionTable()
{
    // Keys must be in lower case without outer blanks, because the lookup folds the face that way;
    // a key "Arial" would not match.
    static const QHash<QString, QString> table = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial ce"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("small fonts"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier new ce"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times new roman ce"), QStringLiteral("Liberation Serif")},
    };
    return table;
}

} // namespace

QString SubstituteFontFamily(const QString& face)
{
    const auto found = SubstitutionTable().constFind(face.trimmed().toLower());
    return found == SubstitutionTable().constEnd() ? face : *found;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, and half the divisor is added before the division cuts: 8
    // × 96 / 72 is (768 + 36) / 72 = 11. The sign is put back last, so -5 / 2 gives -3 as 5 / 2
    // gives 3.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Starts at 8 points, a height of -11 at 96 pixels an inch. height_ is initialised before
// pixelsPerInch_, so the fallback is repeated instead of reading the member.
TFont::TFont(int pixelsPerInch)
    : height_(-MulDiv(8, pixelsPerInch > 0 ? pixelsPerInch : 96, 72)),
      pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 96)
{
}

int TFont::Size() const { return -MulDiv(height_, 72, pixelsPerInch_); }

void TFont::SetSize(int points) { height_ = -MulDiv(points, pixelsPerInch_, 72); }

void TFont::SetPixelsPerInch(int pixelsPerInch)
{
    // An equal resolution must leave the height alone: -14 at 96 reads as 11 points, and setting
    // 11 points would make it -15.
    if (pixelsPerInch <= 0 || pixelsPerInch == pixelsPerInch_)
        return;
    // Read before pixelsPerInch_ changes, since Size() divides by it.
    const int points = Size();
    pixelsPerInch_ = pixelsPerInch;
    SetSize(points);
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    style_ = other.style_;
    color_ = other.color_;
    orientation_ = other.orientation_;
    charset_ = other.charset_;
    // The target keeps its own resolution; equal ones copy the exact height, without the rounding
    // to points.
    if (other.pixelsPerInch_ == pixelsPerInch_)
        height_ = other.height_;
    else
        SetSize(other.Size());
}

QFont TFont::ToQFont() const
{
    QFont font(SubstituteFontFamily(name_));
    font.setBold(style_.Contains(TFontStyle::fsBold));
    font.setItalic(style_.Contains(TFontStyle::fsItalic));
    font.setUnderline(style_.Contains(TFontStyle::fsUnderline));
    font.setStrikeOut(style_.Contains(TFontStyle::fsStrikeOut));
    // Outlines without hinting measure the same on every resolution, so a
    // page laid out for the screen keeps its proportions on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferMatch));
    font.setKerning(false);
    int pixels = std::abs(height_);
    if (height_ > 0) {
        // A positive height is the whole cell: scale the em down by the
        // family's cell-to-em ratio.
        QFont probe = font;
        // Measured at 1000 pixels to keep rounding small: with a cell of 1150, a height of 16
        // gives an em of 14.
        probe.setPixelSize(1000);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            pixels = static_cast<int>(std::lround(height_ * 1000.0 / cell));
    }
    // Qt refuses a pixel size of 0, which a zero height would give.
    font.setPixelSize(pixels > 0 ? pixels : 1);
    return font;
}

TFontStyles FontStylesFromText(const QString& text)
{
    const QString t = text.toLower();
    TFontStyles styles;
    // Letters count as flags only when the text holds nothing else: "BI" is bold and italic, while
    // "Bold" is searched for word stems.
    const bool letters = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return c == QLatin1Char('b') || c == QLatin1Char('i') || c == QLatin1Char('u') || c == QLatin1Char('s');
    });
    auto has = [&](std::initializer_list<const char*> words, QChar letter) {
        if (letters)
            return t.contains(letter);
        for (const char* w : words)
            if (t.contains(QString::fromUtf8(w)))
                return true;
        return false;
    };
    if (has({"bold", "tučn", "tucn"}, QLatin1Char('b')))
        styles = styles | TFontStyle::fsBold;
    if (has({"italic", "kurzív", "kurziv"}, QLatin1Char('i')))
        styles = styles | TFontStyle::fsItalic;
    if (has({"underline", "podtrž", "podtrz"}, QLatin1Char('u')))
        styles = styles | TFontStyle::fsUnderline;
    if (has({"strike", "přeškrt", "preskrt"}, QLatin1Char('s')))
        styles = styles | TFontStyle::fsStrikeOut;
    return styles;
}

} // namespace platform::print
