// The area clipper and the device point buffer.
#include "framework/devices/clipper.h"
#include "framework/geometry/rectentity.h"
#include "framework/spatial/tests/spatialtesting.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
TOwned<TRectEntity> Entity(std::initializer_list<TWorldPoint> points)
{
    return TOwned<TRectEntity>(framework::testing::Ring<TRectEntity>(points));
}

TDevicePoints Clip(const TDeviceRect& r, TDevicePoints points)
{
    TOrezavacPloch clipper(r, std::move(points));
    clipper.Run();
    return clipper.GetResult();
}
} // namespace

TEST(Clipper, RingsAgainstTheRectangle)
{
    const TDeviceRect r{0, 0, 100, 100};
    struct Case {
        TDevicePoints in, out;
    } cases[] = {
        // Straddling only the left edge: one pass, and the ring is closed.
        {{{-10, 10}, {10, 10}, {10, 30}, {-10, 30}}, {{0, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 10}}},
        // Inside: unchanged (no pass runs, nothing is closed).
        {{{10, 10}, {20, 10}, {20, 20}}, {{10, 10}, {20, 10}, {20, 20}}},
        // Wholly outside one edge.
        {{{-30, 10}, {-10, 10}, {-20, 30}}, {}},
        // Through the bottom edge: emitted one row below it.
        {{{10, 90}, {30, 90}, {30, 110}, {10, 110}}, {{10, 101}, {10, 90}, {30, 90}, {30, 101}, {10, 101}}},
        // Over two edges.
        {{{-10, -10}, {50, -10}, {50, 50}, {-10, 50}}, {{50, 0}, {50, 50}, {0, 50}, {0, 0}, {50, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clip(r, c.in), c.out) << c.in.size();
}

TEST(Clipper, RoundClamp)
{
    EXPECT_EQ(RoundClamp(3e9L), 2147483647);
    EXPECT_EQ(RoundClamp(-3e9L), -2147483647);
    EXPECT_EQ(RoundClamp(2.5L), 2);
    EXPECT_EQ(RoundClamp(-0.5L), 0);
}

TEST(BorderBuffer, ConvertsDropsAndClips)
{
    TOwned<T_Page> page(new T_Page());
    page->PageRect = {0, 0, 100, 100};
    page->SetResolution(1000, 1000);
    TOwned<TPageProjection> projection(new TPageProjection());
    projection->Setup({50, 50}, page.get(), 1000); // one world unit a pixel, Y flipped
    TOwned<TBorderBuffer> buffer(new TBorderBuffer());
    buffer->SetProjection(projection.get());
    buffer->SetDeviceClipRect(page->PageRect);
    buffer->SetWorldClipRect(projection->DeviceRectToWorld(page->PageRect));

    // Inside the world clip rectangle: not clipped.
    TOwned<TRectEntity> inside = Entity({{10, 90}, {20, 90}, {20, 80}});
    buffer->SetRectEntity(inside.get());
    EXPECT_EQ(buffer->MinPointNo, 3);
    buffer->ClipToRect();
    EXPECT_EQ(buffer->Points(), (TDevicePoints{{10, 10}, {20, 10}, {20, 20}}));
    EXPECT_EQ(buffer->GetBufferSize(), 24);

    // The square of the clipper's example in world units.
    TOwned<TRectEntity> square = Entity({{-10, 90}, {10, 90}, {10, 70}, {-10, 70}});
    buffer->SetRectEntity(square.get());
    buffer->ClipToRect();
    EXPECT_EQ(buffer->Points(), (TDevicePoints{{0, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 10}}));

    // Vertices on one pixel are kept once; one point is too few for a line.
    TOwned<TRectEntity> dot = Entity({{5, 5}, {5.2, 5.1}, {4.9, 5.3}});
    buffer->MinPointNo = 2;
    buffer->SetRectEntity(dot.get());
    EXPECT_EQ(buffer->PointNo(), 0);
    TOwned<TRectEntity> line = Entity({{5, 5}, {5.2, 5.1}, {8, 5}});
    buffer->SetRectEntity(line.get());
    EXPECT_EQ(buffer->PointNo(), 2);
}

TEST(BorderBuffer, RefusesEntitiesBeyondTheBufferLimit)
{
    TOwned<T_Page> page(new T_Page());
    page->PageRect = {0, 0, 100, 100};
    page->SetResolution(1000, 1000);
    TOwned<TPageProjection> projection(new TPageProjection());
    projection->Setup({50, 50}, page.get(), 1000);
    TOwned<TRectEntity> big(new TRectEntity());
    for (int i = 0; i < 312501; ++i) {
        auto* c = new T2DCoordinate();
        c->SetX(i % 100);
        c->SetY(i % 7);
        big->SetNextElement(c);
    }
    TOwned<TBorderBuffer> buffer(new TBorderBuffer());
    buffer->SetProjection(projection.get());
    buffer->SetRectEntity(big.get());
    EXPECT_EQ(buffer->PointNo(), 0);
    big->FreeElement(big->GetElement(0));
    buffer->SetRectEntity(big.get()); // 312,500 vertices fit
    EXPECT_GT(buffer->PointNo(), 0);
}
