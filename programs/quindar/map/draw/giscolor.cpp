/*
 * Turns a colour number into a device colour, by table lookup or by unpacking three five-bit
 * fields.
 */
#include "programs/quindar/map/draw/giscolor.h"

namespace quindar::map {

namespace {

constexpr qint32 Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr qint32 kPalette[16] = {Rgb(255, 255, 255), Rgb(0, 0, 128),   Rgb(0, 128, 0),    Rgb(0, 128, 128),
                                 Rgb(128, 0, 0),     Rgb(128, 0, 128),  Rgb(128, 64, 64),  Rgb(128, 128, 128),
                                 Rgb(0, 0, 255),     Rgb(0, 255, 0),    Rgb(0, 255, 255),  Rgb(255, 0, 0),
                                 Rgb(255, 0, 255),   Rgb(0, 0, 0),      Rgb(255, 255, 0),  Rgb(192, 192, 192)};

int Component(int fiveBits)
{
    const int v = fiveBits * 8;
    return v == 248 ? 255 : v;
}

} // namespace

qint32 GisColorToColor(qint32 number)
{
    const qint16 n = qint16(number);
    if (n >= 0)
        return n < 16 ? kPalette[n] : 0;
    // Negated as int because 32768 does not fit qint16: -32768 masks to 0, black. -31 gives the
    // fields 0, 0, 31, thus pure blue.
    const int v = (-int(n)) & 0x7FFF;
    return Rgb(Component((v >> 10) & 31), Component((v >> 5) & 31), Component(v & 31));
}

} // namespace quindar::map
