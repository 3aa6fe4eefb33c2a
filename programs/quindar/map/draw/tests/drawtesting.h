#pragma once
// Small fixtures of the map's drawing tests: a white picture whose world
// units are its pixels (x right, y up from the bottom-left corner), read
// back by pixel; the data files beside the programs.
#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/kernel/persistent.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace maptest {

class TPicture {
public:
    // width × height pixels; world (0, 0) is the bottom-left pixel corner,
    // one map unit a pixel (scale 1000 at 1000 pixels a metre), virtual
    // scale 1000 (so one millimetre on paper is one unit).
    TPicture(int width, int height);
    framework::TBitmapDevice* Device() const { return device_.get(); }
    // Ends painting; the picture as drawn.
    const QImage& Image();
    // Pixels in the device rectangle (top-left origin) that are not white.
    int DarkPixels(const QRect& r);
    int DarkPixels();
    // The non-white pixels' bounding box in device pixels (empty when none).
    QRect InkBox();
    QRgb Pixel(int x, int y);

private:
    framework::TOwned<framework::TBitmapDevice> device_;
};

// The folder with the fonts and symbol files made at build time.
QString DataDir();

} // namespace maptest

namespace maptest {

// A stroke font file: 128 header bytes ("PK", 8, 8), the font header and
// one character a stroke list (x, y, draw), each ended by the pair 0, 0.
struct TTestStroke {
    int x, y;
    bool draw;
};
QByteArray MakeFontFile(int firstChar, int capHeight, const std::vector<std::vector<TTestStroke>>& chars);
// The rectangle of a rectangle entity set to the two corners.
template <class T>
T* Placed(T* e, double minX, double minY, double maxX, double maxY)
{
    e->GetRectangle()->Reset();
    e->GetRectangle()->IncludePoint(minX, minY);
    e->GetRectangle()->IncludePoint(maxX, maxY);
    return e;
}

// Writes bytes to a file (the test's temporary folder).
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace maptest
