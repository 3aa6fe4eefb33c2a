// The colour numbers of the GIS product.
#include "programs/quindar/map/draw/giscolor.h"

#include <gtest/gtest.h>

using quindar::map::GisColorToColor;

namespace {

constexpr qint32 Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

TEST(GisColor, PaletteAndFifteenBitColours)
{
    // A negative number is read as 5 bits each of red, green and blue, times 8 with 31 giving 255:
    // -(30 << 10) is red 240. In -32768 those 15 bits are 0, so it is black.
    const struct {
        qint32 number, color;
    } cases[] = {{0, Rgb(255, 255, 255)}, {1, Rgb(0, 0, 128)},     {6, Rgb(128, 64, 64)},  {11, Rgb(255, 0, 0)},
                 {13, Rgb(0, 0, 0)},      {15, Rgb(192, 192, 192)}, {16, 0},               {32767, 0},
                 {-1, Rgb(0, 0, 8)},      {-32767, Rgb(255, 255, 255)}, {-(30 << 10), Rgb(240, 0, 0)},
                 {-(31 << 5), Rgb(0, 255, 0)}, {-32768, Rgb(0, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(GisColorToColor(c.number), c.color) << c.number;
}

} // namespace
