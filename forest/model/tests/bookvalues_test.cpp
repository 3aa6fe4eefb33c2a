// The management book's values of the entity tree: area sums by kind of
// land, the land-use and cadastre rows, counts of areal rows, the main storey,
// the heading language and the outline owners.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/bookvalues.h"
#include "forest/model/outlineowners.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Each test starts from a new unit with one stand; further stands and rows are added by the tests.
// The messages are recorded in ui, so a test can check both what was reported and that nothing
// was.
class BookValuesTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        lhc = Unit();
        por = Stand(lhc.get());
    }
    // Works for row types that have both an area and a land use. The area is stored as given, and
    // rounding happens only when it is read.
    template <class T>
    T* Row(TLesniMnozina* set, const QString& key, double plocha, const QString& vyuziti = {})
    {
        T* r = New<T>(set, key);
        r->StoredPlocha = plocha;
        r->VYUZITI = vyuziti;
        return r;
    }
    TBezlesi* Bzl(TPorost* p, const QString& key, double plocha, const QString& vyuziti = {})
    {
        return Row<TBezlesi>(p->GetBezlesiMN(), key, plocha, vyuziti);
    }
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    // Belongs to the tree of the unit and is not freed here.
    TPorost* por = nullptr;
};

// Follows the same rows up the levels, so each expected sum shows which kinds of land it takes in
// and which it leaves out.
TEST_F(BookValuesTest, AreaSumsByKindOfLand)
{
    // The stored 2.004 reads as 2.00, so the two groups give the 3.5 used in the sums below.
    Group(por, QStringLiteral("1"), 2.004);
    Group(por, QStringLiteral("2"), 1.5);
    Bzl(por, QStringLiteral("1"), 0.5);
    Bzl(por, QStringLiteral("2"), 0.254);
    Row<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"), 0.3);
    Row<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"), 0.7);
    Row<TOstatni>(por->GetOstatniMN(), QStringLiteral("2"), 0.1);
    // A second stand of the subcompartment adds to the subcompartment's sums.
    auto* dalsi = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    // Only the sum of the subcompartment grows by this 1.0, from 0.75 to 1.75; the stand keeps
    // 0.75.
    Bzl(dalsi, QStringLiteral("1"), 1.0);
    const std::tuple<framework::TElement*, const char*, double> pripady[] = {
        {por, "PlochaBezlesi", 0.75},            // 0.5 + 0.25 (each rounded as Plocha reads it)
        {por, "PlochaOstatnichPozemku", 0.8},    // other areas only
        {por, "PlochaPorostuABezlesi", 4.25},    // POR_P 3.5 + 0.75
        {por, "ZbytekPlochyPUPFL", 0.3},         // groups, non-forest and other land 4.55 less 4.25
        {por->OwnerDilec(), "PlochaBezlesi", 1.75},
        {por->OwnerOddeleni(), "PlochaOstatnichPozemku", 0.8},
    };
    for (const auto& [prvek, vlastnost, plocha] : pripady)
        EXPECT_NEAR(Real(prvek, vlastnost), plocha, 1e-9) << vlastnost;
    // The function itself takes a set's members.
    EXPECT_NEAR(PlochaBezlesi(*por->GetBezlesiMN()), 0.75, 1e-9);
}

// Codes are matched exactly, case included. RP takes 0.5 + 0.25, and DJ takes 0.3 of other land
// plus 1.0 from the second stand. The 0.4 under the lower-case rp goes into no row.
TEST_F(BookValuesTest, LandUseRowsSumTheRowsOfTheirCodeAndReportAWrongUse)
{
    Bzl(por, QStringLiteral("1"), 0.5, QStringLiteral("RP"));
    Bzl(por, QStringLiteral("2"), 0.25, QStringLiteral("RP"));
    auto* spatne = Bzl(por, QStringLiteral("3"), 0.4, QStringLiteral("rp"));
    Row<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"), 0.3, QStringLiteral("DJ"));
    Row<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"), 0.9, QStringLiteral("RP")); // not counted
    auto* dalsi = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    Bzl(dalsi, QStringLiteral("1"), 1.0, QStringLiteral("DJ"));

    TOddeleni* odd = por->OwnerOddeleni();
    // Fills the rows of the element, so it has to run before they are read through GetPole.
    SectiPlochyDleVyuziti(*odd);
    EXPECT_EQ(odd->PocetRadkuPole, 17);
    const std::pair<const char*, double> radky[] = {{"RP", 0.75}, {"NC", 0}, {"DJ", 1.3}};
    for (const auto& [kod, plocha] : radky) {
        const int r = RadekVyuziti(*odd, QString::fromLatin1(kod));
        // Rows count from 1 and 0 means an unknown code, so the test stops here before it asks for
        // a row that does not exist.
        ASSERT_GT(r, 0) << kod;
        EXPECT_NEAR(odd->GetPole()->Radek(r)->ProPlocha, plocha, 1e-9) << kod;
    }
    EXPECT_EQ(RadekVyuziti(*odd, QStringLiteral("RP")), 1);
    EXPECT_EQ(RadekVyuziti(*odd, QStringLiteral("DJ")), 17);
    EXPECT_EQ(RadekVyuziti(*odd, QStringLiteral("rp")), 0);
    // The wrong use is reported once, by the stand that holds the row.
    const QString hlaseni = Get(spatne, "CeleOznaceni") + QStringLiteral(" je chybné využití rp");
    // Comparing the whole list proves both the text and that the levels above the stand did not
    // repeat the message.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{hlaseni});

    // The current row is the stand's chosen one.
    ui.Clear();
    // The same index also chooses the current cadastre row in the next test; here it picks one of
    // the 17 land-use rows.
    por->PoradiAktualnihoKatastruZeSkupin = 1;
    EXPECT_NEAR(Real(por, "PlochaAktualnihoVyuziti"), 0.75, 1e-9);
    por->PoradiAktualnihoKatastruZeSkupin = 17;
    EXPECT_NEAR(Real(por, "PlochaAktualnihoVyuziti"), 0.3, 1e-9); // the stand's own other land
    // Index 0 chooses no row and gives area 0.
    por->PoradiAktualnihoKatastruZeSkupin = 0;
    EXPECT_NEAR(Real(por, "PlochaAktualnihoVyuziti"), 0.0, 1e-9);

    // With the switch off nothing is reported.
    ui.Clear();
    NastaveniModelu().HlasitChybneVyuziti = false;
    SectiPlochyDleVyuziti(*por);
    // Put back at once, because the setting is shared and would silence the reports in later
    // tests.
    NastaveniModelu().HlasitChybneVyuziti = true;
    EXPECT_TRUE(ui.Events().isEmpty());

    // The seventeen areas at once: the wrong use is handed back, not shown.
    QStringList chybne;
    // The array counts from 0 and the rows from 1, so RP of row 1 is at index 0 and DJ of row 17
    // at index 16.
    const std::array<double, 17> plochy = PlochyDleVyuziti(*odd, chybne);
    EXPECT_NEAR(plochy[0], 0.75, 1e-9);
    EXPECT_EQ(plochy[1], 0);
    EXPECT_NEAR(plochy[16], 1.3, 1e-9);
    EXPECT_EQ(chybne, QStringList{hlaseni});
    EXPECT_TRUE(ui.Events().isEmpty());
}

// Groups with the same cadastre code share one row: 1.0 + 0.25 = 1.25 for the first and third
// group. The rows follow the order in which the codes are met, not their numbers.
TEST_F(BookValuesTest, CadastreRowsOfTheStandGroups)
{
    auto* ciselnik = new tciselnik();
    ciselnik->SetAdresarCiselniku(vzorky::Ciselnik());
    // Hung on the unit before any name is read, since the cadastre names are looked up in these
    // sample codelists.
    lhc->SetNextElement(ciselnik);
    Set(Group(por, QStringLiteral("1"), 1.0), "KU_KOD", QStringLiteral("650099"));
    auto* druha = Group(por, QStringLiteral("2"), 0.5);
    Set(druha, "KU_KOD", QStringLiteral("633721"));
    Set(Group(por, QStringLiteral("3"), 0.25), "KU_KOD", QStringLiteral("650099"));
    // The second name is taken from the group itself, so this case checks that the stand and the
    // group agree.
    const std::tuple<int, const char*, QString, double> pripady[] = {
        {1, "650099", QStringLiteral("Jimramov"), 1.25},
        {2, "633721", Get(druha, "NazevKatastru"), 0.5},
        {3, "", QString(), 0.0}, // past the rows in use
    };
    for (const auto& [poradi, kod, nazev, plocha] : pripady) {
        por->PoradiAktualnihoKatastruZeSkupin = poradi;
        EXPECT_EQ(Get(por, "KodAktualnihoKatastru"), QString::fromLatin1(kod)) << poradi;
        EXPECT_EQ(Get(por, "NazevAktualnihoKatastru"), nazev) << poradi;
        EXPECT_NEAR(Real(por, "PlochaAktualnihoKatastru"), plocha, 1e-9) << poradi;
    }
    // Without this check the comparison above would also pass if both names were empty.
    EXPECT_FALSE(Get(druha, "NazevKatastru").isEmpty());
}

// The first stand has a group, a non-forest row and an other area, the second a group and other
// land: 3 and 2, so 5 on the levels above.
TEST_F(BookValuesTest, ArealRowsAreCountedUpToTheCompartment)
{
    Group(por, QStringLiteral("1"), 1);
    Bzl(por, QStringLiteral("1"), 0.1);
    Row<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"), 0.1);
    auto* dalsi = New<TPorost>(por->OwnerDilec()->GetPorostMN(), QStringLiteral("2"));
    Group(dalsi, QStringLiteral("1"), 1);
    Row<TJinyPozemek>(dalsi->GetJinyPozemekMN(), QStringLiteral("1"), 0.1);
    EXPECT_EQ(Int(por, "PocetPlosnychPrvku"), 3);
    EXPECT_EQ(Int(dalsi, "PocetPlosnychPrvku"), 2);
    EXPECT_EQ(Int(por->OwnerDilec(), "PocetPlosnychPrvku"), 5);
    EXPECT_EQ(Int(por->OwnerOddeleni(), "PocetPlosnychPrvku"), 5);
    // An empty subcompartment counts 0 and leaves the total of the level above unchanged.
    auto* prazdny = New<TDilec>(por->OwnerOddeleni()->DilecMN(), QStringLiteral("b"));
    EXPECT_EQ(Int(prazdny, "PocetPlosnychPrvku"), 0);
    EXPECT_EQ(Int(por->OwnerOddeleni(), "PocetPlosnychPrvku"), 5);
}

// Length is judged without the outer blanks: " 1 " and " 1a" both have three characters, yet only
// the second counts as longer. With several longer ones the last wins, with none the first storey
// does, and without storeys the result is empty. The designation is returned with its blanks.
TEST_F(BookValuesTest, MainStoreyIsTheLastWithALongerDesignation)
{
    const std::pair<QStringList, const char*> pripady[] = {
        {{" 1 ", " 1a", " 2 "}, " 1a"},
        {{" 1 ", " 2 "}, " 1 "},
        {{" 1a", " 2 ", "2b"}, "2b"},
        {{}, ""},
    };
    int i = 0;
    for (const auto& [etaze, hlavni] : pripady) {
        // A new key for each case gives it a group of its own, so storeys of earlier cases do not
        // take part.
        auto* s = Group(por, QString::number(++i), 1);
        for (const QString& etaz : etaze) {
            auto* e = New<TEtaz>(s->GetEtazMN(), etaz);
            e->ETAZ = etaz;
        }
        EXPECT_EQ(Get(s, "HlavniEtaz"), QString::fromLatin1(hlavni)) << i;
    }
}

// An unknown name gives 0, the same as CESKY, so only the message tells the two apart.
TEST_F(BookValuesTest, HeadingLanguageFromItsName)
{
    const std::pair<const char*, int> pripady[] = {
        {"CESKY", 0}, {"nemecky", 1}, {"anglicky", 2}, {"Anglicky", 2}, {"slovensky", 0}, {"", 0}};
    for (const auto& [nazev, jazyk] : pripady)
        EXPECT_EQ(JazykZNazvu(QString::fromLatin1(nazev)), jazyk) << nazev;
    // The full list shows that the known names, in whatever case, report nothing.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              (QStringList{QStringLiteral("String \"slovensky\" není názvem jazyka."),
                           QStringLiteral("String \"\" není názvem jazyka.")}));
}

TEST_F(BookValuesTest, OutlineOwnersHangOnTheUnitWithTheirCompartments)
{
    TMajitelMN* majitele = GetMajitelMN(*lhc);
    // A second call returns the same set, so the owners are not split between two sets; the
    // compartments of an owner below behave alike.
    EXPECT_EQ(GetMajitelMN(*lhc), majitele);
    EXPECT_TRUE(majitele->NechavatJenJedenPrvek());
    EXPECT_EQ(majitele->GetOwner(0), lhc.get());
    auto* m = New<TMajitel>(majitele, QStringLiteral("7"));
    // Stops the test before the pointer is used below if no owner was created.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetName(), QStringLiteral("MAJ 7"));
    // A newly created owner becomes the current one of its set.
    EXPECT_EQ(majitele->GetAktualniPrvek(), m);
    Set(m, "MAJ_KOD", QStringLiteral("15"));
    Set(m, "bJmePrijm", QStringLiteral("Jan Novák"));
    EXPECT_EQ(m->MAJ_KOD, 15);
    TOddeleniMN* oddeleni = m->GetOddeleniMN();
    EXPECT_EQ(m->GetOddeleniMN(), oddeleni);
    EXPECT_EQ(oddeleni->GetOwner(0), m);
    // The search also passes through the set of owners, so an owner finds its unit just as a stand
    // does.
    EXPECT_EQ(NadrazenyLHC(m), lhc.get());
    EXPECT_EQ(NadrazenyLHC(por), lhc.get());
    // The search starts above the given element, so the unit does not find itself.
    EXPECT_EQ(NadrazenyLHC(lhc.get()), nullptr);
}

} // namespace
} // namespace forest
