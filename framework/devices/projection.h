#pragma once
// Projections map world coordinates (map units, Y up) to the pixels of a
// page (Y down) and back for a centre and a scale. The derived values
// (world units a pixel, the world point of pixel (0, 0)) follow from the
// page's rectangle and resolution; without a page or with a resolution of 0
// they stay unset and every conversion to the device answers 0.
#include "framework/devices/page.h"
#include "framework/geometry/worldrect.h"

namespace framework {

class TRectangle;

// Limited to -32000 .. 32000, then the nearest integer (ties to even); NaN gives 0.
qint32 ClampToDevice(double v);

class TProjection : public TOwnerElement {
    VARDO_CLASS(TProjection, TOwnerElement)
public:
    virtual TWorldRect GetPageWorldRect() { return {}; }
    virtual TWorldRect GetClipWorldRect() { return {}; }
    virtual void SetCenterPoint(TWorldPoint center);
    virtual void SetCenter_X(double x);
    virtual void SetCenter_Y(double y);
    virtual void SetScale(double scale);
    virtual void FitToWorldRect(const TWorldRect&) {}
    virtual void SetClipWorldRect(const TWorldRect&) {}

    // 0 reads as 5000 (and is kept so).
    double GetVirtualScale();
    void SetVirtualScale(double scale) { VirtualScale = scale; }
    bool GetIsOK() const;
    // IsOK is stored in model files but follows from centre and scale: a
    // value read back is ignored.
    void SetIsOK(bool) {}
    // The rotate centre follows the current centre while it is (0, 0).
    void SetAngle(double angle);
    double GetScale() const { return Scale; }
    double GetCenter_X() const { return Center_X; }
    double GetCenter_Y() const { return Center_Y; }
    void Assign(TPersistent* source);

    // The 64-byte record: centre, scale, virtual scale, both axis scales,
    // the larger one and the world X of pixel column 0.
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

    double Angle = 0;
    double RotateCenter_X = 0;
    double RotateCenter_Y = 0;
    double Center_X = 0;
    double Center_Y = 0;
    double Scale = 0;
    double VirtualScale = 0;
    double ScaleX = 0;
    double ScaleY = 0;
    double MaxAxisScale = 0;
    double OriginX = 0;
    double OriginY = 0;
};

class TPageProjection : public TProjection {
    VARDO_CLASS(TPageProjection, TProjection)
public:
    T_Page* GetPage() const { return page_.Get(); }
    void Setup(TWorldPoint center, T_Page* page, double scale);
    void SetPage(T_Page* page);
    void SetCenterPoint(TWorldPoint center) override;
    void SetCenter_X(double x) override;
    void SetCenter_Y(double y) override;
    void SetScale(double scale) override;

    double DeviceXToWorld(double x) const { return x * ScaleX + OriginX; }
    double DeviceYToWorld(double y) const { return OriginY - y * ScaleY; }
    TWorldPoint DeviceToWorld(double x, double y) const { return {DeviceXToWorld(x), DeviceYToWorld(y)}; }
    TWorldRect DeviceRectToWorld(const TDeviceRect& r) const;
    double DeviceLengthToWorld(double n) const { return n * MaxAxisScale; }
    qint32 WorldXToDevice(double x) const;
    qint32 WorldYToDevice(double y) const;
    qint32 WorldDXToDevice(double d) const;
    qint32 WorldDYToDevice(double d) const;
    TDevicePoint WorldToDevice(double x, double y) const;
    TDeviceRect WorldRectToDevice(double minX, double minY, double maxX, double maxY) const;
    TDeviceRect WorldRectToDevice(const TWorldRect& r) const { return WorldRectToDevice(r.MinX, r.MinY, r.MaxX, r.MaxY); }

    TWorldRect GetPageWorldRect() override;
    TWorldRect GetClipWorldRect() override;
    void SetClipWorldRect(const TWorldRect& r) override;
    // Centre and scale that show the whole rectangle; an empty page or
    // rectangle leaves the projection as it was.
    void FitToWorldRect(const TWorldRect& r) override;
    // Binds the page, then fits the projection so that the rectangle fills it.
    void FitPageToWorldRect(const TWorldRect& r, T_Page* page);
    void FitPageToRectangle(TRectangle* rectangle, T_Page* page);

    // The projection's record, then the page's element number (-1 for none).
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    TWeakRef<T_Page> page_;
};

} // namespace framework
