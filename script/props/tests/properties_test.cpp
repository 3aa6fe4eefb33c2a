#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "script/props/properties.h"

#include <gtest/gtest.h>

namespace script {
namespace {

using framework::TOwned;

TEST(InstanceProperties, SelectsReadsAndWritesByName)
{
    TOwned<framework::TNameElement> e(new framework::TNameElement);
    e->SetName(QStringLiteral("Prvek"));
    TOwned<TInstanceProperties> props(new TInstanceProperties);
    EXPECT_EQ(props->GetInstClassName(), QStringLiteral("Unknown class"));
    props->SetInstance(e.get());
    EXPECT_EQ(props->GetName(), QStringLiteral("TNameElement_Instance"));
    EXPECT_EQ(props->GetPropCount(), e->ClassInfo().PropCount());
    EXPECT_EQ(props->GetPropString(), QString()) << "nothing selected";
    props->SetPropName(QStringLiteral("name"));
    EXPECT_EQ(props->GetPropName(), QStringLiteral("Name"));
    EXPECT_EQ(props->GetPropString(), QStringLiteral("Prvek"));
    props->SetPropName(QStringLiteral("Nothing"));
    EXPECT_EQ(props->GetPropString(), QStringLiteral("Prvek")) << "an unknown name keeps the selection";
    const int index = props->GetPropIndex();
    props->SetPropIndex(-1);
    EXPECT_EQ(props->GetPropIndex(), index);
    props->SetPropString(QStringLiteral("Jiný"));
    EXPECT_EQ(e->GetName(), QStringLiteral("Jiný"));
    // Names of its own are its own; others are the instance's.
    EXPECT_EQ(props->GetPropertyAsString(QStringLiteral("InstClassName")), QStringLiteral("TNameElement"));
    props->SetPropertyAsString(QStringLiteral("Name"), QStringLiteral("Třetí"));
    EXPECT_EQ(props->GetPropertyAsString(QStringLiteral("PropName")), QStringLiteral("Name"));
}

TEST(InstanceProperties, ListsEveryProperty)
{
    TOwned<framework::TNameElement> e(new framework::TNameElement);
    TOwned<TInstanceProperties> props(new TInstanceProperties);
    props->SetInstance(e.get());
    props->SetIsList(true);
    ASSERT_EQ(props->GetCount(), e->ClassInfo().PropCount());
    EXPECT_EQ(props->GetItemName(0), e->ClassInfo().Prop(0).Name);
    EXPECT_EQ(props->GetPropIndex(), e->ClassInfo().PropCount() - 1) << "the last stays selected";
    props->SetIsList(false);
    EXPECT_EQ(props->GetCount(), 0);
    // An instance freed meanwhile reads as none.
    e.reset();
    EXPECT_EQ(props->GetInstClassName(), QStringLiteral("Unknown class"));
    EXPECT_EQ(props->GetPropString(), QString());
}

TEST(DynamicProperties, NamedValues)
{
    framework::RegisterKernelClasses();
    RegisterPropertyClasses();
    TOwned<TDynamicProperties> bag(new TDynamicProperties);
    bag->SetPropertyAsInteger(QStringLiteral("X"), 5);
    EXPECT_EQ(bag->GetPropertyAsString(QStringLiteral("x")), QStringLiteral("5"));
    EXPECT_TRUE(bag->HasProperty(QStringLiteral("x")));
    EXPECT_EQ(bag->GetPropertyAsString(QStringLiteral("chybi")), QString());
    EXPECT_FALSE(bag->HasProperty(QStringLiteral("chybi")));
    bag->SetPropertyAsString(QStringLiteral("T"), QStringLiteral("text"));
    bag->SetPropertyAsBoolean(QStringLiteral("B"), true);
    EXPECT_TRUE(bag->GetPropertyAsBoolean(QStringLiteral("b")));
    bag->SetPropertyAsString(QStringLiteral("x"), QStringLiteral("7"));
    EXPECT_EQ(bag->GetPropertyAsInteger(QStringLiteral("X")), 7);
    EXPECT_EQ(bag->GetCount(), 3);
    EXPECT_TRUE(framework::FindElementClass(QStringLiteral("TDynamicProperties")));
}

} // namespace
} // namespace script
