// The device base: its page and projection, rotation and the protocol's
// abstract operations.
#include "framework/devices/device.h"
#include "framework/kernel/errors.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace framework;

TEST(Device, OwnsItsPageAndProjection)
{
    TOwned<TDevice> device(new TDevice());
    ASSERT_TRUE(device->Page());
    ASSERT_TRUE(device->Projection());
    // The page and the projection count as the device's two elements.
    EXPECT_EQ(device->GetCount(), 2);
    EXPECT_EQ(device->Projection()->GetPage(), nullptr); // bound when a surface is prepared
    // What TDevice leaves to its descendants fails loudly; the rest draws nothing.
    EXPECT_THROW(device->BeginOutput(), Exception);
    EXPECT_THROW(device->Clear(), Exception);
    EXPECT_THROW(device->WriteLine(QStringLiteral("x")), Exception);
    device->LineTo(1, 2);
    device->SetPenWidth(5);
    EXPECT_EQ(device->GetPen(), nullptr);
    EXPECT_EQ(device->TextWidth(QStringLiteral("abc")), 0);
    EXPECT_EQ(device->BuildPolyPolygon(nullptr).RingCount(), 0);
}

TEST(Device, RotatesClockwiseAboutTheRotateCentre)
{
    TOwned<TDevice> device(new TDevice());
    TPageProjection* p = device->Projection();
    p->RotateCenter_X = 100;
    p->RotateCenter_Y = 200;
    // The point lies 10 above the rotate centre (100, 200); a quarter turn clockwise takes it 10
    // to the right, to (110, 200).
    double x = 100, y = 210;
    device->RotatePoint(x, y); // angle 0: nothing
    EXPECT_EQ(x, 100);
    p->Angle = std::numbers::pi / 2;
    device->RotatePoint(x, y);
    EXPECT_NEAR(x, 110, 1e-9);
    EXPECT_NEAR(y, 200, 1e-9);

    TOwned<TRectEntity> line(new TRectEntity());
    // Vertices 10 and 20 above the centre turn to (110, 200) and (120, 200), which gives the
    // largest X and smallest Y checked below.
    for (double v : {210.0, 220.0}) {
        auto* c = new T2DCoordinate();
        c->SetX(100);
        c->SetY(v);
        line->AddElementAndInclude(c);
    }
    line->SetNextElement(new TRectEntity()); // not a coordinate: left out
    TOwned<TRectEntity> rotated(device->RotatedCopy(line.get()));
    ASSERT_EQ(rotated->GetCount(), 2);
    EXPECT_NEAR(rotated->GetMaxX(), 120, 1e-9);
    EXPECT_NEAR(rotated->GetMinY(), 200, 1e-9);
    // A null source gives an empty entity, not a null pointer.
    TOwned<TRectEntity> empty(device->RotatedCopy(nullptr));
    EXPECT_EQ(empty->GetCount(), 0);
}

TEST(Device, TurnsPointsBackAndMeasuresItsPage)
{
    TOwned<TDevice> device(new TDevice());
    TPageProjection* p = device->Projection();
    double x = 1, y = 0;
    device->RotateBackPoint(x, y); // angle 0: nothing
    EXPECT_EQ(x, 1);
    p->Angle = std::numbers::pi / 2; // turned by 90 degrees about (0, 0)
    // Turning back is counter-clockwise, so (1, 0) goes to (0, 1). The checks allow a tolerance
    // because pi / 2 is not exact in a double.
    device->RotateBackPoint(x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 1, 1e-9);
    device->RotatePoint(x, y); // and forward again
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);

    T_Page* page = device->Page();
    page->SetWidth(600);
    page->SetHeight(300);
    // A resolution of 0 has to answer 0, not a division by it.
    page->SetResolution(0, 0);
    EXPECT_EQ(device->GetPageWidthUnits(), 0);
    // 600 / 200 and 300 / 100 both give 3; with the resolutions swapped the width would give 6, so
    // a mix-up of the axes shows.
    page->SetResolution(200, 100);
    EXPECT_DOUBLE_EQ(device->GetPageWidthUnits(), 3);
    EXPECT_DOUBLE_EQ(device->GetPageHeightUnits(), 3);
}
