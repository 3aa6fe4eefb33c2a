/*
 * Converts between world coordinates and page pixels, and stores the values that the conversion
 * rests on. In the page-bound class the setters and the fitting methods all end in Setup, which
 * keeps centre, scale and page and derives the axis scales and the origin from them. The
 * conversions read just these derived values, so a change to the page itself shows up only after
 * another Setup. Loading restores the record first and then binds the page by its number, which
 * derives everything again.
 */
#include "framework/devices/projection.h"

#include "framework/geometry/rectangle.h"

#include "framework/kernel/entity.h"
#include "framework/model/streamitems.h"

#include <QtEndian>

#include <cmath>

namespace framework {
namespace {
// Eight doubles of 8 bytes; OriginY is not among them.
constexpr int kProjectionRecordSize = 64;
constexpr double kDeviceLimit = 32000;

// The nearest integer, ties to even; false when the value does not fit 32 bits.
bool ToInt32(double v, qint32& out)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. On failure out keeps its old value.
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return false;
    out = qint32(r);
    return true;
}

qint32 DeltaToDevice(double d, double scale)
{
    // A length has no origin, so only the scale counts and the sign is kept on both axes.
    qint32 out = 0;
    if (scale == 0 || !ToInt32(d / scale, out))
        return 0;
    return out;
}
} // namespace

qint32 ClampToDevice(double v)
{
    // NaN would pass both limit tests below and reach the integer cast. Limiting comes before
    // rounding, so that the cast gets a value that fits.
    if (std::isnan(v))
        return 0;
    if (v > kDeviceLimit)
        v = kDeviceLimit;
    else if (v < -kDeviceLimit)
        v = -kDeviceLimit;
    return qint32(std::nearbyint(v));
}

VARDO_DESCRIBE(TProjection)
{
    // SetScale and the centre setters are virtual, so calls through these pointers reach the
    // overrides of a derived projection. The rotate centre is bound to its fields directly.
    c.Float("Scale", &Self::GetScale, &Self::SetScale);
    c.Float("Angle", &Self::Angle, &Self::SetAngle);
    c.Float("RotateCenter_X", &Self::RotateCenter_X);
    c.Float("RotateCenter_Y", &Self::RotateCenter_Y);
    c.Float("VirtualScale", &Self::GetVirtualScale, &Self::SetVirtualScale);
    c.Float("Center_X", &Self::GetCenter_X, &Self::SetCenter_X);
    c.Float("Center_Y", &Self::GetCenter_Y, &Self::SetCenter_Y);
    c.Boolean("IsOK", &Self::GetIsOK, &Self::SetIsOK);
}

void TProjection::SetCenterPoint(TWorldPoint center)
{
    Center_X = center.X;
    Center_Y = center.Y;
}

void TProjection::SetCenter_X(double x) { Center_X = x; }
void TProjection::SetCenter_Y(double y) { Center_Y = y; }
void TProjection::SetScale(double scale) { Scale = scale; }

double TProjection::GetVirtualScale()
{
    if (VirtualScale == 0)
        VirtualScale = 5000;
    return VirtualScale;
}

// One non-zero coordinate is enough for a centre. A NaN scale fails the comparisons and gives
// false.
bool TProjection::GetIsOK() const { return (Center_X != 0 || Center_Y != 0) && 0 < Scale && Scale < 1e30; }

void TProjection::SetAngle(double angle)
{
    // With the centre still at (0, 0) the rotate centre stays (0, 0) too, and the next call tries
    // again.
    Angle = angle;
    if (RotateCenter_X == 0 && RotateCenter_Y == 0) {
        RotateCenter_X = Center_X;
        RotateCenter_Y = Center_Y;
    }
}

void TProjection::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TProjection*>(source);
    if (!other)
        return;
    // These two setters are virtual: in a page projection they run Setup with its own page and
    // overwrite the derived values. The derived values are therefore copied after them. The page,
    // the angle and the rotate centre are not taken over.
    SetCenterPoint({other->Center_X, other->Center_Y});
    SetScale(other->Scale);
    // The getter also turns a 0 in the source into 5000, so the source can change here.
    VirtualScale = other->GetVirtualScale();
    ScaleX = other->ScaleX;
    ScaleY = other->ScaleY;
    MaxAxisScale = other->MaxAxisScale;
    OriginX = other->OriginX;
    OriginY = other->OriginY;
}

void TProjection::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    QByteArray record;
    // The order of this list is the layout and must match the list in LoadFromReader. VirtualScale
    // is written as it stands, so a 0 stays 0 in the record.
    for (double v : {Center_X, Center_Y, Scale, VirtualScale, ScaleX, ScaleY, MaxAxisScale, OriginX}) {
        char bytes[8];
        qToLittleEndian(v, bytes);
        record.append(bytes, 8);
    }
    WriteRawBytes(writer, record);
}

void TProjection::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    const QByteArray record = ReadRawBytes(reader, kProjectionRecordSize);
    const char* in = record.constData();
    for (double* v : {&Center_X, &Center_Y, &Scale, &VirtualScale, &ScaleX, &ScaleY, &MaxAxisScale, &OriginX}) {
        *v = qFromLittleEndian<double>(in);
        in += 8;
    }
}

VARDO_DESCRIBE(TPageProjection) {}

void TPageProjection::Setup(TWorldPoint center, T_Page* page, double scale)
{
    // Stored before the page is checked, so that centre and scale survive until a usable page is
    // set.
    Center_X = center.X;
    Center_Y = center.Y;
    Scale = scale;
    page_ = page;
    // Without a page or a resolution the derived values stay unset: the
    // conversions to the device then answer 0, as for a scale of 0.
    if (!page || page->HRes == 0 || page->VRes == 0) {
        // Cleared because an earlier page may have left its values here.
        ScaleX = ScaleY = MaxAxisScale = OriginX = OriginY = 0;
        return;
    }
    qint32 cx = 0;
    qint32 cy = 0;
    if (page->UseClipRect && page->CenterOnClipRect) {
        const TDeviceRect& r = page->ClipRect;
        // The middle of the clip rectangle in page pixels: for 100 .. 500 it is 400 / 2 + 100 =
        // 300.
        cx = (r.Right - r.Left) / 2 + r.Left;
        cy = (r.Bottom - r.Top) / 2 + r.Top;
    } else {
        const TDeviceRect& r = page->PageRect;
        cx = (r.Right - r.Left) / 2;
        cy = (r.Bottom - r.Top) / 2;
    }
    // The resolution is in pixels a metre, so a scale of 5000 at 4000 pixels gives 1.25 world
    // units a pixel.
    ScaleX = scale / page->HRes;
    ScaleY = scale / page->VRes;
    MaxAxisScale = ScaleX < ScaleY ? ScaleY : ScaleX;
    // Steps back from the centre to pixel (0, 0): left in X, but up in Y, hence the plus sign for
    // OriginY.
    OriginX = Center_X - cx * ScaleX;
    OriginY = cy * ScaleY + Center_Y;
}

// Each setter replaces one input and passes the other two on unchanged, so the derived values
// follow at once. Writing the public fields directly skips this.
void TPageProjection::SetPage(T_Page* page) { Setup({Center_X, Center_Y}, page, Scale); }
void TPageProjection::SetCenterPoint(TWorldPoint center) { Setup(center, GetPage(), Scale); }
void TPageProjection::SetCenter_X(double x) { Setup({x, Center_Y}, GetPage(), Scale); }
void TPageProjection::SetCenter_Y(double y) { Setup({Center_X, y}, GetPage(), Scale); }
void TPageProjection::SetScale(double scale) { Setup({Center_X, Center_Y}, GetPage(), scale); }

TWorldRect TPageProjection::DeviceRectToWorld(const TDeviceRect& r) const
{
    // Device Y grows downwards, so the bottom edge gives the smallest world Y.
    return {DeviceXToWorld(r.Left), DeviceYToWorld(r.Bottom), DeviceXToWorld(r.Right), DeviceYToWorld(r.Top)};
}

qint32 TPageProjection::WorldXToDevice(double x) const
{
    return ScaleX == 0 ? 0 : ClampToDevice((x - OriginX) / ScaleX);
}

qint32 TPageProjection::WorldYToDevice(double y) const
{
    return ScaleY == 0 ? 0 : ClampToDevice((OriginY - y) / ScaleY);
}

qint32 TPageProjection::WorldDXToDevice(double d) const { return DeltaToDevice(d, ScaleX); }
qint32 TPageProjection::WorldDYToDevice(double d) const { return DeltaToDevice(d, ScaleY); }

TDevicePoint TPageProjection::WorldToDevice(double x, double y) const
{
    // When X does not fit, Y is not tried and the point keeps its default; when only Y does not
    // fit, X is kept.
    TDevicePoint p;
    if (ScaleX == 0 || ScaleY == 0)
        return p;
    if (ToInt32((x - OriginX) / ScaleX, p.X))
        if (!ToInt32((OriginY - y) / ScaleY, p.Y))
            p.Y = 0;
    return p;
}

TDeviceRect TPageProjection::WorldRectToDevice(double minX, double minY, double maxX, double maxY) const
{
    const TDevicePoint topLeft = WorldToDevice(minX, maxY);
    const TDevicePoint bottomRight = WorldToDevice(maxX, minY);
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TWorldRect TPageProjection::GetPageWorldRect()
{
    T_Page* page = GetPage();
    return page ? DeviceRectToWorld(page->PageRect) : DeviceRectToWorld({});
}

TWorldRect TPageProjection::GetClipWorldRect()
{
    T_Page* page = GetPage();
    if (page && page->UseClipRect)
        return DeviceRectToWorld(page->ClipRect);
    return GetPageWorldRect();
}

void TPageProjection::SetClipWorldRect(const TWorldRect& r)
{
    // Only the rectangle is stored: UseClipRect is not switched on, and centring on the new
    // rectangle takes effect at the next Setup.
    if (T_Page* page = GetPage())
        page->ClipRect = WorldRectToDevice(r);
}

void TPageProjection::FitPageToWorldRect(const TWorldRect& r, T_Page* page)
{
    // The page is bound first because the fit reads it through GetPage; it stays bound even if the
    // rectangle cannot be fitted.
    SetPage(page);
    FitToWorldRect(r);
}

void TPageProjection::FitPageToRectangle(TRectangle* rectangle, T_Page* page)
{
    if (rectangle)
        FitPageToWorldRect(rectangle->GetWorldRect(), page);
}

void TPageProjection::FitToWorldRect(const TWorldRect& r)
{
    T_Page* page = GetPage();
    if (!page || page->HRes == 0 || page->VRes == 0 || page->PageRect.Right <= 0 || page->PageRect.Bottom <= 0)
        return;
    const double w = r.MaxX - r.MinX;
    const double h = r.MaxY - r.MinY;
    // The page side in metres is pixels divided by resolution; world units over metres give the
    // scale that this side needs.
    const double sx = w / (page->PageRect.Right / page->HRes);
    const double sy = h / (page->PageRect.Bottom / page->VRes);
    // The larger scale shows more world a pixel, so the other side fits as well.
    const double s = sx > sy ? sx : sy;
    // An empty or inverted rectangle has no scale to fit.
    if (!(s > 0) || !std::isfinite(s) || !std::isfinite(w / 2 + r.MinX) || !std::isfinite(h / 2 + r.MinY))
        return;
    Setup({w / 2 + r.MinX, h / 2 + r.MinY}, page, s);
}

void TPageProjection::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    T_Page* page = GetPage();
    writer.WriteInteger(page ? page->ID() : -1);
}

void TPageProjection::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    // A negative or too large number, or an element that is not a page, leaves the current binding
    // alone. The page must already have its size and resolution when it is bound here, since
    // SetPage derives from them, OriginY included.
    const qint32 number = reader.ReadInteger();
    if (number < 0 || number >= elementTable.GetCount())
        return;
    if (auto* page = dynamic_cast<T_Page*>(elementTable.GetElement(number)))
        SetPage(page);
}

} // namespace framework
