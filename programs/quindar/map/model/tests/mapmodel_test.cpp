// The model side of the map: coordinate systems.
#include "programs/quindar/map/model/mapmodel.h"
#include "programs/quindar/map/model/wcs.h"

#include "framework/kernel/world.h"

#include <gtest/gtest.h>

using namespace framework;
using namespace quindar::map;

namespace {

TEST(CoordinateSystems, OneSJTSKPerWorld)
{
    RegisterMapModelClasses();
    TOwned<TWorld> world(new TWorld);
    TWCS* first = GetWCS(world.get(), kSJTSK);
    ASSERT_NE(first, nullptr);
    // A second request returns the same object and adds none to the library.
    EXPECT_EQ(GetWCS(world.get(), kSJTSK), first);
    auto* library = world->FindElementOfClass<TWCSLibrary>();
    ASSERT_NE(library, nullptr);
    // An unknown kind gives null, and the count that follows shows that the failed request left no
    // entry behind.
    EXPECT_EQ(GetWCS(world.get(), 2), nullptr);
    EXPECT_EQ(library->GetCount(), 1);
    EXPECT_EQ(first->GetKind(), 1);
    EXPECT_EQ(first->GetAxisName1(), QStringLiteral("Y"));
    EXPECT_EQ(first->GetAxisName3(), QStringLiteral("Vyska"));
    EXPECT_EQ(CurrentWorld(), world.get());

    double x = 0, y = 0, z = 0, a = 0, b = 0, c = 0;
    // Going to the world changes the sign of both coordinates without swapping them, and FromWorld
    // undoes it.
    first->ToWorld(700000, 1050000, 0, x, y, z);
    EXPECT_EQ(x, -700000);
    EXPECT_EQ(y, -1050000);
    first->FromWorld(x, y, z, a, b, c);
    EXPECT_EQ(a, 700000);
    EXPECT_EQ(b, 1050000);
    T2DCoordinate p;
    p.SetX(700000);
    p.SetY(1050000);
    // The coordinate is converted in place and the same pointer comes back, so the result is read
    // from p itself.
    EXPECT_EQ(first->CoordinateToWorld(&p), &p);
    EXPECT_EQ(p.GetX(), -700000);
    first->CoordinateFromWorld(&p);
    EXPECT_EQ(p.GetY(), 1050000);

    TWCS plain;
    plain.SetAxisName1(QStringLiteral("E"));
    EXPECT_EQ(plain.GetAxisName1(), QStringLiteral("E"));
    // A null string clears the name, with no default put in its place.
    plain.SetAxisName1(QString());
    EXPECT_EQ(plain.GetAxisName1(), QString());
}

} // namespace
