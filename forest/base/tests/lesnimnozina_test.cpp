#include "forest/base/lesnimnozina.h"
#include "forest/base/tests/testprvky.h"
#include "forest/base/vlastnosti.h"

#include "framework/kernel/errors.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <functional>

namespace forest {
namespace {

using testing::MemberNames;
using testing::TTestMnozina;
using testing::TTestPrvek;

// A member of the test set with a key, a number and a text.
TTestPrvek* Add(TLesniMnozina& set, const QString& key, qint32 number = 0, const QString& text = {})
{
    set.SetNovyPrvekVzdy(key);
    auto* member = set.Aktualni<TTestPrvek>();
    member->Hodnota = number;
    member->Text = text;
    return member;
}

struct SetCase {
    const char* name;
    std::function<void(TTestMnozina&)> act;
    QStringList members;  // names in set order afterwards
    QString current;      // JmenoAktualnihoPrvku afterwards
    int messages = 0;     // error messages shown
};

class SetCases : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetCases, MembersAndCurrentElement)
{
    platform::ScriptedInteraction ui;
    TTestMnozina set;
    GetParam().act(set);
    EXPECT_EQ(MemberNames(set), GetParam().members);
    EXPECT_EQ(set.JmenoAktualnihoPrvku(), GetParam().current);
    EXPECT_EQ(ui.Texts(QStringLiteral("error")).size(), GetParam().messages) << ui.Texts(QStringLiteral("error")).join('|').toStdString();
}

const QStringList kCBA{"KodPop C", "KodPop B", "KodPop A"};

INSTANTIATE_TEST_SUITE_P(
    Sets, SetCases,
    ::testing::Values(
        SetCase{"NovyPrvekCreatesAndSelects", [](TTestMnozina& s) { s.SetNovyPrvek("1"); }, {"KodPop 1"}, "1"},
        SetCase{"NovyPrvekTwiceLeavesNoCurrent",
                [](TTestMnozina& s) {
                    s.SetNovyPrvek("1");
                    s.SetNovyPrvek("1");
                },
                {"KodPop 1"}, "PrvekNeni"},
        SetCase{"NovyPrvekVzdyWithAndWithoutPrefix",
                [](TTestMnozina& s) {
                    s.SetNovyPrvekVzdy("KodPop 7");
                    s.SetNovyPrvekVzdy("7");
                },
                {"KodPop 7", "KodPop 7"}, "7"},
        SetCase{"KeysLookedUpIgnoringCase",
                [](TTestMnozina& s) {
                    s.SetNovyPrvek("Ab");
                    s.SetNovyPrvek("x");
                    s.SetJmenoAktualnihoPrvku("aB");
                },
                {"KodPop Ab", "KodPop x"}, "Ab"},
        SetCase{"NovyNeboAktualniCreatesOnlyOnce",
                [](TTestMnozina& s) {
                    s.SetNovyNeboAktualniPrvek("5");
                    s.SetNovyNeboAktualniPrvek("5");
                },
                {"KodPop 5"}, "5"},
        SetCase{"ForeignClassRefused",
                [](TTestMnozina& s) {
                    framework::TOwned<TVlastnosti> foreign(new TVlastnosti);
                    s.SetNextElement(foreign.get());
                },
                {}, "PrvekNeni", 1},
        SetCase{"FreedCurrentIsNoCurrent",
                [](TTestMnozina& s) {
                    s.SetNovyPrvek("1");
                    s.FreeElement(s.AktualniPrvek());
                },
                {}, "PrvekNeni"},
        SetCase{"DalsiPrvekWithoutCurrentSelectsFirst",
                [](TTestMnozina& s) {
                    Add(s, "a");
                    Add(s, "b");
                    s.SetAktualniPrvek(nullptr);
                    s.DalsiPrvek();
                },
                {"KodPop a", "KodPop b"}, "a"},
        SetCase{"DalsiPrvekOnLastStays",
                [](TTestMnozina& s) {
                    Add(s, "a");
                    Add(s, "b");
                    s.DalsiPrvek();
                },
                {"KodPop a", "KodPop b"}, "b"},
        SetCase{"PredchoziPrvekOnFirstStays",
                [](TTestMnozina& s) {
                    Add(s, "a");
                    Add(s, "b");
                    s.PredchoziPrvek();
                    s.PredchoziPrvek();
                },
                {"KodPop a", "KodPop b"}, "a"},
        SetCase{"KdyzJeSelectsLast",
                [](TTestMnozina& s) {
                    Add(s, "a");
                    Add(s, "b");
                    Add(s, "c");
                    s.SetAktualniPrvek(nullptr);
                    s.AktualniPrvekKdyzJe();
                },
                {"KodPop a", "KodPop b", "KodPop c"}, "c"},
        SetCase{"VzdyCreatesInEmptySet", [](TTestMnozina& s) { s.AktualniPrvekVzdy(); }, {"KodPop Vzdy"}, "Vzdy"},
        SetCase{"KeepOnlyOneMember",
                [](TTestMnozina& s) {
                    s.SetNechavatJenJedenPrvek(true);
                    Add(s, "a");
                    Add(s, "b");
                },
                {"KodPop b"}, "b"},
        SetCase{"SortAscendingReversesEqualKeys",
                [](TTestMnozina& s) {
                    Add(s, "A", 1);
                    Add(s, "B", 1);
                    Add(s, "C", 0);
                    s.SetridPodleProperty("Hodnota", true);
                },
                kCBA, "A"},
        SetCase{"SortDescendingKeepsEqualKeys",
                [](TTestMnozina& s) {
                    Add(s, "A", 1);
                    Add(s, "B", 1);
                    Add(s, "C", 0);
                    s.SetridPodleProperty("Hodnota", false);
                },
                {"KodPop A", "KodPop B", "KodPop C"}, "C"},
        SetCase{"NumericSortComparesNumbers",
                [](TTestMnozina& s) {
                    Add(s, "10", 10);
                    Add(s, "9", 9);
                    Add(s, "100", 100);
                    s.SetridPodleCiselneProperty("Hodnota", true);
                },
                {"KodPop 9", "KodPop 10", "KodPop 100"}, "100"},
        SetCase{"TextSortIgnoresDiacritics",
                [](TTestMnozina& s) {
                    Add(s, "z", 0, QStringLiteral("Zelená"));
                    Add(s, "s", 0, QStringLiteral("Šedá"));
                    Add(s, "m", 0, QStringLiteral("Sedm"));
                    s.SetridPodleProperty("Text", true);
                },
                {"KodPop s", "KodPop m", "KodPop z"}, "z"},
        SetCase{"SortByMissingPropertyKeepsOrder",
                [](TTestMnozina& s) {
                    Add(s, "b");
                    Add(s, "a");
                    s.SetridPodleProperty("Nic", true);
                },
                {"KodPop b", "KodPop a"}, "a", 1},
        SetCase{"NamesFromList",
                [](TTestMnozina& s) {
                    Add(s, "old");
                    s.NastavJmenaZeSeznamu("1/2/3/", QLatin1Char('/'));
                },
                {"KodPop 1", "KodPop 2", "KodPop 3"}, "3"}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST(LesniMnozina, OldKeyIsRecordedWhenTheCurrentElementChanges)
{
    TTestMnozina set;
    Add(set, "a");
    Add(set, "b");
    set.SetJmenoAktualnihoPrvku("a");
    EXPECT_EQ(set.JmenoStarehoPrvku(), "b");
    set.SetAktualniPrvek(nullptr);
    EXPECT_EQ(set.JmenoStarehoPrvku(), "a");
    EXPECT_EQ(set.PoradiAktualnihoPrvku(), 0);
}

TEST(LesniMnozina, NewMembersOfAListAsOneByOne)
{
    for (const QStringList& keys : {QStringList{"a", "B", "x", "b", "c"}, QStringList{"a", "A"}}) {
        TTestMnozina oneByOne, atOnce;
        for (TTestMnozina* set : {&oneByOne, &atOnce})
            Add(*set, "x");
        for (const QString& key : keys)
            oneByOne.SetNovyPrvek(key);
        atOnce.SetNovePrvky(keys);
        EXPECT_EQ(MemberNames(atOnce), MemberNames(oneByOne)) << keys.join(',').toStdString();
        EXPECT_EQ(atOnce.JmenoAktualnihoPrvku(), oneByOne.JmenoAktualnihoPrvku());
        EXPECT_EQ(atOnce.JmenoStarehoPrvku(), oneByOne.JmenoStarehoPrvku());
    }
    TTestMnozina set;
    set.SetNovePrvky({"a", "B", "b", "c"});
    EXPECT_EQ(MemberNames(set), (QStringList{"KodPop a", "KodPop B", "KodPop c"}));
    EXPECT_EQ(set.JmenoAktualnihoPrvku(), "c");
}

TEST(LesniMnozina, QueriesOverMembers)
{
    platform::ScriptedInteraction ui;
    TTestMnozina set;
    EXPECT_EQ(set.PropertaPrvkuPodleHodnotyProperty("Text", "x", "Hodnota"), "*0");
    EXPECT_EQ(set.PrvekSNejvetsiHodnotou("Hodnota"), nullptr);
    TTestPrvek* a = Add(set, "a", 3, "a");
    Add(set, "blank", 1, " ");
    TTestPrvek* b = Add(set, "b", 3, "b");
    Add(set, "c", -2, " B ");

    EXPECT_EQ(set.SpojHodnotyProperty("Text", ", "), "a, b,  B ");
    EXPECT_EQ(set.PrvekSNejvetsiHodnotou("Hodnota"), a); // ties keep the first
    EXPECT_DOUBLE_EQ(set.SumaProperty("Hodnota"), 5.0);
    EXPECT_EQ(set.PocetPrvkuSHodnotou("Text", "b"), 2);
    EXPECT_EQ(set.PropertaPrvkuPodleHodnotyProperty("Text", "b", "Name"), "KodPop c"); // the last match
    EXPECT_EQ(set.PropertaPrvkuPodleHodnotyProperty("Text", "q", "Name"), "*");
    set.SetAktualniPrvek(b);
    EXPECT_EQ(set.PrvekPodleHodnotyProperty("Text", "B"), b); // the current element first
    EXPECT_TRUE(set.ObsahujePrvek(b));
    EXPECT_THROW(set.SumaProperty("Text"), framework::Exception);
}

TEST(LesniMnozina, SearchesInASortedSet)
{
    TTestMnozina set;
    for (qint32 v : {1, 3, 3, 3, 5})
        Add(set, QString::number(v) + QChar('a' + set.GetCount()), v, QString::number(v));

    struct Probe {
        qint32 number;
        qint32 position, start, count;
    };
    for (const Probe& p : {Probe{0, 0, 0, 0}, Probe{1, 0, 0, 1}, Probe{3, 3, 1, 3}, Probe{4, 3, 4, 0},
                           Probe{5, 4, 4, 1}, Probe{9, 4, 5, 0}}) {
        SCOPED_TRACE(p.number);
        EXPECT_EQ(set.PoziceProCislo("Hodnota", p.number), p.position);
        EXPECT_EQ(set.PoziceProHodnotu("Text", QString::number(p.number)), p.position);
        const TLesniMnozina::TRozsah range = set.RozsahPrvkuSCislem("Hodnota", p.number);
        EXPECT_EQ(range.Pocet, p.count);
        if (p.count > 0 || p.number > 1)
            EXPECT_EQ(range.Zacatek, p.start);
    }

    framework::TEntity target; // freed first: it lets go of the shared members
    set.PridejPrvkySHodnotou("Text", "3", &target);
    EXPECT_EQ(MemberNames(target), QStringList({"KodPop 3b", "KodPop 3c", "KodPop 3d"}));
}

} // namespace
} // namespace forest
