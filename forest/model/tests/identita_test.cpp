// Start values of new entities, identity setters, row removal into the
// deleted-rows lists, clearing a storey's afforestation and merging stand
// groups.
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Checks how elements of a forest tree keep their identity and what becomes of rows taken out of
// them. SetUp gives each test a fresh unit with one stand, and the tests hang groups, storeys and
// species below it. Values go in through Set or straight into fields and are read back through
// Get, while larger steps run by name through ProvedOperaci. Loaded turns a new element into one
// that came from storage, which decides whether removed rows are kept in deleted lists. Pointer
// comparisons then show that the very same row was moved, not a copy.
class IdentitaTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The unit has to exist before Stand can work on it. por is only a plain pointer into the
        // tree that lhc holds, so it must not be used once lhc is gone.
        lhc = Unit();
        por = Stand(lhc.get());
    }
    // An element as a loader leaves it.
    static void Loaded(TObecnyLesniPrvek* p)
    {
        // StartValues shows an id of -1 and a special start label on a new storey. Both are
        // replaced here, so nothing of the new state is left.
        p->SetRId(7);
        p->SetPuvodni_oznaceni(QStringLiteral("7"));
    }
    // Collects the messages the model raises, which a test reads by kind with Texts. Being
    // declared ahead of lhc, it is destroyed after it and outlives the tree.
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
};

TEST_F(IdentitaTest, StartValues)
{
    framework::TOwned<TEtaz> etaz(new TEtaz());
    EXPECT_EQ(etaz->RId(), -1);
    EXPECT_EQ(etaz->Puvodni_oznaceni(), QStringLiteral("+-=+-="));
    EXPECT_TRUE(etaz->BylNoveVytvoren());
    EXPECT_TRUE(etaz->JeNactenCely);
    framework::TOwned<TOddeleni> odd(new TOddeleni());
    // The start label depends on the class. A compartment begins with "-1" and does not count as
    // newly created, although its id is the same -1 as that of the storey, so the id alone does
    // not tell the two states apart.
    EXPECT_EQ(odd->Puvodni_oznaceni(), QStringLiteral("-1"));
    EXPECT_FALSE(odd->BylNoveVytvoren());
    EXPECT_EQ(odd->RId(), -1);
    framework::TOwned<TLHC> novy(new TLHCMoje());
    EXPECT_TRUE(novy->VypMzdDleKestriny1);
    EXPECT_FALSE(novy->MzdNezavisleNaHS);
    EXPECT_FALSE(novy->ExportProGMB);
    // The code sets of an areal element are made on first use only.
    framework::TOwned<TPorostniSkupina> s(new TPorostniSkupina());
    EXPECT_EQ(s->FindElementByName(QStringLiteral("EVL_KODmn")), nullptr);

    framework::TOwned<TOwPopisTextMN> texty(new TOwPopisTextMN());
    // Writing the property NovyPrvek adds a member of the class the list holds and names it with
    // the list's prefix: "12a" becomes "PopTx 12a".
    texty->SetPropertyAsString(QStringLiteral("NovyPrvek"), QStringLiteral("12a"));
    ASSERT_EQ(texty->GetCount(), 1);
    EXPECT_NE(dynamic_cast<TOwPopisText*>(texty->GetElement(0)), nullptr);
    EXPECT_EQ(texty->GetElement(0)->Name(), QStringLiteral("PopTx 12a"));

    // A local object with its own start values, so switches set earlier in the shared settings
    // cannot influence these checks.
    const TNastaveniModelu n;
    EXPECT_TRUE(n.HlasitChybneVyuziti);
    EXPECT_FALSE(n.ZasobyBezKury);
    EXPECT_FALSE(n.ExportDoXML);
    EXPECT_TRUE(n.DoplnovatKtgZvlOchrZeSamostTabulek);
    EXPECT_TRUE(n.CiselnikZvlStBezOchrPrir);
    EXPECT_TRUE(n.CislovaniKU.isEmpty());
    EXPECT_TRUE(n.OznamovatNulovouPlochu && n.PtatSeNaParcialniPlochu);
    EXPECT_FALSE(n.ZmenitPlochuTO || n.ZmenitPlochuTOVsem || n.ZmenitParcialniPlochu);
}

TEST_F(IdentitaTest, IdentitySettersRenameTheElement)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1);
    struct Case {
        const char *Zadano, *Ulozeno;
    };
    // Storey codes are stored three characters wide. Blanks are dropped and capitals lowered
    // first; then a closing letter takes the third place and the rest is right-aligned in the
    // first two. So "1a" gives " 1a", while " A 2" shrinks to "a2", ends in a digit and gets a
    // blank behind it.
    for (const Case& c : {Case{"1", " 1 "}, Case{"10", "10 "}, Case{"1a", " 1a"}, Case{" A 2", "a2 "}, Case{"ab", " ab"}}) {
        // The storey starts under another label, with an x in front, so the name checked below can
        // only come from setting ETAZ.
        TEtaz* e = Storey(s, QStringLiteral("x") + QString::fromLatin1(c.Zadano));
        Set(e, "ETAZ", QString::fromLatin1(c.Zadano));
        EXPECT_EQ(e->ETAZ, QString::fromLatin1(c.Ulozeno)) << c.Zadano;
        // The list that holds the storey builds the name, and it does so from the padded code
        // rather than from the text as typed.
        EXPECT_EQ(e->Name(), s->GetEtazMN()->JmenoClena(QString::fromLatin1(c.Ulozeno))) << c.Zadano;
    }
    // Each part between slashes is padded like a storey code: "1A" gives " 1a", "2" gives " 2 ",
    // and the slash joins them again.
    Set(s, "PSK", QStringLiteral("1A/2"));
    EXPECT_EQ(s->PSK, QStringLiteral(" 1a/ 2 "));
    EXPECT_EQ(Get(s, "Ozn"), QStringLiteral(" 1a/ 2 "));
    // A blank code is refused and the stand keeps its "1". A real code is taken over without
    // padding and renames the stand as well.
    Set(por, "POR", QStringLiteral("  "));
    EXPECT_EQ(por->POR, QStringLiteral("1"));
    Set(por, "POR", QStringLiteral("3"));
    EXPECT_EQ(por->POR, QStringLiteral("3"));
    EXPECT_EQ(por->Name(), por->OwnerDilec()->GetPorostMN()->JmenoClena(QStringLiteral("3")));
    auto* odd = lhc->GetOddeleni();
    Set(odd, "ODD", QStringLiteral("15"));
    EXPECT_EQ(odd->ODD, 15);
    EXPECT_EQ(odd->Name(), lhc->GetOddeleniMN()->JmenoClena(QStringLiteral("15")));

    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    Set(bzl, "BZL", QStringLiteral("4"));
    EXPECT_EQ(Get(bzl, "Ozn"), QStringLiteral("4"));
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    // The number goes straight into the field, past the property, and Ozn still follows it. The
    // same holds for JP below.
    ost->OST = 3;
    EXPECT_EQ(Get(ost, "Ozn"), QStringLiteral("3"));
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"));
    jp->JP = 2;
    EXPECT_EQ(Get(jp, "Ozn"), QStringLiteral("2"));
}

TEST_F(IdentitaTest, NatureProtectionCellsAppendedToAnExistingSet)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1);
    // With no cell set the operation still returns true. The warning is the only sign that nothing
    // was appended, and no set is made on the way.
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("PridejVlastnostiOchrPrir")));
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Pozor, vlastnosti nejdou doplnit, protože jsou nil")});
    EXPECT_EQ(s->VlastnostiMN(), nullptr);
    s->VytvorVlastnosti();
    const int bunek = s->VlastnostiMN()->GetCount();
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("PridejVlastnostiOchrPrir")));
    EXPECT_EQ(s->VlastnostiMN()->GetCount(), bunek); // its list ends with them already
    // A missing one comes back, with the default colour.
    TVlastnostiMN* vlastnosti = s->VlastnostiMN();
    // Cells are found in the set by a name with the prefix "VLAS ", whereas the colour functions
    // take the bare property name.
    vlastnosti->FreeElement(vlastnosti->FindElementByName(QStringLiteral("VLAS MNG_REZIM")));
    // Without this check the test would also pass if the cell had never been found and removed,
    // since the final count would be the same.
    ASSERT_EQ(vlastnosti->GetCount(), bunek - 1);
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("PridejVlastnostiOchrPrir")));
    EXPECT_EQ(vlastnosti->GetCount(), bunek);
    EXPECT_EQ(BarvaVlastnosti(s, QStringLiteral("MNG_REZIM")), clInfoBk);
}

TEST_F(IdentitaTest, RemovedRowsOfALoadedElementWaitForTheSave)
{
    struct Case {
        bool Nacteny;
        int Smazanych;
    };
    // The loaded stand must keep its removed rows in the deleted lists. The new one must end
    // without any, as it has no stored rows to delete.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        auto* p = New<TPorost>(por->OwnerDilec()->GetPorostMN(), c.Nacteny ? QStringLiteral("7") : QStringLiteral("8"));
        if (c.Nacteny)
            Loaded(p);
        // A deleted list would show up as one more child of the stand, so the number of children
        // tells whether the question itself created one.
        const int deti = p->GetCount();
        EXPECT_FALSE(p->GetMaSmazany());
        EXPECT_EQ(p->GetCount(), deti); // asking makes no list
        auto* ktg = New<TKategorie1>(p->GetKategorie1MN(), QStringLiteral("a"));
        auto* zvl = New<TZvlSt>(p->GetZvlStMN(), QStringLiteral("b"));
        p->OdeberKategorii(ktg);
        p->OdeberZvlSt(zvl);
        EXPECT_EQ(p->GetKategorie1MN()->GetCount(), 0);
        EXPECT_EQ(p->GetZvlStMN()->GetCount(), 0);
        EXPECT_EQ(p->GetMaSmazany(), c.Nacteny);
        if (c.Nacteny) {
            // The removed row itself now sits in the deleted list, so ktg stays valid and belongs
            // to that list.
            EXPECT_EQ(p->GetSmazanyKategorie1MN()->GetElement(0), ktg);
            EXPECT_EQ(p->GetSmazanyZvlStMN()->GetCount(), c.Smazanych);
        }
    }
    // A row that the list does not hold is left alone.
    auto* cizi = New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("c"));
    TPorost* jiny = dynamic_cast<TPorost*>(por->OwnerDilec()->GetPorostMN()->GetElement(2));
    // This is the stand "8" from the second round, at index 2 behind por and "7". It is made a
    // loaded one, so a row wrongly accepted for removal would turn up in its deleted list.
    Loaded(jiny);
    jiny->OdeberKategorii(cizi);
    EXPECT_EQ(por->GetKategorie1MN()->GetCount(), 1);
    EXPECT_FALSE(jiny->GetMaSmazany());
}

TEST_F(IdentitaTest, DeletedListsOfEveryLevelCount)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    TDrevina* d = Species(e, QStringLiteral("SM"));
    for (TLesniPrvek* p : std::initializer_list<TLesniPrvek*>{por->OwnerDilec(), por, s, e, d})
        EXPECT_FALSE(p->GetMaSmazany());
    struct Case {
        TLesniPrvek* Prvek;
        // A function instead of a ready pointer, so that each list is asked for only when its turn
        // in the loop comes.
        std::function<TLesniMnozina*()> Seznam;
        const char* Trida;
    };
    const Case cases[] = {
        {por->OwnerDilec(), [&] { return por->OwnerDilec()->GetSmazanyPorostMN(); }, "TPorost"},
        {por, [&] { return por->GetSmazanyPorostniSkupinaMN(); }, "TPorostniSkupina"},
        {por, [&] { return por->GetSmazanyBezlesiMN(); }, "TBezlesi"},
        {por, [&] { return por->GetSmazanyOstatniMN(); }, "TOstatni"},
        {por, [&] { return por->GetSmazanyJinyPozemekMN(); }, "TJinyPozemek"},
        {s, [&] { return s->GetSmazanyEtazMN(); }, "TEtaz"},
        {e, [&] { return e->GetSmazanyDrevinaMN(); }, "TDrevina"},
        {e, [&] { return e->GetSmazanyZalesneniMN(); }, "TZalesneni"},
        {d, [&] { return d->SmazanyPoskozeniMN(); }, "TPoskozeni"},
    };
    for (const Case& c : cases) {
        TLesniMnozina* seznam = c.Seznam();
        ASSERT_NE(seznam, nullptr) << c.Trida;
        // The list exists by now but is empty, and an empty list does not count as deleted rows.
        EXPECT_FALSE(c.Prvek->GetMaSmazany()) << c.Trida;
        seznam->SetPropertyAsString(QStringLiteral("NovyPrvek"), QStringLiteral("x"));
        EXPECT_EQ(seznam->GetElement(0)->ClassInfo().Name(), QLatin1String(c.Trida));
        EXPECT_TRUE(c.Prvek->GetMaSmazany()) << c.Trida;
        // por and e stand in several cases. A member left behind here would make the check for an
        // empty state fail at the next list of the same element.
        seznam->FreeAll();
    }
}

TEST_F(IdentitaTest, ClearingTheAfforestation)
{
    TEtaz* e = Storey(Group(por, QStringLiteral("1"), 1), QStringLiteral("1"));
    Loaded(e);
    // Colours are kept in the property cells, so the cells have to be made before any colour is
    // set.
    e->VytvorVlastnosti();
    TZalesneni* sm = Planting(e, QStringLiteral("SM"), 60, 0.6);
    TZalesneni* bk = Planting(e, QStringLiteral("BK"), 40, 0.4);
    Set(e, "ZAL_DRUH", QStringLiteral("2"));
    Set(e, "ZAL_P_Zevlo", QStringLiteral("1"));
    // Both colours differ from the default clInfoBk, so finding the default afterwards proves that
    // clearing has reset them.
    NastavBarvuVlastnosti(e, QStringLiteral("ZAL_P_Zevlo"), clAqua);
    NastavBarvuVlastnosti(e, QStringLiteral("ZAL_DRUH"), clYellow);
    ASSERT_TRUE(ProvedOperaci(*e, QStringLiteral("ZrusZalesneni")));
    EXPECT_EQ(e->GetZalesneniMN()->GetCount(), 0);
    ASSERT_EQ(e->GetSmazanyZalesneniMN()->GetCount(), 2);
    EXPECT_EQ(e->GetSmazanyZalesneniMN()->GetElement(0), bk); // the last row first
    EXPECT_EQ(e->GetSmazanyZalesneniMN()->GetElement(1), sm);
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_Zevlo"), 0.0);
    // With the rows gone and no kind of its own, the storey reads as "-".
    EXPECT_EQ(Get(e, "ZAL_DRUH"), QStringLiteral("-"));
    EXPECT_EQ(BarvaVlastnosti(e, QStringLiteral("ZAL_P_Zevlo")), clInfoBk);
    EXPECT_EQ(BarvaVlastnosti(e, QStringLiteral("ZAL_DRUH")), clInfoBk);
    EXPECT_TRUE(e->BylEditovan());
    EXPECT_TRUE(e->GetMaSmazany());
}

TEST_F(IdentitaTest, MergingStandGroups)
{
    auto skupina = [](TPorost* p, const char* psk, std::initializer_list<const char*> etaze) {
        TPorostniSkupina* s = Group(p, QString::fromLatin1(psk), 1);
        for (const char* e : etaze)
            Storey(s, QString::fromLatin1(e));
        return s;
    };
    // The storey codes 1 to 4 do not repeat within the stand, so the merged group can take over
    // storeys without a clash.
    TPorostniSkupina* jedna = skupina(por, "1", {"1"});
    skupina(por, "2", {"2", "3"});
    TPorostniSkupina* tri = skupina(por, "3", {"4"});
    TDilec* dil = por->OwnerDilec();
    // The second stand has groups 1 and 2 as well and would fit the same request, which shows
    // whether merging goes on after the first match.
    auto* dalsi = New<TPorost>(dil->GetPorostMN(), QStringLiteral("2"));
    Set(dalsi, "POR", QStringLiteral("2"));
    TPorostniSkupina* jinde = skupina(dalsi, "1", {"1"});
    skupina(dalsi, "2", {"2"});

    ASSERT_TRUE(ProvedOperaci(*dil, QStringLiteral("SlucSkupiny"), {QStringLiteral("1")}));
    EXPECT_EQ(por->GetPorostniSkupinaMN()->GetCount(), 3); // no "/": nothing
    // The first part names the target and the others the groups to take in. "01" finds group 1
    // despite the zero, group 2 is emptied into it and removed, and 9, which does not exist, is
    // passed over without stopping the merge.
    ASSERT_TRUE(ProvedOperaci(*dil, QStringLiteral("SlucSkupiny"), {QStringLiteral("01/2/9")}));
    ASSERT_EQ(por->GetPorostniSkupinaMN()->GetCount(), 2);
    EXPECT_EQ(por->GetPorostniSkupinaMN()->GetElement(0), jedna);
    EXPECT_EQ(por->GetPorostniSkupinaMN()->GetElement(1), tri);
    ASSERT_EQ(jedna->GetEtazMN()->GetCount(), 3);
    // One storey was there before and two came from group 2; all three must name the target as
    // their owner.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<TEtaz*>(jedna->GetEtazMN()->GetElement(i))->OwnerPorostniSkupina(), jedna) << i;
    // The new code is put together from the storeys, highest first, and not from the merged
    // groups: storeys 1, 2 and 3 give " 3 / 2 / 1 ", although group 3 took no part.
    EXPECT_EQ(jedna->PSK, QStringLiteral(" 3 / 2 / 1 "));
    EXPECT_EQ(jedna->Name(), QStringLiteral("SKUP ") + jedna->PSK);
    EXPECT_EQ(por->GetPorostniSkupinaMN()->AktualniPrvek(), jedna);
    // Only the first stand holding the target is merged.
    EXPECT_EQ(dalsi->GetPorostniSkupinaMN()->GetCount(), 2);
    EXPECT_EQ(jinde->GetEtazMN()->GetCount(), 1);
}

} // namespace
} // namespace forest
