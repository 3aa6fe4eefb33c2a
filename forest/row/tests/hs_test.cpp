// Management-set actions of the row on a unit with its code-list container:
// management-set code-list rows and special rules built by the tests.
#include "forest/base/vlastnosti.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

class ManagementSetTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        lhc_ = Unit();
        // The container must hang under the unit before an action runs; the tests add their
        // code-list rows and rules to it.
        kontejner_ = new TCiselVardo();
        kontejner_->SetName(QStringLiteral("CiselVardo"));
        lhc_->SetNextElement(kontejner_);
        row_.LHC = lhc_.get();
        psk_ = Group(Stand(lhc_.get()), QStringLiteral(" 1a"), 2.0);
        etaz_ = Storey(psk_, QStringLiteral(" 1 "));
    }
    // An action is started by writing True to the column of its name, through the same call that
    // writes ordinary values.
    void Run(const char* action) { row_.SetPropertyAsString(QString::fromLatin1(action), QStringLiteral("True")); }
    TCisHs* CisHs(int cislo, int obmyti, int obnDoba, int hospZp)
    {
        auto* r = New<TCisHs>(kontejner_->CisHs(), QString::number(cislo));
        r->CISLO_HS = cislo;
        r->OBMYTI = obmyti;
        r->OBN_DOBA = obnDoba;
        r->HOSP_ZP = hospZp;
        return r;
    }
    // The condition and the minimum are passed as text, as the rule row takes them; hs is the set
    // a storey gets when the rule holds.
    void Rule(const char* key, const char* podminka, const char* minimum, const char* hs)
    {
        auto* p = New<TSpecPodHSPhs>(kontejner_->SpecPodHSPhs(), QString::fromLatin1(key));
        p->PodminHS = QString::fromLatin1(podminka);
        p->MinZastoupHS = QString::fromLatin1(minimum);
        p->UrciHS = QString::fromLatin1(hs);
    }

    // The raw pointers below lead into this unit. It is declared first and so destroyed last,
    // after the row bound to it.
    framework::TOwned<TLHC> lhc_;
    TCiselVardo* kontejner_ = nullptr;
    TLHCPrezCele row_;
    TPorostniSkupina* psk_ = nullptr;
    TEtaz* etaz_ = nullptr;
    platform::ScriptedInteraction ui_;
};

TEST_F(ManagementSetTest, RotationAndManagementFormFromTheCodeList)
{
    // The three values differ, so a mix-up of the columns would show.
    CisHs(45, 110, 30, 3);
    Set(etaz_, "HS", QStringLiteral("45"));
    Run("VypoctiObmytiObnDobu");
    EXPECT_EQ(Get(etaz_, "OBMYTI"), QStringLiteral("110"));
    EXPECT_EQ(Get(etaz_, "OBN_DOBA"), QStringLiteral("30"));
    Run("VypoctiHOSP_ZP");
    EXPECT_EQ(Get(psk_, "HOSP_ZP"), QStringLiteral("3"));

    Set(etaz_, "HS", QStringLiteral("99"));
    // No code-list row has the number 99, so zeros replace the values of set 45 and HOSP_ZP
    // becomes 1. The edit flag is cleared first, because the check after the run has to prove that
    // the action raised it.
    etaz_->SetBylEditovan(false);
    Run("VypoctiObmytiObnDobu");
    EXPECT_EQ(Get(etaz_, "OBMYTI"), QStringLiteral("0"));
    EXPECT_EQ(Get(etaz_, "OBN_DOBA"), QStringLiteral("0"));
    EXPECT_EQ(Get(etaz_, "POC_OBNOVY"), QStringLiteral("0"));
    EXPECT_TRUE(etaz_->BylEditovan());
    Run("VypoctiHOSP_ZP");
    EXPECT_EQ(Get(psk_, "HOSP_ZP"), QStringLiteral("1"));
}

TEST_F(ManagementSetTest, SpecialRulesByShares)
{
    struct Case {
        int zast1, zast2;
        const char* minimum;
        const char* hs; // the storey's HS afterwards (21 before)
    };
    // The shares add up to 55, 50 and 49. A sum of 50 still gives set 45 against a minimum of 60,
    // while 49 leaves 21, so the minimum is not a plain lower limit on the sum.
    const Case cases[] = {{30, 25, "50", "45"}, {30, 20, "60", "45"}, {29, 20, "60", "21"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zast1) + "+" + std::to_string(c.zast2));
        // Species and rules left from the case before would count in this one.
        etaz_->GetDrevinaMN()->Vyprazdni();
        kontejner_->SpecPodHSPhs()->Vyprazdni();
        Species(etaz_, QStringLiteral("SM"), c.zast1);
        Species(etaz_, QStringLiteral("BK"), c.zast2);
        Rule("1", "ZAST > 0", c.minimum, "45");
        Set(etaz_, "HS", QStringLiteral("21"));
        Run("VypoctiHospSoub");
        EXPECT_EQ(Get(etaz_, "HS"), QString::fromLatin1(c.hs));
    }
}

TEST_F(ManagementSetTest, ADamagedSpeciesAddsItsShareOnce)
{
    TDrevina* sm = Species(etaz_, QStringLiteral("SM"), 30);
    // Two damage rows give the species two positions in the row's walk. The minimum of 40 lies
    // between 30 and 60: counted twice, the share would reach it and the storey would get 45.
    for (const char* key : {"1", "2"})
        New<TPoskozeni>(sm->PoskozeniMN(), QString::fromLatin1(key));
    Rule("1", "ZAST > 0", "40", "45");
    Set(etaz_, "HS", QStringLiteral("21"));
    Run("VypoctiHospSoub");
    EXPECT_EQ(Get(etaz_, "HS"), QStringLiteral("21")); // 30, not 60
    EXPECT_EQ(dynamic_cast<TSpecPodHSPhs*>(kontejner_->SpecPodHSPhs()->Element(0))->ZastoupHS, 30);
}

TEST_F(ManagementSetTest, TypedInSetAskedAndKeptOnNo)
{
    Rule("1", "VEK > 10", "0", "45"); // a storey without species: the last holding rule wins
    Set(etaz_, "VEK", QStringLiteral("50"));
    Set(etaz_, "HS", QStringLiteral("21"));
    etaz_->ZajistiVlastnosti();
    // clAqua marks the set as typed in, and such a set is replaced only after a question: No keeps
    // 21, Yes puts 45 there.
    NastavBarvuVlastnosti(etaz_, QStringLiteral("HS"), clAqua);
    etaz_->SetBylEditovan(false);
    // The answer is queued before the run, because the question comes up inside it.
    ui_.QueueAnswer(platform::Answer::No);
    Run("VypoctiHospSoub");
    EXPECT_EQ(Get(etaz_, "HS"), QStringLiteral("21"));
    // The edit flag is raised even though the set stays 21.
    EXPECT_TRUE(etaz_->BylEditovan());
    ASSERT_EQ(ui_.Texts(QStringLiteral("ask")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("ask"))[0].contains(
        QStringLiteral("Hospodářský soubor 21 byl zadán ručně, ale dle Jastrel zde má být soubor 45.")));

    ui_.QueueAnswer(platform::Answer::Yes);
    Run("VypoctiHospSoub");
    EXPECT_EQ(Get(etaz_, "HS"), QStringLiteral("45"));
    // The colour changes with the value: clYellow takes the place of the typed-in mark.
    EXPECT_EQ(BarvaVlastnosti(etaz_, QStringLiteral("HS")), clYellow);
}

} // namespace
} // namespace forest
