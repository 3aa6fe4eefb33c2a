// The entity-model operations of the editor on a small tree.
#include "forest/model/editor.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace forest;

namespace {

class EditorModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        framework::RegisterKernelClasses();
        framework::RegisterRecursorClasses();
        RegisterForestBaseClasses();
        RegisterForestCodelistClasses();
        RegisterForestModelClasses();
    }
    // A subcompartment with stands of these letters, as loaded (not new).
    TDilec* Dilec(const QStringList& pismena)
    {
        odd.reset(new TOddeleni);
        odd->SetPuvodni_oznaceni("1");
        odd->DilecMN()->SetNovyPrvek("a");
        auto* dil = dynamic_cast<TDilec*>(odd->DilecMN()->AktualniPrvek());
        dil->SetPuvodni_oznaceni("a");
        for (const QString& p : pismena) {
            dil->GetPorostMN()->SetNovyPrvekVzdy(p);
            auto* por = dynamic_cast<TPorost*>(dil->GetPorostMN()->AktualniPrvek());
            por->SetPOR(p);
            por->SetPuvodni_oznaceni(p);
            por->NulujBylEditovanRekurz();
        }
        return dil;
    }
    QStringList Pismena(TDilec& dil)
    {
        QStringList p;
        for (int i = 0; i < dil.GetPorostMN()->Count(); ++i)
            p << dil.GetPorostMN()->Element(i)->GetPropertyAsString("POR").trimmed();
        return p;
    }
    TPorost* Novy(TDilec& dil)
    {
        dil.GetPorostMN()->SetNovyPrvekVzdy("novy");
        auto* por = dynamic_cast<TPorost*>(dil.GetPorostMN()->AktualniPrvek());
        por->SetPOR("-");
        return por;
    }
    platform::ScriptedInteraction ui;
    framework::TOwned<TOddeleni> odd;
};

} // namespace

TEST_F(EditorModel, InsertingAStandRenumbersTheLetters)
{
    TDilec* dil = Dilec({"a", "b", "c"});
    TPorost* b = dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(1));
    TPorost* novy = Novy(*dil);
    ASSERT_TRUE(VlozNovyPorostPred(*dil->GetPorostMN(), *b));
    EXPECT_EQ(Pismena(*dil), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(dil->GetPorostMN()->Element(1), novy);
    EXPECT_EQ(b->GetPropertyAsString("POR").trimmed(), "c");
    EXPECT_EQ(dil->GetPorostMN()->AktualniPrvek(), novy);
    EXPECT_FALSE(dynamic_cast<TPorost*>(dil->GetPorostMN()->Element(0))->BylEditovan());
    EXPECT_TRUE(b->BylEditovan());
    EXPECT_TRUE(ui.Texts("ask").isEmpty());
}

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
    EXPECT_EQ(ui.Texts("ask").size(), 2);
    EXPECT_TRUE(ui.Texts("ask")[0].contains("Označení posledního porostu vychází na \"i\"."));
}

TEST_F(EditorModel, RemovedMembersWaitForTheSaveUnlessTheOwnerIsNew)
{
    TDilec* dil = Dilec({"a"});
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
    for (const auto& [zkr, vyska, zast] : {std::tuple{"SM", "20", "60"}, std::tuple{"BK", "25", "40"}}) {
        etaz->GetDrevinaMN()->SetNovyPrvek(zkr);
        auto* dr = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->AktualniPrvek());
        dr->SetPropertyAsString("VYSKA", vyska);
        dr->SetPropertyAsString("ZAST", zast);
    }
    EXPECT_EQ(PrumernaVyskaProPlanPece(*etaz), 22);
    etaz->VEK = 40;
    EXPECT_EQ(NalehavostProPlanPece(*etaz), "");
    etaz->PRO_P = 0.5;
    etaz->PRO_NAL = "4";
    EXPECT_EQ(NalehavostProPlanPece(*etaz), "2");
    EXPECT_EQ(SkupinaPodlePSK(*por, " 1a 1 "), psk);
    EXPECT_EQ(SkupinaPodlePSK(*por, "1a2"), nullptr);
    odd->NulujBylEditovanRekurz();
    OznacEditovaneOddeleni(*odd);
    EXPECT_TRUE(dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(1))->BylEditovan());
    EXPECT_TRUE(por->BylEditovan());
}
