/*
 * Draws into a white 32-bit image through a bitmap device and reads the result back pixel by
 * pixel. The constructor sets the page and projection; the reading methods reach the pixels
 * through Image(), which flushes the device first, so what was drawn so far is in the image. The
 * free functions build a stroke font in memory and write bytes to disk for the tests to load.
 */
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "framework/devices/projection.h"

namespace maptest {

using namespace framework;

TPicture::TPicture(int width, int height) : device_(new TBitmapDevice())
{
    device_->SetOwnsBitmap(true);
    auto* image = new QImage(width, height, QImage::Format_RGB32);
    image->fill(Qt::white);
    device_->SetBitmap(image);
    device_->Page()->SetResolution(1000, 1000);
    device_->Page()->SetBackgroundColor(0xFFFFFF);
    TPageProjection* p = device_->Projection();
    p->Setup({width / 2.0, height / 2.0}, device_->Page(), 1000);
    p->SetVirtualScale(1000);
    TDevicePen pen;
    pen.Color = 0;
    pen.Width = 1;
    device_->SetPen(pen);
}

const QImage& TPicture::Image()
{
    device_->Flush();
    return *device_->Bitmap();
}

int TPicture::DarkPixels(const QRect& r)
{
    const QImage& image = Image();
    int n = 0;
    // A rectangle reaching past the picture counts just its inner part; a shade that isn't pure
    // white counts as ink.
    const QRect clipped = r.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++n;
    return n;
}

int TPicture::DarkPixels() { return DarkPixels(Image().rect()); }

QRect TPicture::InkBox()
{
    const QImage& image = Image();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

QRgb TPicture::Pixel(int x, int y) { return Image().pixel(x, y); }

QString DataDir() { return QStringLiteral(MAP_DATA_DIR); }

} // namespace maptest

#include <QFile>

namespace maptest {

QByteArray MakeFontFile(int firstChar, int capHeight, const std::vector<std::vector<TTestStroke>>& chars)
{
    QByteArray header("PK\x08\x08", 4);
    header = header.leftJustified(128, '\0');
    const int count = int(chars.size());
    QByteArray strokes;
    QByteArray offsets;
    for (const auto& ch : chars) {
        offsets.append(char(strokes.size() & 0xFF)).append(char(strokes.size() >> 8));
        // The high bit keeps the x byte from being 0, so a point at (0, 0) can't pass for the end
        // pair. Coordinates keep 7 bits, and the high bit of y tells a stroke from a move.
        for (const TTestStroke& s : ch)
            strokes.append(char((s.x & 0x7F) | 0x80)).append(char((s.y & 0x7F) | (s.draw ? 0x80 : 0)));
        strokes.append(2, '\0');
    }
    QByteArray font(16, '\0');
    font[0] = '+';
    font[1] = char(count);
    font[4] = char(firstChar);
    // Strokes begin after the 16-byte font header and 3 bytes a character (2 of offset, 1 of
    // width): 19 for one character. The 128 header bytes aren't counted in.
    const int base = 16 + 3 * count;
    font[5] = char(base & 0xFF);
    font[6] = char(base >> 8);
    font[8] = char(capHeight);
    font += offsets;
    for (int i = 0; i < count; ++i)
        font.append(char(10));
    return header + font + strokes;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace maptest
