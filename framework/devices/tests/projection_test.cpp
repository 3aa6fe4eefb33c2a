// Pages and projections: the conversions of a 1000 x 800 page, fitting,
// clamping, the unset state without a page, and the stream records.
#include "framework/devices/projection.h"
#include "framework/kernel/entity.h"
#include "framework/devices/device.h"
#include "framework/geometry/rectangle.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "framework/model/streamitems.h"
#include "framework/model/tests/modeltesting.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace framework;

namespace {
// The page shows 1250 x 1000 world units around (1000, 2000). Members are destroyed in reverse
// order, so the page outlives the projection bound to it.
struct TPageFixture {
    TOwned<T_Page> page{new T_Page()};
    TOwned<TPageProjection> projection{new TPageProjection()};
    TPageFixture()
    {
        page->PageRect = {0, 0, 1000, 800};
        page->ClipRect = page->PageRect;
        page->SetResolution(4000, 4000);
        projection->Setup({1000, 2000}, page.get(), 5000);
    }
};

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
} // namespace

TEST(Projection, ConvertsTheExamplePage)
{
    TPageFixture f;
    TPageProjection& p = *f.projection;
    // 5000 / 4000 = 1.25; the origin is 1000 - 500 * 1.25 = 375 and 2000 + 400 * 1.25 = 2500.
    EXPECT_DOUBLE_EQ(p.ScaleX, 1.25);
    EXPECT_DOUBLE_EQ(p.OriginX, 375);
    EXPECT_DOUBLE_EQ(p.OriginY, 2500);
    EXPECT_EQ(p.WorldToDevice(1000, 2000), (TDevicePoint{500, 400}));
    EXPECT_EQ(p.WorldXToDevice(1000), 500);
    EXPECT_EQ(p.WorldYToDevice(2000), 400);
    EXPECT_DOUBLE_EQ(p.DeviceXToWorld(500), 1000);
    EXPECT_DOUBLE_EQ(p.DeviceYToWorld(400), 2000);
    // The largest world Y, 2500, lands on pixel row 0 and the smallest, 1500, on row 800.
    EXPECT_EQ(p.WorldRectToDevice(375, 1500, 1625, 2500), (TDeviceRect{0, 0, 1000, 800}));
    EXPECT_EQ(p.GetPageWorldRect(), (TWorldRect{375, 1500, 1625, 2500}));
    EXPECT_DOUBLE_EQ(p.DeviceLengthToWorld(4), 5);
    EXPECT_EQ(p.WorldDXToDevice(12.5), 10);

    // Single coordinates are clamped; points and lengths are not, but answer
    // 0 when they do not fit 32 bits.
    EXPECT_EQ(p.WorldXToDevice(1e10), 32000);
    // The sign turns with the Y axis: a point far up in the world is far above row 0, so the lower
    // limit answers.
    EXPECT_EQ(p.WorldYToDevice(1e10), -32000);
    // X comes to about 8e9 pixels, too much for 32 bits, so Y = 400 is lost as well.
    EXPECT_EQ(p.WorldToDevice(1e10, 2000), (TDevicePoint{0, 0}));
    // Here only Y does not fit, and X keeps its 500.
    EXPECT_EQ(p.WorldToDevice(1000, -1e10), (TDevicePoint{500, 0}));
    // (50000 - 375) / 1.25 = 39700, past the 32000 at which a single coordinate would stop.
    EXPECT_EQ(p.WorldToDevice(50000, 2000), (TDevicePoint{39700, 400}));
    EXPECT_EQ(p.WorldDXToDevice(1e12), 0);

    // The clip rectangle in world units, and back.
    f.page->UseClipRect = true;
    // Left is (500 - 375) / 1.25 = 100 and top is (2500 - 2250) / 1.25 = 200. All four edges fall
    // on whole pixels, so the way back is exact.
    p.SetClipWorldRect({500, 2000, 1000, 2250});
    EXPECT_EQ(f.page->ClipRect, (TDeviceRect{100, 200, 500, 400}));
    EXPECT_EQ(p.GetClipWorldRect(), (TWorldRect{500, 2000, 1000, 2250}));
    // Centring on the clip rectangle.
    f.page->CenterOnClipRect = true;
    // The scale is the same as before; the call is there to run Setup again, since changing the
    // page's flag does not reach the projection. The centre then sits at pixel (300, 300), the
    // middle of the clip rectangle, instead of (500, 400).
    p.SetScale(5000);
    EXPECT_EQ(p.WorldToDevice(1000, 2000), (TDevicePoint{300, 300}));
}

TEST(Projection, ClampToDevice)
{
    // 0.5 and 2.5 go down and 1.5 goes up, each to the even neighbour. 31999.6 is within the limit
    // and reaches 32000 by rounding alone, while infinity is limited like any large value.
    struct Case {
        double v;
        qint32 device;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {31999.6, 32000}, {1e300, 32000}, {-1e300, -32000},
                 {std::numeric_limits<double>::infinity(), 32000}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ClampToDevice(c.v), c.device) << c.v;
}

TEST(Projection, FitsAWorldRectangle)
{
    TPageFixture f;
    // The page is 0.25 m x 0.2 m: the width needs 250 / 0.25 = 1000 and the height 100 / 0.2 =
    // 500, so the larger, 1000, is taken.
    f.projection->FitToWorldRect({0, 0, 250, 100});
    EXPECT_DOUBLE_EQ(f.projection->Scale, 1000);
    EXPECT_DOUBLE_EQ(f.projection->Center_X, 125);
    EXPECT_DOUBLE_EQ(f.projection->Center_Y, 50);
    // An empty rectangle or an empty page leaves the projection as it was.
    f.projection->FitToWorldRect({5, 5, 5, 5});
    // Both sides are -10 here, so both scales come out negative and the fit is refused.
    f.projection->FitToWorldRect({10, 10, 0, 0});
    // The rectangle that follows could be fitted, so it is the empty page alone that stops this
    // call.
    f.page->PageRect = {0, 0, 0, 0};
    f.projection->FitToWorldRect({0, 0, 500, 500});
    EXPECT_DOUBLE_EQ(f.projection->Scale, 1000);
    EXPECT_DOUBLE_EQ(f.projection->Center_X, 125);
}

TEST(Projection, BindsThePageItFitsTo)
{
    TPageFixture f;
    TOwned<TPageProjection> projection(new TPageProjection());
    // The new projection has neither page nor scale; binding the page alone would leave the scale
    // at 0, so the 1000 comes from the fit that follows it.
    projection->FitPageToWorldRect({0, 0, 250, 100}, f.page.get());
    EXPECT_EQ(projection->GetPage(), f.page.get());
    EXPECT_DOUBLE_EQ(projection->Scale, 1000);
    TOwned<TRectangle> r(new TRectangle());
    // The two points span 500 x 200, twice the rectangle above, which doubles the scale and puts
    // the centre at X = 250.
    r->IncludePoint(0, 0);
    r->IncludePoint(500, 200);
    projection->FitPageToRectangle(r.get(), f.page.get());
    EXPECT_DOUBLE_EQ(projection->Scale, 2000);
    EXPECT_DOUBLE_EQ(projection->Center_X, 250);
}

TEST(Projection, WithoutPageOrResolutionTheDerivedValuesStayUnset)
{
    TOwned<TPageProjection> p(new TPageProjection());
    // Both setters run Setup without a page: the inputs are kept and the derived values are set to
    // 0.
    p->SetScale(5000);
    p->SetCenterPoint({1000, 2000});
    EXPECT_DOUBLE_EQ(p->Scale, 5000); // kept
    EXPECT_DOUBLE_EQ(p->Center_Y, 2000);
    EXPECT_EQ(p->ScaleX, 0);
    EXPECT_EQ(p->WorldXToDevice(1000), 0);
    EXPECT_EQ(p->WorldToDevice(1000, 2000), (TDevicePoint{0, 0}));
    EXPECT_EQ(p->WorldDYToDevice(10), 0);
    p->FitToWorldRect({0, 0, 10, 10});
    EXPECT_DOUBLE_EQ(p->Scale, 5000);

    TOwned<T_Page> page(new T_Page());
    page->PageRect = {0, 0, 1000, 800};
    // Dividing the scale by a resolution of 0 would give infinite axis scales; Setup returns
    // before that and leaves zeros.
    p->SetPage(page.get()); // resolution 0
    EXPECT_EQ(p->WorldXToDevice(1000), 0);
    EXPECT_FALSE(std::isnan(p->OriginX));
    page->SetResolution(4000, 4000);
    // Setting the same page again is needed, because SetResolution changes the page only and the
    // projection derives its values in Setup.
    p->SetPage(page.get()); // derived once a resolution is there
    EXPECT_EQ(p->WorldToDevice(1000, 2000), (TDevicePoint{500, 400}));
}

TEST(Projection, ScaleNumbersAngleAndValidity)
{
    TOwned<TPageProjection> p(new TPageProjection());
    EXPECT_DOUBLE_EQ(p->GetVirtualScale(), 5000);
    // Reads the field itself to show that the getter has replaced the 0 and not just answered
    // 5000.
    EXPECT_DOUBLE_EQ(p->VirtualScale, 5000);
    // A centre of (0, 0) is refused whatever the scale, one non-zero coordinate of either sign is
    // enough, and 1e30 is itself outside the range.
    struct Case {
        double cx, cy, scale;
        bool ok;
    } cases[] = {{0, 0, 5000, false}, {1, 0, 0, false}, {1, 0, 1e30, false}, {0, 1, 1, true}, {-5, 0, 1e29, true}};
    for (const Case& c : cases) {
        // The fields are written directly, as GetIsOK looks at nothing but these three.
        p->Center_X = c.cx;
        p->Center_Y = c.cy;
        p->Scale = c.scale;
        EXPECT_EQ(p->GetIsOK(), c.ok) << c.cx << " " << c.scale;
    }
    // The centre has to be set before the angle: the first SetAngle finds the rotate centre at (0,
    // 0) and takes over (10, 20). The second finds it set and does not follow the centre to (30,
    // 40).
    p->SetCenterPoint({10, 20});
    p->SetAngle(0.5);
    EXPECT_DOUBLE_EQ(p->RotateCenter_X, 10);
    EXPECT_DOUBLE_EQ(p->RotateCenter_Y, 20);
    p->SetCenterPoint({30, 40});
    p->SetAngle(1);
    EXPECT_DOUBLE_EQ(p->RotateCenter_X, 10); // kept
    EXPECT_DOUBLE_EQ(p->Angle, 1);

    // Assignment copies centre, scale and derived values, not the angle.
    TPageFixture f;
    // The target has no page, so the setters inside Assign zero its derived values; an OriginY of
    // 2500 shows that the copies are made after them.
    p->Assign(f.projection.get());
    EXPECT_DOUBLE_EQ(p->Center_X, 1000);
    EXPECT_DOUBLE_EQ(p->OriginY, 2500);
    EXPECT_DOUBLE_EQ(p->Angle, 1);
}

TEST(Projection, StreamRecordsByteForByte)
{
    TPageFixture f;
    f.page->BackgroundColor = 0xFFFFFF;
    // Four different edges, so that two fields swapped in the record would be noticed.
    f.page->ClipRect = {1, 2, 3, 4};
    // The projection writes this number after its record, and it must be the page's index in the
    // table used for reading.
    f.page->SetID(0);
    f.projection->VirtualScale = 2000;
    TTaggedWriter tagged;
    TTaggedStreamWriter writer(tagged);
    f.page->SaveToWriter(writer);
    // Each quoted group is one field, in the order in which SaveToWriter puts them.
    const QByteArray pageRecord = Hex("00000000" "ffffff00" "000000000040af40" "000000000040af40"
                                      "00000000" "00000000" "e8030000" "20030000"
                                      "01000000" "02000000" "03000000" "04000000");
    ASSERT_EQ(pageRecord.size(), 56);
    EXPECT_TRUE(tagged.Bytes().endsWith(Hex("0606") + "T_Page" + pageRecord)) << tagged.Bytes().toHex().toStdString();
    // Kept to check that reading the page takes exactly as many bytes as writing it gave.
    const qsizetype pageEnd = tagged.Size();
    f.projection->SaveToWriter(writer);
    const QByteArray projectionRecord = Hex("0000000000408f40" "0000000000409f40" "000000000088b340" "0000000000409f40"
                                            "000000000000f43f" "000000000000f43f" "000000000000f43f" "0000000000707740");
    ASSERT_EQ(projectionRecord.size(), 64);
    EXPECT_TRUE(tagged.Bytes().endsWith(projectionRecord + Hex("0200"))) << tagged.Bytes().toHex().toStdString();

    // Read back: the projection binds the page of that number and recomputes.
    TOwned<TQuickEntity> table(new TQuickEntity());
    TOwned<T_Page> page(new T_Page());
    TOwned<TPageProjection> projection(new TPageProjection());
    // The page takes index 0, the number stored with the projection, and must be in the table
    // before the projection is read.
    table->SetNextElement(page.get());
    TTaggedReader tagReader(tagged.Bytes());
    TTaggedStreamReader reader(tagReader);
    EXPECT_EQ(reader.ReadString(), QStringLiteral("T_Page")); // the class name is the loader's
    // Read before the projection, whose binding needs this page's rectangle and resolution.
    page->LoadFromReader(reader, *table);
    EXPECT_EQ(tagReader.Position(), pageEnd);
    EXPECT_EQ(page->PageRect, (TDeviceRect{0, 0, 1000, 800}));
    EXPECT_EQ(page->ClipRect, (TDeviceRect{1, 2, 3, 4}));
    EXPECT_EQ(page->BackgroundColor, 0xFFFFFF);
    EXPECT_EQ(reader.ReadString(), QStringLiteral("TPageProjection"));
    projection->LoadFromReader(reader, *table);
    EXPECT_TRUE(tagReader.AtEnd());
    EXPECT_EQ(projection->GetPage(), page.get());
    EXPECT_DOUBLE_EQ(projection->OriginY, 2500); // not in the record: recomputed
    EXPECT_DOUBLE_EQ(projection->VirtualScale, 2000);
    // The page is declared after the table and so is destroyed first; emptying the table keeps it
    // from holding a page that is gone.
    table->ClearList();
}

TEST(Projection, ModelFileKeepsCentreScaleAndAngle)
{
    framework::testing::RegisterAllClasses();
    RegisterDeviceClasses();
    QTemporaryDir dir;
    framework::testing::TPostedMessages posted;
    platform::ScriptedInteraction ui;
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    auto* page = new T_Page();
    page->PageRect = {0, 0, 1000, 800};
    // Two different resolutions, so that an exchange of HRes and VRes would show in the loaded
    // page.
    page->SetResolution(4000, 3000);
    auto* projection = new TPageProjection();
    projection->SetCenterPoint({1000, 2000});
    projection->SetScale(5000);
    // Comes after the centre, so the rotate centre becomes (1000, 2000); its Y is checked after
    // loading.
    projection->SetAngle(0.5);
    root->SetNextElement(page);
    root->SetNextElement(projection);
    const QString path = dir.filePath(QStringLiteral("projekce.vrd"));
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    TOwned<TElement> back(loader->Output());
    // Index 1, since the projection was added to the root after the page.
    auto* loaded = dynamic_cast<TPageProjection*>(static_cast<TEntity*>(back.get())->GetElement(1));
    ASSERT_TRUE(loaded);
    EXPECT_DOUBLE_EQ(loaded->Center_X, 1000);
    EXPECT_DOUBLE_EQ(loaded->Scale, 5000);
    EXPECT_DOUBLE_EQ(loaded->Angle, 0.5);
    EXPECT_DOUBLE_EQ(loaded->RotateCenter_Y, 2000);
    EXPECT_EQ(loaded->WorldXToDevice(1000), 0); // no page bound: derived values unset
    auto* loadedPage = dynamic_cast<T_Page*>(static_cast<TEntity*>(back.get())->GetElement(0));
    ASSERT_TRUE(loadedPage);
    // Only width and height are described for a page; with the left and top edge at 0 they restore
    // the whole rectangle.
    EXPECT_EQ(loadedPage->PageRect, (TDeviceRect{0, 0, 1000, 800}));
    EXPECT_DOUBLE_EQ(loadedPage->VRes, 3000);
    const QStringList warnings = posted.Warnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}
