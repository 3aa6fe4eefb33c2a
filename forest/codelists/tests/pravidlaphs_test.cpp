// Management-set rules, the management-set code list and the container.
#include "vzorky.h"

#include "forest/codelists/ciselvardo.h"

#include <QFileInfo>

namespace {

using forest::TCisHs;
using forest::TCiselVardo;

TEST(PravidlaPhs, FellingTableAndMeasuresByAge)
{
    struct {
        int vek, obmyti, doba, procento;
    } tezby[] = {
        {100, 100, 30, 50}, {100, 100, 70, 0}, {40, 100, 20, 0}, {100, 100, 5, 0},   // 0.5 decades round to 0
        {115, 100, 15, 100}, // 1.5 decades round to 2: row 6 column 2
        {100, 100, 25, 67},  // 2.5 decades round to 2
        {91, 100, 60, 29},   {200, 100, 60, 100}, {60, 100, 10, 0},
    };
    for (const auto& t : tezby)
        EXPECT_EQ(forest::TridaTezbyZTabulky(t.vek, t.obmyti, t.doba), t.procento)
            << t.vek << " " << t.obmyti << " " << t.doba;

    TCisHs hs;
    hs.OBMYTI = 100;
    hs.OBN_DOBA = 30;
    hs.POC_PROR = 1;
    hs.POC_PROB = 30;
    hs.POC_MYTKLID = 60;
    EXPECT_EQ(hs.GetPropertyAsInteger("POC_OBNOVY"), 81);
    const std::pair<int, QString> zasahy[] = {{100, "t50"}, {85, "t30"}, {75, "t4"}, {65, "o"}, {50, "v10"}, {10, "p1"}, {0, "o"}};
    for (const auto& [vek, zasah] : zasahy)
        EXPECT_EQ(hs.ZasahProVek(vek), zasah) << vek;

    const std::pair<QString, QString> dto[] = {{"", "A"}, {" n ", "N"}, {"Ne", "N"}, {"x", "A"}};
    for (const auto& [hodnota, ulozena] : dto) {
        hs.SetPropertyAsString("JdeDoSestavDTO", hodnota);
        EXPECT_EQ(hs.GetJdeDoSestavDTO(), ulozena) << hodnota.toStdString();
    }
}

TEST(PravidlaPhs, ThinningPercentagesInterpolateBetweenColumns)
{
    forest::TProbirkaPhs p;
    for (int k = 1; k <= 19; ++k)
        p.SetPropertyAsInteger(QStringLiteral("ProcTV%1").arg(k), 10 * k);
    EXPECT_EQ(p.ProcentoProVek(12), 14); // (3 x 10 + 2 x 20) / 5
    EXPECT_EQ(p.ProcentoProVek(10), 10);
    EXPECT_EQ(p.ProcentoProVek(3), 10);
    EXPECT_EQ(p.ProcentoProVek(100), 190);
    EXPECT_EQ(p.ProcentoProVek(130), 190);
    p.Drevina = "SM, BO";
    EXPECT_TRUE(p.ObsahujeDrevinu("BO"));
    EXPECT_FALSE(p.ObsahujeDrevinu("B"));
}

class Kontejner : public vzorky::Test {
protected:
    TCiselVardo vardo;
};

TEST_F(Kontejner, ProtectionConditionsAreCheckedOnWriting)
{
    forest::TDrKtgPhs r;
    r.SetPropertyAsString("NPPphs", " 1\\2/ ");
    EXPECT_EQ(r.GetPropertyAsString("NPPphs"), "1/2");
    r.SetPropertyAsString("POphs", " v");
    EXPECT_EQ(r.GetPropertyAsString("POphs"), "V");
    r.SetPropertyAsString("POphs", "1/2");
    EXPECT_EQ(r.GetPropertyAsString("POphs"), "V");
    r.SetPropertyAsString("EVLphs", "1a");
    EXPECT_EQ(Zpravy(), QStringList({"POphs může být jen číslo nebo písmeno \"V\".",
                                     "EVLphs může být jen číslo, čísla oddělená lomítkem nebo písmeno \"V\"."}));
    r.ZkrDrev = "SM,BO";
    r.DrevPodpur = "BK";
    EXPECT_TRUE(r.ObsahujeDrevinu("BK", true));
    EXPECT_FALSE(r.ObsahujeDrevinu("BK", false));

    forest::TDrKtgPhsMN radky;
    EXPECT_TRUE(radky.GetPropertyAsBoolean("KTGaZvlStDohromady"));
    radky.SetPropertyAsBoolean("KTGaZvlStDohromady", false);
    EXPECT_EQ(radky.iKTGaZvlStDohromady, 2);
}

TEST_F(Kontejner, ColumnsRowsAndListsOfTheRules)
{
    forest::THospSoubPhs radek;
    radek.SetPropertyAsString("SlHospSoub2", "43");
    radek.SetPropertyAsString("SlHospSoub5", "45");
    EXPECT_EQ(radek.HSProSloupec(5), "45");
    EXPECT_EQ(radek.HSProSloupec(4), "43");
    EXPECT_EQ(radek.HSProSloupec(1), "");

    forest::TLesTypPhsMN* typy = vardo.LesTypPhs();
    typy->SetNovyPrvekVzdy("a");
    typy->Aktualni<forest::TLesTypPhs>()->SetPropertyAsString("SlLesTyp5", "3B");
    typy->Aktualni<forest::TLesTypPhs>()->SetPropertyAsString("SlLesTyp7", "3B1");
    typy->SetNovyPrvekVzdy("b");
    typy->Aktualni<forest::TLesTypPhs>()->SetPropertyAsString("SlLesTyp9", "3B1");
    EXPECT_EQ(typy->SloupecLT(" 3b1"), 9);
    EXPECT_EQ(typy->SloupecLT("3B4"), 5);
    EXPECT_EQ(typy->SloupecLT("7K"), -1);

    forest::TCisHsMN* cis = vardo.CisHs();
    for (const auto& [cislo, dto] : {std::pair<int, QString>{1, "A"}, {2, "N"}, {7, "N"}}) {
        cis->SetNovyPrvek(QString::number(cislo));
        auto* hs = cis->Aktualni<TCisHs>();
        hs->CISLO_HS = cislo;
        hs->OBMYTI = 100;
        hs->OBN_DOBA = 30;
        hs->SetJdeDoSestavDTO(dto);
    }
    EXPECT_EQ(cis->GetPropertyAsString("HScoNejdouDoSestavDTO"), "2,7");
    EXPECT_EQ(vardo.ZasahDlePHS(7, 100), "t50");
    EXPECT_EQ(vardo.ZasahDlePHS(3, 100), "neni soubor");

    forest::TMZDHospSoubMN* mzd = vardo.MZDHospSoub();
    mzd->SetNovyPrvek("12");
    auto* m = mzd->Aktualni<forest::TMZDHospSoub>();
    m->CISLO_HS = 12;
    m->MZD = 25;
    m->DR_ZKR = "SM$BO";
    m->LT_SLT = "3B$4B";
    EXPECT_EQ(m->GetCISLOHS_LTSLT(), "000123B$4B");
    mzd->RozlozNaKombinace();
    QStringList jmena;
    for (int i = 0; i < mzd->GetCount(); ++i)
        jmena << mzd->GetElement(i)->Name();
    EXPECT_EQ(jmena, QStringList({"MzdHS 12_SM_3B", "MzdHS 12_SM_4B", "MzdHS 12_BO_3B", "MzdHS 12_BO_4B"}));
    auto* prvni = dynamic_cast<forest::TMZDHospSoub*>(mzd->GetElement(0));
    EXPECT_EQ(prvni->MZD, 25);
    EXPECT_EQ(prvni->GetCISLOHS_LTSLT(), "000123B ");
}

TEST_F(Kontejner, HoldsItsListsInOrder)
{
    QStringList deti;
    for (int i = 0; i < vardo.GetCount(); ++i)
        deti << vardo.GetElement(i)->ClassName() + ":" + vardo.GetElement(i)->Name();
    EXPECT_EQ(deti, QStringList({"THospSoubPhsMN:THospSoubPhsMN", "TLesTypPhsMN:TLesTypPhsMN", "TDrKtgPhsMN:TDrKtgPhsMN",
                                 "TSpecPodHSPhsMN:TSpecPodHSPhsMN", "TProbirkaPhsMN:TProbirkaPhsMN", "TCisHsMN:TCisHsMN",
                                 "TMZDHospSoubMN:TMZDHospSoubMN", "TOrgUrMN:OrgUr1MN", "TOrgUrMN:OrgUr2MN",
                                 "TOrgUrMN:OrgUr3MN", "TCisSCHUMN:CisSCHUMN", "TOLHMN:TOLHMN", "TKodPopisMN:katastryMN",
                                 "TmajetkyMN:TmajetkyMN", "TTypRozhodnutiMN:TTypRozhodnutiMN"}));
    EXPECT_EQ(vardo.GetOLHMN(), vardo.GetElement(11));
}

TEST_F(Kontejner, RuleFilesAreSavedAndLoadedBack)
{
    vardo.HospSoubPhs()->SetNovyPrvek("1");
    auto* radek = vardo.HospSoubPhs()->Aktualni<forest::THospSoubPhs>();
    radek->CisRad1 = 4;
    radek->SlHospSoub[3] = "53";
    vardo.CisHs()->SetNovyPrvek("53");
    vardo.CisHs()->Aktualni<TCisHs>()->CISLO_HS = 53;
    vardo.CisHs()->Aktualni<TCisHs>()->SetJdeDoSestavDTO("N");
    vardo.SpecPodHSPhs()->SetNovyPrvek("1");
    vardo.SpecPodHSPhs()->Aktualni<forest::TSpecPodHSPhs>()->MinZastoupHS = "50";
    vardo.UlozPHS(tmp.path());
    for (const char* soubor : {"HsPhs.Vrd", "LTPhs.Vrd", "DrKtgPhs.Vrd", "SpecPPhs.Vrd", "CisHsPhs.Vrd"})
        EXPECT_TRUE(QFileInfo::exists(tmp.filePath(soubor))) << soubor;

    TCiselVardo nacteny;
    nacteny.NactiPHS(tmp.path(), true);
    ASSERT_EQ(nacteny.HospSoubPhs()->PocetPrvku(), 1);
    auto* r = dynamic_cast<forest::THospSoubPhs*>(nacteny.HospSoubPhs()->GetElement(0));
    EXPECT_EQ(r->CisRad1, 4);
    EXPECT_EQ(r->HSProSloupec(10), "53");
    EXPECT_EQ(nacteny.HospSoubPhs()->IndexRadku(4), 0);
    EXPECT_EQ(nacteny.HospSoubPhs()->IndexRadku(5), -1);
    EXPECT_EQ(nacteny.CisHs()->GetPropertyAsString("HScoNejdouDoSestavDTO"), "53");
    EXPECT_EQ(nacteny.SpecPodHSPhs()->GetElement(0)->GetPropertyAsString("MinZastoupHS"), "50");
    EXPECT_EQ(nacteny.GetCount(), 15);
    EXPECT_TRUE(ui.Events().isEmpty()) << Zpravy().join("\n").toStdString();

    // Saving again keeps the previous files as backups.
    vardo.UlozPHS(tmp.path());
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("HsPhs1.Vrd")));

    // Missing files: empty sets, reported only when asked.
    nacteny.NactiPHS(tmp.filePath("nic"), false);
    EXPECT_EQ(nacteny.HospSoubPhs()->PocetPrvku(), 0);
    EXPECT_TRUE(ui.Events().isEmpty());
    nacteny.NactiPHS(tmp.filePath("nic"), true);
    EXPECT_EQ(ui.Events().size(), 5);
    EXPECT_EQ(nacteny.GetCount(), 15);
}

} // namespace
