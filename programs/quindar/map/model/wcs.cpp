/*
 * Converts coordinate triples between a system's own axes and the world, and finds the system
 * object for a kind number. Lookup runs from the world to its library and then through the
 * library's elements. Objects made on the way are appended to their owner, so later calls meet the
 * same library and the same system again.
 */
#include "programs/quindar/map/model/wcs.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/world.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TWCS)
{
    c.Integer("Kind", &Self::GetKind, &Self::SetKind);
    c.String("AxisName1", &Self::GetAxisName1, &Self::SetAxisName1);
    c.String("AxisName2", &Self::GetAxisName2, &Self::SetAxisName2);
    c.String("AxisName3", &Self::GetAxisName3, &Self::SetAxisName3);
}
VARDO_DESCRIBE(TGeographic_WCS) {}
VARDO_DESCRIBE(TJTSK) {}
VARDO_DESCRIBE(TWCSLibrary) {}

void TWCS::ToWorld(double a, double b, double c, double& x, double& y, double& z)
{
    x = a;
    y = b;
    z = c;
}

void TWCS::FromWorld(double x, double y, double z, double& a, double& b, double& c)
{
    a = x;
    b = y;
    c = z;
}

void TGeographic_WCS::GeographicToSystem(double, double, double, double&, double&, double&) {}
void TGeographic_WCS::SystemToGeographic(double, double, double, double&, double&, double&) {}

void TJTSK::ToWorld(double a, double b, double c, double& x, double& y, double& z)
{
    x = -a;
    y = -b;
    z = -c;
}

void TJTSK::FromWorld(double x, double y, double z, double& a, double& b, double& c)
{
    a = -x;
    b = -y;
    c = -z;
}

// Works on the caller's object, so calling it twice restores the old values: 700000 becomes
// -700000, then 700000 again. Null passes through as null.
TCoordinate* TJTSK::CoordinateToWorld(TCoordinate* coordinate)
{
    if (coordinate) {
        coordinate->SetX(-coordinate->GetX());
        coordinate->SetY(-coordinate->GetY());
        coordinate->SetZ(-coordinate->GetZ());
    }
    return coordinate;
}

// Negation is its own inverse, so one routine serves both directions.
TCoordinate* TJTSK::CoordinateFromWorld(TCoordinate* coordinate) { return CoordinateToWorld(coordinate); }

// Compares through the virtual GetKind, which TJTSK answers with 1 whatever its stored kind.
// Elements that are not a TWCS are skipped.
TWCS* FindWCS(TWCSLibrary* library, quint8 kind)
{
    if (!library)
        return nullptr;
    for (int i = 0; i < library->GetCount(); ++i)
        if (auto* wcs = dynamic_cast<TWCS*>(library->GetElement(i)); wcs && wcs->GetKind() == kind)
            return wcs;
    if (kind != kSJTSK)
        return nullptr;
    auto* made = new TJTSK;
    // Appending the new system lets the next search find it instead of making a second one.
    library->SetNextElement(made);
    return made;
}

TWCS* GetWCS(TEntity* world, quint8 kind)
{
    if (!world)
        return nullptr;
    auto* library = world->FindElementOfClass<TWCSLibrary>();
    if (!library) {
        library = new TWCSLibrary;
        world->SetNextElement(library);
    }
    return FindWCS(library, kind);
}

TEntity* CurrentWorld()
{
    TVardoClasses* registry = ObjectClasses();
    return registry ? registry->FindOwnerByClass(&TWorld::StaticClass()) : nullptr;
}

} // namespace quindar::map
