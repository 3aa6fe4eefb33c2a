// The entity-model operations of the editor on a small tree.
#include "forest/model/editor.h"

#include "forest/base/registrace.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <functional>

using namespace forest;

namespace {

// Each test gets a fresh fixture with an empty compartment slot and an empty dialog log. `Dilec`
// builds the tree into `odd`, and `Novy` adds the stand that an insertion then places. The helpers
// hand out plain pointers into that tree, so they are usable only until `Dilec` runs again or the
// fixture ends.
class EditorModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before every test, so the registration is repeated within one process and has to
        // tolerate that.
        RegisterForestEntityClasses();
    }
    // A subcompartment with stands of these letters, as loaded (not new).
    TDilec* Dilec(const QStringList& pismena)
    {
        // Replaces the compartment of an earlier call, so take new pointers after each call.
        odd.reset(new TOddeleni);
        odd->SetPuvodni_oznaceni("1");
        // Adding a member also makes it the set's current one, which is why it is read back
        // through `AktualniPrvek`. The other helpers rely on this too.
        odd->DilecMN()->SetNovyPrvek("a");
        auto* dil = dynamic_cast<TDilec*>(odd->DilecMN()->AktualniPrvek());
        dil->SetPuvodni_oznaceni("a");
        for (const QString& p : pismena) {
            dil->GetPorostMN()->SetNovyPrvekVzdy(p);
            auto* por = dynamic_cast<TPorost*>(dil->GetPorostMN()->AktualniPrvek());
            por->SetPOR(p);
            por->SetPuvodni_oznaceni(p);
            // Comes after the setters, so whatever they mark is forgotten and a later
            // `BylEditovan` on a stand shows the operation under test. The compartment and the
            // subcompartment are not reset here.
            por->NulujBylEditovanRekurz();
        }
        return dil;
    }
    // The letters in set order, which checks position and numbering at once; trimmed so that
    // padding of the property text does not matter.
    QStringList Pismena(TDilec& dil)
    {
        QStringList p;
        for (int i = 0; i < dil.GetPorostMN()->Count(); ++i)
            p << dil.GetPorostMN()->Element(i)->GetPropertyAsString("POR").trimmed();
        return p;
    }
    // Adds a stand with the placeholder letter "-" and leaves it as the current member.
    // `VlozNovyPorostPred` is given just the set and the stand to insert before, so the new one
    // must already be in the set when it is called.
    TPorost* Novy(TDilec& dil)
    {
        dil.GetPorostMN()->SetNovyPrvekVzdy("novy");
        auto* por = dynamic_cast<TPorost*>(dil.GetPorostMN()->AktualniPrvek());
        por->SetPOR("-");
        return por;
    }
    // Answers are queued here before the call that asks; the texts shown are collected by kind,
    // such as "ask" and "warn", and add up over the whole test.
    platform::ScriptedInteraction ui;
    // Owns the tree behind the plain pointers. Declared after `ui`, so it is destroyed while `ui`
    // still exists.
    framework::TOwned<TOddeleni> odd;
};

} // namespace

// Inserting before "b" gives the new stand that letter and shifts the rest: old b becomes c, old c
// becomes d.
TEST_F(EditorModel, InsertingAStandRenumbersTheLetters)
{
    TDilec* dil = Dilec({"a", "b", "c"});
    // Fetched before the insertion, while b is still at index 1; afterwards that index holds the
    // new stand.
    TPorost* b = dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(1));
    TPorost* novy = Novy(*dil);
    ASSERT_TRUE(VlozNovyPorostPred(*dil->GetPorostMN(), *b));
    EXPECT_EQ(Pismena(*dil), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(dil->GetPorostMN()->Element(1), novy);
    EXPECT_EQ(b->GetPropertyAsString("POR").trimmed(), "c");
    EXPECT_EQ(dil->GetPorostMN()->AktualniPrvek(), novy);
    // Stands in front of the insertion point keep their letter and must not count as changed,
    // while a renumbered one must.
    EXPECT_FALSE(dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(0))->BylEditovan());
    EXPECT_TRUE(b->BylEditovan());
    // The last letter comes out as "d", so there is nothing to ask about; the question belongs to
    // a last letter "i".
    EXPECT_TRUE(ui.Texts("ask").isEmpty());
}

// Inserting before "g" makes the letters g, h and a third one. Yes skips "i" and gives "j", No
// keeps "i".
TEST_F(EditorModel, AfterHTheUserMaySkipI)
{
    for (const auto odpoved : {platform::Answer::Yes, platform::Answer::No}) {
        TDilec* dil = Dilec({"g", "h"});
        TPorost* g = dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(0));
        Novy(*dil);
        ui.QueueAnswer(odpoved);
        ASSERT_TRUE(VlozNovyPorostPred(*dil->GetPorostMN(), *g));
        EXPECT_EQ(Pismena(*dil), QStringList({"g", "h", odpoved == platform::Answer::Yes ? "j" : "i"}));
    }
    // Both rounds share one `ui`, so this is one question per round.
    EXPECT_EQ(ui.Texts("ask").size(), 2);
    EXPECT_TRUE(ui.Texts("ask")[0].contains("Označení posledního porostu vychází na \"i\"."));
}

TEST_F(EditorModel, RemovedMembersWaitForTheSaveUnlessTheOwnerIsNew)
{
    TDilec* dil = Dilec({"a"});
    // The helper never marks the compartment as new, so the removed member moves to the removed
    // list, and the recursive flag tells the save that something waits there.
    SmazDilec(*odd, *dil);
    EXPECT_EQ(odd->DilecMN()->Count(), 0);
    EXPECT_EQ(odd->SmazanyDilecMN()->Count(), 1);
    EXPECT_TRUE(odd->GetMaSmazanyRekurz());
    // a new compartment frees its subcompartment at once
    framework::TOwned<TOddeleni> novy(new TOddeleni);
    novy->OznacJakoNovy(); // a compartment starts with "-1", so mark it as never stored
    novy->DilecMN()->SetNovyPrvek("b");
    SmazDilec(*novy, *dynamic_cast<TDilec*>(novy->DilecMN()->AktualniPrvek()));
    EXPECT_EQ(novy->DilecMN()->Count(), 0);
    EXPECT_EQ(novy->SmazanyDilecMN()->Count(), 0);
}

TEST_F(EditorModel, CarePlanValuesAndMarking)
{
    TDilec* dil = Dilec({"a"});
    auto* por = dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(0));
    por->GetPorostniSkupinaMN()->SetNovyPrvek("1a1");
    auto* psk = dynamic_cast<TPorostniSkupina*>(por->GetPorostniSkupinaMN()->AktualniPrvek());
    psk->SetPSK("1a1");
    psk->GetEtazMN()->SetNovyPrvek("1");
    auto* etaz = dynamic_cast<TEtaz*>(psk->GetEtazMN()->AktualniPrvek());
    EXPECT_EQ(NalehavostProPlanPece(*etaz), "1"); // age 0, no species
    EXPECT_EQ(PrumernaVyskaProPlanPece(*etaz), 0);
    // Heights weighted by ZAST: (20·60 + 25·40) / 100 = 22, the mean expected below.
    for (const auto& [zkr, vyska, zast] : {std::tuple{"SM", "20", "60"}, std::tuple{"BK", "25", "40"}}) {
        etaz->GetDrevinaMN()->SetNovyPrvek(zkr);
        auto* dr = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->AktualniPrvek());
        dr->SetPropertyAsString("VYSKA", vyska);
        dr->SetPropertyAsString("ZAST", zast);
    }
    EXPECT_EQ(PrumernaVyskaProPlanPece(*etaz), 22);
    // The same storey gave "1" at age 0; at 40, with PRO_P and PRO_NAL not yet set, the urgency is
    // empty.
    etaz->VEK = 40;
    EXPECT_EQ(NalehavostProPlanPece(*etaz), "");
    // With these two set, age 40 no longer leaves the urgency empty, and the result is "2" rather
    // than PRO_NAL's own "4".
    etaz->PRO_P = 0.5;
    etaz->PRO_NAL = "4";
    EXPECT_EQ(NalehavostProPlanPece(*etaz), "2");
    // The same values as the storey's published properties.
    EXPECT_EQ(etaz->GetPropertyAsString("PrumernaVyskaProPlanPece"), "22");
    EXPECT_EQ(etaz->GetPropertyAsString("NalehavostProPlanPece"), "2");
    // Blanks around and inside the designation are ignored, so " 1a 1 " finds "1a1"; a designation
    // without a group gives null.
    EXPECT_EQ(SkupinaPodlePSK(*por, " 1a 1 "), psk);
    EXPECT_EQ(SkupinaPodlePSK(*por, "1a2"), nullptr);
    // Clears the marks left by building the tree, so those checked below can come only from
    // `OznacEditovaneOddeleni`, which has to reach down to the species.
    odd->NulujBylEditovanRekurz();
    OznacEditovaneOddeleni(*odd);
    EXPECT_TRUE(dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(1))->BylEditovan());
    EXPECT_TRUE(por->BylEditovan());
}

namespace {

// One stand with a member of every kind below it, as loaded (not new).
struct TStrom {
    // Owns everything below; the other pointers are shortcuts into this tree and end with it.
    framework::TOwned<TOddeleni> odd{new TOddeleni};
    TDilec* dil = nullptr;
    TPorost* por = nullptr;
    TPorostniSkupina* psk = nullptr;
    TEtaz* etaz = nullptr;
    TDrevina* dr = nullptr;

    // Built from the top down, because each member is created in a set of its parent. Kinds
    // without a pointer of their own are reached through the owner's set.
    TStrom()
    {
        odd->SetPuvodni_oznaceni("1");
        dil = Pridej<TDilec>(odd->DilecMN(), "a");
        por = Pridej<TPorost>(dil->GetPorostMN(), "1");
        psk = Pridej<TPorostniSkupina>(por->GetPorostniSkupinaMN(), "1a1");
        etaz = Pridej<TEtaz>(psk->GetEtazMN(), "1");
        dr = Pridej<TDrevina>(etaz->GetDrevinaMN(), "SM");
        Pridej<TPoskozeni>(dr->PoskozeniMN(), "1");
        Pridej<TBezlesi>(por->GetBezlesiMN(), "1");
        Pridej<TJinyPozemek>(por->GetJinyPozemekMN(), "1");
        Pridej<TOstatni>(por->GetOstatniMN(), "1");
        // Last, so that building leaves no member marked as changed. Members a test adds later are
        // not covered by this.
        odd->NulujBylEditovanRekurz();
    }
    // T must be the class the set creates: with another one the cast gives null and the next line
    // dereferences it.
    template <class T>
    static T* Pridej(TLesniMnozina* mn, const QString& oznaceni)
    {
        mn->SetNovyPrvekVzdy(oznaceni);
        auto* e = dynamic_cast<T*>(mn->AktualniPrvek());
        e->SetPuvodni_oznaceni(oznaceni);
        return e;
    }
};

// A removal as a case: the owner, its member set and removed list, and the call.
struct TOdebrani {
    const char* nazev;
    // The owner and the sets are looked up through functions because every run builds its own
    // tree; stored pointers would belong to an earlier one.
    std::function<TObecnyLesniPrvek&(TStrom&)> vlastnik;
    std::function<TLesniMnozina*(TStrom&)> clenove, smazane;
    std::function<void(TStrom&, TObecnyLesniPrvek&)> smaz;
    // True for the species case alone; the other removals leave the owner's changed flag as it
    // was.
    bool vlastnikEditovan; // the owner counts as changed after it
};

// Adapts a removal function with concrete owner and member classes to the common signature of
// `TOdebrani::smaz`. The owner is named by a pointer to a `TStrom` member and resolved at the
// call, so one case serves many trees. It needs a plain pointer member, so the compartment, held
// in `TOwned`, gets a handwritten lambda instead.
template <class V, class C>
std::function<void(TStrom&, TObecnyLesniPrvek&)> Volej(void (*f)(V&, C&), V* TStrom::*v)
{
    // `s.*v` reads the owner pointer from this tree. The reference cast throws if the member is of
    // another class than C.
    return [f, v](TStrom& s, TObecnyLesniPrvek& c) { f(*(s.*v), dynamic_cast<C&>(c)); };
}

} // namespace

// Runs each removal twice, for a stored and for a new owner. A stored owner keeps the member on
// its removed list, a new one frees it because the save has nothing to delete.
TEST_F(EditorModel, RemovalsKeepStoredMembersForTheSaveAndFreeThoseOfNewOwners)
{
    const TOdebrani pripady[] = {
        {"subcompartment", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.odd; },
         [](TStrom& s) { return s.odd->DilecMN(); }, [](TStrom& s) { return s.odd->SmazanyDilecMN(); },
         [](TStrom& s, TObecnyLesniPrvek& c) { SmazDilec(*s.odd, dynamic_cast<TDilec&>(c)); }, false},
        {"stand", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.dil; },
         [](TStrom& s) { return s.dil->GetPorostMN(); }, [](TStrom& s) { return s.dil->GetSmazanyPorostMN(); },
         Volej(&SmazPorost, &TStrom::dil), false},
        {"stand group", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.por; },
         [](TStrom& s) { return s.por->GetPorostniSkupinaMN(); },
         [](TStrom& s) { return s.por->GetSmazanyPorostniSkupinaMN(); }, Volej(&SmazPorostniSkupinu, &TStrom::por),
         false},
        {"non-forest land", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.por; },
         [](TStrom& s) { return s.por->GetBezlesiMN(); }, [](TStrom& s) { return s.por->GetSmazanyBezlesiMN(); },
         Volej(&SmazBezlesi, &TStrom::por), false},
        {"other land", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.por; },
         [](TStrom& s) { return s.por->GetJinyPozemekMN(); }, [](TStrom& s) { return s.por->GetSmazanyJinyPozemekMN(); },
         Volej(&SmazJinyPozemek, &TStrom::por), false},
        {"remaining land", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.por; },
         [](TStrom& s) { return s.por->GetOstatniMN(); }, [](TStrom& s) { return s.por->GetSmazanyOstatniMN(); },
         Volej(&SmazOstatni, &TStrom::por), false},
        {"storey", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.psk; },
         [](TStrom& s) { return s.psk->GetEtazMN(); }, [](TStrom& s) { return s.psk->GetSmazanyEtazMN(); },
         Volej(&SmazEtaz, &TStrom::psk), false},
        {"species", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.etaz; },
         [](TStrom& s) { return s.etaz->GetDrevinaMN(); }, [](TStrom& s) { return s.etaz->GetSmazanyDrevinaMN(); },
         Volej(&SmazDrevinu, &TStrom::etaz), true},
        {"damage", [](TStrom& s) -> TObecnyLesniPrvek& { return *s.dr; },
         [](TStrom& s) { return s.dr->PoskozeniMN(); }, [](TStrom& s) { return s.dr->SmazanyPoskozeniMN(); },
         Volej(&SmazPoskozeni, &TStrom::dr), false},
    };
    for (const TOdebrani& p : pripady) {
        for (const bool novyVlastnik : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (novyVlastnik ? " of a new owner" : " of a stored owner"));
            // A fresh tree per run, so one removal cannot influence the next.
            TStrom s;
            TObecnyLesniPrvek& vlastnik = p.vlastnik(s);
            // Only the owner is marked as new, and before the removal, which decides by that mark.
            if (novyVlastnik)
                vlastnik.OznacJakoNovy();
            TLesniMnozina* clenove = p.clenove(s);
            ASSERT_EQ(clenove->Count(), 1);
            // Taken before the removal: it turns null when the member is freed, which tells
            // freeing from a move to the removed list. A plain pointer could not show that.
            framework::TWeakRef<framework::TElement> clen(clenove->Element(0));
            p.smaz(s, *dynamic_cast<TObecnyLesniPrvek*>(clenove->Element(0)));
            EXPECT_EQ(clenove->Count(), 0);
            if (novyVlastnik) {
                EXPECT_EQ(clen.Get(), nullptr); // freed at once
                EXPECT_EQ(p.smazane(s)->Count(), 0);
            } else {
                ASSERT_EQ(p.smazane(s)->Count(), 1);
                EXPECT_EQ(p.smazane(s)->Element(0), clen.Get());
                EXPECT_TRUE(vlastnik.GetMaSmazany());
                EXPECT_TRUE(s.odd->GetMaSmazanyRekurz()); // the save finds it from the compartment
            }
            // Checked for new owners as well, so `OznacJakoNovy` must not itself count as a
            // change.
            EXPECT_EQ(vlastnik.BylEditovan(), p.vlastnikEditovan);
        }
    }
}

// A cell coloured `clAqua` counts as typed by hand and switches off the recomputation of its own
// value; the other flags of the storey stay on.
TEST_F(EditorModel, RecomputeFlagsFollowTheCellsTypedByHand)
{
    TStrom s;
    TEtaz* druha = TStrom::Pridej<TEtaz>(s.psk->GetEtazMN(), "2");
    // The properties have to exist before a colour can be set on them.
    for (TEtaz* e : {s.etaz, druha})
        e->VytvorVlastnosti();
    NastavBarvuVlastnosti(s.etaz, "ETAZ_PS", clAqua);
    NastavBarvuVlastnosti(s.etaz, "TO_P_Zevlo", clAqua);
    NastavBarvuVlastnosti(druha, "ZAL_P_Zevlo", clAqua);
    NastavPrepocetDleBarevVOddeleni(*s.odd);
    // The order here is the order of the expected lists: the first storey's two coloured cells
    // clear positions one and four, the second storey's single one clears position five.
    const auto priznaky = [](TEtaz& e) {
        return std::vector<bool>{e.ETAZ_PSMenit, e.PRO_PMenit, e.TV_PMenit, e.TO_PMenit, e.PlochaZalesneniMenit};
    };
    EXPECT_EQ(priznaky(*s.etaz), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(priznaky(*druha), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(EditorModel, OwnerChangesOfTheCompartmentReachTheirStands)
{
    TStrom s;
    // Changes name their target by ODD, DIL and POR, which `TStrom` does not set, so the test
    // fills them in.
    s.odd->SetODD(1);
    TPorost* druhy = TStrom::Pridej<TPorost>(s.dil->GetPorostMN(), "2");
    druhy->SetPOR("2");
    s.por->SetPOR("1");
    s.dil->SetDIL("a");
    auto* kontejner = new TCiselVardo();
    kontejner->SetName("CiselVardo");
    // The call receives no owner list, so the list has to be reachable from the compartment
    // through this chained element.
    s.odd->SetNextElement(kontejner);
    kontejner->majetky()->SetNovyPrvek("7");
    auto* majitel = dynamic_cast<Tmajetky*>(kontejner->majetky()->AktualniPrvek());
    // Kind 3 and code 7 match the changes made below; 42 is the manager expected in the stand's
    // OLH_98n.
    majitel->SetPropertyAsString("MAJ_DRUH_C", "3");
    majitel->SetPropertyAsString("MAJ_KOD_C", "7");
    majitel->SetPropertyAsString("ODB_SPR_C", "42");
    // Makes the second stand current, so the later check proves that the call moves the position
    // back to the first.
    s.dil->GetPorostMN()->SetAktualniPrvek(druhy);

    framework::TOwned<TTransforDleMajiteleMN> zmeny(new TTransforDleMajiteleMN);
    // Appends one change, named by the running count so that the names differ; each one assigns
    // the same owner, 3/7.
    const auto zmena = [&](qint32 odd, const QString& dil, const QString& por) {
        zmeny->SetNovyPrvekVzdy(QString::number(zmeny->Count()));
        auto* z = dynamic_cast<TTransforDleMajitele*>(zmeny->AktualniPrvek());
        z->ODD = odd;
        z->DIL = dil;
        z->POR = por;
        z->MAJ_DRUH = 3;
        z->MAJ_KOD = 7;
    };
    zmena(1, "a", "1");
    zmena(1, "a", "9"); // a stand the subcompartment lacks: reported, the rest applied
    zmena(2, "x", "1"); // another compartment's change is not this one's business
    // False means the application may go on: the missing stand "9" is skipped with a warning, and
    // the change for compartment 2 passes silently, hence a single warning below.
    EXPECT_FALSE(PouzijTransforDleMajitele(*s.odd, *zmeny));
    EXPECT_EQ(s.por->MAJ_KOD, 7);
    EXPECT_EQ(s.por->MAJ_DRUH, 3);
    EXPECT_EQ(druhy->MAJ_KOD, 0);
    EXPECT_EQ(s.por->OLH_98n, "42"); // the owner's manager
    EXPECT_EQ(druhy->OLH_98n, "");   // an owner the list lacks leaves it
    EXPECT_EQ(s.dil->GetPorostMN()->AktualniPrvek(), s.por); // the first stand is current
    EXPECT_EQ(ui.Texts("warn").size(), 1);
    EXPECT_TRUE(ui.Texts("warn").value(0).contains("chybí porost \"9\"")) << ui.Texts("warn").value(0).toStdString();

    // a missing subcompartment ends the application with the error flag
    zmena(1, "z", "1");
    // Reset so that a repeated transfer would show. The first change is still in the set and would
    // write 7 again, but the missing subcompartment "z", although last, keeps it from being
    // applied.
    s.por->MAJ_KOD = 0;
    EXPECT_TRUE(PouzijTransforDleMajitele(*s.odd, *zmeny));
    EXPECT_EQ(ui.Texts("warn").last(), "V oddělení 1neexistuje dílec \"z\"");
    EXPECT_EQ(s.por->MAJ_KOD, 0);
}
