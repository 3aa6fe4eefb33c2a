#pragma once
// The output device protocol: interpreters draw spatial entities through
// these operations in world coordinates; a device converts them through its
// page projection, rotates them by the projection's angle, clips them to
// the page and hands them to its surface. TDevice draws nothing; the canvas
// devices draw on a painter, the text devices write text. Every device owns
// its page and its projection as elements.
#include "framework/devices/clipper.h"
#include "framework/geometry/rectentity.h"

#include <vector>

class QImage;

namespace framework {

class TAreaElement;

// The drawing attributes of a device (colours are 0x00BBGGRR).
struct TDevicePen {
    qint32 Color = 0;
    qint32 Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TDeviceBrush {
    qint32 Color = 0xFFFFFF;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TDeviceFont {
    QString Name = QStringLiteral("Arial");
    qint32 Height = -11; // pixels; negative: the character height without the leading
    qint32 Color = 0;
    quint8 Style = 0;    // TFontStyleBit mask
    quint8 Charset = 1;
};

// The rings of an area with holes as device points, one count a ring.
struct TPolyPolygon {
    TDevicePoints Points;
    std::vector<qint32> Counts;
    qint32 RingCount() const { return qint32(Counts.size()); }
    qint32 ByteSize() const { return qint32(Points.size() * sizeof(TDevicePoint)); }
};

class TDevice : public TOwnerEntity {
    VARDO_CLASS(TDevice, TOwnerEntity)
public:
    TDevice();

    T_Page* Page() const { return page_.Get(); }
    TPageProjection* Projection() const { return projection_.Get(); }

    virtual TDeviceBrush* GetBrush() { return nullptr; }
    virtual TDeviceFont* GetFont() { return nullptr; }
    virtual TDevicePen* GetPen() { return nullptr; }
    virtual qint32 GetPixel(double, double) { return 0; }
    virtual void* GetHandle();
    virtual void SetBrush(const TDeviceBrush&) {}
    virtual void SetFont(const TDeviceFont&) {}
    virtual void SetPen(const TDevicePen&) {}
    // The pen's width in pixels from a world width, at least 1.
    virtual void SetPenWidth(double worldWidth);
    virtual void SetPixel(qint32, double, double) {}
    virtual void SetVisible(bool);
    virtual void SetTitle(const QString&) {}
    virtual void Clear();
    virtual void FillRect(const TWorldRect&) {}
    virtual void FrameRect(const TWorldRect&) {}
    virtual void WriteText(const QString&);
    virtual void WriteLine(const QString&);
    virtual void SetTextAngle(double) {}
    virtual void LineTo(double, double) {}
    virtual void MoveTo(double, double) {}
    virtual void LineToDevice(qint32, qint32) {}
    virtual void MoveToDevice(qint32, qint32) {}
    // Empty here: no points, no rings.
    virtual TPolyPolygon BuildPolyPolygon(TAreaElement*) { return {}; }
    virtual void DrawPolyline(TElement*) {}
    virtual void DrawPolygon(TElement*) {}
    virtual void DrawArea(TAreaElement*) {}
    virtual void Rectangle(double, double, double, double) {}
    virtual void TextOut(const QString&, double, double) {}
    virtual void TextOutDevice(qint32, qint32, const QString&) {}
    virtual qint32 TextHeight(const QString&) { return 0; }
    virtual qint32 TextWidth(const QString&) { return 0; }
    virtual double TextHeightWorld(const QString&) { return 0; }
    virtual double TextWidthWorld(const QString&) { return 0; }
    virtual void Draw(const QImage*, double, double) {}
    // The source rectangle is (x, y, width, height) in the graphic's pixels.
    virtual void StretchDraw(const QImage*, const TDeviceRect&, double, double, double, double) {}
    virtual void StretchDrawDevice(const QImage*, const TDeviceRect&, qint32, qint32, qint32, qint32) {}
    virtual void BeginOutput();
    virtual void EndOutput() {}
    // A hook after the output for devices that need one; empty.
    virtual void OutputHook() {}
    virtual void Prepare(qint32);

    // Turns the point clockwise by the projection's angle about its rotate
    // centre; nothing when the angle is 0.
    void RotatePoint(double& x, double& y);
    // The inverse: turns the point back by the angle (the world point that
    // the device draws at this point); nothing when the angle is 0.
    void RotateBackPoint(double& x, double& y);
    // The page's size in its resolution's units (0 without a page).
    double GetPageWidthUnits();
    double GetPageHeightUnits();
    // A new rect entity of the entity's coordinates, rotated (the caller frees it).
    TRectEntity* RotatedCopy(TElement* entity);

protected:
    // Devices that bind a new page or projection keep the references here.
    void SetPageElement(T_Page* page) { page_ = page; }

private:
    [[noreturn]] void Abstract(const char* operation);
    // Turns the point by `angle` about the projection's rotate centre.
    void TurnAboutRotateCentre(double& x, double& y, double angle);
    TWeakRef<T_Page> page_;
    TWeakRef<TPageProjection> projection_;
};

// A device that renders another device in strips (the tile device); the
// interpreters drive it through this interface.
class TStripDevice {
public:
    virtual ~TStripDevice() = default;
    virtual void Attach(TDevice* target) = 0;
    virtual void NextStrip() = 0;
    virtual bool Finished() const = 0;
    virtual qint32 TileCount() const = 0;
    virtual TDevice* Target() const = 0;
    virtual TDevice* AsDevice() = 0;
};
// The strip device of the canvas devices, once they are registered; nullptr before.
TStripDevice* CreateStripDevice();
void SetStripDeviceFactory(TStripDevice* (*factory)());

// Registers the page and projection classes.
void RegisterDeviceClasses();

} // namespace framework
