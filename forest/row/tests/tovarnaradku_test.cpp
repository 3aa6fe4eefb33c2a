// The presentation rows that the row library gives the management-set rules:
// the sample rule set, whose row for old pines has a condition on the age.
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/registrace.h"
#include "forest/model/hospsoubor.h"
#include "forest/model/settings.h"
#include "forest/model/standrows.h"
#include "forest/row/kolonkadotazu.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

class RowFactoryTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        RegisterForestRowClasses();
        InstalujTovarnuRadku(); // again: another test may have removed it
        // The setting is shared with the other tests of the program, so TearDown puts it back to
        // true; otherwise later tests would compute with it off.
        NastaveniModelu().PocitatHSdleJastrelPostaru = false;
    }
    void TearDown() override { NastaveniModelu().PocitatHSdleJastrelPostaru = true; }
    platform::ScriptedInteraction ui_;
};

TEST_F(RowFactoryTest, RowsPresentTheUnitAtItsPosition)
{
    framework::TOwned<TLHC> lhc = Unit();
    ASSERT_NE(TovarnaRadkuPodminek(), nullptr);
    // The caller owns the returned row. Being declared after lhc, it is destroyed before the unit
    // it is bound to.
    framework::TOwned<framework::TElement> radek = TovarnaRadkuPodminek()->NovyRadek(*lhc);
    // The factory returns a plain element; the cast shows that a presentation row is behind it.
    auto* prez = dynamic_cast<TLHCPrezCele*>(radek.get());
    ASSERT_NE(prez, nullptr);
    EXPECT_EQ(prez->LHC, lhc.get());
    EXPECT_EQ(radek->GetPropertyAsString(QStringLiteral("ODD")), QStringLiteral("12"));
}

TEST_F(RowFactoryTest, ConditionsOfTheSampleRulesHoldOnTheRow)
{
    framework::TOwned<TLHC> lhc = Unit();
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc->SetNextElement(kontejner);
    // The sample rules go into the container that already hangs under the unit, where the storey's
    // computed set can find them.
    kontejner->NactiPHS(QStringLiteral(VARDO_SAMPLES_DIR "/PHS"), true);
    TPorost* por = Stand(lhc.get());
    New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("10"))->KATEGORIE = QStringLiteral("10");
    TPorostniSkupina* psk = Group(por, QStringLiteral("1a"), 2.0);
    psk->LT = QStringLiteral("5K2");
    TEtaz* etaz = Storey(psk, QStringLiteral("1"));
    Species(etaz, QStringLiteral("BO"), 60);
    Species(etaz, QStringLiteral("SM"), 40);
    // Category, forest type and species shares stay fixed and only the age changes between the two
    // reads: 120 gives set 13, 90 gives 23. The condition is thus evaluated again on each read,
    // and its age limit lies between the two values.
    etaz->VEK = 120;
    EXPECT_EQ(Int(etaz, "HSdleJastrelNas"), 13); // the old pines' row holds
    etaz->VEK = 90;
    EXPECT_EQ(Int(etaz, "HSdleJastrelNas"), 23);
    // Neither loading the rules nor computing the set may ask the user or report anything.
    EXPECT_TRUE(ui_.Events().isEmpty());
}

} // namespace
} // namespace forest
