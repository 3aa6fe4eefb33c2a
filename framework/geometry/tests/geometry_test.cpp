#include "framework/geometry/rectentity.h"

#include "framework/kernel/classes.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
struct TRectValues {
    double minX, minY, maxX, maxY;
};

void ExpectRect(TRectEntity& e, TRectValues r)
{
    EXPECT_DOUBLE_EQ(e.GetMinX(), r.minX);
    EXPECT_DOUBLE_EQ(e.GetMinY(), r.minY);
    EXPECT_DOUBLE_EQ(e.GetMaxX(), r.maxX);
    EXPECT_DOUBLE_EQ(e.GetMaxY(), r.maxY);
}

TOwned<TRectEntity> Entity(TRectValues r)
{
    TOwned<TRectEntity> e(new TRectEntity());
    e->GetRectangle()->Reset();
    e->GetRectangle()->IncludePoint(r.minX, r.minY);
    e->GetRectangle()->IncludePoint(r.maxX, r.maxY);
    return e;
}
} // namespace

TEST(Rectangle, EmptyIncludeAndMove)
{
    TOwned<TRectangle> r(new TRectangle());
    EXPECT_FALSE(r->IsValid());
    r->IncludePoint(5, 7);
    EXPECT_TRUE(r->IsValid());
    EXPECT_EQ(r->GetWorldRect(), (TWorldRect{5, 7, 5, 7}));
    EXPECT_EQ(r->GetWidth(), 0);

    TOwned<TRectangle> empty(new TRectangle());
    r->IncludeRectangle(empty.get()); // an invalid rectangle changes nothing
    EXPECT_EQ(r->GetWorldRect(), (TWorldRect{5, 7, 5, 7}));
    r->IncludePoint(-1, 10);
    EXPECT_EQ(r->GetCenter(), (TWorldPoint{2, 8.5}));
    EXPECT_EQ(r->GetGrownRect(), (TWorldRect{-11, -3, 15, 20}));
    r->MoveBy(1, -1);
    EXPECT_EQ(r->GetWorldRect(), (TWorldRect{0, 6, 6, 9}));
    r->Reset();
    EXPECT_FALSE(r->IsValid());
}

TEST(Rectangle, OverlapsAndPointsOnTheEdge)
{
    const auto rect = [](double minX, double minY, double maxX, double maxY) {
        auto* r = new TRectangle();
        r->IncludePoint(minX, minY);
        r->IncludePoint(maxX, maxY);
        return r;
    };
    TOwned<TRectangle> a(rect(0, 0, 10, 5));
    TOwned<TRectangle> touching(rect(10, 5, 12, 8));
    TOwned<TRectangle> apart(rect(10.5, 0, 12, 5));
    TOwned<TRectangle> inside(rect(2, 1, 3, 2));
    EXPECT_TRUE(a->Overlaps(touching.get())); // a shared corner counts
    EXPECT_TRUE(a->Overlaps(inside.get()));
    EXPECT_TRUE(inside->Overlaps(a.get()));
    EXPECT_FALSE(a->Overlaps(apart.get()));
    EXPECT_FALSE(a->Overlaps(nullptr));

    TOwned<TRectEntity> e(new TRectEntity());
    e->SetRectangle(rect(0, 0, 10, 5));
    EXPECT_TRUE(e->ContainsPointInclusive(10, 5));
    EXPECT_TRUE(e->ContainsPointInclusive(0, 2));
    EXPECT_FALSE(e->ContainsPointInclusive(10.01, 2));
    EXPECT_DOUBLE_EQ(e->GetLongerSide(), 10);
}

TEST(Rectangle, ValuesWrittenIntoANewRectangleStartFromZero)
{
    // As a model file sets them: zero coordinates are left out of the file.
    TOwned<TRectangle> r(new TRectangle());
    r->SetMaxX(10);
    r->SetMaxY(20);
    r->SetHeight(20);
    r->SetWidth(10);
    EXPECT_EQ(r->GetWorldRect(), (TWorldRect{0, 0, 10, 20}));

    TOwned<TRectEntity> e(new TRectEntity());
    e->SetWidth(10);
    e->SetHeight(20);
    e->SetAbsRefX(5);
    e->SetAbsRefY(10);
    ExpectRect(*e, {0, 0, 10, 20});
    EXPECT_EQ(e->GetRefPosition(), 5);
}

TEST(RectEntity, ReferencePointMovesTheRectangleOrThePoint)
{
    auto e = Entity({0, 0, 10, 20});
    e->SetPropertyAsString(QStringLiteral("HorizAllign"), QStringLiteral("right"));
    ExpectRect(*e, {-10, 0, 0, 20});
    EXPECT_EQ(e->GetX(), 0);
    EXPECT_EQ(e->GetPropertyAsString(QStringLiteral("HorizAllign")), QStringLiteral("RIGHT"));

    e = Entity({0, 0, 10, 20});
    e->SetAbsRefX(10); // RelRefX = 1 without moving
    e->SetWidth(30);
    EXPECT_EQ(e->GetMaxX(), 30);
    EXPECT_DOUBLE_EQ(e->GetRelRefX(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(e->GetX(), 10);

    e = Entity({0, 0, 10, 20});
    e->SetAbsRefY(15); // moves the point, not the rectangle
    ExpectRect(*e, {0, 0, 10, 20});
    EXPECT_EQ(e->GetRelRefY(), 0.75);
    e->SetX(100); // moves the rectangle under the point
    ExpectRect(*e, {100, 0, 110, 20});
    e->SetPropertyAsString(QStringLiteral("DeltaY"), QStringLiteral("5"));
    ExpectRect(*e, {100, 5, 110, 25});

    e = Entity({0, 0, 10, 20});
    e->SetRelRefX(0.25);
    EXPECT_EQ(e->GetRefPosition(), 0);
    EXPECT_EQ(e->GetHorizAllign(), QStringLiteral("OTHER"));
    e->SetRefPosition(6); // centre column, top row
    EXPECT_EQ(e->GetRelRefX(), 0.5);
    EXPECT_EQ(e->GetRelRefY(), 1);
    EXPECT_EQ(e->GetVertAllign(), QStringLiteral("TOP"));
    e->SetRefPosition(0);
    EXPECT_EQ(e->GetRefPosition(), 6);

    auto point = Entity({3, 3, 3, 3});
    point->SetDeltaRefX(4);
    EXPECT_EQ(point->GetRelRefX(), 0);
}

TEST(RectEntity, IncludesElementsAndAssigns)
{
    TOwned<TRectEntity> e(new TRectEntity());
    e->RecalcRectangle();
    EXPECT_FALSE(e->GetIsValid());
    e->SetX(3);
    EXPECT_EQ(e->GetMinX(), 3);
    EXPECT_EQ(e->GetMaxX(), 3);

    TOwned<TRectEntity> group(new TRectEntity());
    auto* point = new T2DCoordinate();
    point->SetX(1);
    point->SetY(2);
    group->AddElementAndInclude(point);
    group->AddElementAndInclude(Entity({4, -1, 6, 0}).release());
    group->SetNextElement(new TRectEntity()); // invalid: not included
    group->GetRectangle()->Reset();
    group->SetPropertyAsString(QStringLiteral("UpdateNoReset"), QStringLiteral("True"));
    ExpectRect(*group, {1, -1, 6, 2});
    EXPECT_TRUE(group->LiesWithin(1, -1, 6, 2));
    EXPECT_FALSE(group->LiesWithin(1.5, -1, 6, 2));
    EXPECT_TRUE(group->ContainsRect(2, 0, 5, 1));

    auto target = Entity({0, 0, 1, 1});
    target->SetRelRef(0.5, 0.5);
    group->SetIndex(7);
    target->Assign(group.get());
    EXPECT_EQ(target->Index(), 7);
    ExpectRect(*target, {1, -1, 6, 2});
    EXPECT_EQ(target->GetRelRefX(), 0.5); // the reference point is not copied
}

TEST(Geometry, CoordinatesPropertiesAndEnvelopes)
{
    TOwned<T2DCoordinate> p(new T2DCoordinate());
    p->SetZ(9);
    EXPECT_EQ(p->GetZ(), -1);
    p->SetPropertyAsString(QStringLiteral("X"), QStringLiteral("2,5"));
    EXPECT_EQ(p->GetX(), 2.5);
    EXPECT_EQ(p->GetExtent(), (TWorldRect{2.5, 0, 2.5, 0}));

    TOwned<T3DCoordinate> q(new T3DCoordinate());
    q->SetX(1);
    q->SetY(2);
    q->SetZ(3);
    q->SetCS(4);
    TOwned<TCoordinate> copy(q->Duplicate());
    EXPECT_EQ(copy->ClassName(), QStringLiteral("T3DCoordinate"));
    EXPECT_EQ(copy->GetZ(), 3);
    EXPECT_EQ(copy->CS(), 4);
    TOwned<TElement> envelope(q->CreateEnvelope());
    EXPECT_EQ(static_cast<TCoordinate*>(envelope.get())->GetZ(), 3);

    TOwned<TText> text(new TText());
    text->Text = QStringLiteral("Porost");
    text->FontStyle = fsBold | fsItalic;
    text->GetRectangle()->Reset();
    text->GetRectangle()->IncludePoint(0, 0);
    text->GetRectangle()->IncludePoint(8, 2);
    TOwned<TElement> textCopy(text->CreateEnvelope());
    auto* t = static_cast<TText*>(textCopy.get());
    EXPECT_EQ(t->Text, QStringLiteral("Porost"));
    EXPECT_EQ(t->GetHeight(), 2);
    EXPECT_EQ(t->GetWidth(), 8);
    EXPECT_EQ(t->GetPropertyAsString(QStringLiteral("FontStyle")), QStringLiteral("3"));

    TOwned<TDrawRectangle> draw(new TDrawRectangle());
    draw->SetPropertyAsString(QStringLiteral("PenStyle"), QStringLiteral("psDot"));
    EXPECT_EQ(draw->PenStyle, TPenStyle::psDot);
    TOwned<TElement> drawCopy(draw->CreateEnvelope());
    EXPECT_EQ(static_cast<TDrawRectangle*>(drawCopy.get())->PenStyle, TPenStyle::psDot);
}

TEST(Geometry, ClassesRegisterByName)
{
    RegisterGeometryClasses();
    RegisterGeometryClasses();
    for (const char* name : {"T2DCoordinate", "T3DCoordinate", "TRectangle", "TDrawRectangle", "TText", "TRectEntity",
                             "TSelectedElement"})
        EXPECT_NE(FindElementClass(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(FindElementClass(QStringLiteral("TCoordinate")), nullptr);
    // The order in which model files list the properties of a rectangle entity.
    const TClassInfo& info = TRectEntity::StaticClass();
    const int first = info.FindProp(QStringLiteral("Index"));
    QStringList names;
    for (int i = first; i < info.PropCount(); ++i)
        names << info.Prop(i).Name;
    EXPECT_EQ(names.join(','), QStringLiteral("Index,MinX,MinY,MaxX,MaxY,IsValid,Width,Height,CenterX,CenterY,X,Y,"
                                              "RelRefX,RelRefY,DeltaRefX,DeltaRefY,AbsRefX,AbsRefY,HorizAllign,"
                                              "VertAllign,RefPosition,DeltaX,DeltaY,UpdateNoReset"));
}
