#pragma once
// TCanvas: the VCL canvas over a QPainter, in device pixels of its surface
// (x to the right, y downwards). The same drawing code runs on a printer
// page, a PDF page and an image: it takes positions from Dpi() and the font
// metrics, so a page drawn at 600 dpi and at 96 dpi has one layout, scaled.
//
// Pen, brush and font are the canvas's current tools; every operation uses
// them as they are when it runs. Lines are drawn without antialiasing, as on
// a printer; text is smoothed.
#include "platform/print/color.h"
#include "platform/print/font.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class QBitmap;
class QPainter;
class QPaintDevice;

namespace platform::print {

// A failed print, PDF or picture operation; what() is a Czech message.
class TPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A rectangle as the VCL gives it: Right and Bottom lie just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// pmCopy paints; pmXor and pmNot invert (raster surfaces only).
enum class TPenMode { pmCopy, pmXor, pmNot };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TPenMode Mode = TPenMode::pmCopy;
};

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// A one-bit mask with its top left at a canvas point (see DrawMasks).
struct TPlacedMask {
    QPoint At;
    const QBitmap* Mask = nullptr;
};

class TCanvas {
public:
    // Draws on `device` (not owned) whose surface is `size` pixels at `dpi`.
    // `image` is the device when it is an image, so that Pixel can read it.
    TCanvas(QPaintDevice* device, int dpi, QSize size, QImage* image = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // Takes the font as TFont::Assign does: same point size on this surface.
    void SetFont(const TFont& font) { font_.Assign(font); }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    void SetPen(const TPen& pen) { pen_ = pen; }
    void SetBrush(const TBrush& brush) { brush_ = brush; }

    // Pixels per inch of the surface (the font's PixelsPerInch).
    int Dpi() const { return dpi_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    // Text: the cell's top left at (x, y), turned by Font().Orientation()
    // about that point. A solid brush fills the text cell first.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const;
    void TextOut(int x, int y, const QString& text);
    // Text clipped to `rect`.
    void TextRect(const TRect& rect, int x, int y, const QString& text);

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const std::vector<QPoint>& points);
    // Many poly-lines with the pen set once: the first runLengths[0] points
    // are one line, the next runLengths[1] the next, and so on (a run of
    // fewer than two points draws nothing). Each looks as one Polyline.
    void Polylines(std::span<const QPoint> points, std::span<const int> runLengths);
    // The set pixels of each mask in the pen's colour, the pen set once; the
    // rest of the surface stays as it is.
    void DrawMasks(std::span<const TPlacedMask> masks);
    // A filled polygon, outlined with the pen.
    void Polygon(const std::vector<QPoint>& points);
    // Several rings filled as one area, alternating: a ring inside another
    // is a hole.
    void PolyPolygon(const std::vector<std::vector<QPoint>>& rings);
    // Filled with the brush, outlined with the pen, covering Left..Right-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    // The brush over the rectangle, no outline.
    void FillRect(const TRect& rect);
    // The brush over each rectangle (QRect: its size in pixels), no outline,
    // the brush set once.
    void FillRects(std::span<const QRect> rects);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& rect);

    // The colour of a pixel; -1 outside the surface or on surfaces that
    // cannot be read (printer, PDF).
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const TRect& rect, const QImage& image);

    // Hands the painter to drawing code of other libraries (charts), in
    // device pixels, its state restored afterwards.
    void DrawWith(const std::function<void(QPainter&)>& draw);

    // Drawing outside the rectangle is dropped until ClearClip.
    void SetClipRect(const TRect& rect);
    void ClearClip();
    bool HasClip() const { return clipped_; }
    TRect ClipRect() const;

    // Ends painting so the surface can be read or replaced; the next
    // drawing operation starts it again. Targets call it.
    void Suspend();
    // Binds another device of the same kind (a resized image).
    void Rebind(QPaintDevice* device, QSize size, QImage* image);
    // A new page of another size on the same, still open, device.
    void SetSurfaceSize(QSize size) { size_ = size; }
    bool IsActive() const;

private:
    QPainter& Painter();
    // The Qt font, metrics and measured text widths of the current TFont,
    // kept for the last few fonts a drawing switches between.
    struct TFontCache;
    const TFontCache& CurrentFont() const;
    void ApplyPen(QPainter& painter) const;
    void ApplyBrush(QPainter& painter) const;
    // Fills `rect` with the brush (and tells the drawing recorder).
    void RecordedFill(QPainter& painter, const QRect& rect) const;
    bool HasPen() const { return pen_.Style != TPenStyle::psClear && pen_.Color != clNone; }
    bool HasBrush() const { return brush_.Style != TBrushStyle::bsClear && brush_.Color != clNone; }

    QPaintDevice* device_;
    int dpi_;
    QSize size_;
    QImage* image_;
    std::unique_ptr<QPainter> painter_;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    QPoint penPos_;
    bool clipped_ = false;
    TRect clip_;
    mutable std::vector<std::unique_ptr<TFontCache>> fontCaches_;
    mutable TFontCache* fontCache_ = nullptr; // the current font's, one of fontCaches_
};

} // namespace platform::print
