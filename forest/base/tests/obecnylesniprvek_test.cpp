/*
 * Tests for the forest model's base element and set: how an element finds shared objects through
 * its owners, what it inherits, copies, frees and sums, and which properties it publishes in which
 * order. Small trees are built on the stack and heap, then questioned through a child or
 * grandchild, so that an answer has to travel through owners or subtrees. Three small classes are
 * registered under the names the base code looks for, which has to happen before a test relies on
 * them. Messages to the user go to a scripted interaction, where a test can read them back.
 */
#include "forest/base/obecnylesniprvek.h"
#include "forest/base/registrace.h"
#include "forest/base/sluzby.h"
#include "forest/base/tests/testprvky.h"
#include "forest/base/vlastnosti.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "framework/kernel/tool.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

namespace forest {
namespace {

using framework::TOwned;
using testing::TTestMnozina;
using testing::TTestPrvek;

// Stand-ins for the classes of the libraries above: the code-list object,
// the unit's item list and the summing recursor, registered by their names.
class TFakeCiselnik : public TOwnerEntity {
    VARDO_CLASS(TFakeCiselnik, TOwnerEntity)
};
VARDO_DESCRIBE_AS(TFakeCiselnik, "tciselnik") {}

class TFakeSeznam : public TOwnerEntity {
    VARDO_CLASS(TFakeSeznam, TOwnerEntity)
public:
    QString Aktualni;
    // Answers yes for the column "ODD" alone, which gives the export tests one accepted and one
    // refused name.
    bool AktualniJeAno() const { return Aktualni == QLatin1String("ODD"); }
};
VARDO_DESCRIBE_AS(TFakeSeznam, "TLesniStringListElement")
{
    c.String("AktualniPolozka", &Self::Aktualni);
    // Worked out from Aktualni at each read, so there is nothing to store.
    c.Boolean("AktualniJeVSeznamuAMaAno", &Self::AktualniJeAno).NotStored();
}

using framework::TTool;

class TFakeSoucet : public TTool {
    VARDO_CLASS(TFakeSoucet, TTool)
public:
    QString Property;
    double Suma = 0;
    // Adds to Suma without resetting it, so a second run on the same object would continue from
    // the first total.
    void DoIt() override { Add(Input()); }

private:
    void Add(framework::TElement* e)
    {
        // The element's own value counts before its children's. Text that is not a number converts
        // to 0, so elements without a numeric value do not disturb the total.
        Suma += e->GetPropertyAsString(Property).toDouble();
        // Only entities have children; any other element ends the recursion here.
        if (auto* entity = dynamic_cast<framework::TEntity*>(e))
            for (int i = 0; i < entity->GetCount(); ++i)
                Add(entity->GetElement(i));
    }
};
VARDO_DESCRIBE_AS(TFakeSoucet, "TSumaPodleProperty")
{
    c.String("PropertaStr", &Self::Property);
    c.Float("Suma", &Self::Suma);
}

class ForestElement : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the tests share one set of registered
    // classes.
    static void SetUpTestSuite()
    {
        RegisterForestBaseClasses();
        for (const framework::TClassInfo* cls :
             {&TFakeCiselnik::StaticClass(), &TFakeSeznam::StaticClass(), &TFakeSoucet::StaticClass()})
            framework::RegisterElementClass(*cls);
    }

    // A child of the parent, named.
    template <class T>
    static T* Child(framework::TEntity& parent, const QString& name = {})
    {
        auto* child = new T;
        if (!name.isEmpty())
            child->SetName(name);
        // The parent takes the child over; the returned pointer is only for use in the test and
        // must not be deleted there.
        parent.SetNextElement(child);
        return child;
    }

    // Made anew for each test, so messages and queued answers do not carry over.
    platform::ScriptedInteraction ui;
};

TEST_F(ForestElement, LooksUpNothingWithoutOwners)
{
    TTestPrvek e;
    EXPECT_EQ(e.GetCiselnik(), nullptr);
    EXPECT_EQ(e.GetciselVardoOwnEnt(), nullptr);
    EXPECT_EQ(e.GetLHCOwnEnt(), nullptr);
    EXPECT_EQ(e.GetSeznamExportStandard(), nullptr);
    // Numeric look-ups have no null to return: a missing header gives -1, a missing source kind
    // its own constant.
    EXPECT_EQ(e.GetLHC_KODOwnEnt(), -1);
    EXPECT_EQ(e.DruhZdrojeDat(), kDruhZdrojeNenastaven);
    EXPECT_FALSE(e.ExportovatSloupec("ODD"));
}

TEST_F(ForestElement, LooksUpSharedObjectsThroughOwners)
{
    TTestPrvek first, second;
    auto* ciselnik = Child<TFakeCiselnik>(first);
    Child<TOwnerEntity>(first, "TLHC");
    auto* laterLhc = Child<TOwnerEntity>(first, "TLHC");
    auto* element = Child<TTestPrvek>(first);
    // The element now has two owners, first and then second, and only the first has a code list
    // and a header. This separates the two rules: the code list is found, while the header look-up
    // goes by the second owner and finds nothing.
    second.SetNextElement(element);

    EXPECT_EQ(first.GetLHCOwnEnt(), laterLhc);          // the later of two children
    EXPECT_EQ(element->GetCiselnik(), ciselnik);        // the first owner's answer
    EXPECT_EQ(element->GetLHCOwnEnt(), nullptr);        // the last owner's answer
    EXPECT_EQ(element->NajdiVlastnikaTridy(&TTestPrvek::StaticClass()), &first);
    EXPECT_EQ(framework::GetPropObject(element, "Ciselnik"), ciselnik);

    auto* seznam = Child<TFakeSeznam>(second, "SeznamExportStandard");
    // The question passes through the item list: the column name is put into its current item and
    // the yes or no is read back. The last name asked, "DIL", therefore stays in the list
    // afterwards.
    EXPECT_TRUE(element->ExportovatSloupec("ODD"));
    EXPECT_FALSE(element->ExportovatSloupec("DIL"));
    EXPECT_EQ(seznam->Aktualni, "DIL");
}

TEST_F(ForestElement, LookUpsFollowEveryChangeOfTheModel)
{
    // The answers are kept between look-ups; each change that could alter
    // one is seen at the next look-up: a code-list object added, freed or
    // moved, an element moved to other owners, a child renamed, a set's
    // member class changed.
    TTestPrvek unit, other;
    auto* stand = Child<TTestPrvek>(unit);
    auto* species = Child<TTestPrvek>(*stand);
    // Asked before a code list exists, so that an empty answer is kept too and has to be dropped
    // when one is added.
    EXPECT_EQ(species->GetCiselnik(), nullptr);
    auto* ciselnik = Child<TFakeCiselnik>(unit);
    EXPECT_EQ(species->GetCiselnik(), ciselnik) << "added";
    auto* closer = Child<TFakeCiselnik>(*stand);
    EXPECT_EQ(species->GetCiselnik(), closer) << "a nearer one added";
    // The nearer object is deleted here; an answer still kept from the previous look-up would be a
    // dangling pointer.
    stand->FreeElement(closer);
    EXPECT_EQ(species->GetCiselnik(), ciselnik) << "the nearer one freed";
    // Takes the stand out without deleting it, since it joins another unit below. The species
    // itself is not touched: its answer changes because an owner above it moved.
    unit.SetElementToRemove(stand);
    EXPECT_EQ(species->GetCiselnik(), nullptr) << "moved out of the unit";
    auto* otherCiselnik = Child<TFakeCiselnik>(other);
    other.SetNextElement(stand);
    EXPECT_EQ(species->GetCiselnik(), otherCiselnik) << "moved into another unit";
    other.FreeElement(otherCiselnik);
    EXPECT_EQ(species->GetCiselnik(), nullptr) << "freed";

    auto* container = Child<TOwnerEntity>(other, "Jiny");
    auto* header = Child<TOwnerEntity>(other, "Hlavicka");
    // Both children exist already but under other names, so the empty answers kept here can only
    // change through the renaming that follows.
    EXPECT_EQ(species->GetciselVardoOwnEnt(), nullptr);
    EXPECT_EQ(species->GetLHCOwnEnt(), nullptr);
    container->SetName("CiselVardo");
    header->SetName("TLHC");
    EXPECT_EQ(species->GetciselVardoOwnEnt(), container) << "renamed to the container's name";
    EXPECT_EQ(species->GetLHCOwnEnt(), header) << "renamed to the header's name";
    container->SetName("Jiny");
    EXPECT_EQ(species->GetciselVardoOwnEnt(), nullptr) << "renamed away";

    // A set looks among its own members only when a code-list object could be one.
    TTestMnozina set;
    set.SetTridaPrvku(&TFakeCiselnik::StaticClass());
    auto* inSet = Child<TFakeCiselnik>(set);
    EXPECT_EQ(set.GetCiselnik(), inSet);
    // The same set is asked again with nothing but its declared member class altered, so the
    // changed answer comes from that class.
    set.SetTridaPrvku(&TTestPrvek::StaticClass());
    EXPECT_EQ(set.GetCiselnik(), nullptr) << "its member class changed";
    unit.FreeElement(ciselnik);
}

TEST_F(ForestElement, InheritsTheDataSourceKindOnce)
{
    TTestPrvek owner;
    auto* child = Child<TTestPrvek>(owner);
    auto* grandchild = Child<TTestPrvek>(*child);
    owner.SetDruhZdrojeDat(2);
    // Only the grandchild is asked while the owner holds 2. That the child also answers 2 after
    // the owner has changed to 5 shows that the question went through it and left the value there
    // as well.
    EXPECT_EQ(grandchild->DruhZdrojeDat(), 2);
    owner.SetDruhZdrojeDat(5);
    EXPECT_EQ(grandchild->DruhZdrojeDat(), 2);
    EXPECT_EQ(child->DruhZdrojeDat(), 2);
}

TEST_F(ForestElement, CopyCountsAsNewAndKeepsCellColours)
{
    TTestPrvek source;
    source.SetRId(12);
    source.SetVazba(3);
    source.Hodnota = 7;
    source.ZajistiVlastnosti();
    NastavBarvuVlastnosti(&source, "Hodnota", clAqua);
    NastavChybuVlastnosti(&source, "Hodnota", 4);

    TOwned<TObecnyLesniPrvek> copy(source.KopiePrvku());
    // Must stop the test on failure, because the next line casts without checking.
    ASSERT_NE(dynamic_cast<TTestPrvek*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<TTestPrvek*>(copy.get())->Hodnota, 7);
    // Identity is not copied: the source's 12 and 3 both become -1, while its value 7 is kept.
    EXPECT_EQ(copy->RId(), -1);
    EXPECT_EQ(copy->Vazba(), -1);
    EXPECT_TRUE(copy->BylNoveVytvoren());
    EXPECT_EQ(BarvaVlastnosti(copy.get(), "Hodnota"), clAqua);
    // The colour of the cell goes along with the copy, but the error mark 4 does not.
    EXPECT_EQ(ChybaVlastnosti(copy.get(), "Hodnota"), 0);

    TTestPrvek holder;
    EXPECT_FALSE(holder.BylEditovanNeboNoveVytvorenRekurz());
    // Ownership passes from the smart pointer to the holder. The holder itself is unmarked, so the
    // answer below can only come from its child.
    holder.SetNextElement(copy.release());
    EXPECT_TRUE(holder.BylEditovanNeboNoveVytvorenRekurz());
}

TEST_F(ForestElement, DeletedChildrenAndEditFlags)
{
    TTestPrvek parent;
    auto* child = Child<TTestPrvek>(parent);
    child->Smazane = true;
    child->SetBylEditovan(true);
    EXPECT_TRUE(parent.GetMaSmazanyRekurz());
    parent.OznacJakoNovy();
    EXPECT_FALSE(parent.GetMaSmazanyRekurz());
    parent.SetPuvodni_oznaceni("1");
    parent.NulujBylEditovanRekurz();
    // The question covers the subtree, so the edit flag set on the child above must be gone as
    // well.
    EXPECT_FALSE(parent.BylEditovanNeboNoveVytvorenRekurz());
}

TEST_F(ForestElement, SumsASubtreeThroughTheUnitsRecursor)
{
    TTestPrvek root;
    root.Hodnota = 1;
    Child<TTestPrvek>(root)->Hodnota = 2;
    Child<TTestPrvek>(root)->Hodnota = 3;
    // The root's own value is part of the sum: 1 + 2 + 3 = 6.
    EXPECT_EQ(root.SumaPropertyRekurz("Hodnota"), 6);
}

TEST_F(ForestElement, FreesChildrenOfAClassAndWholeSubtrees)
{
    TTestPrvek parent;
    Child<TTestPrvek>(parent);
    // Stands between two children of the class to be freed, so removal has to work on both sides
    // of it.
    auto* kept = Child<TOwnerEntity>(parent);
    Child<TTestPrvek>(parent);
    parent.UvolniPrvkyTridy(&TTestPrvek::StaticClass());
    ASSERT_EQ(parent.GetCount(), 1);
    EXPECT_EQ(parent.GetElement(0), kept);
    // Gives the remaining child a child of its own, so that the last call has two levels to free.
    Child<TTestPrvek>(*kept);
    parent.UvolniVseRekurz();
    EXPECT_EQ(parent.GetCount(), 0);
}

TEST_F(ForestElement, ChangeKindTexts)
{
    EXPECT_EQ(TextNaTypZmeny("BudeSmazan"), 2);
    EXPECT_EQ(TextNaTypZmeny("BYLNOVEZAVEDEN"), 1);
    // Known texts are matched regardless of case and without a message; the unknown one below
    // gives 0 and one error.
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_EQ(TextNaTypZmeny(""), 0);
    EXPECT_EQ(ui.Texts("error"), QStringList{"Neznám typZmeny =\"\""});
    EXPECT_EQ(TypZmenyNaText(1), "bylNoveZaveden");
    EXPECT_EQ(TypZmenyNaText(3), "");
}

TEST_F(ForestElement, StringListHelpers)
{
    QStringList list;
    PridejNazevAHodnotu(list, "A", "x");
    PridejNazevAHodnotu(list, "a", "y");
    PridejBezDuplicit(list, "b");
    PridejBezDuplicit(list, "B");
    // Both helpers compare without regard to case and keep the first entry: "a" does not replace
    // the value of "A", and "B" is not added after "b". A named entry gets two leading blanks.
    EXPECT_EQ(list, QStringList({"  A=x", "b"}));
    TOwned<framework::TStringListElement> element(StringsNaStringListElement(&list));
    ASSERT_EQ(element->GetCount(), 2);
    EXPECT_EQ(element->GetItemName(0), "  A=x");
    // An entry without an equals sign is returned whole as its value.
    EXPECT_EQ(element->GetValue(1), "b");
    EXPECT_EQ(StringsNaStringListElement(nullptr), nullptr);
}

// The published properties of the base classes, as model files and grids
// number them: name, kind, stored.
struct PublishedProperty {
    const char* name;
    framework::TTypeKind kind;
    bool stored;
};

void ExpectPublishedAfterLastIndex(const framework::TClassInfo& cls, const std::vector<PublishedProperty>& expected)
{
    const auto props = VlastnostiZaLastIndex(cls);
    // Stops here on a different count, since the loop indexes the expected list by the position in
    // the actual one.
    ASSERT_EQ(props.size(), expected.size()) << cls.Name().toStdString();
    for (size_t i = 0; i < props.size(); ++i) {
        // Puts the expected name into the failure message, which otherwise would show only the
        // values compared.
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(props[i]->Name, expected[i].name);
        EXPECT_EQ(props[i]->Kind, expected[i].kind);
        EXPECT_EQ(!props[i]->IsNeverStored(), expected[i].stored);
    }
}

TEST_F(ForestElement, PublishesTheBasePropertiesInOrder)
{
    using enum framework::TTypeKind;
    const std::vector<PublishedProperty> element{
        {"Puvodni_oznaceni", tkLString, false}, {"RId", tkInteger, true}, {"Vazba", tkInteger, true},
        {"BylNoveVytvoren", tkEnumeration, false}, {"BylEditovan", tkEnumeration, false},
        {"BylEditovanNeboNoveVytvorenRekurz", tkEnumeration, false}, {"MaSmazany", tkEnumeration, false},
        {"MaSmazanyRekurz", tkEnumeration, false}, {"Ciselnik", tkClass, false},
        {"ciselVardoOwnEnt", tkClass, false}, {"LHCOwnEnt", tkClass, false}, {"LHC_KODOwnEnt", tkInteger, false},
        {"SeznamExportStandard", tkClass, false}};
    ExpectPublishedAfterLastIndex(TObecnyLesniPrvek::StaticClass(), element);

    // A set publishes the 13 inherited properties first and its own 16 after them, 29 in total. A
    // property added to the base class therefore moves the position of every one of the set's own.
    std::vector<PublishedProperty> set = element;
    set.insert(set.end(), {{"PoradiAktualnihoPrvku", tkInteger, false}, {"JmenoAktualnihoPrvku", tkLString, false},
                           {"JmenoStarehoPrvku", tkLString, true}, {"AktualniPrvek", tkClass, false},
                           {"AktualniPrvekVzdy", tkClass, false}, {"AktualniPrvekVzdyN", tkClass, false},
                           {"AktualniPrvekKdyzJe", tkClass, false}, {"NovyPrvek", tkLString, false},
                           {"NovyPrvekVzdy", tkLString, false}, {"NovyNeboAktualniPrvek", tkLString, false},
                           {"PocetPrvku", tkInteger, false}, {"NechavatJenJedenPrvek", tkEnumeration, true},
                           {"PredponaName", tkLString, true}, {"AdresaVrdu", tkLString, true},
                           {"KontrolovatSdileni", tkEnumeration, true}, {"PouzeCteni", tkEnumeration, false}});
    ExpectPublishedAfterLastIndex(TLesniMnozina::StaticClass(), set);

    // The classes that refer to the code-list object and the item list
    // resolve to them once they are registered.
    EXPECT_EQ(TObecnyLesniPrvek::StaticClass().FindPropInfo("Ciselnik")->RefClass(), &TFakeCiselnik::StaticClass());
    EXPECT_EQ(TObecnyLesniPrvek::StaticClass().FindPropInfo("SeznamExportStandard")->RefClass(),
              &TFakeSeznam::StaticClass());
    EXPECT_NE(framework::FindElementClass("TLesniMnozina"), nullptr);
}

TEST_F(ForestElement, SetCommandsByPropertyName)
{
    TTestMnozina set;
    set.SetPropertyAsString("NovyPrvek", "1");
    set.SetPropertyAsString("NovyPrvek", "2");
    set.SetPropertyAsString("JmenoAktualnihoPrvku", "1");
    // Writing the current name selects a member and remembers the one before it. Adding "2" had
    // made that member current, so "2" becomes the old name; the count of 2 shows that selecting
    // adds nothing.
    EXPECT_EQ(set.GetPropertyAsString("JmenoStarehoPrvku"), "2");
    EXPECT_EQ(set.GetPropertyAsInteger("PocetPrvku"), 2);
    EXPECT_EQ(framework::GetPropObject(&set, "AktualniPrvek"), set.GetElement(0));
}

} // namespace
} // namespace forest
