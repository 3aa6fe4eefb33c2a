// The component-stream form that elements write and read themselves in.
#include "framework/kernel/entity.h"
#include "framework/kernel/streaming.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {
// Values as text items: "i:5", "s:name", "(" and ")".
class TTextWriter : public TWriter {
public:
    QStringList Items;
    void WriteInteger(qint32 v) override { Items.append("i:" + QString::number(v)); }
    void WriteString(const QString& s) override { Items.append("s:" + s); }
    void WriteListBegin() override { Items.append("("); }
    void WriteListEnd() override { Items.append(")"); }
};

class TTextReader : public TReader {
public:
    explicit TTextReader(QStringList items) : items_(std::move(items)) {}
    qint32 ReadInteger() override { return Take("i:").toInt(); }
    QString ReadString() override { return Take("s:"); }
    void ReadListBegin() override { Take("("); }
    void ReadListEnd() override { Take(")"); }
    bool EndOfList() override { return items_.value(0) == ")"; }

private:
    QString Take(const QString& prefix)
    {
        const QString item = items_.takeFirst();
        EXPECT_TRUE(item.startsWith(prefix)) << qPrintable(item);
        return item.mid(prefix.size());
    }
    QStringList items_;
};
} // namespace

TEST(StreamForm, EntitiesWriteIdsThenNameAndReadThemBack)
{
    TOwned<TOwnerEntity> entity(new TOwnerEntity);
    entity->SetName(QStringLiteral("Odd"));
    auto* a = new TNameElement;
    a->SetName(QStringLiteral("A"));
    entity->SetNextElement(a);
    a->SetID(0);
    entity->SetID(1);

    TTextWriter writer;
    a->SaveToWriter(writer);
    entity->SaveToWriter(writer);
    EXPECT_EQ(writer.Items,
              (QStringList{"s:TNameElement", "i:0", "s:A", "s:TOwnerEntity", "i:1", "(", "i:0", ")", "s:Odd"}));

    // A reader has consumed the class names; the loader's table gives elements by number.
    TOwned<TQuickEntity> table(new TQuickEntity);
    QStringList items = writer.Items;
    items.removeAll("s:TNameElement");
    items.removeAll("s:TOwnerEntity");
    TTextReader reader(items);
    auto* a2 = new TNameElement(TBare{});
    a2->LoadFromReader(reader, *table);
    table->SetNextElement(a2);
    TOwned<TOwnerEntity> entity2(new TOwnerEntity(TBare{}));
    entity2->LoadFromReader(reader, *table);
    EXPECT_EQ(entity2->Name(), "Odd");
    EXPECT_EQ(entity2->ID(), 1);
    ASSERT_EQ(entity2->GetCount(), 1);
    EXPECT_EQ(entity2->GetElement(0), a2);
    EXPECT_EQ(a2->Name(), "A");
    table->ClearList();
}
