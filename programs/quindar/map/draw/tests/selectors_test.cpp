// Picking and selecting map objects: the first object in model order under
// the point, tolerances in pixels, the buttons each selector answers, the
// marks on the picture, the announcement and the follow-up tool, the
// record view of a GIS object's attribute row.
#include "programs/quindar/map/draw/pickers.h"
#include "programs/quindar/map/draw/recordview.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/selectors.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "programs/quindar/gisimport/tests/blockwriter.h"

#include "script/gis/brenkprops.h"
#include "script/gis/brenkregisters.h"

#include "framework/devices/projection.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/spatial/polyelements.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;
using platform::db::TFieldType;

namespace {

T2DCoordinate* Coordinate(double x, double y)
{
    auto* c = new T2DCoordinate;
    c->SetX(x);
    c->SetY(y);
    return c;
}

// Builds a line or an area from its vertices in the given order. An area's ring is not closed by
// repeating the first vertex. The caller must hand the new element to an owner.
template <class T>
T* Poly(std::initializer_list<std::pair<double, double>> vertices)
{
    auto* e = new T;
    for (auto [x, y] : vertices)
        e->AddElementAndInclude(Coordinate(x, y));
    return e;
}

// Both corners of the placing rectangle are the same, so the point has no extent.
TPointElement* Point(const QString& name, double x, double y)
{
    auto* p = maptest::Placed(new TPointElement, x, y, x, y);
    p->SetName(name);
    return p;
}

// A selector that keeps what it announces; it lets go of the test's
// picture device before it goes.
template <class T>
class TRecording : public T {
public:
    // The override lets go of the device while the base part is still whole; BeforeDestruction
    // does the same ahead of the base's own clean-up.
    ~TRecording() override { this->SetDevice(nullptr); }
    void BeforeDestruction() override
    {
        this->SetDevice(nullptr);
        T::BeforeDestruction();
    }
    // Keeps just the selection messages sent without a receiver, that is, the announcements.
    // Nothing is passed on to the base class, and the elements are kept as bare pointers.
    void PostMsg(qint32 code, TElement* receiver, TElement* data, bool) override
    {
        if (code == mapmsg::Select && !receiver)
            Announced.push_back(data);
    }
    std::vector<TElement*> Announced;
};

// A follow-up tool that keeps its input and the manager it was given.
class TFollowUp : public TTool {
public:
    // Records the run before it may throw, so the input and count can be read after a failure too.
    // "FTM" is the parameter through which the manager is handed over.
    void DoIt() override
    {
        ++Runs;
        Got = Input();
        Ftm = GetParameter(QStringLiteral("FTM"));
        if (Fail)
            throw Exception(QStringLiteral("nelze"));
    }
    int Runs = 0;
    TElement* Got = nullptr;
    TElement* Ftm = nullptr;
    bool Fail = false;
};

// The fixture holds a model with two points, a line and an area, each kind in a place of its own,
// and a picture in which one world unit is one pixel. Attach connects a selector to both, and
// Release plays a mouse button let go at a world point; results are then read from the selector,
// the follow-up tool, the picture or `ui_`.
class Selectors : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterMapDrawClasses();
        script::gis::RegisterGisClasses();
    }
    void SetUp() override
    {
        model_.reset(new TRectEntity);
        model_->AddElementAndInclude(Point(QStringLiteral("prvni"), 50, 50));
        model_->AddElementAndInclude(Point(QStringLiteral("druhy"), 52, 50));
        line_ = Poly<TPolyLineElement>({{100, 20}, {150, 20}, {150, 70}});
        model_->AddElementAndInclude(line_);
        area_ = Poly<TAreaElement>({{20, 100}, {80, 100}, {80, 140}, {20, 140}});
        model_->AddElementAndInclude(area_);
    }
    template <class T>
    void Attach(T& tool)
    {
        tool.SetDevice(picture_.Device());
        tool.SetInput(model_.get());
    }
    // A release at the world point (one unit a pixel, y up from the bottom).
    template <class T>
    bool Release(T& tool, double x, double y, quint8 button = 0)
    {
        TVardoMouseEvent event;
        event.Button = button;
        event.X = qint32(x);
        // Device rows grow downwards from the top of the 160 pixel picture, so world y 50 becomes
        // row 110.
        event.Y = qint32(160 - y);
        bool handled = false;
        tool.MouseUp(event, handled);
        return handled;
    }

    maptest::TPicture picture_{200, 160};
    TOwned<TRectEntity> model_;
    TPolyLineElement* line_ = nullptr;
    TAreaElement* area_ = nullptr;
    platform::ScriptedInteraction ui_;
};

TEST_F(Selectors, PickersTakeTheFirstObjectInModelOrder)
{
    struct TCase {
        const char* what;
        double x, y, tolerance;
        const char* picker;
        int expected; // -1 none, else the model's element index
    };
    // The limit itself is out of reach: (58, 50) is exactly 6 from the second point and is not
    // found with a tolerance of 6. The point (152, 72) is about 2.8 from the line's end, within 5,
    // but its foot falls past the last segment, so the line is not found.
    const TCase cases[] = {
        {"two points in reach: the earlier, though the later is nearer", 52, 50, 5, "TPickUpPoint", 0},
        {"a point just out of reach", 58, 50, 6, "TPickUpPoint", -1},
        {"a line within reach of its middle", 125, 22, 3, "TPickUpPolyLine", 2},
        {"beyond the end point, out of the last segment's range", 152, 72, 5, "TPickUpPolyLine", -1},
        {"inside the area", 50, 120, 0, "TPickUpArea", 3},
        {"outside the area", 90, 120, 0, "TPickUpArea", -1},
        {"a point picker does not take a line", 125, 20, 5, "TPickUpPoint", -1},
    };
    for (const TCase& c : cases) {
        // The picker is made by its registered name, so the classes must be registered first. The
        // cast is unchecked, so the table may name only descendants of TPickUper.
        TOwned<TPickUper> picker(static_cast<TPickUper*>(FindElementClass(QString::fromLatin1(c.picker))->Create()));
        picker->SetX(c.x);
        picker->SetY(c.y);
        picker->Tolerance = c.tolerance;
        picker->SetInput(model_.get());
        picker->DoIt();
        TElement* expected = c.expected < 0 ? nullptr : model_->GetElement(c.expected);
        EXPECT_EQ(picker->Output(), expected) << c.what;
        // GetFound must agree with Output, because callers may ask either.
        EXPECT_EQ(picker->GetFound(), expected != nullptr) << c.what;
    }
}

TEST_F(Selectors, PixelToleranceIsConvertedByTheProjection)
{
    picture_.Device()->Projection()->SetScale(2000); // two world units a pixel
    const double pixelsToWorld = picture_.Device()->Projection()->DeviceLengthToWorld(1);
    // The distances below rest on this factor, so the test stops if it differs.
    ASSERT_DOUBLE_EQ(pixelsToWorld, 2);
    // Five pixels are 10 world units here, so 9.9 is found and exactly 10 is not. The picker comes
    // from the left, where the second point is 2 farther off and cannot be hit instead.
    for (auto [distance, found] : {std::pair{9.9, true}, {10.0, false}}) {
        TPickUpPoint picker;
        picker.SetX(50 - distance);
        picker.SetY(50);
        picker.Tolerance = 5 * pixelsToWorld;
        picker.SetInput(model_.get());
        picker.DoIt();
        EXPECT_EQ(picker.GetFound(), found) << distance;
    }
}

TEST_F(Selectors, ButtonsEachSelectorAnswers)
{
    struct TCase {
        const char* what;
        // A function and not an object, so that each case starts with a new selector without an
        // earlier output.
        std::function<TObjectSelector*()> make;
        double x, y;
        quint8 button;
        bool selects;
    };
    // Button 0 is the left one, 1 the right and 2 the middle. Points and lines ignore the right
    // button, while an area is also selected with the right and the middle one.
    const TCase cases[] = {
        {"point, left", [] { return new TRecording<TPointSelector>; }, 51, 50, 0, true},
        {"point, right", [] { return new TRecording<TPointSelector>; }, 51, 50, 1, false},
        {"line, left", [] { return new TRecording<TLineSelector>; }, 125, 21, 0, true},
        {"line, right", [] { return new TRecording<TLineSelector>; }, 125, 21, 1, false},
        {"area, right", [] { return new TRecording<TAreaSelector>; }, 50, 120, 1, true},
        {"area, middle", [] { return new TRecording<TAreaSelector>; }, 50, 120, 2, true},
    };
    for (const TCase& c : cases) {
        TOwned<TObjectSelector> tool(c.make());
        Attach(*tool);
        // The release counts as handled even when the button selects nothing.
        EXPECT_TRUE(Release(*tool, c.x, c.y, c.button)) << c.what;
        EXPECT_EQ(tool->Output() != nullptr, c.selects) << c.what;
    }
}

TEST_F(Selectors, ASelectionIsMarkedAnnouncedAndHandedOn)
{
    TRecording<TPointSelector> tool;
    Attach(tool);
    TFollowUp next;
    tool.SetOnSelect(&next);
    // The click is 1 away from both points, so the model order decides for element 0.
    Release(tool, 51, 50);
    ASSERT_EQ(tool.Announced.size(), 1u);
    EXPECT_EQ(tool.Announced[0], model_->GetElement(0));
    EXPECT_EQ(next.Runs, 1);
    EXPECT_EQ(next.Got, model_->GetElement(0));
    EXPECT_EQ(next.Ftm, nullptr); // no manager owns this selector
    // The red crosses of half-size 5 about the point (device 50, 110).
    EXPECT_EQ(picture_.InkBox(), QRect(45, 105, 11, 11));
    // A half-size of 5 with the centre gives the 11 pixels of the box. It ends at column 55, while
    // a mark on the neighbour at 52 would reach 57, so the neighbour is left unmarked.
    EXPECT_EQ(picture_.Pixel(50, 110) & 0xFFFFFF, 0xFF0000u);
    // A miss: nothing drawn, announced or run.
    maptest::TPicture clean(200, 160);
    // A new picture is used since the first still holds the red mark; the counts of one below stem
    // from the earlier hit.
    tool.SetDevice(clean.Device());
    Release(tool, 10, 10);
    EXPECT_EQ(tool.Announced.size(), 1u);
    EXPECT_EQ(next.Runs, 1);
    EXPECT_EQ(clean.DarkPixels(), 0);
}

TEST_F(Selectors, TheAreaSelectorHatchesTheArea)
{
    TRecording<TAreaSelector> tool;
    Attach(tool);
    Release(tool, 50, 120);
    EXPECT_EQ(tool.Output(), area_);
    const QRect box = picture_.InkBox();
    // The area covers columns 20 to 80 and, with y turned over, rows 20 to 60. The hatch must
    // reach nearly to its edges, with one pixel of slack.
    EXPECT_TRUE(box.contains(QRect(21, 21, 58, 38))) << box.x() << "," << box.y() << " " << box.width();
    // Hatched, not filled: white stays between the black diagonals.
    const int inside = picture_.DarkPixels(QRect(30, 30, 20, 10));
    EXPECT_GT(inside, 0);
    // The sampled piece is 20 by 10, so a solid fill would give 200 dark pixels.
    EXPECT_LT(inside, 200);
}

TEST_F(Selectors, TheCollectorTakesThePositionAndRunsTheFollowUp)
{
    TRecording<TPointCollector> tool;
    Attach(tool);
    TFollowUp next;
    tool.SetOnSelect(&next);
    // No object lies here; the collector takes the position itself. The follow-up therefore gets
    // the collector as its input and reads X and Y from it, and nothing is announced or marked.
    Release(tool, 70, 30);
    EXPECT_DOUBLE_EQ(tool.X, 70);
    EXPECT_DOUBLE_EQ(tool.Y, 30);
    EXPECT_EQ(next.Got, &tool);
    EXPECT_TRUE(tool.Announced.empty());
    EXPECT_EQ(picture_.DarkPixels(), 0);
    // The right button collects nothing, so the follow-up's count stays at one.
    Release(tool, 10, 10, 1);
    EXPECT_EQ(next.Runs, 1);
}

TEST_F(Selectors, FailuresAreShownWithTheSelectorsPrefix)
{
    struct TCase {
        std::function<TObjectSelector*()> make;
        double x, y;
        const char* prefix;
    };
    // The clicks of the first three hit an object, because the follow-up runs only after a
    // selection; the collector needs none and may click on empty ground. The expected text is the
    // selector's prefix followed by the exception's message.
    const TCase cases[] = {
        {[] { return new TRecording<TPointSelector>; }, 51, 50, "Hledač Bodu: nelze"},
        {[] { return new TRecording<TLineSelector>; }, 125, 21, "Hledač linie: nelze"},
        {[] { return new TRecording<TAreaSelector>; }, 50, 120, "Hledač plochy: nelze"},
        {[] { return new TRecording<TPointCollector>; }, 5, 5, "Snímač Bodu: nelze"},
    };
    for (const TCase& c : cases) {
        TOwned<TObjectSelector> tool(c.make());
        Attach(*tool);
        TFollowUp next;
        next.Fail = true;
        tool->SetOnSelect(&next);
        // The list of events is shared by all the cases, and an old message would hide that a new
        // one did not come.
        ui_.Clear();
        Release(*tool, c.x, c.y);
        ASSERT_FALSE(ui_.Events().isEmpty()) << c.prefix;
        EXPECT_EQ(ui_.Events().back().text, QString::fromUtf8(c.prefix));
    }
}

TEST_F(Selectors, CursorsOfTheSelectors)
{
    EXPECT_EQ(TObjectSelector().Cursor(), 0);
    EXPECT_EQ(TPointSelector().Cursor(), 19);
    EXPECT_EQ(TLineSelector().Cursor(), 17);
    EXPECT_EQ(TAreaSelector().Cursor(), 18);
    EXPECT_EQ(TPointCollector().Cursor(), 7);
}

TEST(RecordView, MeasuresOfTheRecordWindow)
{
    struct TCase {
        int fields;
        int valueLength;
        int height, valueWidth;
    };
    // Below 20 fields the height is 21 a field plus 28, so 3 fields give 91; from 20 on it stays
    // at 428. The value column takes 10 for each character of the longest value up to a limit of
    // 4000, which 500 characters reach. Without fields it is 0.
    const TCase cases[] = {{25, 3, 428, 30}, {20, 1, 428, 10}, {19, 1, 19 * 21 + 28, 10}, {3, 12, 91, 120},
                           {1, 500, 49, 4000}, {0, 0, 28, 0}};
    for (const TCase& c : cases) {
        TRecordView view;
        // Just the first field gets the long value, so the width must come from the longest value
        // and not from the last.
        for (int i = 0; i < c.fields; ++i)
            view.Fields.emplace_back(QStringLiteral("F%1").arg(i), QString(i == 0 ? c.valueLength : 1, QLatin1Char('x')));
        MeasureRecordView(view);
        EXPECT_EQ(view.Height, c.height) << c.fields;
        EXPECT_EQ(view.ValueWidth, c.valueWidth) << c.fields;
        // The 120 beside the values holds the name column of 100 and 20 more.
        EXPECT_EQ(view.Width, c.valueWidth + 120) << c.fields;
        EXPECT_EQ(view.NameWidth, 100);
    }
}

TEST(RecordView, TheRowOfAGisObjectIsShown)
{
    // This is a plain test without the fixture, so it has to register the classes itself.
    script::gis::RegisterGisClasses();
    QTemporaryDir dir;
    const QString block = dir.path() + QStringLiteral("/DET.BLK");
    // The digits in the table's name match the Druh of 110 given to the objects below, and Cislo
    // picks the row: 2 finds "2b", while 7 has none.
    blockwriter::WriteTable(block, QStringLiteral("P0110.DBF"),
                            {{QStringLiteral("CISLO"), TFieldType::ftInteger},
                             {QStringLiteral("SKUPINA"), TFieldType::ftString, 8}},
                            {{1, "1a"}, {2, "2b"}});
    TOwned<script::gis::TBrenkBlockRegister> reg(new script::gis::TBrenkBlockRegister);
    // The register carries the path of the block, which is how an object added to it leads to the
    // table.
    reg->SetName(block);
    auto object = [&](qint32 cislo) {
        auto* e = Poly<TAreaElement>({{0, 0}, {1, 0}, {1, 1}});
        auto* p = new script::gis::TBrenkAreaProps;
        p->Cislo = cislo;
        p->Druh = 110;
        e->SetProperties(p);
        reg->AddObject(e);
        return e;
    };
    TAreaElement* second = object(2);
    TAreaElement* missing = object(7);

    std::vector<TRecordView> shown;
    std::vector<TElement*> edited;
    // The showers take the place of the windows and note what would have been shown.
    TChoicedElementInterpret::SetRecordShower([&](const TRecordView& v) { shown.push_back(v); });
    TChoicedElementInterpret::SetPropertiesShower([&](TElement* e, qint32, qint32) { edited.push_back(e); });
    auto show = [&](TElement* e, bool noProps, bool noDbf) {
        TChoicedElementInterpret i;
        i.SetInput(e);
        i.DontViewProps = noProps;
        i.DontViewDBF = noDbf;
        i.Left = i.Top = 10;
        i.DoIt();
    };
    // With neither view turned off, one call gives both the record and the properties.
    show(second, false, false);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].Fields.size(), 2u);
    EXPECT_EQ(shown[0].Fields[0].first, QStringLiteral("CISLO"));
    // Compared without outer spaces, so padding of the table's fields does not matter.
    EXPECT_EQ(shown[0].Fields[0].second.trimmed(), QStringLiteral("2"));
    EXPECT_EQ(shown[0].Fields[1].second.trimmed(), QStringLiteral("2b"));
    EXPECT_EQ(shown[0].Height, 2 * 21 + 28);
    EXPECT_EQ(shown[0].Left, 10);
    EXPECT_EQ(edited, std::vector<TElement*>{second});
    // A row the table lacks, a loose area and both views turned off: no window.
    auto* loose = Poly<TAreaElement>({{0, 0}, {1, 0}, {1, 1}});
    // No register or model takes this area, so the test owns it.
    TOwned<TAreaElement> looseOwned(loose);
    // Properties are off in these calls, so `edited` must stay at one, and `shown` grows only if a
    // record is wrongly found.
    show(missing, true, false);
    show(loose, true, false);
    show(second, true, true);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(edited.size(), 1u);
    // The showers are static and hold references to this test's local lists, so they must be
    // cleared before those lists go.
    TChoicedElementInterpret::SetRecordShower({});
    TChoicedElementInterpret::SetPropertiesShower({});
}

} // namespace
