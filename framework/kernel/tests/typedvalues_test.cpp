// The conversion matrix of typed values, and string lists.
#include "framework/kernel/kernel.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework;

namespace {
using TMake = TTypeElement* (*)();
TTypeElement* Boolean() { return new TBooleanElement(true); }
TTypeElement* Char() { return new TCharElement('A'); }
TTypeElement* Byte() { return new TByteElement(200); }
TTypeElement* Float() { return new TFloatElement(2.5); }
TTypeElement* String(const char* s) { return new TStringElement(QString::fromUtf8(s)); }
TTypeElement* Integer(qint32 v) { return new TIntegerElement(v); }
TTypeElement* Pointer() { return new TPointerElement(77); }

QString Value(TTypeElement& e) { return e.GetAsString(); }

class TypedValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKernelClasses();
        platform::SetDecimalSeparator(QLatin1Char(','));
    }
};
} // namespace

TEST_F(TypedValues, Getters)
{
    struct Row {
        const char* what;
        TTypeElement* element;
        QString byte, integer, chr, string, flt, boolean;
    };
    const Row rows[] = {
        {"boolean", Boolean(), "1", "0", "\0", "true", "0", "True"},
        {"char", Char(), "65", "65", "A", "A", "0", "False"},
        {"byte", Byte(), "200", "200", "Č", "200", "200", "True"},
        {"float", Float(), "0", "2", "\0", " 2.50000000000000E+0000", "2,5", "False"},
        {"float 3.5", new TFloatElement(3.5), "0", "4", "\0", " 3.50000000000000E+0000", "3,5", "False"},
        {"float -0.001", new TFloatElement(-0.001), "0", "0", "\0", "-1.00000000000000E-0003", "-0,001", "False"},
        {"float huge", new TFloatElement(1e10), "0", "0", "\0", " 1.00000000000000E+0010", "10000000000", "False"},
        {"string 12", String("12"), "0", "12", "\0", "12", "12", "True"},
        {"string 1,5", String("1,5"), "0", "0", "\0", "1,5", "1,5", "True"},
        {"string ano", String("ano"), "0", "0", "\0", "ano", "0", "True"},
        {"string 0,0", String("0,0"), "0", "0", "\0", "0,0", "0", "False"},
        {"string x", String("x"), "0", "0", "\0", "x", "0", "False"},
        {"integer 256", Integer(256), "0", "256", "\0", "256", "256", "True"},
        {"integer 0", Integer(0), "0", "0", "\0", "0", "0", "False"},
        {"pointer", Pointer(), "0", "77", "\0", "77", "0", "False"},
    };
    for (const Row& r : rows) {
        TOwned<TTypeElement> e(r.element);
        const QString got[] = {e->GetPropertyAsString("AsByte"),  e->GetPropertyAsString("AsInteger"),
                               e->GetPropertyAsString("AsChar"),  e->GetPropertyAsString("AsString"),
                               e->GetPropertyAsString("AsFloat"), e->GetPropertyAsString("AsBoolean")};
        const QString want[] = {r.byte, r.integer, r.chr.isEmpty() ? QString(QChar(0)) : r.chr, r.string, r.flt,
                                r.boolean};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], want[i]) << r.what << " column " << i;
    }
}

TEST_F(TypedValues, Setters)
{
    struct Row {
        const char* what;
        TTypeElement* element;
        void (*set)(TTypeElement&);
        QString value; // AsString afterwards
    };
    const Row rows[] = {
        {"byte <- text 300", Byte(), [](TTypeElement& e) { e.SetAsString("300"); }, "44"},
        {"byte <- text x", Byte(), [](TTypeElement& e) { e.SetAsString("x"); }, "200"},
        {"byte <- integer 300", Byte(), [](TTypeElement& e) { e.SetAsInteger(300); }, "200"},
        {"byte <- float 254.5", Byte(), [](TTypeElement& e) { e.SetAsFloat(254.5); }, "254"},
        {"byte <- float 255.5", Byte(), [](TTypeElement& e) { e.SetAsFloat(255.5); }, "200"},
        {"byte <- boolean", Byte(), [](TTypeElement& e) { e.SetAsBoolean(true); }, "1"},
        {"char <- integer 0", Char(), [](TTypeElement& e) { e.SetAsInteger(0); }, "A"},
        {"char <- integer 256", Char(), [](TTypeElement& e) { e.SetAsInteger(256); }, "A"},
        {"char <- integer 66", Char(), [](TTypeElement& e) { e.SetAsInteger(66); }, "B"},
        {"char <- text", Char(), [](TTypeElement& e) { e.SetAsString("čas"); }, "č"},
        {"char <- empty text", Char(), [](TTypeElement& e) { e.SetAsString(""); }, QString(QChar(0))},
        {"float <- text 2,5", Float(), [](TTypeElement& e) { e.SetAsString("2,5"); }, " 2.50000000000000E+0000"},
        {"float <- text -1e2", Float(), [](TTypeElement& e) { e.SetAsString(" -1e2"); }, "-1.00000000000000E+0002"},
        {"string <- float", String(""), [](TTypeElement& e) { e.SetAsFloat(2.5); }, "2,5"},
        {"string <- boolean", String(""), [](TTypeElement& e) { e.SetAsBoolean(false); }, "FALSE"},
        {"string <- integer", String(""), [](TTypeElement& e) { e.SetAsInteger(-3); }, "-3"},
        {"integer <- float 2.5", Integer(9), [](TTypeElement& e) { e.SetAsFloat(2.5); }, "2"},
        {"integer <- float 3e10", Integer(9), [](TTypeElement& e) { e.SetAsFloat(3e10); }, "9"},
        {"integer <- text 12a", Integer(9), [](TTypeElement& e) { e.SetAsString("12a"); }, "9"},
        {"integer <- text $10", Integer(9), [](TTypeElement& e) { e.SetAsString("$10"); }, "16"},
        {"boolean <- text True", Boolean(), [](TTypeElement& e) { e.SetAsString("True"); e.SetAsString("false"); }, "false"},
        {"boolean <- text True only", new TBooleanElement(false), [](TTypeElement& e) { e.SetAsString("True"); }, "false"},
        {"boolean <- byte", new TBooleanElement(false), [](TTypeElement& e) { e.SetAsByte(7); }, "true"},
        {"pointer <- text 12ab", Pointer(), [](TTypeElement& e) { e.SetAsString("12ab"); }, "12"},
        {"pointer <- text x", Pointer(), [](TTypeElement& e) { e.SetAsString("x"); }, "0"},
        {"base ignores", new TTypeElement, [](TTypeElement& e) { e.SetAsInteger(5); }, ""},
    };
    for (const Row& r : rows) {
        TOwned<TTypeElement> e(r.element);
        r.set(*e);
        EXPECT_EQ(Value(*e), r.value) << r.what;
    }
}

TEST_F(TypedValues, CopiesKeepValueAndName)
{
    TOwned<TPathElement> path(new TPathElement(QStringLiteral("C:\\DATA")));
    path->SetName(QStringLiteral("Cesta"));
    TOwned<TTypeElement> copy(path->CreateCopy());
    EXPECT_EQ(copy->ClassName(), "TStringElement");
    EXPECT_EQ(copy->GetAsString(), "C:\\DATA");
    EXPECT_EQ(copy->Name(), "Cesta");
    EXPECT_EQ(copy->GetPropertyAsString("UpperName"), "CESTA");
    EXPECT_EQ(TOwned<TTypeElement>(new TTypeElement)->CreateCopy(), nullptr);
}

TEST_F(TypedValues, NameIsValue)
{
    TOwned<TStringElement> e(new TStringElement);
    e->SetNameIsValue(QStringLiteral(" klic = hodnota "));
    EXPECT_EQ(e->GetNameIsValue(), "klic=hodnota");
    e->SetNameIsValue(QStringLiteral("jen"));
    EXPECT_EQ(e->GetNameIsValue(), "klic=jen");
    e->SetNameIsValue(QStringLiteral("=x"));
    EXPECT_EQ(e->GetNameIsValue(), "klic=jen");
}

TEST_F(TypedValues, StringListItemsAndFile)
{
    TOwned<TStringListElement> list(new TStringListElement(QStringList{"Barva=modrá", "", "Samotný"}));
    list->SetNextValue(QStringLiteral("bez jména"));
    list->SetNextNameIsValue(QStringLiteral("bez rovnítka")); // ignored
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetValueByName(QStringLiteral("BARVA")), "modrá");
    EXPECT_EQ(list->GetItemName(1), "Samotný");
    EXPECT_EQ(list->GetValue(1), "");
    EXPECT_EQ(list->GetPropertyAsString(QStringLiteral("barva")), "modrá"); // an item answers as a property
    list->SetPropertyAsString(QStringLiteral("Pocet"), QStringLiteral("12"));
    EXPECT_EQ(list->GetIntegerByName(QStringLiteral("pocet")), 12);
    list->SetPropertyAsString(QStringLiteral("Name"), QStringLiteral("Seznam")); // a published one
    EXPECT_EQ(list->Name(), "Seznam");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("seznam.txt"));
    list->SetPropertyAsString(QStringLiteral("SaveToFile"), file);
    TOwned<TStringListElement> loaded(new TStringListElement);
    loaded->SetLoadFromFile(file);
    loaded->SetLoadFromFile(dir.filePath(QStringLiteral("neni.txt"))); // missing: nothing
    ASSERT_EQ(loaded->GetCount(), 4);
    EXPECT_EQ(loaded->GetValueByName(QStringLiteral("Barva")), "modrá");
    // a name with an empty value comes back as a value without name
    EXPECT_EQ(loaded->GetItemName(1), "");
    EXPECT_EQ(loaded->GetValue(1), "Samotný");
    // an item without name was saved as "=value" and comes back empty
    EXPECT_EQ(loaded->GetItemName(2), "");
    EXPECT_EQ(loaded->GetValue(2), "");
    EXPECT_EQ(loaded->GetIntegerByName(QStringLiteral("Pocet")), 12);
}

TEST_F(TypedValues, PropertyListMakesAKey)
{
    TOwned<TIntegerElement> source(new TIntegerElement(-5));
    source->SetName(QStringLiteral("Zdroj"));
    TOwned<TPropertyList> key(new TPropertyList);
    key->SetNextName(QStringLiteral("Name"));
    key->SetNextName(QStringLiteral("-Value"));
    key->SetNextName(QStringLiteral("-TypeAsString"));
    key->SetDelimiter(QStringLiteral("|"));
    key->SetPropertyAsInteger(QStringLiteral("Element"), HandleOf(source.get()));
    EXPECT_EQ(key->GetPropertyAsString(QStringLiteral("Catenation")), "Zdroj|5|-integer");
}

TEST_F(TypedValues, IntegerListsFromTexts)
{
    // A string's whole numbers in text order; the first run that is no
    // number ends the reading, as at the end of a line.
    struct TCase {
        const char* Text;
        std::vector<qint32> Values; // empty: no list
    };
    const TCase cases[] = {
        {"12, -5;x7", {12, -5, 7}},
        {"bez čísel", {}},
        {"3 1-2 4", {3}},
        {"+8", {8}},
    };
    for (const TCase& c : cases) {
        TStringElement s(QString(), QString::fromUtf8(c.Text));
        TOwned<TIntegerListElement> list(s.GetAsIntegerList());
        if (c.Values.empty()) {
            EXPECT_EQ(list.get(), nullptr) << c.Text;
            continue;
        }
        ASSERT_NE(list.get(), nullptr) << c.Text;
        std::vector<qint32> got;
        for (int i = 0; i < list->GetCount(); ++i)
            got.push_back(static_cast<TIntegerElement*>(list->GetElement(i))->GetAsInteger());
        EXPECT_EQ(got, c.Values) << c.Text;
    }

    // Unsorted lists append, duplicates too; comma-separated texts add the parts that are numbers.
    TIntegerListElement list;
    list.AddValuesFromText(QStringLiteral("3, 5"));
    list.AddValue(5);
    list.AddValuesFromText(QStringLiteral(" 9 ,x,,-1"));
    list.AddValuesFromText(QString());
    std::vector<qint32> got;
    for (int i = 0; i < list.GetCount(); ++i)
        got.push_back(static_cast<TIntegerElement*>(list.GetElement(i))->GetAsInteger());
    EXPECT_EQ(got, (std::vector<qint32>{3, 5, 5, 9, -1}));
    EXPECT_TRUE(list.ContainsValue(-1));
    EXPECT_FALSE(list.ContainsValue(4));
}

TEST_F(TypedValues, StringListItemsSplitAtTheirFirstEquals)
{
    TStringListElement list;
    list.SetNextValue(QStringLiteral(" KEY = value = 2"));
    list.SetNextValue(QStringLiteral("bez rovnítka"));
    list.AddItem(QStringLiteral("N"), QStringLiteral("x=1"));
    list.SplitNameValues();
    EXPECT_EQ(list.GetItemName(0), QStringLiteral("KEY"));
    EXPECT_EQ(list.GetValue(0), QStringLiteral("value = 2"));
    EXPECT_EQ(list.GetValue(1), QStringLiteral("bez rovnítka"));
    EXPECT_EQ(list.GetItemName(2), QStringLiteral("x"));
    TOwned<TStringList> values(list.GetValuesAsStringList());
    EXPECT_EQ(values->Lines, (QStringList{QStringLiteral("value = 2"), QStringLiteral("bez rovnítka"), QStringLiteral("1")}));
}
