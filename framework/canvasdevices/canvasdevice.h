#pragma once
// Devices that draw on a platform canvas: TCanvasDevice on any canvas,
// TPrintDevice on the printer (or a PDF file). A device without a canvas
// draws nothing.
#include "framework/devices/device.h"

namespace platform::print {
class TCanvas;
}

namespace framework {

class TCanvasDevice : public TDevice {
    VARDO_CLASS(TCanvasDevice, TDevice)
public:
    platform::print::TCanvas* Canvas() const { return canvas_; }
    // Binds the canvas (not owned) and prepares the page from it.
    void SetCanvas(platform::print::TCanvas* canvas);

    TDeviceBrush* GetBrush() override { return &brush_; }
    TDeviceFont* GetFont() override { return &font_; }
    TDevicePen* GetPen() override { return &pen_; }
    qint32 GetPixel(double x, double y) override;
    void* GetHandle() override { return canvas_; }
    void SetBrush(const TDeviceBrush& brush) override { brush_ = brush; }
    void SetFont(const TDeviceFont& font) override { font_ = font; }
    void SetPen(const TDevicePen& pen) override { pen_ = pen; }
    void SetPixel(qint32 color, double x, double y) override;
    void SetVisible(bool) override {}
    void Clear() override;
    void FillRect(const TWorldRect& r) override;
    void FrameRect(const TWorldRect& r) override;
    void SetTextAngle(double degrees) override;
    void LineTo(double x, double y) override;
    void MoveTo(double x, double y) override;
    void LineToDevice(qint32 x, qint32 y) override;
    void MoveToDevice(qint32 x, qint32 y) override;
    TPolyPolygon BuildPolyPolygon(TAreaElement* area) override;
    void DrawPolyline(TElement* entity) override;
    void DrawPolygon(TElement* entity) override;
    void DrawArea(TAreaElement* area) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void TextOut(const QString& text, double x, double y) override;
    void TextOutDevice(qint32 x, qint32 y, const QString& text) override;
    qint32 TextHeight(const QString& text) override;
    qint32 TextWidth(const QString& text) override;
    double TextHeightWorld(const QString& text) override;
    double TextWidthWorld(const QString& text) override;
    void Draw(const QImage* graphic, double x, double y) override;
    void StretchDraw(const QImage* graphic, const TDeviceRect& source, double x, double y, double width,
                     double height) override;
    void StretchDrawDevice(const QImage* graphic, const TDeviceRect& source, qint32 x, qint32 y, qint32 width,
                           qint32 height) override;
    void BeginOutput() override { Clear(); }
    // Lays the page over the canvas: its size and, unless a resolution of
    // the device's own is set, the canvas's resolution.
    void Prepare(qint32) override;
    // A resolution in pixels a metre that the page keeps whatever the
    // canvas's (a picture drawn at a stated resolution); 0, the default,
    // takes the canvas's.
    void SetPixelsPerMetre(double perMetre);
    // The canvas with the device's pen (not its brush or font), for lines
    // drawn on it in batches; nullptr without a canvas.
    platform::print::TCanvas* PenTools();

    double TextAngle = 0;
    qint32 LastX = 0;
    qint32 LastY = 0;

protected:
    // The canvas with the device's pen, brush and font; nullptr without one.
    platform::print::TCanvas* Tools();
    // The device point of a world point, rotated.
    TDevicePoint ToDevice(double x, double y);
    // The canvas line from the last position to (x, y), clipped to ClipRect
    // when the page asks for it; the position becomes (x, y).
    void ClippedLineTo(qint32 x, qint32 y);
    // Draws a canvas line from (x1, y1) to (x2, y2).
    virtual void CanvasLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
    // Device points of an entity, rotated when asked and clipped to ClipRect.
    TDevicePoints ClippedPoints(TElement* entity, qint32 minPoints, bool rotate);

private:
    platform::print::TCanvas* canvas_ = nullptr;
    TDevicePen pen_;
    TDeviceBrush brush_;
    TDeviceFont font_;
    double pixelsPerMetre_ = 0;
};

} // namespace framework
