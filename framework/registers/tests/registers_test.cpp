/*
 * Tests the spatial registers with entities whose number is fixed by a small properties class, so
 * no data set is needed. One case checks the number bounds of a single register, the next fills a
 * block and follows shared numbers, letters, property lookups and messages, and the last runs the
 * selector against a world. The fixture registers the register classes first, because blocks and
 * the selector are made by class name.
 */
#include "framework/registers/registers.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/kernel/world.h"
#include "framework/spatial/spatial.h"

#include <gtest/gtest.h>

using namespace framework;

// Lets GoogleTest print a QString as text when a check fails; it stands in QString's namespace so
// that argument lookup finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Properties that give their entity a fixed object number.
class TCisloProps : public TSpaceEntityProps {
    VARDO_CLASS(TCisloProps, TSpaceEntityProps)
public:
    // TSpaceEntity::GetSpaceID asks the properties for the number, so this override decides where
    // RegisterObject puts the entity.
    qint32 GetSpaceID() override { return Cislo; }
    qint32 Cislo = 0;
};

// The entity takes over the properties and frees them with itself, so a test has to care for the
// entity alone.
template <class T>
T* Numbered(qint32 number)
{
    auto* e = new T;
    auto* props = new TCisloProps;
    props->Cislo = number;
    e->SetProperties(props);
    return e;
}

class RegistersTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRegisterClasses(); }
};

} // namespace

VARDO_DESCRIBE(TCisloProps) {}

TEST_F(RegistersTest, NumberBounds)
{
    // Position 0 gets an owner as well, so the count is the number plus one: 5 gives 6 positions.
    // A number out of range leaves the register empty.
    const struct {
        qint32 number;
        int count; // of the register afterwards
    } cases[] = {{0, 0}, {-1, 0}, {500001, 0}, {1, 2}, {5, 6}, {500000, 500001}};
    for (const auto& c : cases) {
        TOwned<TObjectRegister> reg(new TObjectRegister);
        TOwned<TPointElement> point(Numbered<TPointElement>(c.number));
        reg->RegisterObject(point.get());
        EXPECT_EQ(reg->GetCount(), c.count) << c.number;
        if (c.count > 0) {
            EXPECT_EQ(reg->GetObjectAt(c.number), point.get());
            EXPECT_EQ(reg->GetObjectAt(0), nullptr);
            EXPECT_EQ(reg->GetObjectAt(c.number - 1), nullptr); // an empty owner
            EXPECT_EQ(reg->GetObjectAt(c.number + 1), nullptr);
            EXPECT_EQ(point->GetProperties()->GetPropertyAsInteger("OrigNo"), c.number);
        } else {
            // An entity that no register holds has no position to report, which reads as -1.
            EXPECT_EQ(point->GetProperties()->GetPropertyAsInteger("OrigNo"), -1);
        }
    }
}

TEST_F(RegistersTest, SharedNumbersBlocksAndLetters)
{
    TOwned<TRegister> reg(new TRegister);
    EXPECT_EQ(reg->FindBlock(""), nullptr);
    EXPECT_EQ(reg->GetBlock("Lesy", "TRegister"), nullptr); // no block: the element made is freed
    EXPECT_EQ(reg->GetCount(), 0);
    EXPECT_EQ(reg->GetBlock("Lesy", "TNeni"), nullptr);
    TBlockRegister* block = reg->GetBlock("Les a", "TBlockRegister");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), "Les a");
    // Block names match whatever their case, so GetBlock with LES A returns the existing block and
    // makes no second one.
    EXPECT_EQ(reg->FindBlock("les A"), block);
    EXPECT_EQ(reg->GetBlock("LES A", "TBlockRegister"), block);

    // Both areas carry number 7, so a single owner holds them in the order they were added.
    auto* first = Numbered<TAreaElement>(7);
    auto* second = Numbered<TAreaElement>(7);
    first->GetRectangle()->IncludePoint(10, 20);
    block->AddObject(first);
    block->AddSpaceEntity(second);
    block->AddObject(Numbered<TPolyLineElement>(2));
    block->AddObject(Numbered<TTextElement>(3));
    block->AddObject(Numbered<TPointElement>(4));
    TOwned<TOwnerEntity> plain(new TOwnerEntity);
    block->AddSpaceEntity(plain.get()); // not spatial: left out
    QStringList letters;
    for (int i = 0; i < block->GetCount(); ++i)
        letters << block->Element(i)->Name();
    // The registers stand in the order their letters first came up; the second area reused P.
    EXPECT_EQ(letters, QStringList({"P", "L", "T", "B"}));

    TObjectRegister* areas = block->GetObjectRegister("p");
    // The highest number is 7, so positions 0 to 7 exist, seven of them with empty owners.
    EXPECT_EQ(areas->GetCount(), 8);
    EXPECT_EQ(areas->GetObjectAt(7), first);
    EXPECT_EQ(static_cast<TEntity*>(areas->Element(7))->GetCount(), 2);
    auto* props2 = static_cast<TSpaceEntityProps*>(second->GetProperties());
    // With two entities under one number, both share the properties of the first.
    EXPECT_EQ(props2->GetSharedProps(), first->GetProperties());
    EXPECT_EQ(static_cast<TSpaceEntityProps*>(first->GetProperties())->GetSharedProps(), first->GetProperties());
    EXPECT_EQ(props2->GetPropertyAsString("BlockName"), "Les a");
    EXPECT_EQ(props2->GetBlockRegister(), block);
    EXPECT_EQ(areas->GetPropertyAsString("BlockName"), "Les a");
    // The first area's point (10, 20) has reached the rectangles of the register and of the block
    // above it.
    EXPECT_EQ(areas->GetMinX(), 10);
    EXPECT_EQ(block->GetMaxY(), 20);
    EXPECT_EQ(block->GetObject("L", 2)->ClassName(), "TPolyLineElement");

    // A fresh letter makes an empty register.
    EXPECT_EQ(block->GetObject("Q", 1), nullptr);
    EXPECT_EQ(block->Element(block->GetCount() - 1)->Name(), "Q");

    // The owner answers with its first entity's values; code 57 appends.
    auto* owner = static_cast<TObjectOwner*>(block->GetObjectRegister("T")->Element(3));
    static_cast<TTextElement*>(owner->Element(0))->Text = "Lhota";
    EXPECT_EQ(owner->GetPropertyAsString("Text"), "Lhota");
    auto* extra = new TPointElement;
    owner->SendMsg(msg::AddNextToSender, owner, extra);
    EXPECT_EQ(owner->GetCount(), 2);
    EXPECT_EQ(owner->Element(1), extra);

    block->ClearObject("P", 7);
    EXPECT_EQ(areas->GetObjectAt(7), nullptr);
    block->ClearObject("P", 99); // outside the register
}

TEST_F(RegistersTest, SelectorFindsTheObjectOfTheWorld)
{
    // The selector is handed no world and finds this one through the class registry.
    TOwned<TWorld> world(new TWorld);
    auto* reg = new TRegister;
    world->GetObjectModel()->SetNextElement(reg);
    TBlockRegister* block = reg->GetBlock("B1", "TBlockRegister");
    auto* area = Numbered<TAreaElement>(3);
    block->AddObject(area);

    // The cases are a block name in other case with a whole word as type, a free number, an
    // unknown block and an empty type.
    const struct {
        const char* block;
        const char* type;
        qint32 number;
        TElement* expected;
    } cases[] = {{"b1", "Plocha", 3, area}, {"B1", "P", 4, nullptr}, {"B2", "P", 3, nullptr}, {"B1", "", 3, nullptr}};
    for (const auto& c : cases) {
        // A new selector for each case keeps an earlier output from passing for a result.
        TOwned<TElement> made(CreateElementByName("TRegisterObjectSelector"));
        auto* selector = dynamic_cast<TRegisterObjectSelector*>(made.get());
        ASSERT_TRUE(selector);
        selector->SetPropertyAsString("BlockName", c.block);
        selector->SetPropertyAsString("ObjectType", c.type);
        selector->SetPropertyAsInteger("ObjectNo", c.number);
        selector->DoIt();
        EXPECT_EQ(selector->Output(), c.expected) << c.block << c.type << c.number;
    }
}
