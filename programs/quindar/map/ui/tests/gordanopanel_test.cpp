// The forest map panel and the stand-group picker over a small hierarchy
// (two stand groups of 100 m from (1000, 1000), the first with a hole).
#include "programs/quindar/map/ui/gordanopanel.h"
#include "programs/quindar/map/ui/pskselector.h"

#include "programs/quindar/map/draw/forestfinders.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/tests/standgroups.h"
#include "programs/quindar/map/model/hierarchy.h"

#include "framework/devices/projection.h"
#include "framework/spatial/polyelements.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/props/properties.h"
#include "script/shell/maintool.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

// Drives one TGordanoPanel through its code setters, its search for the chosen node, its view
// fitting, its lookup under the pointer and its highlighting, then sets a TPSKSelector to work on
// the same panel's device. Class registration runs once for the suite, while every test gets a
// fresh panel that is shown, initialised and marked as not busy. ui_ collects the messages told to
// the user. Forest() hangs the sample hierarchy under the panel's DATA element; tests that call
// the search, lookup or highlighting directly must also put it into HierarchyRef.
class GordanoPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        script::RegisterPropertyClasses();
        nodes::RegisterMapNodeClasses();
        RegisterMapDrawClasses();
        RegisterMapMainTool();
        RegisterMapPanelClasses();
    }
    void SetUp() override
    {
        panel_.resize(200, 100);
        panel_.show();
        panel_.Init();
        // A busy panel ignores SetAllByCoords(), so the flag is cleared by hand before a test
        // starts.
        panel_.Busy = false;
    }
    void TearDown() override { panel_.Done(); }

    // DATA/HIERARCHY with the unit; returns the hierarchy.
    TRectEntity* Forest()
    {
        // This call also brings DATA into being: ShowTheForest() reports DATA as missing before it
        // and only HIERARCHY after it.
        TEntity* data = panel_.MainTool()->GetDataEntity();
        auto* hierarchy = new TRectEntity;
        hierarchy->SetName(QStringLiteral("HIERARCHY"));
        data->SetNextElement(hierarchy);
        // Group 1 covers x 1000 to 1100 and group 2 x 1100 to 1200, both y 1000 to 1100. The
        // tests' centres follow from this: (1150, 1050) for group 2 and x = 1100 for the whole
        // unit.
        maptest::FillForest(hierarchy, 1000, 1000);
        return hierarchy;
    }
    TPageProjection* Projection() { return panel_.Manager()->GetDevice()->Projection(); }
    void Codes(const QStringList& codes)
    {
        // value() yields an empty string past the end of the list, so a short list blanks the
        // remaining levels. The setters run from the top level down because a changed upper code
        // empties those below it and would wipe a group set earlier.
        panel_.SetLHC(codes.value(0));
        panel_.SetODDELENI(codes.value(1));
        panel_.SetDILEC(codes.value(2));
        panel_.SetPOROST(codes.value(3));
        panel_.SetSKUPINA(codes.value(4));
    }
    QStringList Codes()
    {
        return {panel_.LHC(), panel_.ODDELENI(), panel_.DILEC(), panel_.POROST(), panel_.SKUPINA()};
    }
    // Puts the pointer on a world point.
    void PointAt(double x, double y)
    {
        panel_.SetWorldX(x);
        panel_.SetWorldY(y);
    }

    // Declared before panel_, so it is built first and destroyed last and is there for the
    // messages Init() gives in SetUp().
    platform::ScriptedInteraction ui_;
    TGordanoPanel panel_;
};

TEST_F(GordanoPanel, InitReportsMissingStartScriptsAndMakesTheFinder)
{
    // Both messages were told by Init() in SetUp(), before this body began.
    const QStringList told = ui_.Texts(QStringLiteral("inform"));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Nelze nalézt soubor "))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("SysReg.Kem")));
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("Model.Kem")));
    EXPECT_NE(panel_.Finder(), nullptr);
}

TEST_F(GordanoPanel, ADifferentCodeClearsTheLevelsBelowIt)
{
    // Each case starts again from this full set. A changed code empties what lies below its own
    // level: "8" at level 1 clears three codes, "3" at level 3 clears only the last.
    const QStringList all{"123", "7", "a", "1", "2"};
    const struct {
        int level;
        const char* value;
        QStringList after;
    } cases[] = {
        {0, "999", {"999", "7", "a", "1", "2"}}, // the unit never clears the lower codes
        {1, "7", all},                           // the same compartment keeps them
        {1, "8", {"123", "8", "", "", ""}},
        {2, "b", {"123", "7", "b", "", ""}},
        {3, "3", {"123", "7", "a", "3", ""}},
        {0, "", {"", "7", "a", "1", "2"}},
    };
    for (const auto& c : cases) {
        Codes(all);
        const QString value = QString::fromLatin1(c.value);
        switch (c.level) {
        case 0: panel_.SetLHC(value); break;
        case 1: panel_.SetODDELENI(value); break;
        case 2: panel_.SetDILEC(value); break;
        default: panel_.SetPOROST(value); break;
        }
        EXPECT_EQ(Codes(), c.after) << c.level << " " << c.value;
    }
}

TEST_F(GordanoPanel, FindSelectedGoesAsDeepAsTheCodesReachIgnoringCase)
{
    EXPECT_EQ(panel_.FindSelected(), nullptr); // no hierarchy yet
    panel_.HierarchyRef = Forest();
    // The class expected is that of the deepest node the codes lead to. With "99" unknown below
    // unit "123" the search stays at the unit, while the unknown unit "124" gives no node at all.
    // "A" is there to match the stored "a".
    const struct {
        QStringList codes;
        const char* found; // class of the node, or "" for none
    } cases[] = {{{"123", "7", "A", "1", "2"}, "TPorostniSkupina"},
                 {{"123", "99"}, "TLHC"},
                 {{"123", "7", "a"}, "TDilec"},
                 {{"124", "7"}, ""}};
    for (const auto& c : cases) {
        Codes({});
        Codes(c.codes);
        TElement* node = panel_.FindSelected();
        // Qt treats a null QString and an empty one as equal, so a null node matches the "" of the
        // last case.
        EXPECT_EQ(node ? node->ClassName() : QString(), QString::fromLatin1(c.found)) << c.codes.join(u' ').toStdString();
    }
}

TEST_F(GordanoPanel, ShowTheForestFitsTheViewToTheUnitOrSaysWhatIsMissing)
{
    // Set before there is anything to find; the two failing calls leave the codes as they are, so
    // the third one can use them.
    Codes({"123", "7", "a", "1", "2"});
    panel_.ShowTheForest();
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")).last(), QStringLiteral("Není nalezen objekt DATA"));
    panel_.MainTool()->GetDataEntity();
    panel_.ShowTheForest();
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")).last(), QStringLiteral("Není nalezen objekt HIERARCHY"));
    // A failed call must give the flag back, or the panel would stay deaf to the pointer.
    EXPECT_FALSE(panel_.Busy);
    Forest();
    // HierarchyRef is not assigned in this test: ShowTheForest() finds DATA and HIERARCHY by
    // itself.
    panel_.ShowTheForest();
    EXPECT_DOUBLE_EQ(panel_.CenterX(), 1150);
    EXPECT_DOUBLE_EQ(panel_.CenterY(), 1050);
    Codes({"123", "99"}); // only the unit: the whole unit is shown
    panel_.ShowTheForest();
    EXPECT_DOUBLE_EQ(panel_.CenterX(), 1100);
    Codes({"555", "1", "2", "3", "4"});
    panel_.ShowTheForest();
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform")).last(),
              QStringLiteral("Lesnický objekt 555 1 2 3 4\r\nnení v mapě nalezen"));
    EXPECT_FALSE(panel_.Busy);
}

TEST_F(GordanoPanel, SetAllByCoordsTakesTheCodesOfTheStandGroupUnderThePointer)
{
    panel_.HierarchyRef = Forest();
    Projection()->SetScale(1000);
    const struct {
        double x, y;
        QStringList codes;
    } cases[] = {{1150, 1050, {"123", "7", "a", "1", "2"}},
                 {1010, 1010, {"123", "7", "a", "1", "1"}},
                 {1050, 1050, {"", "", "", "", ""}}, // in the hole
                 {5000, 5000, {"", "", "", "", ""}}};
    for (const auto& c : cases) {
        // The five "x" play the part of old codes. A point in the hole or outside the forest must
        // blank all of them, not just leave them standing.
        Codes({"x", "x", "x", "x", "x"});
        PointAt(c.x, c.y);
        panel_.SetAllByCoords();
        EXPECT_EQ(Codes(), c.codes) << c.x << "," << c.y;
    }
    panel_.Busy = true; // a busy panel does nothing
    // Busy stops the lookup but not the setters, so "x" is stored, and finding it unchanged at the
    // end shows that no lookup took place.
    Codes({"x"});
    PointAt(1150, 1050);
    panel_.SetAllByCoords();
    EXPECT_EQ(panel_.LHC(), QStringLiteral("x"));
}

TEST_F(GordanoPanel, DrawSelectedFillsOnlyTheChosenUnitsAreas)
{
    panel_.HierarchyRef = Forest();
    // Pixels that nothing paints stay white, which is what the check on the other group relies on.
    panel_.Bitmap()->fill(Qt::white);
    // The two groups together measure 200 by 100 m, the same proportions as the panel's 200 by 100
    // pixels.
    Projection()->FitToWorldRect({1000, 1000, 1200, 1100});
    Codes({"123", "7", "a", "1", "2"});
    // Pure green reads the same with red and blue swapped, so the pixel check does not depend on
    // the byte order of the colour.
    panel_.DrawSelected(0x00FF00, TBrushStyle::bsSolid, 0);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const TPageProjection* p = Projection();
    auto pixel = [&](double x, double y) {
        // The mask drops the alpha byte of the QRgb value: opaque white 0xFFFFFFFF compares as
        // 0xFFFFFF.
        return panel_.Bitmap()->pixel(p->WorldXToDevice(x), p->WorldYToDevice(y)) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(1150, 1050), 0x00FF00u);
    EXPECT_EQ(pixel(1050, 1070), 0xFFFFFFu); // the other group
}

TEST_F(GordanoPanel, ThePickerNamesTheGroupUnderThePointerAndHighlightsItOnAClick)
{
    Forest();
    TOwned<TPSKSelector> picker(new TPSKSelector);
    ASSERT_NE(picker->Finder(), nullptr);
    EXPECT_EQ(picker->Cursor(), 18);
    TImageToolManager* manager = panel_.Manager();
    // The picker shares the panel's device, so the projection fitted on the next line is the one
    // that both the picker and event() use.
    picker->SetDevice(manager->GetDevice());
    Projection()->FitToWorldRect({1000, 1000, 1200, 1100});
    QLabel labels[5];
    picker->SetStatusPanels({&labels[0], &labels[1], &labels[2], &labels[3], &labels[4]});
    const TPageProjection* p = Projection();
    // Turns a world point into device pixels, as a real mouse event carries them. The returned
    // owner is a temporary that lives until the end of the full call it is passed to.
    auto event = [&](double x, double y, quint8 button) {
        TOwned<TVardoMouseEvent> e(new TVardoMouseEvent);
        e->X = p->WorldXToDevice(x);
        e->Y = p->WorldYToDevice(y);
        e->Button = button;
        return e;
    };
    bool handled = false;
    picker->MouseMove(*event(1150, 1050, 0), handled);
    QStringList shown;
    for (QLabel& l : labels)
        shown << l.text();
    EXPECT_EQ(shown, (QStringList{"123", "7", "a", "1", "2"}));
    handled = false;
    picker->MouseUp(*event(1150, 1050, 1), handled); // not the left button
    EXPECT_FALSE(handled);
    // Neither the earlier move, which did fill the labels, nor the release of button 1 counts as a
    // choice.
    EXPECT_EQ(picker->Output(), nullptr);
    // Wiped just before the click, so that the red pixels counted below were painted after it.
    panel_.Bitmap()->fill(Qt::white);
    picker->MouseUp(*event(1150, 1050, 0), handled);
    EXPECT_TRUE(handled);
    ASSERT_NE(picker->Output(), nullptr);
    EXPECT_EQ(picker->Output(), picker->Finder()->Output());
    int red = 0;
    for (int y = 0; y < panel_.Bitmap()->height(); ++y)
        for (int x = 0; x < panel_.Bitmap()->width(); ++x)
            red += (panel_.Bitmap()->pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
    EXPECT_GT(red, 0); // the outline and the cross

    // handled is still true from the click; the move empties the label all the same.
    picker->MouseMove(*event(5000, 5000, 0), handled);
    EXPECT_EQ(labels[0].text(), QString());
}

} // namespace
