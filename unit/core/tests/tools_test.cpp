// Text helpers, the integer list, the recursors, the item lists with their
// table mapping, and the text fitted into a rectangle (on a fake canvas).
#include "unit/core/texthelpers.h"
#include "unit/core/unittools.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/typedvalues.h"
#include "framework/recursors/recursors.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace unittest {

// Elements publishing a few stored texts, as the forest rows do.
class TTestEtaz : public framework::TOwnerEntity {
    VARDO_CLASS(TTestEtaz, TOwnerEntity)
public:
    // The values are kept as texts although most stand for numbers, so a recursor that sums or
    // lists them has to convert them itself.
    QString VEK, TV_P, PRO_P;
};
// The recursors find a value by the name published here, not by the C++ member. A name changed
// here has to change in each PropertaStr below too.
VARDO_DESCRIBE(TTestEtaz)
{
    c.String("VEK", &Self::VEK);
    c.String("TV_P", &Self::TV_P);
    c.String("PRO_P", &Self::PRO_P);
}

class TTestRadek : public framework::TOwnerEntity {
    VARDO_CLASS(TTestRadek, TOwnerEntity)
public:
    // CISLO holds the key the table row is looked up by, and POPIS receives the text read from
    // that row.
    QString CISLO, POPIS;
};
VARDO_DESCRIBE(TTestRadek)
{
    c.String("CISLO", &Self::CISLO);
    c.String("POPIS", &Self::POPIS);
}

} // namespace unittest

namespace {

using framework::TStringListElement;
using unittest::TTestEtaz;
using unittest::TTestRadek;

TEST(TextHelpers, NonZeroDigitsSeparatorsAndStandTexts)
{
    // A zero in any of these spellings and a text without a number both give an empty text. Any
    // other number comes back as written, so "0,5" keeps its decimal comma.
    for (const auto& [text, vysledek] : {std::pair{"0,5", "0,5"}, {"0", ""}, {"0.00", ""}, {"bez", ""}, {"12", "12"}})
        EXPECT_EQ(forest::NenulovyText(QLatin1String(text)), QLatin1String(vysledek)) << text;
    EXPECT_EQ(forest::JenCislice(QStringLiteral("  12 a 3  ")), QStringLiteral("123"));
    EXPECT_EQ(forest::JenCislice(QStringLiteral("   ")), QString());
    EXPECT_EQ(forest::TextZaOddelovacem(QStringLiteral("abc"), QStringLiteral("|")), QStringLiteral("abc"));
    // Only the first separator splits the text; the second one stays in the result.
    EXPECT_EQ(forest::TextZaOddelovacem(QStringLiteral("ab|c|d"), QStringLiteral("|")), QStringLiteral("c|d"));
    // The third case has no separator, so the insert goes to the end. In the second nothing
    // follows the separator, and it is dropped: "ab|" gives "abX", not "abX|".
    struct {
        const char* text;
        const char* vysledek;
    } const vlozeni[] = {{"ab|cd", "abX|cd"}, {"ab|", "abX"}, {"ab", "abX"}};
    for (const auto& v : vlozeni)
        EXPECT_EQ(forest::VlozPredOddelovac(QLatin1String(v.text), QStringLiteral("|"), QStringLiteral("X")),
                  QLatin1String(v.vysledek));

    // 66 + 3 + 66 = 135 characters, the longest text that is kept whole. Each of the three marks
    // then turns into one space, so the length does not change.
    const QString presne = QString(66, QLatin1Char('a')) + QStringLiteral("@$&") + QString(66, QLatin1Char('b'));
    ASSERT_EQ(presne.size(), 135);
    EXPECT_EQ(forest::TiskovyTextPorostu(presne), QString(66, QLatin1Char('a')) + QStringLiteral("   ") + QString(66, QLatin1Char('b')));
    // Longer: cut to 135, then before the last "@" so no broken line stays.
    const QString delsi = QString(100, QLatin1Char('a')) + QStringLiteral("@$&") + QString(50, QLatin1Char('b'));
    // The input has 153 characters. The first 135 hold 100 times "a", the three marks and 32 times
    // "b"; the last "@" is at index 100, so just the "a" part is left.
    EXPECT_EQ(forest::TiskovyTextPorostu(delsi), QString(100, QLatin1Char('a')));
}

TEST(IntegerList, SortedWithoutDuplicates)
{
    framework::RegisterKernelClasses();
    framework::TOwned<framework::TIntegerListElement> seznam(new framework::TIntegerListElement);
    // Both flags are set before the first value goes in, because they decide how AddValue places
    // it. Of 5, 1, 3, 4, 3 the second 3 is refused, which leaves four values.
    seznam->Serazeny = true;
    seznam->Duplicity = false;
    for (int v : {5, 1, 3, 4, 3})
        seznam->AddValue(v);
    QList<int> hodnoty;
    for (int i = 0; i < seznam->GetCount(); ++i)
        hodnoty << dynamic_cast<framework::TIntegerElement*>(seznam->GetElement(i))->GetAsInteger();
    EXPECT_EQ(hodnoty, QList<int>({1, 3, 4, 5}));
    EXPECT_TRUE(seznam->ContainsValue(4));
    EXPECT_FALSE(seznam->ContainsValue(2));
    // Duplicity is still false here, yet the count grows from 4 to 5: the flag has an effect only
    // while the list is sorted.
    seznam->Serazeny = false;
    seznam->AddValue(3);
    EXPECT_EQ(seznam->GetCount(), 5); // unsorted: appended, duplicates not checked
}

// Adds a new element to the owner and returns a plain pointer to it, which the caller must not
// delete.
TTestEtaz* Etaz(framework::TOwnerEntity& vlastnik, const char* vek, const char* tv, const char* pro)
{
    auto* e = new TTestEtaz;
    e->VEK = QLatin1String(vek);
    e->TV_P = QLatin1String(tv);
    e->PRO_P = QLatin1String(pro);
    vlastnik.SetNextElement(e);
    return e;
}

// All the recursors run over the same tree, so their order matters: the sum has to come before VEK
// is overwritten with 99, or no element would be within the age limit.
TEST(Recursors, TendingUpToFortyValueSettingListingAndClassDeletion)
{
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    forest::RegisterForestUnitClasses();
    framework::TOwned<framework::TOwnerEntity> strom(new framework::TOwnerEntity);
    Etaz(*strom, "40", "1.5", "0.25");
    Etaz(*strom, "41", "7", "7");
    Etaz(*strom, "12", "2", "0");

    framework::TOwned<forest::TSumVychovaDo40LET> suma(new forest::TSumVychovaDo40LET);
    suma->SetInput(strom.get());
    suma->DoIt();
    // The ages 40 and 12 count, with 1.5 + 0.25 and 2 + 0; the limit of 40 is itself included. The
    // element aged 41 would add 14.
    EXPECT_DOUBLE_EQ(suma->Suma, 3.75);

    framework::TOwned<framework::TIntegerListElement> seznam(new framework::TIntegerListElement);
    framework::TOwned<forest::TVytvorSeznamPodleProperty> vypis(new forest::TVytvorSeznamPodleProperty);
    vypis->PropertaStr = QStringLiteral("PRO_P");
    vypis->SetInput(strom.get());
    vypis->SetOutput(seznam.get());
    vypis->DoIt();
    EXPECT_EQ(seznam->GetCount(), 2); // 0 and 7, the value 0 of "0.25" once

    framework::TOwned<forest::TNastavHodnotuProperty> nastav(new forest::TNastavHodnotuProperty);
    nastav->PropertaStr = QStringLiteral("VEK");
    nastav->HodnotaStr = QStringLiteral("99");
    nastav->SetInput(strom.get());
    nastav->DoIt();
    // Looks at an element other than the first, so a recursor that stops after one element fails
    // here.
    EXPECT_EQ(dynamic_cast<TTestEtaz*>(strom->GetElement(1))->VEK, QStringLiteral("99"));

    // An element of another class, which the deletion has to spare: of the four elements one
    // stays.
    strom->SetNextElement(new framework::TIntegerElement);
    framework::TOwned<forest::TMazacTridy> mazac(new forest::TMazacTridy);
    mazac->Trida = &TTestEtaz::StaticClass();
    mazac->SetInput(strom.get());
    mazac->DoIt();
    ASSERT_EQ(strom->GetCount(), 1);
    EXPECT_NE(dynamic_cast<framework::TIntegerElement*>(strom->GetElement(0)), nullptr);
}

TEST(ItemLists, CurrentItemWithAno)
{
    framework::RegisterKernelClasses();
    // The value must be "ANO" in capitals, while the item's name is found in any case: "tisk"
    // matches "TISK".
    struct {
        const char* hodnota;
        bool ano;
    } const pripady[] = {{"ANO", true}, {"ano", false}};
    for (const auto& p : pripady) {
        framework::TOwned<forest::TLesniStringListElement> s(new forest::TLesniStringListElement);
        auto* polozky = new TStringListElement;
        polozky->AddItem(QStringLiteral("TISK"), QLatin1String(p.hodnota));
        s->SetStringListElement(polozky);
        s->AktualniPolozka = QStringLiteral("tisk");
        EXPECT_TRUE(s->GetAktualniJeVSeznamu());
        EXPECT_EQ(s->GetAktualniJeVSeznamuAMaAno(), p.ano) << p.hodnota;
        // The lookup also replaces the name asked for with the spelling used in the list.
        EXPECT_EQ(s->AktualniPolozka, QStringLiteral("TISK"));
    }
    platform::ScriptedInteraction ui;
    // A missing file still gives an object with an empty list, not null, so the caller learns of
    // the failure only from the warning.
    framework::TOwned<forest::TLesniStringListElement> prazdny(
        forest::VytvorSeznamZIni(QStringLiteral("/neni/soubor.ini"), QStringLiteral("Sekce")));
    EXPECT_EQ(prazdny->StringListElement()->GetCount(), 0);
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")),
              QStringList({QStringLiteral("Chybí soubor \"/neni/soubor.ini\" nebo v něm sekce \"Sekce\".")}));
}

TEST(ItemLists, RowOfATableIntoAnElement)
{
    framework::RegisterKernelClasses();
    QTemporaryDir tmp;
    platform::db::TTable t;
    t.SetDatabaseName(tmp.path());
    t.SetTableName(QStringLiteral("POR.DB"));
    t.SetTableType(platform::db::TTableType::ttParadox);
    t.FieldDefs().Add(QStringLiteral("ODD"), platform::db::TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("TEXT"), platform::db::TFieldType::ftString, 20);
    t.CreateTable();
    t.Open();
    for (const auto& [odd, text] : {std::pair{1, "první"}, {2, "druhé"}}) {
        t.Append();
        t.FieldByName(QStringLiteral("ODD")).SetAsInteger(odd);
        t.FieldByName(QStringLiteral("TEXT")).SetAsString(QString::fromUtf8(text));
        t.Post();
    }
    framework::TOwned<forest::TLesniStringListElement> s(new forest::TLesniStringListElement);
    auto* polozky = new TStringListElement;
    // The prefix "index: " marks the item the index is built from. The name after it is the
    // element's property and the item's value is the table's field, so CISLO "2" selects the row
    // with ODD 2.
    polozky->AddItem(QStringLiteral("index: CISLO"), QStringLiteral("ODD"));
    polozky->AddItem(QStringLiteral("POPIS"), QStringLiteral("TEXT"));
    s->SetStringListElement(polozky);
    ASSERT_TRUE(forest::VytvorIndexZeSeznamu(t, *s, QStringLiteral("poOdd")));

    framework::TOwned<TTestRadek> prvek(new TTestRadek);
    prvek->CISLO = QStringLiteral("2");
    platform::ScriptedInteraction ui;
    EXPECT_TRUE(forest::OverPolozkySeznamu(t, *prvek, *s));
    forest::NactiRadekDoPrvku(t, *prvek, *s);
    EXPECT_EQ(prvek->POPIS, QStringLiteral("druhé"));

    // The list given to the element is still the one it uses, so an item added through this
    // pointer counts in the next check. Neither the property CHYBI nor the field NENI exists.
    polozky->AddItem(QStringLiteral("CHYBI"), QStringLiteral("NENI"));
    EXPECT_FALSE(forest::OverPolozkySeznamu(t, *prvek, *s));
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")).size(), 2);
}

// A canvas whose characters are 10 units wide and 2 units per font point high.
class TFalesnePlatno : public forest::TPlatnoTextu {
public:
    // The width does not depend on the font size, so a smaller font changes the line height but
    // not where the lines break.
    int SirkaTextu(const QString& text) override { return int(text.size()) * 10; }
    int VyskaTextu(const QString&) override { return velikost * 2; }
    int VelikostPisma() override { return velikost; }
    void SetVelikostPisma(int v) override { velikost = v; }
    void VypisText(int x, int y, const QString& text) override { radky.push_back({x, y, text}); }
    int velikost = 10;
    struct TRadek {
        int x, y;
        QString text;
    };
    std::vector<TRadek> radky;
};

TEST(TextInRectangle, OneLineCentredSeveralLinesAndASmallerFont)
{
    TFalesnePlatno platno;
    forest::VypisTextDoObdelniku(platno, 5, 100, QStringLiteral("krátký"), 140, 200);
    ASSERT_EQ(platno.radky.size(), 1u);
    // The fifth argument is the bottom edge, not a height: the middle of 100 and 140 is 120, and
    // half of the text height 20 leaves 110.
    EXPECT_EQ(platno.radky[0].y, 100 + 20 - 10); // the middle, less half the text height
    EXPECT_EQ(platno.radky[0].x, 5);

    platno.radky.clear();
    // "aaaa bbbb" takes 90 of the 100 units, and with "cccc" it would take 140, hence the break.
    // Each line has 30 units for its height of 20, so the font stays.
    forest::VypisTextDoObdelniku(platno, 0, 0, QStringLiteral("aaaa bbbb cccc"), 60, 100);
    ASSERT_EQ(platno.radky.size(), 2u);
    EXPECT_EQ(platno.radky[0].text, QStringLiteral("aaaa bbbb"));
    EXPECT_EQ(platno.radky[1].text, QStringLiteral("cccc"));
    EXPECT_EQ(platno.velikost, 10);

    // Two lines in 30 units: 15 a line, below the 20 of size 10; size 7 fits.
    platno.radky.clear();
    int nejmensi = 10;
    // The font size is put back at the end, so the final value cannot show how far it was lowered;
    // this canvas keeps the smallest size set.
    struct TSledovane : TFalesnePlatno {
        int* nejmensi;
        void SetVelikostPisma(int v) override
        {
            *nejmensi = std::min(*nejmensi, v);
            // The size must really change, since VyskaTextu computes the height from it and the
            // fitting depends on that height.
            velikost = v;
        }
    } sledovane;
    // Has to be set before the call, because every change of size writes through this pointer.
    sledovane.nejmensi = &nejmensi;
    forest::VypisTextDoObdelniku(sledovane, 0, 0, QStringLiteral("aaaa bbbb cccc"), 30, 100);
    // Size 8 would need 16 units a line, more than the 15 available; size 7 needs 14.
    EXPECT_EQ(nejmensi, 7);
    EXPECT_EQ(sledovane.velikost, 10);
}

} // namespace
