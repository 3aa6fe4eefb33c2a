#include "framework/devices/device.h"

#include "framework/geometry/measuring.h"
#include "framework/kernel/classes.h"

#include <cmath>

namespace framework {

VARDO_DESCRIBE(TDevice) {}

TDevice::TDevice()
{
    auto* page = new T_Page();
    auto* projection = new TPageProjection();
    page_ = page;
    projection_ = projection;
    SetNextElement(page);
    SetNextElement(projection);
}

void TDevice::Abstract(const char* operation)
{
    throw Exception(QStringLiteral("Abstract Error: %1.%2").arg(ClassName(), QString::fromLatin1(operation)));
}

void* TDevice::GetHandle() { Abstract("GetHandle"); }
void TDevice::SetVisible(bool) { Abstract("SetVisible"); }
void TDevice::Clear() { Abstract("Clear"); }
void TDevice::WriteText(const QString&) { Abstract("WriteText"); }
void TDevice::WriteLine(const QString&) { Abstract("WriteLine"); }
void TDevice::BeginOutput() { Abstract("BeginOutput"); }
void TDevice::Prepare(qint32) { Abstract("Prepare"); }

void TDevice::SetPenWidth(double worldWidth)
{
    TDevicePen* pen = GetPen();
    TPageProjection* projection = Projection();
    if (!pen || !projection)
        return;
    const qint32 width = projection->WorldDXToDevice(worldWidth);
    pen->Width = width < 1 ? 1 : width;
}

void TDevice::TurnAboutRotateCentre(double& x, double& y, double angle)
{
    TPageProjection* projection = Projection();
    const double dx = x - projection->RotateCenter_X;
    const double dy = y - projection->RotateCenter_Y;
    const double r = std::sqrt(dx * dx + dy * dy);
    // The bearing of the point from the centre, from +y towards +x.
    const double bearing = VectorAngle(dy, dx);
    const double nx = projection->RotateCenter_X + r * std::sin(angle + bearing);
    const double ny = projection->RotateCenter_Y + r * std::cos(angle + bearing);
    if (!std::isfinite(nx) || !std::isfinite(ny))
        return;
    x = nx;
    y = ny;
}

void TDevice::RotatePoint(double& x, double& y)
{
    if (TPageProjection* projection = Projection(); projection && projection->Angle != 0)
        TurnAboutRotateCentre(x, y, projection->Angle);
}

void TDevice::RotateBackPoint(double& x, double& y)
{
    if (TPageProjection* projection = Projection(); projection && projection->Angle != 0)
        TurnAboutRotateCentre(x, y, -projection->Angle);
}

double TDevice::GetPageWidthUnits()
{
    T_Page* page = Page();
    return page && page->GetHRes() != 0 ? page->GetWidth() / page->GetHRes() : 0;
}

double TDevice::GetPageHeightUnits()
{
    T_Page* page = Page();
    return page && page->GetVRes() != 0 ? page->GetHeight() / page->GetVRes() : 0;
}

TRectEntity* TDevice::RotatedCopy(TElement* entity)
{
    auto* copy = new TRectEntity();
    auto* source = dynamic_cast<TEntity*>(entity);
    if (!source)
        return copy;
    for (int i = 0; i < source->GetCount(); ++i) {
        auto* c = dynamic_cast<T2DCoordinate*>(source->GetElement(i));
        if (!c)
            continue;
        double x = c->GetX();
        double y = c->GetY();
        RotatePoint(x, y);
        auto* rotated = new T2DCoordinate();
        rotated->SetX(x);
        rotated->SetY(y);
        copy->AddElementAndInclude(rotated);
    }
    return copy;
}

namespace {
TStripDevice* (*stripDeviceFactory)() = nullptr;
} // namespace

TStripDevice* CreateStripDevice() { return stripDeviceFactory ? stripDeviceFactory() : nullptr; }
void SetStripDeviceFactory(TStripDevice* (*factory)()) { stripDeviceFactory = factory; }

void RegisterDeviceClasses()
{
    RegisterGeometryClasses();
    for (const TClassInfo* cls : {&T_Page::StaticClass(), &TProjection::StaticClass(), &TPageProjection::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace framework
