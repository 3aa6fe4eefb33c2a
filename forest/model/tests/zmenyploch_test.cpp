// Storey areas after a stand-group area change: scaling of the areas that
// follow the group, the partial areas, the questions and their remembered
// answers, the area quality setters.
#include "forest/base/vlastnosti.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "forest/model/zmenyploch.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

using platform::Answer;

// Fixture with one stand to hang groups on. Answers given "for all" are remembered in the shared
// model settings, so each test starts from a copy of them and puts it back. Questions go to ui,
// which replies from its queue and records the texts.
class ZmenyPlochTest : public ModelTest {
protected:
    void SetUp() override
    {
        // A copy by value, taken before the test can change a setting; a reference would change
        // along with the settings.
        predtim = NastaveniModelu();
        lhc = Unit();
        por = Stand(lhc.get());
    }
    void TearDown() override { NastaveniModelu() = predtim; }

    // A storey with its cell set, so that cells can be typed by hand.
    static TEtaz* StoreyWithCells(TPorostniSkupina* s, const QString& etaz, qint32 zakm, double pp)
    {
        TEtaz* e = Storey(s, etaz);
        // The cells must exist before Typed can colour one of them.
        e->VytvorVlastnosti();
        e->ZAKM = zakm;
        e->ETAZ_PP = pp;
        return e;
    }
    // The colour is the only mark of a hand-typed value: recalculation looks at the cell, not at
    // the number. The cell's name may differ from the field's, as TV_P_Zevlo does for TV_P.
    static void Typed(TObecnyLesniPrvek* p, const char* cell) { NastavBarvuVlastnosti(p, QLatin1String(cell), clAqua); }
    QStringList Asked() const { return ui.Texts(QStringLiteral("ask")); }

    TNastaveniModelu predtim;
    platform::ScriptedInteraction ui;
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
};

TEST_F(ZmenyPlochTest, StoreyAreasFollowTheGroupArea)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    TEtaz* horni = StoreyWithCells(s, QStringLiteral("1"), 7, 1.2);
    TEtaz* dolni = StoreyWithCells(s, QStringLiteral("2"), 3, 0.8);
    // Equal to the group's area, so this one follows it to 2.5; the lower storey's 0.85 is held by
    // its typed cell.
    horni->ETAZ_PS = 2.0;
    dolni->ETAZ_PS = 0.85;
    Typed(dolni, "ETAZ_PS");
    horni->PRO_P = 0.3;
    horni->TV_P = 1.0;
    horni->TO_P = 0.5;
    dolni->TV_P = 0.6;
    Typed(dolni, "TV_P_Zevlo");
    // Writing the property starts the whole recalculation. The other areas grow by 2.5 / 2.0 =
    // 1.25, so TV_P goes from 1.0 to 1.25.
    s->SetPropertyAsString(QStringLiteral("PSK_P_Zevlo"), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(s->StaraPlocha, 2.0);
    EXPECT_DOUBLE_EQ(horni->ETAZ_PS, 2.5);
    EXPECT_DOUBLE_EQ(dolni->ETAZ_PS, 0.85); // typed by hand
    EXPECT_DOUBLE_EQ(horni->PRO_P, 0.38);   // 0.375 halves to even
    EXPECT_DOUBLE_EQ(horni->TV_P, 1.25);
    EXPECT_DOUBLE_EQ(dolni->TV_P, 0.6);
    EXPECT_DOUBLE_EQ(horni->TO_P, 0.62);     // 2.5 × 0.25 = 0.625
    // Partial areas are shared out anew by stocking, 7 to 3, not scaled; scaling 1.2 would have
    // given 1.5.
    EXPECT_DOUBLE_EQ(horni->ETAZ_PP, 1.75);  // 2.5 × 7 / 10
    EXPECT_DOUBLE_EQ(dolni->ETAZ_PP, 0.75);
    EXPECT_TRUE(Asked().isEmpty());
}

TEST_F(ZmenyPlochTest, OneStoreyTakesTheNewAreaAndAfforestationFollowsTheFelling)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    // Differs from the group's 2.0, yet a sole storey takes the new area whole: 2.5, not 1.9 ×
    // 1.25.
    e->ETAZ_PS = 1.9;
    e->TO_P = 0.5;
    // The same 0.5 as the felling area, so both must end at the same rounded 0.62.
    Set(e, "ZAL_P_Zevlo", QStringLiteral("0.5"));
    Set(s, "PSK_P_Zevlo", QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(e->ETAZ_PS, 2.5);
    EXPECT_DOUBLE_EQ(e->TO_P, 0.62);
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_Zevlo"), 0.62);
    EXPECT_DOUBLE_EQ(e->ETAZ_PP, 2.5);
    // An area of 0.001 or less is ignored.
    Set(s, "PSK_P_Zevlo", QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(Real(s, "PSK_P"), 2.5);
}

TEST_F(ZmenyPlochTest, AfforestationEqualToTheOldGroupAreaTakesTheNewOne)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    // There is no felling area to follow here; the value equals the group's old 2.0 and so becomes
    // 3.0.
    Set(e, "ZAL_P_Zevlo", QStringLiteral("2"));
    Set(s, "PSK_P_Zevlo", QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_Zevlo"), 3.0);
}

TEST_F(ZmenyPlochTest, PartialAreasWithoutTypedOnes)
{
    struct Case {
        std::vector<qint32> Zakm;
        std::vector<double> Pred, Po;
    };
    // In the third case the unstocked storey holds 0.2 of 1.0, and the remaining 0.8 is split 6 to
    // 2 into 0.6 and 0.2. In the second nobody has stocking or an earlier area, so the split is
    // equal and the first storey takes the odd 0.01.
    const Case cases[] = {
        {{7, 3}, {0, 0}, {0.7, 0.3}},
        {{0, 0, 0}, {0, 0, 0}, {0.34, 0.33, 0.33}},
        // A storey without stocking keeps its area; the rest is shared.
        {{0, 6, 2}, {0.2, 0, 0}, {0.2, 0.6, 0.2}},
        // 1/3 each rounds down; the greatest (the first) takes the rest.
        {{1, 1, 1}, {0, 0, 0}, {0.34, 0.33, 0.33}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a group of its own with a new designation, so storeys of earlier cases do
        // not share in its area.
        TPorostniSkupina* s = Group(por, QString::number(++n), 1.0);
        std::vector<TEtaz*> etaze;
        for (size_t i = 0; i < c.Zakm.size(); ++i)
            etaze.push_back(StoreyWithCells(s, QString::number(i + 1), c.Zakm[i], c.Pred[i]));
        // Runs the calculation by its operation name, where the tests below call the function
        // directly.
        ASSERT_TRUE(ProvedOperaci(*s, QStringLiteral("VypoctiParcialniPlochy")));
        for (size_t i = 0; i < etaze.size(); ++i)
            EXPECT_NEAR(etaze[i]->ETAZ_PP, c.Po[i], 1e-9) << n << " " << i;
    }
}

TEST_F(ZmenyPlochTest, PartialAreasAroundTypedOnes)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    TEtaz* rucni = StoreyWithCells(s, QStringLiteral("1"), 2, 0.4);
    // The typed 0.4 leaves 0.6 free, and this storey's stocking of 2 drops out of the weights: 0.6
    // × 6 / 8 = 0.45 and 0.6 × 2 / 8 = 0.15.
    Typed(rucni, "ETAZ_PP");
    TEtaz* a = StoreyWithCells(s, QStringLiteral("2"), 6, 0);
    TEtaz* b = StoreyWithCells(s, QStringLiteral("3"), 2, 0);
    VypoctiParcialniPlochy(*s);
    EXPECT_DOUBLE_EQ(rucni->ETAZ_PP, 0.4);
    EXPECT_DOUBLE_EQ(a->ETAZ_PP, 0.45);
    EXPECT_DOUBLE_EQ(b->ETAZ_PP, 0.15);
    EXPECT_TRUE(a->BylEditovan());
    // Storeys without stocking are weighted by their share of the free area.
    a->ZAKM = b->ZAKM = 0;
    // With no stocking the earlier areas become the weights, 0.3 to 0.1, which again splits the
    // free 0.6 into 0.45 and 0.15.
    a->ETAZ_PP = 0.3;
    b->ETAZ_PP = 0.1;
    VypoctiParcialniPlochy(*s);
    EXPECT_DOUBLE_EQ(a->ETAZ_PP, 0.45);
    EXPECT_DOUBLE_EQ(b->ETAZ_PP, 0.15);
}

TEST_F(ZmenyPlochTest, FreeAreaSharedEquallyWhenNoFreeStoreyHasAWeight)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 1.0);
    TEtaz* rucni = StoreyWithCells(s, QStringLiteral("1"), 5, 0.4);
    Typed(rucni, "ETAZ_PP");
    // Neither stocking nor an earlier area gives a weight, so the free 0.6 is halved; dividing by
    // the sum of weights would be a division by zero.
    TEtaz* a = StoreyWithCells(s, QStringLiteral("2"), 0, 0);
    TEtaz* b = StoreyWithCells(s, QStringLiteral("3"), 0, 0);
    VypoctiParcialniPlochy(*s);
    EXPECT_DOUBLE_EQ(rucni->ETAZ_PP, 0.4);
    EXPECT_DOUBLE_EQ(a->ETAZ_PP, 0.3);
    EXPECT_DOUBLE_EQ(b->ETAZ_PP, 0.3);
}

TEST_F(ZmenyPlochTest, ManyStoreysShareTheArea)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 25.0);
    std::vector<TEtaz*> etaze;
    for (int i = 1; i <= 25; ++i)
        etaze.push_back(StoreyWithCells(s, QString::number(i), 1, 0));
    // A typed zero is kept like any other typed value, which leaves the whole 25 ha to 24 storeys.
    Typed(etaze.front(), "ETAZ_PP");
    VypoctiParcialniPlochy(*s);
    // 25 / 24 rounds to 1.04; the first free storey takes the 0.04 left over.
    EXPECT_DOUBLE_EQ(etaze[0]->ETAZ_PP, 0.0);
    // 24 × 1.04 = 24.96, so 0.04 is missing and 1.04 + 0.04 = 1.08.
    EXPECT_NEAR(etaze[1]->ETAZ_PP, 1.08, 1e-9);
    for (size_t i = 2; i < etaze.size(); ++i)
        EXPECT_DOUBLE_EQ(etaze[i]->ETAZ_PP, 1.04) << i;
}

TEST_F(ZmenyPlochTest, TypedPartialAreasAboveTheGroupAreaAskOnceForAll)
{
    // Builds a group of 1.0 ha whose typed storey alone claims 1.2, beside a free storey with 0.3.
    auto skupina = [&](const QString& psk) {
        TPorostniSkupina* s = Group(por, psk, 1.0);
        TEtaz* rucni = StoreyWithCells(s, QStringLiteral("1"), 5, 1.2);
        Typed(rucni, "ETAZ_PP");
        StoreyWithCells(s, QStringLiteral("2"), 5, 0.3);
        return s;
    };
    TPorostniSkupina* prvni = skupina(QStringLiteral("1"));
    TPorostniSkupina* druha = skupina(QStringLiteral("2"));
    // One answer serves both groups: it is remembered in the settings, and the second group is
    // handled without a question.
    ui.QueueAnswer(Answer::NoToAll);
    VypoctiParcialniPlochy(*prvni);
    VypoctiParcialniPlochy(*druha);
    ASSERT_EQ(Asked().size(), 1);
    // The numbers in the message are padded with blanks and use a decimal point, so the spacing is
    // part of the expected text.
    EXPECT_TRUE(Asked().front().contains(QStringLiteral("suma ručně zadanych parciálních ploch    1.200 vyšší než PSK_P =   1.000")))
        << Asked().front().toStdString();
    EXPECT_TRUE(Asked().front().contains(QStringLiteral("Mám změnit parciální plochu?")));
    for (TPorostniSkupina* s : {prvni, druha}) {
        // Index 1 is the free storey; after a refusal it keeps its 0.3.
        auto* e = dynamic_cast<TEtaz*>(s->GetEtazMN()->GetElement(1));
        EXPECT_DOUBLE_EQ(e->ETAZ_PP, 0.3);
    }
    // Consent lets the free area (here below zero) be shared all the same.
    NastaveniModelu() = predtim;
    // The settings were put back just before, which drops the remembered refusal; otherwise this
    // answer would not be asked for.
    ui.QueueAnswer(Answer::Yes);
    VypoctiParcialniPlochy(*prvni);
    auto* e = dynamic_cast<TEtaz*>(prvni->GetEtazMN()->GetElement(1));
    // 1.0 - 1.2 = -0.2, all of it on the one free storey; the result is not cut off at zero.
    EXPECT_DOUBLE_EQ(e->ETAZ_PP, -0.2);
}

TEST_F(ZmenyPlochTest, TypedFellingAreaWithAreaFollowingSpeciesAsksPerStoreyUntilForAll)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    std::vector<TEtaz*> etaze;
    for (const char* ozn : {"1", "2", "3"}) {
        TEtaz* e = StoreyWithCells(s, QString::fromLatin1(ozn), 5, 0);
        e->TO_P = 0.5;
        Typed(e, "TO_P_Zevlo");
        TDrevina* d = Species(e, QStringLiteral("SM"), 100);
        // The species row needs cells too, as the colour of its DR_TO cell is read below.
        d->VytvorVlastnosti();
        d->ZpZadTO = QStringLiteral("3");
        etaze.push_back(e);
    }
    // The answers are used in storey order: No for the first, YesToAll for the second, and the
    // third follows without a question. Hence two questions for three storeys.
    ui.QueueAnswer(Answer::No);
    ui.QueueAnswer(Answer::YesToAll);
    Set(s, "PSK_P_Zevlo", QStringLiteral("2.5"));
    ASSERT_EQ(Asked().size(), 2);
    EXPECT_TRUE(Asked().front().contains(QStringLiteral(" je plocha TO modrá, ale zpZadTO je 3.")));
    // Declined: the felling stays, the species' volume is typed.
    auto* d0 = dynamic_cast<TDrevina*>(etaze[0]->GetDrevinaMN()->GetElement(0));
    // A refusal also switches ZpZadTO from 3 to 2 and marks DR_TO as typed, so the volume now
    // holds and no longer follows the area.
    EXPECT_DOUBLE_EQ(etaze[0]->TO_P, 0.5);
    EXPECT_EQ(d0->ZpZadTO, QStringLiteral("2"));
    EXPECT_TRUE(JeModra(BarvaVlastnosti(d0, QStringLiteral("DR_TO"))));
    // Agreed for all: the cell may be recomputed and the area follows.
    for (TEtaz* e : {etaze[1], etaze[2]}) {
        // Consent turns the cell from typed to yellow, and only then can 0.5 × 1.25 = 0.625 be
        // written, rounded to 0.62.
        EXPECT_EQ(BarvaVlastnosti(e, QStringLiteral("TO_P_Zevlo")), clYellow);
        EXPECT_DOUBLE_EQ(e->TO_P, 0.62);
    }
}

TEST_F(ZmenyPlochTest, GroupWithoutOldAreaIsNotifiedAndChangesNothing)
{
    // An old area of 0 gives no ratio to scale by.
    TPorostniSkupina* prvni = Group(por, QStringLiteral("1"), 0);
    TPorostniSkupina* druha = Group(por, QStringLiteral("2"), 0);
    for (TPorostniSkupina* s : {prvni, druha}) {
        TEtaz* e = Storey(s, QStringLiteral("1"));
        e->ETAZ_PS = 0.7;
    }
    // A plain No is enough to clear OznamovatNulovouPlochu, so the second group raises no
    // question.
    ui.QueueAnswer(Answer::No);
    Set(prvni, "PSK_P_Zevlo", QStringLiteral("1.5"));
    Set(druha, "PSK_P_Zevlo", QStringLiteral("1.5"));
    ASSERT_EQ(Asked().size(), 1);
    EXPECT_TRUE(Asked().front().contains(QStringLiteral(" je plocha skupiny rovna 0. Pravděpodobně chyba v P0110.")));
    EXPECT_FALSE(NastaveniModelu().OznamovatNulovouPlochu);
    for (TPorostniSkupina* s : {prvni, druha}) {
        // The group still takes its new area, but the storey keeps 0.7, even though a sole storey
        // would otherwise take the whole.
        EXPECT_DOUBLE_EQ(Real(s, "PSK_P"), 1.5);
        EXPECT_DOUBLE_EQ(dynamic_cast<TEtaz*>(s->GetEtazMN()->GetElement(0))->ETAZ_PS, 0.7);
    }
}

TEST_F(ZmenyPlochTest, AfforestationAreaByShares)
{
    TEtaz* e = Storey(Group(por, QStringLiteral("1"), 1.0), QStringLiteral("1"));
    // 60 % of the 1 ha set below is the 0.6 already here, so this row is not marked as edited; the
    // beech goes from 0.1 to 0.3 and is.
    TZalesneni* sm = Planting(e, QStringLiteral("SM"), 60, 0.6);
    TZalesneni* bk = Planting(e, QStringLiteral("BK"), 30, 0.1);
    Set(e, "ZAL_P_Zevlo", QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(sm->ZAL_P, 0.6);
    EXPECT_DOUBLE_EQ(bk->ZAL_P, 0.3);
    EXPECT_FALSE(sm->BylEditovan());
    EXPECT_TRUE(bk->BylEditovan());
    // The sum over the rows, 0.6 + 0.3, not the 1 that was set, because the shares add up to only
    // 90.
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_ETAZ"), 0.9);
    // Above 100 only the stored value changes.
    Planting(e, QStringLiteral("DB"), 20, 0);
    Set(e, "ZAL_P_Zevlo", QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(sm->ZAL_P, 0.6);
    EXPECT_DOUBLE_EQ(Real(e, "ZAL_P_Zevlo"), 2.0);
    Set(e, "ZAL_DRUH", QStringLiteral("1"));
    EXPECT_EQ(Get(e, "ZAL_DRUH_ETAZ"), QStringLiteral("1"));
}

TEST_F(ZmenyPlochTest, AreaQuality)
{
    struct Case {
        qint32 Kvalita;
        double Plocha;
    };
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    bzl->StoredPlocha = 0.5;
    bzl->Plocha0 = 0.125;
    bzl->Vymera = 0.335;
    // Qualities 0 and 1 choose Vymera, 0.335 to 0.34; 2 and 5 choose Plocha0, 0.125 to 0.13. Half
    // to even, as used for the storey areas, would give 0.12.
    for (const Case& c : {Case{0, 0.34}, Case{1, 0.34}, Case{2, 0.13}, Case{5, 0.13}}) {
        // Set again in each pass, since the setter overwrites it and StaraPlocha must come out as
        // 0.5 every time.
        bzl->StoredPlocha = 0.5;
        Set(bzl, "BZL_KVAL_Vypocet", QString::number(c.Kvalita));
        EXPECT_EQ(bzl->KVAL_P, c.Kvalita);
        EXPECT_DOUBLE_EQ(bzl->StaraPlocha, 0.5);
        EXPECT_DOUBLE_EQ(bzl->StoredPlocha, c.Plocha) << c.Kvalita; // halves away from zero
    }
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    ost->Vymera = 0.2;
    Set(ost, "OST_KVAL_Vypocet", QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(ost->StoredPlocha, 0.2);

    // A group whose chosen area is none keeps its area; else its storeys follow.
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    TEtaz* e = Storey(s, QStringLiteral("1"));
    e->ETAZ_PSMenit = true;
    e->ETAZ_PS = 2.0;
    // Quality 2 chooses Plocha0, which has not been filled in for this group yet.
    Set(s, "PSK_KVAL_Vypocet", QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(Real(s, "PSK_P"), 2.0);
    EXPECT_DOUBLE_EQ(e->ETAZ_PS, 2.0);
    s->Plocha0 = 3.0;
    Set(s, "PSK_KVAL_BezVypoctu", QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(Real(s, "PSK_P"), 3.0);
    EXPECT_DOUBLE_EQ(e->ETAZ_PS, 3.0);
}

TEST_F(ZmenyPlochTest, FlagsAndFellingShares)
{
    TPorostniSkupina* s = Group(por, QStringLiteral("1"), 2.0);
    TEtaz* e = StoreyWithCells(s, QStringLiteral("1"), 5, 2.0);
    e->ETAZ_PS = 2.0;
    // Compared after rounding: 1.999 counts as the group's 2.00.
    e->PRO_P = 1.999;
    e->TV_P = 1.0;
    e->TO_P = 0.5;
    Set(e, "ZAL_P_Zevlo", QStringLiteral("2"));
    // The felling area of 0.5 does not equal the group's, but a species with ZpZadTO 3 still sets
    // TO_PMenit. The leading blank must not matter.
    Species(e, QStringLiteral("SM"), 100)->ZpZadTO = QStringLiteral(" 3");
    auto* odd = lhc->GetOddeleni();
    // Started on the compartment, the operation has to reach the storey through the levels
    // between.
    ASSERT_TRUE(ProvedOperaci(*odd, QStringLiteral("NastavMenitPlochyDleSkupin")));
    EXPECT_TRUE(e->ETAZ_PSMenit);
    EXPECT_TRUE(e->PRO_PMenit); // equal at two decimals
    EXPECT_FALSE(e->TV_PMenit);
    EXPECT_TRUE(e->TO_PMenit);
    EXPECT_TRUE(e->PlochaZalesneniMenit);
    ASSERT_TRUE(ProvedOperaci(*odd, QStringLiteral("SpoctiPodilyTO_P")));
    // 0.5 of the group's 2.0 ha.
    EXPECT_DOUBLE_EQ(e->Podil_TO_P, 0.25);

    Typed(e, "PRO_P");
    Typed(e, "ZAL_P_Zevlo");
    // Now the colours alone decide and the earlier flags are overwritten: typed PRO_P turns from
    // true to false, untyped TV_P from false to true.
    NastavMenitPlochyDleBarev(*s);
    EXPECT_TRUE(e->ETAZ_PSMenit);
    EXPECT_FALSE(e->PRO_PMenit);
    EXPECT_TRUE(e->TV_PMenit);
    EXPECT_FALSE(e->PlochaZalesneniMenit);
    EXPECT_EQ(Int(s, "CelZakmZEtazi"), 5);
}

} // namespace
} // namespace forest
