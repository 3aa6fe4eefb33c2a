// Traversal marks, sizes and counts.
#include "framework/kernel/entity.h"

#include <gtest/gtest.h>

using namespace framework;

TEST(Marks, EveryNewMarkIsBelowAllEarlierOnesAndBelowMinusOne)
{
    qint32 previous = NewMark();
    EXPECT_LT(previous, -1);
    for (int i = 0; i < 1000; ++i) {
        const qint32 mark = NewMark();
        EXPECT_LT(mark, previous);
        previous = mark;
    }
}

TEST(Marks, SharedElementIsSizedOnceAndCountedInEveryEntity)
{
    TOwned<TOwnerEntity> root(new TOwnerEntity);
    auto* a = new TOwnerEntity;
    auto* b = new TOwnerEntity;
    auto* shared = new TOwnerElement;
    root->SetNextElement(a);
    root->SetNextElement(b);
    a->SetNextElement(shared);
    b->SetNextElement(shared);
    const int expected = root->GetSize() + a->GetSize() + b->GetSize() + shared->GetSize();
    EXPECT_EQ(root->GetWholeSize(), expected);
    EXPECT_EQ(root->GetPropertyAsInteger(QStringLiteral("WholeCount")), 4);

    // Numbers left by a saver (0 and up) and new elements (-1) never look
    // like the mark of a new walk, so no element is skipped.
    int number = 0;
    for (TElement* e : {static_cast<TElement*>(root.get()), static_cast<TElement*>(a), static_cast<TElement*>(b),
                        static_cast<TElement*>(shared)})
        e->SetID(number++);
    b->SetID(-1);
    EXPECT_EQ(root->GetWholeCount(), 4);
    EXPECT_EQ(root->GetWholeSize(), expected);
    root->MarkAll();
    for (TElement* e : {static_cast<TElement*>(a), static_cast<TElement*>(b), static_cast<TElement*>(shared)})
        EXPECT_EQ(e->ID(), CurrentMark());
}

TEST(Marks, NamedElementsCountTheirName)
{
    TOwned<TNameElement> e(new TNameElement);
    const int bare = e->GetSize();
    e->SetName(QStringLiteral("abc"));
    EXPECT_EQ(e->GetSize(), bare + 4);
    EXPECT_EQ(TOwned<TElement>(new TElement)->ID(), -1);
}
