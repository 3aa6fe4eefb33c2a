// The class registry: creating and finding by name, cloning, registration order.
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/typedvalues.h"
#include "framework/kernel/world.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
class TB : public TElement {
    VARDO_CLASS(TB, TElement)
};
class TA : public TElement {
    VARDO_CLASS(TA, TElement)
};
class TC : public TElement {
    VARDO_CLASS(TC, TElement)
};
class TBB : public TB {
    VARDO_CLASS(TBB, TB)
};
VARDO_DESCRIBE(TB) {}
VARDO_DESCRIBE(TA) {}
VARDO_DESCRIBE(TC) {}
VARDO_DESCRIBE(TBB) {}

class Classes : public ::testing::Test {
protected:
    void SetUp() override { RegisterKernelClasses(); }
};
} // namespace

TEST_F(Classes, RegistryStaysSortedAndNumbersInRegistrationOrder)
{
    TOwned<TVardoClasses> registry(new TVardoClasses);
    for (const TClassInfo* cls : {&TB::StaticClass(), &TA::StaticClass(), &TC::StaticClass()})
        registry->RegisterClassRef(cls);
    QStringList names;
    QList<int> ids;
    for (int i = 0; i < registry->GetCount(); ++i) {
        names.append(registry->Description(i)->Name());
        ids.append(registry->Description(i)->ID());
    }
    EXPECT_EQ(names, (QStringList{"TA", "TB", "TC"}));
    EXPECT_EQ(ids, (QList<int>{1, 0, 2}));
    EXPECT_EQ(registry->FindClassRef(QStringLiteral("tb")), &TB::StaticClass());
    EXPECT_EQ(registry->FindClassRef(QStringLiteral("TD")), nullptr);
    registry->RegisterClassRef(&TA::StaticClass()); // twice: a second description beside the first
    EXPECT_EQ(registry->GetCount(), 4);
    EXPECT_EQ(registry->Description(1)->Name(), "TA");
    registry->SetPropertyAsString(QStringLiteral("SortByName"), QStringLiteral("False"));
    EXPECT_EQ(registry->GetPropertyAsString(QStringLiteral("SortByName")), "True");
}

// Another class of a registered name: the name makes the later class.
class TOtherA : public TEntity {
    VARDO_CLASS(TOtherA, TEntity)
};
VARDO_DESCRIBE_AS(TOtherA, "TA") {}

TEST_F(Classes, ANameRegisteredByAnotherClassMapsToTheLaterOne)
{
    TOwned<TVardoClasses> registry(new TVardoClasses);
    for (const TClassInfo* cls : {&TB::StaticClass(), &TA::StaticClass(), &TOtherA::StaticClass()})
        registry->RegisterClassRef(cls);
    EXPECT_EQ(registry->GetCount(), 2);
    EXPECT_EQ(registry->FindClassRef(QStringLiteral("TA")), &TOtherA::StaticClass());
    EXPECT_EQ(registry->FindClassRef(QStringLiteral("TB")), &TB::StaticClass());
}

TEST_F(Classes, FindAndCreateByName)
{
    EXPECT_EQ(FindElementClass(QStringLiteral("tentity")), &TEntity::StaticClass());
    EXPECT_EQ(FindElementClass(QStringLiteral("TAliases")), nullptr); // not registered
    TOwned<TElement> entity(CreateElementByName(QStringLiteral("Entity")));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->ClassName(), "TEntity");
    EXPECT_EQ(entity->ID(), -1);

    platform::ScriptedInteraction ui;
    EXPECT_EQ(CreateElementByName(QStringLiteral("Nic")), nullptr);
    EXPECT_EQ(ui.Texts("error"), QStringList{"Neregistrovaný element: Nic"});
    try {
        GetElementClass(QStringLiteral("TNic"));
        ADD_FAILURE() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Vardo nenašel třídu TNic");
    }
    TOwned<TEntity> parent(new TEntity);
    EXPECT_EQ(parent->CreateElement(QStringLiteral("TNic"), QStringLiteral("x")), nullptr);
    EXPECT_EQ(parent->CreateElement(QStringLiteral("TStringElement"), QStringLiteral("x"))->Name(), "x");
}

TEST_F(Classes, DescriptionsListTheirProperties)
{
    TVardoClass* description = ObjectClasses()->FindClassDescription(QStringLiteral("TEntity"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->PropCount(), 12);
    EXPECT_EQ(description->GetCount(), 12); // listed as elements
    EXPECT_EQ(description->GetElement(5)->Name(), "NextElement");
    EXPECT_EQ(description->GetPropertyAsString(QStringLiteral("AncestorClassName")), "TElement");
    EXPECT_EQ(description->IndexOfProp(QStringLiteral("count")), 10);
    EXPECT_EQ(description->GetElement(10)->GetPropertyAsString(QStringLiteral("TypeKind")), "tkInteger");
}

TEST_F(Classes, CloneCopiesStoredValues)
{
    TOwned<TStringElement> named(new TStringElement(QStringLiteral("klic"), QStringLiteral("hodnota")));
    TOwned<TPersistent> copy(CloneElement(named.get()));
    auto* s = dynamic_cast<TStringElement*>(copy.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetAsString(), "hodnota");
    EXPECT_EQ(s->OwnName(), "klic");
    EXPECT_EQ(s->ID(), -1); // not stored

    TOwned<TStringElement> unnamed(new TStringElement(QStringLiteral("x")));
    TOwned<TPersistent> copy2(CloneElement(unnamed.get()));
    EXPECT_TRUE(static_cast<TStringElement*>(copy2.get())->OwnName().isEmpty());
}

TEST_F(Classes, RegistryOutlivesTheWorldThatHeldIt)
{
    const int before = ObjectClasses()->GetCount();
    {
        TOwned<TWorld> world(new TWorld);
        EXPECT_EQ(world->GetObjectClasses()->Name(), "ObjectClasses");
        EXPECT_EQ(world->FindElementByName(QStringLiteral("ObjectClasses")), world->GetObjectClasses());
    }
    // freed with the world, then made again from the registrations
    ASSERT_NE(ObjectClasses(), nullptr);
    EXPECT_EQ(ObjectClasses()->GetCount(), before);
    EXPECT_EQ(FindElementClass(QStringLiteral("TWorld")), &TWorld::StaticClass());
}

TEST_F(Classes, InheritsFromAncestorsOnly)
{
    struct Case {
        TClassRef cls, ancestor;
        bool inherits;
    };
    for (const Case& c : {Case{&TBB::StaticClass(), &TB::StaticClass(), true},
                          Case{&TBB::StaticClass(), &TElement::StaticClass(), true},
                          Case{&TBB::StaticClass(), &TBB::StaticClass(), true},
                          Case{&TBB::StaticClass(), &TA::StaticClass(), false}, // a sibling of its parent
                          Case{&TB::StaticClass(), &TBB::StaticClass(), false},  // a descendant
                          Case{&TA::StaticClass(), &TB::StaticClass(), false},   // a sibling
                          Case{&TA::StaticClass(), nullptr, false}})
        EXPECT_EQ(c.cls->InheritsFrom(c.ancestor), c.inherits)
            << c.cls->Name().toStdString() << " " << (c.ancestor ? c.ancestor->Name().toStdString() : "nil");
}
