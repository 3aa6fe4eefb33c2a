// Proposal actions of the row on one storey of 2 ha, with thinning rows of
// the code-list container built by the tests; and the classification
// actions that rebuild a stand's rows from their source.
#include "forest/base/vlastnosti.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/model/settings.h"
#include "forest/model/standrows.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

class ProposalTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        lhc_ = Unit();
        kontejner_ = new TCiselVardo();
        kontejner_->SetName(QStringLiteral("CiselVardo"));
        lhc_->SetNextElement(kontejner_);
        row_.LHC = lhc_.get();
        psk_ = Group(Stand(lhc_.get()), QStringLiteral(" 1a"), 2.0);
        etaz_ = Storey(psk_, QStringLiteral(" 1 "));
        etaz_->ETAZ_PS = 2.0;
        etaz_->VEK = 50;
        NastaveniModelu() = TNastaveniModelu();
    }
    void TearDown() override { NastaveniModelu() = TNastaveniModelu(); }
    void Run(const char* action) { row_.SetPropertyAsString(QString::fromLatin1(action), QStringLiteral("True")); }
    // A thinning row of one percentage at every age.
    void Thinning(const char* drevina, qint32 procento, const char* podminka = "")
    {
        auto* p = New<TProbirkaPhs>(kontejner_->ProbirkaPhs(), QString::number(kontejner_->ProbirkaPhs()->Count() + 1));
        p->Drevina = QString::fromLatin1(drevina);
        p->Podminka = QString::fromLatin1(podminka);
        p->ProcTV.fill(procento);
    }
    TDrevina* Row(const char* kod, int zast, int zasobaCelkem = 200)
    {
        TDrevina* d = Species(etaz_, QString::fromLatin1(kod), zast);
        Set(d, "DR_ZAS_CEL", QString::number(zasobaCelkem));
        Set(d, "DR_ZAS_HA", QString::number(zasobaCelkem / 2));
        return d;
    }

    framework::TOwned<TLHC> lhc_;
    TCiselVardo* kontejner_ = nullptr;
    TLHCPrezCele row_;
    TPorostniSkupina* psk_ = nullptr;
    TEtaz* etaz_ = nullptr;
    platform::ScriptedInteraction ui_;
};

TEST_F(ProposalTest, ThinningHeaderByAge)
{
    for (auto [vek, naleh] : {std::pair{40, "1"}, std::pair{41, "0"}}) {
        etaz_->VEK = vek;
        etaz_->TV_P = 0;
        Run("NavrhniTVJenPlochu");
        EXPECT_DOUBLE_EQ(etaz_->TV_P, 2.0);
        EXPECT_EQ(etaz_->TV_NAL, QString::fromLatin1(naleh)) << vek;
        EXPECT_EQ(etaz_->TV_POC, 1);
    }
}

TEST_F(ProposalTest, ThinningRowsAndTheAdmixtureClasses)
{
    struct TPripad {
        const char* Kod;
        int Zast;
        qint32 Procento;
        const char* Akce;
        int Ocekavane;
    };
    const TPripad pripady[] = {
        {"SM", 20, 15, "NavrhniTVPuv", 5},             // a third
        {"SM", 25, 15, "NavrhniTVPuv", 15},            // not an admixture
        {"BK", 10, 15, "NavrhniTVPuv", 7},             // a half
        {"OL", 10, 15, "NavrhniJenKubikyTVTabul", 15}, // volumes only: valuable admixtures not spared
        {"BR", 10, 60, "NavrhniTVPuv", 100},           // doubled, capped
        {"KOS", 10, 15, "NavrhniTVPuv", 15},           // unchanged class
    };
    for (const TPripad& p : pripady) {
        kontejner_->ProbirkaPhs()->Vyprazdni();
        etaz_->GetDrevinaMN()->Vyprazdni();
        Thinning(p.Kod, p.Procento);
        TDrevina* d = Row(p.Kod, p.Zast);
        Run(p.Akce);
        EXPECT_EQ(d->N_ProcentoTV, p.Ocekavane) << p.Kod << " " << p.Zast;
        EXPECT_EQ(Int(d, "DR_TV"), qint64(std::lround(p.Ocekavane * 200 / 100.0))) << p.Kod;
        EXPECT_TRUE(d->BylEditovan());
    }
    // With the option the valuable admixtures are spared in the volumes too.
    NastaveniModelu().ZasetrovatHodnotnePrimesy = true;
    kontejner_->ProbirkaPhs()->Vyprazdni();
    etaz_->GetDrevinaMN()->Vyprazdni();
    Thinning("OL", 15);
    TDrevina* ol = Row("OL", 10);
    etaz_->TV_P = 0;
    Run("NavrhniJenKubikyTVTabul");
    EXPECT_EQ(ol->N_ProcentoTV, 7);
    EXPECT_DOUBLE_EQ(etaz_->TV_P, 0); // no header
}

TEST_F(ProposalTest, ConditionsOfTheThinningRows)
{
    Thinning("SM", 30, "vzdy ");   // the word, in any case, holds without parsing
    Thinning("SM", 40, "VEK > 60"); // does not hold: the first row decides
    TDrevina* sm = Row("SM", 100);
    TDrevina* bk = Row("BK", 0);
    bk->N_ProcentoTV = 9; // no row applies to it: it keeps its values
    etaz_->GetDrevinaMN()->SetAktualniPrvek(bk);
    Run("NavrhniTVPuv");
    EXPECT_EQ(sm->N_ProcentoTV, 30);
    EXPECT_EQ(bk->N_ProcentoTV, 9);
    EXPECT_EQ(etaz_->GetDrevinaMN()->AktualniPrvek(), bk); // the current row comes back
    etaz_->VEK = 61;
    Run("NavrhniTVPuv");
    EXPECT_EQ(sm->N_ProcentoTV, 40); // every applying row is processed, the last decides
}

TEST_F(ProposalTest, KeepingTypedInThinnings)
{
    Thinning("SM", 30);
    TDrevina* sm = Row("SM", 100);
    sm->VytvorVlastnosti();
    sm->N_ProcentoTV = 10;
    NastavBarvuVlastnosti(sm, QStringLiteral("DR_TV"), clAqua);
    Run("NavrhniKubikyTVTabulVynechModre");
    EXPECT_EQ(sm->N_ProcentoTV, 10);
    EXPECT_EQ(Int(sm, "DR_TV"), 20); // recomputed from the kept percentage
    EXPECT_EQ(BarvaVlastnosti(sm, QStringLiteral("DR_TV")), clAqua);
    Run("NavrhniTVPuv");
    EXPECT_EQ(sm->N_ProcentoTV, 30);
    EXPECT_EQ(BarvaVlastnosti(sm, QStringLiteral("DR_TV")), clInfoBk);
}

TEST_F(ProposalTest, FellingCleaningAndAfforestation)
{
    TDrevina* sm = Row("SM", 100, 300);
    Run("NavrhniTO");
    EXPECT_DOUBLE_EQ(etaz_->TO_P, 2.0); // no felling percentage of the management set: the whole storey
    EXPECT_EQ(Get(etaz_, "TO_NAL"), QStringLiteral("0"));
    EXPECT_EQ(Get(etaz_, "TO_ZPUSOB"), QStringLiteral("2"));
    EXPECT_EQ(Int(sm, "DR_TO"), 300);

    psk_->StoredPlocha = 0; // a group of no area leaves the volumes
    Set(sm, "DR_TO", QStringLiteral("5"));
    Run("NavrhniTO");
    EXPECT_EQ(Int(sm, "DR_TO"), 5);

    Run("NavrhniPror");
    EXPECT_DOUBLE_EQ(etaz_->PRO_P, 2.0);
    EXPECT_EQ(etaz_->PRO_NAL, QStringLiteral("1"));
    EXPECT_EQ(etaz_->PRO_POC, 1);

    // Afforestation on a felling; then nothing more while the storey has one.
    psk_->StoredPlocha = 2.0;
    etaz_->TO_P = 0.5;
    Run("NavrhniZalesneni");
    ASSERT_EQ(etaz_->GetZalesneniMN()->Count(), 1);
    EXPECT_EQ(Get(etaz_, "ZAL_DRUH"), QStringLiteral("3"));
    Run("NavrhniZalesneni");
    EXPECT_EQ(etaz_->GetZalesneniMN()->Count(), 1);
}

TEST_F(ProposalTest, AfforestationOfAClearing)
{
    etaz_->VEK = 0;
    Run("NavrhniZalesneni");
    ASSERT_EQ(etaz_->GetZalesneniMN()->Count(), 1);
    EXPECT_EQ(Get(etaz_, "ZAL_DRUH"), QStringLiteral("1"));
    EXPECT_EQ(Real(etaz_, "ZAL_P_Zevlo"), 2.0);
}

TEST_F(ProposalTest, ForestTypeGroupWithoutCodeListsAndTheFormOfForest)
{
    psk_->SetBylEditovan(false);
    Run("SpoctiPLT_PSK");
    EXPECT_EQ(psk_->PLT, QStringLiteral("není čísel"));
    EXPECT_TRUE(psk_->BylEditovan());
    Run("SpoctiPLT_BZL"); // no non-forest row: nothing, nothing created
    EXPECT_EQ(Stand(lhc_.get())->GetBezlesiMN()->Count(), 0);

    etaz_->HOSP_TV = QStringLiteral(" ");
    Run("HOSP_TVnaV");
    EXPECT_EQ(etaz_->HOSP_TV, QStringLiteral("V"));
}

TEST_F(ProposalTest, WithoutASourceTheStandKeepsItsCategoriesAndStatuses)
{
    TPorost* por = Stand(lhc_.get());
    Set(New<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("32")), "KATEGORIE", QStringLiteral("32"));
    Set(New<TZvlSt>(por->GetZvlStMN(), QStringLiteral("7")), "ZVL_STATUT", QStringLiteral("7"));
    for (bool samostatne : {true, false}) {
        NastaveniModelu().DoplnovatKtgZvlOchrZeSamostTabulek = samostatne;
        Run("DoplnKategorii");
        Run("DoplnZvlSt");
        EXPECT_EQ(Get(por->GetKategorie1MN(), "KategorieVcetnePrekryvu"), QStringLiteral("32")) << samostatne;
        EXPECT_EQ(Get(por->GetZvlStMN(), "ZvlStVcetnePrekryvu"), QStringLiteral("7")) << samostatne;
    }
}

} // namespace
} // namespace forest
