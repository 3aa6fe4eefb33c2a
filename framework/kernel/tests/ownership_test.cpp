// The owner protocol: who frees an element that sits in several entities.
#include "framework/kernel/entity.h"
#include "framework/kernel/kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>

using namespace framework;

namespace {

// An owner that lets elements with several owners go.
class TLenientEntity : public TOwnerEntity {
    VARDO_CLASS(TLenientEntity, TOwnerEntity)
public:
    bool CanFreeElement(TElement*) override { return true; }
};
VARDO_DESCRIBE(TLenientEntity) {}

template <class T>
T* Named(const char* name)
{
    auto* e = new T;
    e->SetName(QString::fromUtf8(name));
    return e;
}

} // namespace

TEST(Ownership, SharedElementIsDetachedUntilItsLastOwnerGoes)
{
    auto* a = Named<TOwnerEntity>("A");
    auto* b = Named<TOwnerEntity>("B");
    auto* shared = Named<TOwnerElement>("S");
    const TWeakRef<TOwnerElement> alive(shared);
    a->SetNextElement(shared);
    b->SetNextElement(shared);
    EXPECT_EQ(shared->GetOwnersCount(), 2);

    Free(a);
    ASSERT_TRUE(alive);
    EXPECT_EQ(shared->GetOwnersCount(), 1);
    EXPECT_EQ(b->IndexOfElement(shared), 0);
    Free(b);
    EXPECT_FALSE(alive);
}

TEST(Ownership, FreeingAnOwnedEntityLeavesItsOwnersFirst)
{
    auto* a = Named<TOwnerEntity>("A");
    auto* b = Named<TOwnerEntity>("B");
    auto* middle = Named<TOwnerEntity>("M");
    auto* leaf = Named<TOwnerElement>("L");
    const TWeakRef<TOwnerElement> leafAlive(leaf);
    middle->SetNextElement(leaf);
    a->SetNextElement(middle);
    b->SetNextElement(middle);

    b->FreeElement(middle); // two owners: only detached from b
    EXPECT_EQ(b->GetCount(), 0);
    EXPECT_TRUE(leafAlive);
    Free(middle); // still in a: leaves a, then frees its own element
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_FALSE(leafAlive);
    Free(a);
    Free(b);
}

TEST(Ownership, CanBeFreedRules)
{
    struct Row {
        const char* what;
        int strict;  // owners that keep shared elements
        int lenient; // owners that let them go
        bool expected;
    };
    const Row rows[] = {
        {"no owner", 0, 0, true},     {"one owner", 1, 0, true},        {"one lenient owner", 0, 1, true},
        {"two owners", 2, 0, false},  {"one of each", 1, 1, false},     {"two lenient owners", 0, 2, true},
    };
    for (const Row& r : rows) {
        TOwned<TOwnerElement> element(new TOwnerElement);
        std::vector<TOwned<TEntity>> owners;
        for (int i = 0; i < r.strict; ++i)
            owners.emplace_back(new TOwnerEntity);
        for (int i = 0; i < r.lenient; ++i)
            owners.emplace_back(new TLenientEntity);
        for (auto& o : owners)
            o->SetNextElement(element.get());
        EXPECT_EQ(element->CanBeFreed(), r.expected) << r.what;
        for (auto& o : owners)
            o->SetElementToRemove(element.get());
    }
    // An element that records no owners can always be freed.
    TElement plain;
    EXPECT_TRUE(plain.CanBeFreed());
}

TEST(Ownership, QuickEntityRecordsNoOwnership)
{
    auto* entity = Named<TOwnerEntity>("E");
    auto* element = Named<TOwnerElement>("X");
    const TWeakRef<TOwnerElement> alive(element);
    entity->SetNextElement(element);
    {
        TOwned<TQuickEntity> table(new TQuickEntity);
        table->SetNextElement(element);
        EXPECT_EQ(element->GetOwnersCount(), 1);
        table->ClearList();
        EXPECT_EQ(table->GetCount(), 0);
        table->SetNextElement(element); // freeing the table leaves an owned element alone
    }
    EXPECT_TRUE(alive);
    Free(entity);
    EXPECT_FALSE(alive);
}

TEST(Ownership, ListAndOwnerEdgeCases)
{
    TOwned<TOwnerEntity> entity(new TOwnerEntity);
    auto* element = new TOwnerElement;
    entity->InsertElement(3, element); // no list yet: nothing at all
    EXPECT_EQ(entity->GetCount(), 0);
    EXPECT_EQ(element->GetOwnersCount(), 0);
    entity->InsertElement(0, element);
    EXPECT_EQ(element->GetOwnersCount(), 1);
    EXPECT_THROW(entity->GetElement(1), EListError);

    TOwnerEntity first, second;
    TOwned<TOwnerElement> owned(new TOwnerElement);
    owned->AddOwner(&first);
    owned->InsertOwner(0, &second); // index 0 appends
    EXPECT_EQ(owned->GetOwner(1), &second);
    owned->RemoveOwner(&first);
    owned->RemoveOwner(&second);
}

TEST(Ownership, FindingByNameAndClass)
{
    TOwned<TOwnerEntity> entity(new TOwnerEntity);
    auto* stork = Named<TOwnerEntity>("Čáp");
    entity->SetNextElement(stork);
    entity->SetNextElement(new TNameElement); // no name of its own
    EXPECT_EQ(entity->FindElementByName(QStringLiteral("čÁP")), stork);
    EXPECT_NE(entity->FindElementByName(QStringLiteral("TNameElement")), nullptr);
    EXPECT_EQ(entity->FindElementOfClass<TOwnerEntity>(), stork);

    entity->SetName(QStringLiteral("Řada"));
    EXPECT_EQ(stork->FindOwnerByName(QStringLiteral("Řada")), entity.get());
    EXPECT_EQ(stork->FindOwnerByName(QStringLiteral("řada")), nullptr);
    EXPECT_EQ(stork->FindUpwardByClass(&TOwnerEntity::StaticClass()), stork);
}

TEST(Ownership, EnvelopesCopyOwnerlessElementsAndShareOwnedOnes)
{
    TOwned<TOwnerEntity> source(new TOwnerEntity);
    source->SetName(QStringLiteral("Zdroj"));
    source->SetNextElement(new TNameEntity); // records no owners: gets its own envelope
    auto* owned = Named<TOwnerElement>("Sdílený");
    source->SetNextElement(owned);
    source->SetID(5);

    TOwned<TEntity> envelope(static_cast<TEntity*>(source->CreateEnvelope()));
    EXPECT_EQ(envelope->ClassInfo().Name(), "TOwnerEntity");
    EXPECT_EQ(envelope->Name(), "Obálka: Zdroj");
    EXPECT_EQ(envelope->ID(), 0); // bare state
    ASSERT_EQ(envelope->GetCount(), 2);
    EXPECT_EQ(envelope->GetElement(0)->Name(), "Obálka: TNameEntity");
    EXPECT_NE(envelope->GetElement(0), source->GetElement(0));
    EXPECT_EQ(envelope->GetElement(1), owned);
    EXPECT_EQ(owned->GetOwnersCount(), 2);
}

TEST(Ownership, AliasesKeepOneElementPerName)
{
    TOwned<TOwnerEntity> parameters(new TOwnerEntity);
    auto* first = Named<TOwnerElement>("a");
    auto* second = Named<TOwnerElement>("b");
    const TWeakRef<TOwnerElement> firstAlive(first);
    SetAliasedElement(parameters.get(), QStringLiteral("X"), first);
    SetAliasedElement(parameters.get(), QStringLiteral("X"), second);
    EXPECT_FALSE(firstAlive); // replaced and freed
    EXPECT_EQ(FindAliasedElement(parameters.get(), QStringLiteral("x")), second);
    SetAliasedElement(parameters.get(), QStringLiteral("X"), second); // the same element again stays
    EXPECT_EQ(FindAliasedElement(parameters.get(), QStringLiteral("X")), second);
    EXPECT_EQ(FindAliasedElement(parameters.get(), QStringLiteral("b")), second); // by its own name
    parameters->FreeElement(second);
    EXPECT_EQ(FindAliasedElement(parameters.get(), QStringLiteral("X")), nullptr);
}

// Random graphs of owner entities and owner elements, taken apart in a
// random order through every way of letting go. AddressSanitizer checks
// that nothing is used after it is freed and nothing leaks; the test checks
// that lists and owner lists only ever name living elements.
TEST(Ownership, RandomGraphsFreeCleanly)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](size_t n) { return size_t(random() % n); };
        std::vector<TWeakRef<TElement>> nodes;
        std::vector<TElement*> raw;
        for (int i = 0; i < 40; ++i) {
            TElement* e = pick(3) == 0 ? static_cast<TElement*>(new TOwnerElement) : new TOwnerEntity;
            nodes.emplace_back(e);
            raw.push_back(e);
        }
        for (int k = 0; k < 90; ++k) {
            auto* parent = dynamic_cast<TEntity*>(raw[pick(raw.size())]);
            TElement* child = raw[pick(raw.size())];
            if (parent && child != parent)
                parent->SetNextElement(child); // cycles and repeated edges included
        }
        auto check = [&] {
            std::set<TElement*> alive;
            for (auto& n : nodes)
                if (n)
                    alive.insert(n.Get());
            for (TElement* e : alive) {
                if (auto* entity = dynamic_cast<TEntity*>(e))
                    for (int i = 0; i < entity->GetCount(); ++i)
                        ASSERT_TRUE(alive.count(entity->GetElement(i))) << "seed " << seed;
                for (int i = 0; i < e->GetOwnersCount(); ++i) {
                    ASSERT_TRUE(alive.count(e->GetOwner(i))) << "seed " << seed;
                    ASSERT_GE(e->GetOwner(i)->IndexOfElement(e), 0) << "seed " << seed;
                }
            }
        };
        for (int step = 0; step < 60; ++step) {
            TElement* target = nodes[pick(nodes.size())].Get();
            if (!target)
                continue;
            auto* owner = target->GetOwnersCount() > 0 ? target->GetOwner(int(pick(size_t(target->GetOwnersCount())))) : nullptr;
            switch (pick(4)) {
            case 0:
                Free(target);
                break;
            case 1:
                if (owner)
                    owner->FreeElement(target);
                break;
            case 2:
                if (owner)
                    owner->SetElementToRemove(target);
                break;
            case 3:
                if (auto* entity = dynamic_cast<TEntity*>(target))
                    entity->FreeAll();
                break;
            }
            check();
        }
        for (auto& n : nodes)
            Free(n.Get()); // what is left, owned or not
        for (auto& n : nodes)
            EXPECT_FALSE(n) << "seed " << seed;
    }
}

namespace {
// A chain of `depth` owner entities, each holding the next, and the last
// one's weak reference.
TOwnerEntity* Chain(int depth, TWeakRef<TOwnerEntity>& deepest)
{
    auto* root = new TOwnerEntity;
    TOwnerEntity* at = root;
    for (int i = 1; i < depth; ++i) {
        auto* next = new TOwnerEntity;
        at->SetNextElement(next);
        at = next;
    }
    deepest = at;
    return root;
}
} // namespace

TEST(Ownership, TreesOfAnyDepthAreMarkedCountedAndFreed)
{
    // Far deeper than the stack would take one call per level.
    constexpr int kDepth = 200000;
    TWeakRef<TOwnerEntity> deepest;
    TOwnerEntity* root = Chain(kDepth, deepest);
    auto* leaf = new TOwnerElement;
    deepest->SetNextElement(leaf);
    const TWeakRef<TOwnerElement> leafAlive(leaf);
    EXPECT_EQ(root->GetWholeCount(), kDepth);
    root->MarkAll();
    EXPECT_EQ(leaf->ID(), CurrentMark());
    EXPECT_EQ(root->GetWholeSize(), (kDepth) * root->GetSize() + leaf->GetSize());
    Free(root);
    EXPECT_FALSE(deepest);
    EXPECT_FALSE(leafAlive);

    // Freed from the middle, through FreeElement: the part above stays whole.
    TOwnerEntity* top = Chain(kDepth, deepest);
    auto* middle = static_cast<TOwnerEntity*>(top->GetElement(0));
    middle->FreeAll();
    EXPECT_EQ(middle->GetCount(), 0);
    EXPECT_FALSE(deepest);
    top->FreeElement(middle);
    EXPECT_EQ(top->GetCount(), 0);
    Free(top);
}

TEST(Ownership, AnElementInManyEntitiesIsFreedInLinearTime)
{
    // 200,000 entities hold one element; they are freed first to last, last
    // to first, or all with their common owner.
    constexpr int kOwners = 200000;
    for (const char* order : {"first to last", "last to first", "with their owner"}) {
        SCOPED_TRACE(order);
        const bool withOwner = order[0] == 'w';
        auto* root = withOwner ? new TOwnerEntity : nullptr;
        auto* shared = new TOwnerElement;
        const TWeakRef<TOwnerElement> alive(shared);
        std::vector<TOwnerEntity*> holders;
        for (int i = 0; i < kOwners; ++i) {
            auto* holder = new TOwnerEntity;
            holder->SetNextElement(shared);
            if (root)
                root->SetNextElement(holder);
            holders.push_back(holder);
        }
        EXPECT_EQ(shared->GetOwnersCount(), kOwners);
        EXPECT_TRUE(shared->IsOwnedBy(holders[kOwners / 2]));
        const auto started = std::chrono::steady_clock::now();
        if (order[0] == 'l')
            std::reverse(holders.begin(), holders.end());
        if (withOwner)
            Free(root);
        else
            for (TOwnerEntity* holder : holders)
                Free(holder);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_FALSE(alive);
        EXPECT_LT(seconds, 5.0); // one erase at the front per owner took about a minute
    }
}

TEST(Ownership, OwnerListsKeepTheirOrderAndDuplicates)
{
    // Short lists and lists long enough to count their owners behave alike.
    for (int extra : {0, 100}) {
        SCOPED_TRACE(extra);
        std::vector<std::unique_ptr<TOwnerEntity>> fillers;
        TOwnerEntity a, b, c;
        TOwned<TOwnerElement> owned(new TOwnerElement);
        owned->AddOwner(&a);
        owned->AddOwner(&b);
        for (int i = 0; i < extra; ++i) {
            fillers.push_back(std::make_unique<TOwnerEntity>());
            owned->AddOwner(fillers.back().get());
        }
        owned->AddOwner(&a); // a second time
        owned->AddOwner(&c);
        owned->RemoveOwner(&c); // the last
        owned->RemoveOwner(&a); // the first occurrence
        ASSERT_EQ(owned->GetOwnersCount(), 2 + extra);
        EXPECT_EQ(owned->GetOwner(0), &b);
        EXPECT_EQ(owned->GetOwner(1 + extra), &a);
        EXPECT_TRUE(owned->IsOwnedBy(&a));
        EXPECT_FALSE(owned->IsOwnedBy(&c));
        owned->RemoveOwner(&a);
        EXPECT_FALSE(owned->IsOwnedBy(&a));
        owned->RemoveOwner(&c); // not an owner: nothing
        owned->InsertOwner(1, &c);
        EXPECT_EQ(owned->GetOwner(1), &c);
        EXPECT_THROW(owned->InsertOwner(owned->GetOwnersCount() + 1, &c), EListError);
        while (owned->GetOwnersCount() > 0)
            owned->RemoveOwner(owned->GetOwner(0));
        EXPECT_TRUE(owned->HasNoOwner());
    }
}
