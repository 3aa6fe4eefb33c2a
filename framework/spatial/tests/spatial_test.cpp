// Spatial entities: areas and holes, lengths, the direction bits of
// boundary chains, properties, and the model-file round trip.
#include "framework/spatial/tests/spatialtesting.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "framework/model/tests/modeltesting.h"
#include "framework/spatial/spatial.h"
#include "platform/ui/scriptedinteraction.h"

#include <QMap>
#include <gtest/gtest.h>

#include <vector>

using namespace framework;
using namespace framework::testing;

namespace {
// The shell's dynamic properties stand in here: any name, any text.
class TDynamicProperties : public TOwnerEntity {
    // The name has to stay TDynamicProperties: TSpaceEntityString creates its element by that
    // class name.
    VARDO_CLASS(TDynamicProperties, TOwnerEntity)
public:
    QString GetPropertyAsString(const QString& name) override
    {
        // Only names that nobody publishes reach the map. They are stored and looked up in upper
        // case, so "Vrstva" and "VRSTVA" are one entry, and an unknown name gives an empty string.
        return FindPropIndex(this, name) >= 0 ? inherited::GetPropertyAsString(name) : values_.value(name.toUpper());
    }
    void SetPropertyAsString(const QString& name, const QString& text) override
    {
        if (FindPropIndex(this, name) >= 0)
            inherited::SetPropertyAsString(name, text);
        else
            values_[name.toUpper()] = text;
    }

private:
    QMap<QString, QString> values_;
};
VARDO_DESCRIBE(TDynamicProperties) {}

// Attribute carriers that publish a property of their own.
class TNumberedProps : public TSpaceEntityProps {
    VARDO_CLASS(TNumberedProps, TSpaceEntityProps)
public:
    // Replaces the base's -1, which lets the tests see an entity's GetSpaceID pass through its
    // properties element.
    qint32 GetSpaceID() override { return Number; }
    qint32 Number = 0;
    QString Kind;
};
VARDO_DESCRIBE(TNumberedProps)
{
    // CreateCopy carries over published properties, so the assignment test relies on both of these
    // lines.
    c.Integer("Number", &Self::Number);
    c.String("Kind", &Self::Kind);
}

// Has to run before anything is created by class name, be it the dynamic properties of a string or
// the objects of a loaded file. Two tests call it, so a repeat within one process has to be
// harmless.
void Register()
{
    RegisterAllClasses();
    RegisterSpatialClasses();
    RegisterElementClass(TDynamicProperties::StaticClass());
    RegisterElementClass(TNumberedProps::StaticClass());
}
} // namespace

TEST(SpatialEntities, AreasHolesAndLengths)
{
    // Up, right, then down: clockwise with Y pointing up, which gives a positive area. The same
    // vertices in reverse order give -1 below.
    TOwned<TAreaElement> cw(Ring<TAreaElement>({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_DOUBLE_EQ(cw->GetArea1(), 1);
    TOwned<TAreaElement> ccw(Ring<TAreaElement>({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_DOUBLE_EQ(ccw->GetArea1(), -1);
    // Length is the open chain.
    EXPECT_DOUBLE_EQ(cw->GetLength(), 3);

    TOwned<TAreaElement> outer(Ring<TAreaElement>({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    auto* hole = Ring<TAreaElement>({{2, 2}, {4, 2}, {4, 4}, {2, 4}}); // counter-clockwise
    // The area takes the hole over, so this plain pointer is valid only as long as outer lives.
    outer->AddHole(hole);
    // The outer ring's 100 less the 2 by 2 hole gives 96; GetWholeArea leaves the hole out of
    // account.
    EXPECT_DOUBLE_EQ(outer->GetArea1(), 96);
    EXPECT_DOUBLE_EQ(outer->GetWholeArea(), 100);
    EXPECT_DOUBLE_EQ(outer->GetPropertyAsString(QStringLiteral("SavedArea")).replace(',', '.').toDouble(), 100);
    EXPECT_TRUE(hole->IsHole);
    EXPECT_EQ(hole->GetHoleOwnerArea(), outer.get());
    EXPECT_EQ(outer->GetHoleOwnerArea(), nullptr);
    EXPECT_EQ(outer->GetHoles()->OwnerArea(), outer.get());
    EXPECT_DOUBLE_EQ(outer->GetHoles()->GetWidth(), 2); // the holes' rectangle grows with them

    // Inside the outer ring; the hole counts only for the exact test.
    EXPECT_TRUE(outer->IsPointInside(3, 3));
    EXPECT_FALSE(outer->ContainsPointExact(3, 3));
    EXPECT_EQ(outer->FindHoleContaining(3, 3), hole);
    T2DCoordinate p;
    p.SetX(7);
    p.SetY(7);
    // Around (7, 7) a tolerance of 1 spans 6 to 8, within the rectangle's 0 to 10; a tolerance of
    // 5 spans 2 to 12.
    EXPECT_TRUE(outer->ContainsPoint(&p, 1));
    EXPECT_FALSE(outer->ContainsPoint(&p, 5)); // the tolerance square leaves the rectangle
    EXPECT_FALSE(outer->ContainsPoint(nullptr, 1));
}

TEST(SpatialEntities, PolylinesAndPoints)
{
    TOwned<TPolyLineElement> line(Ring<TPolyLineElement>({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_DOUBLE_EQ(line->GetLength(), 20);
    T2DCoordinate p;
    p.SetX(5);
    p.SetY(0.5);
    // The point lies 0.5 above the first segment. Tolerance 1 accepts it and 0.5 does not, so the
    // limit itself is excluded.
    EXPECT_TRUE(line->ContainsPoint(&p, 1));
    EXPECT_FALSE(line->ContainsPoint(&p, 0.5));
    // The lone vertex coincides with p, so distance cannot be the reason for the refusal.
    TOwned<TPolyLineElement> single(Ring<TPolyLineElement>({{5, 0.5}}));
    EXPECT_FALSE(single->ContainsPoint(&p, 1)); // one vertex: no segment

    TOwned<TPointElement> point(new TPointElement());
    point->SetX(5);
    point->SetY(1);
    EXPECT_TRUE(point->ContainsPoint(&p, -0.6)); // |tolerance|
    EXPECT_FALSE(point->ContainsPoint(&p, 0.5));
    EXPECT_EQ(line->GetCoordX(7), 0);
    // With false the vertices are counted from the end, so index 0 is (10, 10). Index 1 of three
    // is the middle vertex in both directions.
    EXPECT_EQ(line->GetCoordinateDirected(0, false)->GetY(), 10);
    double x = -1, y = -1;
    line->GetVertexXY(1, false, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    // The outputs are overwritten with 0 rather than left alone: x still held 10 from the call
    // before.
    line->GetVertexXY(3, true, x, y); // beyond the vertices
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(SpatialEntities, BoundaryChainsAndTheirDirections)
{
    TOwned<TPolyLineAreaElement> area(new TPolyLineAreaElement());
    // A square of three chains: forward, backward, forward.
    area->AppendPart(Ring<TPolyLineElement>({{0, 0}, {0, 5}, {5, 5}}), true);
    // Stored from (5, 0) up to (5, 5), this chain has to be walked backward to go on from the end
    // of the first chain and reach the start of the third.
    area->AppendPart(Ring<TPolyLineElement>({{5, 0}, {5, 2}, {5, 4}, {5, 5}}), false);
    area->AppendPart(Ring<TPolyLineElement>({{5, 0}, {0, 0}}), true);
    // Neighbouring chains share an end vertex, so each one adds one less than it holds: 3, 4 and 2
    // vertices make 6.
    EXPECT_EQ(area->GetCoordsCount(), 2 + 3 + 1);
    // Bit i is the direction of chain i, set for forward. Chains 0 and 2 are forward: 1 + 4 = 5.
    EXPECT_EQ(area->GetLinesOriginesHex(), QStringLiteral("05"));
    EXPECT_DOUBLE_EQ(area->GetArea1(), 25);
    // Indices 0 and 1 fall in the first chain, 2 to 4 in the second with Y values 5, 4 and 2, and
    // 5 is the third chain's (5, 0). Index 6 is past the end.
    EXPECT_EQ(area->GetCoordinate(2)->GetY(), 5); // the second chain, backward from (5, 5)
    EXPECT_EQ(area->GetCoordinate(4)->GetY(), 2);
    EXPECT_EQ(area->GetCoordinate(6), nullptr);
    EXPECT_TRUE(area->IsPointInside(2, 2));
    EXPECT_FALSE(area->IsPointInside(6, 2));

    TOwned<TAreaElement> built(area->BuildArea());
    // That is 3 + 3 + 1: the last vertex repeats (0, 0) and closes the ring, which GetCoordsCount
    // does not count.
    EXPECT_EQ(built->GetCount(), 7); // all of the first chain, then all but the first of each further
    EXPECT_DOUBLE_EQ(built->GetWholeArea(), 25);
    {
        // Holes bounded by lines come along as plain areas; other holes do not.
        TOwned<TPolyLineAreaElement> island(new TPolyLineAreaElement());
        island->AppendPart(Ring<TPolyLineElement>({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}), true);
        TOwned<TPolyLineAreaElement> withHole(new TPolyLineAreaElement());
        withHole->AppendPart(Ring<TPolyLineElement>({{0, 0}, {0, 5}, {5, 5}, {5, 0}, {0, 0}}), true);
        // release() hands the island over to withHole; if the TOwned kept it as well, it would be
        // freed twice.
        withHole->AddHole(island.release());
        withHole->AddHole(Ring<TAreaElement>({{3, 3}, {4, 3}, {4, 4}, {3, 4}}));
        TOwned<TAreaElement> plain(withHole->GetAreaWithHoles());
        ASSERT_TRUE(plain->GetHoles());
        ASSERT_EQ(plain->GetHoles()->GetCount(), 1);
        auto* hole = static_cast<TAreaElement*>(plain->GetHoles()->GetElement(0));
        EXPECT_TRUE(hole->IsHole);
        // The failed cast shows that the hole was converted into a plain area, not passed on with
        // its chains.
        EXPECT_FALSE(dynamic_cast<TPolyLineAreaElement*>(hole));
        EXPECT_DOUBLE_EQ(plain->GetHoles()->GetWidth(), 1);
        // The island runs in the same sense as the outer ring, and still its area of 1 is taken
        // off the 25.
        EXPECT_DOUBLE_EQ(plain->GetArea1(), 24);
    }

    // 0A sets bits 1 and 3. There is no chain 3, yet its bit is kept and read back.
    area->SetLinesOriginesHex(QStringLiteral("0A1")); // the odd last character is ignored
    EXPECT_EQ(area->GetLinesOriginesHex(), QStringLiteral("0A"));
    area->SetLinesOriginesHex(QStringLiteral("05"));
    EXPECT_TRUE(area->GetDirection(0));
    EXPECT_FALSE(area->GetDirection(1));
    EXPECT_TRUE(area->GetDirection(2));
    // An index outside the bits reads as false instead of failing.
    EXPECT_FALSE(area->GetDirection(-1));
    EXPECT_FALSE(area->GetDirection(99));

    // Removing a chain moves the later bits down; inserting moves them up.
    auto* second = static_cast<TPolyLineElement*>(area->GetElement(1));
    // Directions 1, 0, 1 become 1, 1. The chain is taken out but not freed, which is why it can be
    // inserted again below.
    area->SetElementToRemove(second);
    EXPECT_EQ(area->GetCount(), 2);
    EXPECT_TRUE(area->GetDirection(0) && area->GetDirection(1));
    area->InsertPart(1, second, false);
    EXPECT_TRUE(area->GetDirection(0));
    EXPECT_FALSE(area->GetDirection(1));
    EXPECT_TRUE(area->GetDirection(2));
    EXPECT_DOUBLE_EQ(area->GetArea1(), 25);
    area->SetLinesOriginesHex(QStringLiteral("05"));

    // Code 57 from a chain inserts its Data next to it: before a forward sender.
    auto* extra = Ring<TPolyLineElement>({{9, 9}, {8, 8}});
    TVardoMessage* m = new TVardoMessage(57, area->GetElement(2), area.get(), extra);
    bool handled = false;
    area->HandleMessage(m, handled);
    // The handler receives the pointer by reference, but the message stays the test's to delete;
    // only its Data went over to the area.
    delete m;
    EXPECT_TRUE(handled);
    EXPECT_EQ(area->IndexOfElement(extra), 2);
    // The new chain takes index 2 as a forward one and pushes the sender to 3, so bits 0, 2 and 3
    // are set: 1 + 4 + 8 = 13, hex 0D.
    EXPECT_EQ(area->GetLinesOriginesHex(), QStringLiteral("0D"));
}

TEST(SpatialEntities, DoneFlagSpaceIdAndProperties)
{
    Register();
    TOwned<TPointElement> point(new TPointElement());
    EXPECT_FALSE(point->GetIsDone());
    point->SetIsDone(true);
    EXPECT_EQ(point->ID(), 0);
    EXPECT_EQ(point->GetSpaceID(), -1);
    point->SetSpaceID(12); // without properties: nothing
    EXPECT_EQ(point->GetSpaceID(), -1);
    EXPECT_EQ(point->GetGroup(), -1);

    auto* props = new TNumberedProps();
    props->Number = 7;
    props->Kind = QStringLiteral("hranice");
    // The point owns the properties from here on; props remains usable because the point outlives
    // the checks.
    point->SetProperties(props);
    EXPECT_EQ(props->SpaceEntity(), point.get());
    EXPECT_EQ(point->GetSpaceID(), 7);
    // Kind is not a property of the point itself, so reading, testing and setting it by name all
    // go through to the carrier.
    EXPECT_EQ(point->GetPropertyAsString(QStringLiteral("Kind")), QStringLiteral("hranice"));
    EXPECT_TRUE(point->HasProperty(QStringLiteral("Kind")));
    point->SetPropertyAsString(QStringLiteral("Kind"), QStringLiteral("mez"));
    EXPECT_EQ(props->Kind, QStringLiteral("mez"));
    EXPECT_EQ(props->GetOrigNo(), -1); // not registered
    EXPECT_EQ(props->GetSharedProps(), nullptr);

    // Assignment copies the descendant's properties into a new carrier.
    TOwned<TPointElement> copy(new TPointElement());
    copy->Assign(point.get());
    auto* copied = dynamic_cast<TNumberedProps*>(copy->GetProperties());
    ASSERT_TRUE(copied);
    // The carriers must be distinct: an entity frees the properties it holds, so a shared one
    // would be freed twice.
    EXPECT_NE(copied, props);
    EXPECT_EQ(copied->Number, 7);
    EXPECT_EQ(copied->Kind, QStringLiteral("mez"));
    EXPECT_EQ(copied->SpaceEntity(), copy.get());

    // A string keeps names it does not publish in dynamic properties.
    TOwned<TAreaString> areas(new TAreaString());
    // The first unpublished name makes the carrier, which works only because Register made its
    // class known.
    areas->SetPropertyAsString(QStringLiteral("Vrstva"), QStringLiteral("porosty"));
    ASSERT_TRUE(dynamic_cast<TDynamicProperties*>(areas->GetProperties()));
    EXPECT_EQ(areas->GetPropertyAsString(QStringLiteral("Vrstva")), QStringLiteral("porosty"));
    areas->SetPropertyAsString(QStringLiteral("SPACEID"), QStringLiteral("4"));
    // This carrier is not a TSpaceEntityProps, yet the number set as text under an upper-case name
    // comes back through GetSpaceID.
    EXPECT_EQ(areas->GetSpaceID(), 4);
    // Code 57 appends its Data to a string.
    auto* member = new TAreaElement();
    // No sender is given: a string appends at the end and needs no neighbour to place the element
    // by.
    TVardoMessage* m = new TVardoMessage(57, nullptr, areas.get(), member);
    bool handled = false;
    areas->HandleMessage(m, handled);
    delete m;
    EXPECT_EQ(areas->GetCount(), 1);
}

TEST(SpatialEntities, BegEndCellsCount)
{
    TOwned<TSpaceLineBegEndCell> leaf(new TSpaceLineBegEndCell());
    EXPECT_TRUE(leaf->Last);
    EXPECT_EQ(leaf->GetCellCount(), 0);
    // The cell refers to its lists weakly, so the test has to keep this one alive while it counts.
    TOwned<TEntity> ends(new TOwnerEntity());
    ends->SetNextElement(new T2DCoordinate());
    ends->SetNextElement(new T2DCoordinate());
    leaf->SetFirstEnds(ends.get());
    EXPECT_EQ(leaf->GetCellCount(), 2);
    TOwned<TSpaceLineBegEndCell> parent(new TSpaceLineBegEndCell());
    // Without this the parent would count its own empty lists and never look at its sub-cells.
    parent->Last = false;
    parent->SetSubCell(2, leaf.get());
    EXPECT_EQ(parent->GetCellCount(), 2);
}

TEST(SpatialEntities, EveryClassRoundTripsThroughAModelFile)
{
    Register();
    QTemporaryDir dir;
    // Set up ahead of the saver and the loader, so that warnings from either can be checked at the
    // end.
    TPostedMessages posted;
    platform::ScriptedInteraction ui;
    TOwned<TOwnerEntity> root(new TOwnerEntity());
    auto* outer = Ring<TAreaElement>({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    outer->AddHole(Ring<TAreaElement>({{2, 2}, {4, 2}, {4, 4}, {2, 4}}));
    outer->Angle = 0.25;
    auto* chain = new TPolyLineAreaElement();
    chain->AppendPart(Ring<TPolyLineElement>({{0, 0}, {0, 5}, {5, 5}}), true);
    chain->AppendPart(Ring<TPolyLineElement>({{5, 0}, {5, 5}}), false);
    chain->AppendPart(Ring<TPolyLineElement>({{5, 0}, {0, 0}}), true);
    auto* text = new TTextElement();
    text->Text = QStringLiteral("Dílec 12");
    text->SetX(3);
    auto* points = new TPointString();
    points->SetNextElement(new TPointElement());
    auto* numbered = new TPointElement();
    auto* props = new TNumberedProps();
    props->Number = 31;
    numbered->SetProperties(props);
    // The order matters: the checks after loading fetch elements 0, 1 and 7 by position, and
    // numbered has to be the eighth.
    for (TElement* e : std::initializer_list<TElement*>{outer, chain, text, points, new TTextString(),
                                                       new TPolyLineString(), new TAreaString(), numbered,
                                                       new TSpaceLineBegEndCell(), new TSpaceEntity(),
                                                       Ring<TPolyElement>({{1, 2}, {3, 4}})})
        root->SetNextElement(e);
    const QString before = Describe(root.get());
    const QString path = dir.filePath(QStringLiteral("mapa.vrd"));
    TOwned<TSave> saver(new TSave(path));
    saver->SetInput(root.get());
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    TOwned<TLoad> loader(new TLoad(path));
    loader->DoIt();
    // The loaded tree is the test's to free.
    TOwned<TElement> back(loader->Output());
    ASSERT_TRUE(back);
    EXPECT_EQ(Describe(back.get()).toStdString(), before.toStdString());
    EXPECT_TRUE(posted.Warnings().isEmpty()) << posted.Warnings().join('\n').toStdString();
    auto* loadedOuter = dynamic_cast<TAreaElement*>(static_cast<TEntity*>(back.get())->GetElement(0));
    ASSERT_TRUE(loadedOuter);
    // 96 rather than 100 proves that the hole was loaded along with its ring.
    EXPECT_DOUBLE_EQ(loadedOuter->GetArea1(), 96);
    ASSERT_TRUE(loadedOuter->GetHoles());
    // The holes have to point at the loaded area, not at the one that was saved.
    EXPECT_EQ(loadedOuter->GetHoles()->OwnerArea(), loadedOuter);
    auto* loadedChain = dynamic_cast<TPolyLineAreaElement*>(static_cast<TEntity*>(back.get())->GetElement(1));
    ASSERT_TRUE(loadedChain);
    EXPECT_EQ(loadedChain->GetLinesOriginesHex(), QStringLiteral("05"));
    auto* loadedNumbered = dynamic_cast<TSpaceEntity*>(static_cast<TEntity*>(back.get())->GetElement(7));
    ASSERT_TRUE(loadedNumbered);
    // The 31 can only come from a TNumberedProps that the loader created again and filled from its
    // published Number.
    EXPECT_EQ(loadedNumbered->GetSpaceID(), 31);
}
