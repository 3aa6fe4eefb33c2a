#pragma once
// The page of an output device: its drawing surface in device pixels, its
// resolution in pixels a metre, the background colour and the clip
// rectangle.
#include "framework/geometry/devicerect.h"
#include "framework/kernel/element.h"

namespace framework {

class T_Page : public TOwnerElement {
    VARDO_CLASS(T_Page, TOwnerElement)
public:
    qint32 GetWidth() const { return PageRect.Right - PageRect.Left; }
    qint32 GetHeight() const { return PageRect.Bottom - PageRect.Top; }
    double GetHRes() const { return HRes; }
    double GetVRes() const { return VRes; }
    // The stored size and resolution are read back from model files: the
    // size from the rectangle's left and top corner.
    void SetWidth(qint32 width) { PageRect.Right = PageRect.Left + width; }
    void SetHeight(qint32 height) { PageRect.Bottom = PageRect.Top + height; }
    void SetHRes(double hRes) { HRes = hRes; }
    void SetVRes(double vRes) { VRes = vRes; }
    void SetBackgroundColor(qint32 color) { BackgroundColor = color; }
    void SetClipRect(const TDeviceRect& r) { ClipRect = r; }
    void SetResolution(double hRes, double vRes);
    // Copies everything but the reserved word from another page.
    void Assign(TPersistent* source);

    // The 56-byte record: reserved, colour, both resolutions, both rectangles.
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

    qint32 Reserved = 0;
    qint32 BackgroundColor = 0; // 0x00BBGGRR
    double HRes = 0;
    double VRes = 0;
    TDeviceRect PageRect;
    TDeviceRect ClipRect;
    bool UseClipRect = false;
    bool CenterOnClipRect = false;
};

} // namespace framework
