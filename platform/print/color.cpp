/*
 * Converts between TColor values, which hold red in the lowest byte and blue in the third, and
 * QColor. Plain() first turns system colours into ordinary ones, so the channel getters work for
 * both kinds.
 */
#include "platform/print/color.h"

namespace platform::print {

namespace {

// The classic Windows system colours, by index (COLOR_SCROLLBAR = 0 …).
TColor SystemColor(int index)
{
    // Same byte order: 0xE1FFFF is red 255, green 255, blue 225.
    static const TColor table[] = {
        0xC8C8C8, 0xA56E3A, 0x6A240A, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000,
        0x000000, 0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x6A240A,
        0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080, 0x000000, 0x000000, 0xFFFFFF,
        0x404040, 0xE0E0E0, 0x000000, 0xE1FFFF,
    };
    if (index < 0 || index >= static_cast<int>(sizeof table / sizeof table[0]))
        return clBlack;
    return table[index];
}

TColor Plain(TColor color)
{
    // A negative value names a system colour by its low byte; an index beyond the table gives
    // clBlack.
    if (color < 0)
        return SystemColor(color & 0xFF);
    return color & 0xFFFFFF;
}

} // namespace

QColor ColorFromTColor(TColor color)
{
    // Tested before Plain(), whose result always becomes an opaque colour.
    if (color == clNone || color == clDefault)
        return QColor(0, 0, 0, 0);
    const TColor plain = Plain(color);
    return QColor(plain & 0xFF, (plain >> 8) & 0xFF, (plain >> 16) & 0xFF);
}

TColor TColorFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

int GetRValue(TColor color) { return Plain(color) & 0xFF; }
int GetGValue(TColor color) { return (Plain(color) >> 8) & 0xFF; }
int GetBValue(TColor color) { return (Plain(color) >> 16) & 0xFF; }

TColor RGB(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

} // namespace platform::print
