// Published properties by name and as text, and element paths.
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

enum class TColorKind : quint8 { Red, Green, Blue };
const TEnumInfo& ColorNames()
{
    static const TEnumInfo info{QStringLiteral("TColorKind"), {"ckRed", "ckGreen", "ckBlue"}};
    return info;
}

// One property of each kind.
class TSample : public TOwnerEntity {
    VARDO_CLASS(TSample, TOwnerEntity)
public:
    qint32 Number = 7;
    quint8 Small = 0;
    char Letter = 'A';
    bool Flag = false;
    TColorKind Color = TColorKind::Red;
    quint32 Bits = 0;
    double Real = 0;
    QString Text;
    TElement* Ref = nullptr;
    TMethodValue Handler;
    int Pokes = 0;

    qint32 Twice() const { return Number * 2; }
    bool HasText() const { return !Text.isEmpty(); }
    void Poke(qint32 times) { Pokes += times; }
    void SetFailing(const QString&) { throw Exception(QStringLiteral("no")); }
};

VARDO_DESCRIBE(TSample)
{
    c.Integer("Number", &Self::Number).Default(7);
    c.Integer("Small", &Self::Small);
    c.Char("Letter", &Self::Letter);
    c.Boolean("Flag", &Self::Flag);
    c.Enum("Color", ColorNames(), &Self::Color);
    c.Set("Bits", ColorNames(), &Self::Bits);
    c.Float("Real", &Self::Real);
    c.String("Text", &Self::Text).StoredWhen(&Self::HasText);
    c.Object("Ref", &Self::Ref);
    c.Method("Handler", &Self::Handler);
    c.Integer("Twice", &Self::Twice).NotStored();
    c.Action("Poke", &Self::Poke);
    c.String("Failing", nullptr, &Self::SetFailing);
}

class Properties : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKernelClasses();
        platform::SetDecimalSeparator(QLatin1Char(','));
    }
};

} // namespace

TEST_F(Properties, DeclarationOrderKindsAndTypeNames)
{
    const TClassInfo& info = TSample::StaticClass();
    EXPECT_EQ(info.Parent(), &TOwnerEntity::StaticClass());
    // ancestors first: TElement's five, TEntity's seven, then the sample's
    ASSERT_EQ(info.PropCount(), 12 + 13);
    EXPECT_EQ(info.Prop(0).Name, "ID");
    EXPECT_EQ(info.Prop(5).Name, "NextElement");
    EXPECT_EQ(info.Prop(12).Name, "Number");
    EXPECT_EQ(info.FindProp(QStringLiteral("number")), 12);
    EXPECT_EQ(info.FindPropInfo("Small")->TypeName, "Byte");
    EXPECT_EQ(info.FindPropInfo("Flag")->Kind, TTypeKind::tkEnumeration);
    EXPECT_EQ(info.FindPropInfo("Flag")->TypeName, "Boolean");
    EXPECT_EQ(info.FindPropInfo("Text")->Kind, TTypeKind::tkLString);
    EXPECT_EQ(info.FindPropInfo("Ref")->RefClass(), &TElement::StaticClass());
    EXPECT_TRUE(info.FindPropInfo("Ref")->RefersToElements());
    EXPECT_EQ(info.FindPropInfo("Number")->Default, 7);
    EXPECT_FALSE(info.FindPropInfo("Poke")->CanRead());
    EXPECT_TRUE(info.FindPropInfo("Poke")->IsNeverStored());
    EXPECT_EQ(GetPropNameByIndex(nullptr, 0), "");
}

TEST_F(Properties, TextFormsOfEveryKind)
{
    TOwned<TSample> s(new TSample);
    TOwned<TElement> target(new TElement);
    const QString handle = ObjectToText(target.get());
    struct Row {
        const char* property;
        QString written;
        QString read;
    };
    const Row rows[] = {
        {"Number", "42", "42"},         {"Number", "$1F", "31"},        {"Number", "0x10", "16"},
        {"Number", "12abc", "0"},       {"Small", "300", "44"},         {"Letter", "Z", "A"},
        {"Flag", "True", "True"},       {"Flag", "0", "False"},         {"Flag", "TRUE", "True"},
        {"Color", "1", "ckGreen"},      {"Color", "CKBLUE", "ckBlue"},  {"Color", "zelená", "255"}, // -1 in a byte
        {"Color", "+2", "ckBlue"},      {"Color", "-0", "ckRed"},       {"Color", "1\n", "ckGreen"},
        {"Color", " 1", "255"},         {"Color", "+", "255"},          {"Color", "1\n\n", "255"},
        {"Bits", "5", "5"},             {"Bits", "x", "5"},             {"Real", "2,5", "2,5"},
        {"Real", "2.5", "2,5"},         {"Real", "", "0"},              {"Real", "1e20", "1E20"},
        {"Real", "1.000,5", "0"},       {"Text", "ahoj", "ahoj"},       {"Handler", "12;34", "12;34"},
        {"Ref", handle, handle},        {"Ref", "999999", "0"},         {"Ref", "abc", "0"},
        {"Twice", "5", "0"},            {"Poke", "3", ""},              {"Nothing", "1", ""},
    };
    for (const Row& r : rows) {
        s->SetPropertyAsString(QString::fromLatin1(r.property), r.written);
        EXPECT_EQ(s->GetPropertyAsString(QString::fromLatin1(r.property)), r.read)
            << r.property << " <- " << qPrintable(r.written);
    }
    EXPECT_EQ(s->Pokes, 3);
    EXPECT_FALSE(SetPropText(s.get(), QStringLiteral("Nothing"), QStringLiteral("1")));
}

TEST_F(Properties, IntegerAndBooleanAccess)
{
    TOwned<TSample> s(new TSample);
    s->SetPropertyAsInteger(QStringLiteral("Number"), -5);
    EXPECT_EQ(s->Number, -5);
    EXPECT_EQ(s->GetPropertyAsInteger(QStringLiteral("Twice")), -10);
    s->SetPropertyAsBoolean(QStringLiteral("Flag"), true);
    EXPECT_TRUE(s->GetPropertyAsBoolean(QStringLiteral("Flag")));
    EXPECT_FALSE(s->GetPropertyAsBoolean(QStringLiteral("Color"))); // "ckRed"
    // An object goes into a class-typed property as its handle.
    auto* child = new TOwnerElement;
    s->SetNextElement(child);
    s->SetPropertyAsInteger(QStringLiteral("Ref"), HandleOf(child));
    EXPECT_EQ(s->Ref, child);
    // Writing an element through the action property appends it.
    auto* next = new TOwnerElement;
    s->SetPropertyAsInteger(QStringLiteral("NextElement"), HandleOf(next));
    EXPECT_EQ(s->GetCount(), 2);
    EXPECT_EQ(next->GetOwner(0), s.get());
}

TEST_F(Properties, ReferencesOfFreedObjectsReadNothing)
{
    TOwned<TSample> s(new TSample);
    auto* element = new TElement;
    const QString text = ObjectToText(element);
    Free(element);
    s->SetPropertyAsString(QStringLiteral("Ref"), text);
    EXPECT_EQ(s->Ref, nullptr);
    // An object of a class the property does not declare is not taken.
    TOwned<TStringList> lines(new TStringList);
    EXPECT_EQ(TextToObject(ObjectToText(lines.get())), lines.get());
    s->SetPropertyAsString(QStringLiteral("Ref"), ObjectToText(lines.get()));
    EXPECT_EQ(s->Ref, nullptr);
}

TEST_F(Properties, StoredRulesAndDescriptions)
{
    TOwned<TSample> s(new TSample);
    const TClassInfo& info = s->ClassInfo();
    EXPECT_FALSE(info.FindPropInfo("Text")->IsStoredFor(*s));
    s->Text = QStringLiteral("x");
    EXPECT_TRUE(info.FindPropInfo("Text")->IsStoredFor(*s));
    EXPECT_FALSE(info.FindPropInfo("Name")->IsStoredFor(*s)); // no name of its own
    s->SetName(QStringLiteral("n"));
    EXPECT_TRUE(info.FindPropInfo("Name")->IsStoredFor(*s));

    TOwned<TVardoInstance> instance(new TVardoInstance);
    instance->SetInstance(s.get());
    const int text = instance->IndexOfProp(QStringLiteral("TEXT"));
    const int twice = instance->IndexOfProp(QStringLiteral("twice"));
    EXPECT_TRUE(instance->TVardoClass::IsPropStored(text)); // a condition counts as stored
    EXPECT_FALSE(instance->TVardoClass::IsPropStored(twice));
    EXPECT_TRUE(instance->IsPropNotReadWrite(twice));
    EXPECT_FALSE(instance->IsPropNotReadWrite(text));
    s->Text.clear();
    EXPECT_FALSE(instance->IsPropStored(text));
}

TEST_F(Properties, FailuresAreReportedNotRaised)
{
    platform::ScriptedInteraction ui;
    TOwned<TSample> s(new TSample);
    s->SetPropertyAsString(QStringLiteral("Failing"), QStringLiteral("abc"));
    EXPECT_EQ(ui.Texts("error"), QStringList{"Error filling property Failing by string abc"});
}

// A three-level tree: Root > Odd 1 > Dil A, with Ref pointing down.
class Paths : public Properties {
protected:
    void SetUp() override
    {
        Properties::SetUp();
        root.reset(new TSample);
        root->SetName(QStringLiteral("Root"));
        odd = new TSample;
        odd->SetName(QStringLiteral("Odd 1"));
        dil = new TSample;
        dil->SetName(QStringLiteral("Dil A"));
        dil->Number = 3;
        root->SetNextElement(odd);
        odd->SetNextElement(dil);
        root->Ref = odd;
        odd->Ref = new TElement; // not an entity
        odd->SetNextElement(odd->Ref);
    }
    static QString Error(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(nothing raised)");
    }
    TOwned<TSample> root;
    TSample* odd = nullptr;
    TSample* dil = nullptr;
};

TEST_F(Paths, ValuesAndElements)
{
    EXPECT_EQ(root->GetPathValue(QStringLiteral("FINDELEMENTBYNAME(odd 1).FindElementByName(Dil A).Number")), "3");
    EXPECT_EQ(root->GetPathValue(QStringLiteral("Ref.Name")), "Odd 1");
    EXPECT_EQ(root->GetPathValue(QStringLiteral("FINDELEMENTBYCLASS(TOwnerEntity).Name")), "Odd 1");
    EXPECT_EQ(root->GetPathValue(QStringLiteral("x")), "");
    EXPECT_EQ(root->FindByPath(QStringLiteral("FINDELEMENTBYNAME(Odd 1)")), odd);
    EXPECT_EQ(root->FindByPath(QStringLiteral("FINDELEMENTBYNAME(nic)")), nullptr);
    EXPECT_EQ(root->FindByPath(QStringLiteral("Ref.FINDELEMENTBYNAME(Dil A)")), dil);
    EXPECT_EQ(odd->GetPathValues(QStringLiteral("ELEMENT.Name")), (QStringList{"Dil A", "TElement"}));
    EXPECT_EQ(root->GetPathValues(QStringLiteral("Ref.Number")), QStringList{"7"});
}

TEST_F(Paths, Errors)
{
    EXPECT_EQ(Error([&] { root->GetPathValue(QStringLiteral("FINDELEMENTBYNAME(Odd 1)")); }),
              "Chyba syntaxe. .. na pozici 24 očekávám \".\"");
    EXPECT_EQ(Error([&] { root->GetPathValue(QStringLiteral("FINDELEMENTBYNAME(Odd 1.Name")); }),
              "Chyba syntaxe. .. na pozici 24 očekávám \")\"");
    EXPECT_EQ(Error([&] { root->GetPathValue(QStringLiteral("FINDELEMENTBYCLASS(TNic).Name")); }),
              "Vardo nenašel třídu TNic");
    EXPECT_EQ(Error([&] { root->GetPathValue(QStringLiteral("Ref.Ref.FINDELEMENTBYNAME(x).Name")); }),
              "Objekt na pozici 25 není Entita ... nelze prohledávat");
    EXPECT_EQ(Error([&] { root->GetPathValue(QStringLiteral("FINDELEMENTBYNAME(nic).Ref.Name")); }),
              "Chyba ... nenalezl jsem objekt nic");
    EXPECT_EQ(Error([&] { odd->Ref->GetPathValues(QStringLiteral("ELEMENT.Name")); }),
              "Poslední objekt není Entita - nelze vytvořit seznam !");
    EXPECT_EQ(Error([&] { root->GetPathValues(QStringLiteral("ELEMENT.Name.x")); }), "Chybné zakončení příkazu: .");
}
