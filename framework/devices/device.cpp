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

void TDevice::RotatePoint(double& x, double& y)
{
    TPageProjection* projection = Projection();
    if (!projection || projection->Angle == 0)
        return;
    const double dx = x - projection->RotateCenter_X;
    const double dy = y - projection->RotateCenter_Y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double bearing = VectorAngle(dy, dx);
    const double nx = projection->RotateCenter_X + r * std::sin(projection->Angle + bearing);
    const double ny = projection->RotateCenter_Y + r * std::cos(projection->Angle + bearing);
    if (!std::isfinite(nx) || !std::isfinite(ny))
        return;
    x = nx;
    y = ny;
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
