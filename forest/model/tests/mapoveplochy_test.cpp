// Felling-map areas of a stand group: the sums, loading a map area into the
// storeys, the take-over with its percentages and the felling volumes.
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// The tests build one stand group with storeys, put a felling-map area on it and check what the
// named operations write back to the storeys. SetUp makes a 2.0 ha group, StoreyWith adds storeys
// to it, and Map sets the code, area and percentage before running the take-over. These helpers
// act on whatever group s points to, so the looping tests replace s to give each case an untouched
// group. Texts shown to the user are collected by ui and read through Messages.
class MapovePlochyTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        s = Group(Stand(lhc.get()), QStringLiteral("1"), 2.0);
    }
    // The member pointer picks which area field is preset, so one helper serves felling, thinning
    // and cleaning. With a null pointer no area field is touched and the storey keeps its
    // constructed values.
    TEtaz* StoreyWith(const char* etaz, qint32 vek, double TEtaz::*pole = nullptr, double plocha = 0)
    {
        TEtaz* e = Storey(s, QString::fromLatin1(etaz));
        e->VEK = vek;
        if (pole)
            e->*pole = plocha;
        return e;
    }
    // The map area of the intervention code, then the take-over.
    void Map(qint32 srafa, double plocha, double procento = 0)
    {
        // The code has to be set before the area, because Pl_Zasahu_P0135 chooses the field it
        // writes by the current SRAFA.
        s->SRAFA = srafa;
        Set(s, "Pl_Zasahu_P0135", QString::number(plocha));
        s->Proc_P0135 = procento;
        // A failed ASSERT leaves only this helper, so the calling test still runs its own checks.
        ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("PrevezmiPlochyP0135")));
    }
    // The list grows over the whole test. A test that calls Map repeatedly must clear ui or count
    // the earlier messages too.
    QStringList Messages() const { return ui.Texts(QStringLiteral("inform")); }

    platform::ScriptedInteraction ui;
    // Owns the whole tree. The raw pointer s, and the storeys and species the tests hold, are
    // valid only while this unit lives.
    framework::TOwned<TLHC> lhc;
    TPorostniSkupina* s = nullptr;
};

TEST_F(MapovePlochyTest, FinalFellingGoesToTheOldestStoreyOfAGroupWithoutOne)
{
    TEtaz* mlada = StoreyWith("1", 40);
    TEtaz* stara = StoreyWith("2", 110);
    // Same age as storey 2, so this is a tie: the earlier storey is expected to take the area.
    StoreyWith("3", 110);
    Map(31002, 0.8);
    EXPECT_DOUBLE_EQ(stara->TO_P, 0.8);
    EXPECT_DOUBLE_EQ(mlada->TO_P, 0.0);
    // The sum covers the third storey as well. It would be 1.6 if both storeys aged 110 had
    // received the area.
    EXPECT_DOUBLE_EQ(Real(s, "Skup_TO_P"), 0.8);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MapovePlochyTest, FinalFellingInSeveralStoreysGoesIntoEachWithOneMessage)
{
    TEtaz* a = StoreyWith("1", 100, &TEtaz::TO_P, 0.3);
    TEtaz* b = StoreyWith("2", 90, &TEtaz::TO_P, 0.2);
    // The oldest storey, but without a felling area. Age decides nothing once other storeys have
    // one, so it must stay at 0.
    TEtaz* bez = StoreyWith("3", 120);
    TDrevina* smrk = Species(a, QStringLiteral("SM"), 100);
    smrk->StoredDR_ZAS_CEL = 400;
    smrk->ZpZadTO = QStringLiteral("1"); // computed by its share (no cell colours to tell)
    Map(1, 0.6);
    // The map area is not divided: both storeys get the full 0.6, replacing 0.3 and 0.2.
    EXPECT_DOUBLE_EQ(a->TO_P, 0.6);
    EXPECT_DOUBLE_EQ(b->TO_P, 0.6);
    EXPECT_DOUBLE_EQ(bez->TO_P, 0.0);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().endsWith(
        QStringLiteral(" je mytní těžba ve více etážích. Bude načtena do všech etáží, kde je nenulová plocha TO.")));
    // The felling volume follows the new area: 400 / 2.0 ha × 0.6 ha.
    EXPECT_EQ(dynamic_cast<TDrevina*>(a->GetDrevinaMN()->GetElement(0))->StoredDR_TO, 120);
}

TEST_F(MapovePlochyTest, TracesOfFellingInEveryStoreyGoToTheOldest)
{
    // Areas of 0.0008 count as no felling at all. Otherwise both storeys would qualify as felled
    // and the several-storeys message would apply.
    StoreyWith("1", 50, &TEtaz::TO_P, 0.0008);
    TEtaz* stara = StoreyWith("2", 80, &TEtaz::TO_P, 0.0008);
    Map(1, 0.5);
    EXPECT_DOUBLE_EQ(stara->TO_P, 0.5);
}

TEST_F(MapovePlochyTest, ThinningAndCleaningGoOnlyIntoTheirSingleStorey)
{
    struct Case {
        qint32 Srafa;
        double TEtaz::*Pole;
        // Areas of storeys 1 and 2 before and after the take-over, with exactly two values in
        // each.
        std::vector<double> Pred, Po;
        const char* Zprava; // the message's end; empty: none
    };
    // A map area of 0.7 replaces the value only where exactly one storey has a real area, as in
    // 0.4 to 0.7. With none or several, the storeys keep their values and a message is given. Code
    // 31046 is refused even with a single thinned storey.
    const Case cases[] = {
        {31006, &TEtaz::TV_P, {0.4, 0}, {0.7, 0}, ""},
        {31006, &TEtaz::TV_P, {0.4, 0.2}, {0.4, 0.2}, " je předmýtní těžba ve více etážích. To neumím načíst."},
        {31006, &TEtaz::TV_P, {0, 0}, {0, 0}, " neni v Zevlu předmýtní těžba. Ale v těžební mapě je."},
        // Traces in both storeys: none to take it.
        {31006, &TEtaz::TV_P, {0.0008, 0.0008}, {0.0008, 0.0008}, " neni v Zevlu předmýtní těžba. Ale v těžební mapě je."},
        {31004, &TEtaz::PRO_P, {0, 0.3}, {0, 0.7}, ""},
        {31110, &TEtaz::PRO_P, {0.1, 0.3}, {0.1, 0.3}, " je prořezávka ve více etážích. To neumím načíst."},
        {31014, &TEtaz::PRO_P, {0, 0}, {0, 0}, " neni v Zevlu prořezávka. Ale v těžební mapě je."},
        {31046, &TEtaz::TV_P, {0.2, 0}, {0.2, 0}, " je kombinovaný zásah prořezávka - probírka. To neumím načíst."},
    };
    int n = 0;
    for (const Case& c : cases) {
        // SetUp has already made group "1", so the cases use keys from "2" up.
        s = Group(Stand(lhc.get()), QString::number(++n + 1), 2.0);
        TEtaz* a = StoreyWith("1", 30, c.Pole, c.Pred[0]);
        TEtaz* b = StoreyWith("2", 20, c.Pole, c.Pred[1]);
        // Without this, messages of earlier cases would be counted in the size check below.
        ui.Clear();
        Map(c.Srafa, 0.7);
        EXPECT_DOUBLE_EQ(a->*c.Pole, c.Po[0]) << n;
        EXPECT_DOUBLE_EQ(b->*c.Pole, c.Po[1]) << n;
        const QString zprava = QString::fromUtf8(c.Zprava);
        // This must be an ASSERT, since front() below may not be called on an empty list.
        ASSERT_EQ(Messages().size(), zprava.isEmpty() ? 0 : 1) << n;
        if (!zprava.isEmpty())
            EXPECT_TRUE(Messages().front().startsWith(QStringLiteral(" Ve skupině ")) && Messages().front().endsWith(zprava))
                << n << Messages().front().toStdString();
    }
}

TEST_F(MapovePlochyTest, PercentageScalesTheMapArea)
{
    struct Case {
        double Procento, Mapa, Plocha;
    };
    int n = 1;
    // A percentage of 0 means unscaled, so 1.25 stays 1.25. At 80 it becomes 1.25 × 0.8 = 1.0, and
    // at 50 the product 0.125 is rounded to two decimals as 0.12.
    for (const Case& c : {Case{0, 1.25, 1.25}, Case{80, 1.25, 1.0}, Case{50, 0.25, 0.12}, Case{100, 0.0005, 0.0}}) {
        s = Group(Stand(lhc.get()), QString::number(++n), 2.0);
        TEtaz* e = StoreyWith("1", 100);
        Map(1, c.Mapa, c.Procento);
        EXPECT_DOUBLE_EQ(e->TO_P, c.Plocha) << c.Procento << " " << c.Mapa; // 12.5 halves to even
    }
}

TEST_F(MapovePlochyTest, MapAreaEqualToTheSumIsNotWrittenAgain)
{
    StoreyWith("1", 30, &TEtaz::TV_P, 0.25);
    // The storeys add up to 0.5004. The map's 0.5 differs by 0.0004 and passes as equal, while
    // 0.502 below differs by 0.0016 and is processed.
    StoreyWith("2", 20, &TEtaz::TV_P, 0.2504);
    Map(31106, 0.5);
    EXPECT_TRUE(Messages().isEmpty()); // two thinned storeys would have been reported
    Map(31106, 0.502);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(MapovePlochyTest, MapAreaByInterventionCode)
{
    struct Case {
        qint32 Srafa;
        double TPorostniSkupina::*Pole;
    };
    // Each code leads to a different field, and the combined code 31046 has its own rather than
    // sharing thinning or cleaning.
    for (const Case& c : {Case{31205, &TPorostniSkupina::TO_P_P0135}, Case{31109, &TPorostniSkupina::TV_P_P0135},
                          Case{31041, &TPorostniSkupina::PRO_P_P0135}, Case{31046, &TPorostniSkupina::TV_PRO_P_P0135},
                          Case{31350, &TPorostniSkupina::PomRek_DomVyst_P0135}}) {
        s->SRAFA = c.Srafa;
        Set(s, "Pl_Zasahu_P0135", QStringLiteral("0.75"));
        EXPECT_DOUBLE_EQ(s->*c.Pole, 0.75) << c.Srafa;
        EXPECT_DOUBLE_EQ(Real(s, "Pl_Zasahu_P0135"), 0.75) << c.Srafa;
        // Cleared so that the closing sum over all five fields shows only what code 31001 wrote.
        s->*c.Pole = 0;
    }
    // A code that belongs to none of the fields: the written area is dropped and the property
    // reads as 0.
    s->SRAFA = 31001;
    Set(s, "Pl_Zasahu_P0135", QStringLiteral("0.75"));
    EXPECT_DOUBLE_EQ(Real(s, "Pl_Zasahu_P0135"), 0.0);
    EXPECT_DOUBLE_EQ(s->TO_P_P0135 + s->TV_P_P0135 + s->PRO_P_P0135 + s->TV_PRO_P_P0135 + s->PomRek_DomVyst_P0135, 0.0);
}

TEST_F(MapovePlochyTest, SumsOfTheStoreys)
{
    TEtaz* a = StoreyWith("1", 30);
    TEtaz* b = StoreyWith("2", 20);
    a->TO_P = 0.5;
    b->TO_P = 0.25;
    a->TV_P = 0.3;
    b->PRO_P = 0.1;
    EXPECT_DOUBLE_EQ(Real(s, "Skup_TO_P"), 0.75);
    EXPECT_DOUBLE_EQ(Real(s, "Skup_TV_P"), 0.3);
    EXPECT_DOUBLE_EQ(Real(s, "Skup_PRO_P"), 0.1);
    // Thinning and cleaning are added across storeys: 0.3 from the first plus 0.1 from the second.
    EXPECT_DOUBLE_EQ(Real(s, "Skup_TV_PRO_P"), 0.4);
    EXPECT_DOUBLE_EQ(Real(s, "Skup_PomRek_DomVyst"), 0.0);
    Map(31108, 0.4);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().front().endsWith(QStringLiteral(" je pomístná rekonstrukce nebo domýcení výstavků. To neumím načíst.")));
}

TEST_F(MapovePlochyTest, CompartmentTakeOverScalesTheFellingVolumes)
{
    TEtaz* e = StoreyWith("1", 100, &TEtaz::TO_P, 0.5);
    TDrevina* sm = Species(e, QStringLiteral("SM"), 100);
    sm->StoredDR_TO = 125;
    s->ProcTO_P0135 = 50;
    // Switched on to show that the take-over still computes over bark and leaves the setting as it
    // found it. It is switched back below because the setting is not part of the fixture.
    NastaveniModelu().ZasobyBezKury = true;
    auto* odd = lhc->GetOddeleni();
    ASSERT_TRUE(ProvedOperaci(*odd, QStringLiteral("PrevezmiP0135")));
    EXPECT_TRUE(NastaveniModelu().ZasobyBezKury);
    NastaveniModelu().ZasobyBezKury = false;
    EXPECT_EQ(sm->StoredDR_TO, 62); // 62.5 halves to even, over bark
    EXPECT_DOUBLE_EQ(s->Proc_P0135, 100.0);
    // Zero again means no scaling, so the volume stays 62 instead of dropping to 0.
    s->ProcTO_P0135 = 0;
    ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("UpravTezbuDleP0135")));
    EXPECT_EQ(sm->StoredDR_TO, 62);

    s->SRAFA = 31006;
    // All five fields are filled although the code is for thinning, so a reset that followed SRAFA
    // would leave a sum above 0.
    s->TO_P_P0135 = s->TV_P_P0135 = s->PRO_P_P0135 = s->TV_PRO_P_P0135 = s->PomRek_DomVyst_P0135 = 1;
    ASSERT_TRUE(ProvedOperaci(*odd, QStringLiteral("VynulujHodnotyP0135")));
    EXPECT_DOUBLE_EQ(s->TO_P_P0135 + s->TV_P_P0135 + s->PRO_P_P0135 + s->TV_PRO_P_P0135 + s->PomRek_DomVyst_P0135, 0.0);
}

} // namespace
} // namespace forest
