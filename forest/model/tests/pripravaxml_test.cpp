// The model's part of the XML exchange: the preparation of a compartment
// before it is written, the MZD rows collected and expanded, the shortcuts
// to the current members and the afforestation areas made whole.
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/model/members.h"
#include "forest/model/pripravaxml.h"
#include "forest/model/settings.h"
#include "platform/ui/scriptedinteraction.h"

#include "forest/model/tests/modeltree.h"

#include <gtest/gtest.h>

namespace forest {
namespace {

class PripravaXmlTest : public ModelTest {
protected:
    void SetUp() override { platform::SetUi(&ui_); }
    void TearDown() override { platform::SetUi(nullptr); }
    platform::ScriptedInteraction ui_;
};

TEST_F(PripravaXmlTest, DuplicitniPlochySeSlucuji)
{
    const struct {
        std::vector<std::pair<int, int>> radky; // number, cadastre; areas 0.30, 0.20, 0.10 ...
        std::vector<double> plochy;             // the areas left
    } pripady[] = {
        {{{5, 1}, {5, 1}}, {0.50}},
        {{{5, 1}, {5, 2}}, {0.30, 0.20}},
        {{{5, 1}, {6, 1}, {5, 1}}, {0.40, 0.20}},
        {{{5, 1}, {5, 1}, {5, 1}}, {0.60}},
        {{{5, 1}}, {0.30}},
    };
    for (const auto& p : pripady) {
        framework::TOwned<TLHC> lhc = Unit();
        TPorost* porost = Stand(lhc.get());
        double plocha = 0.30;
        int i = 0;
        for (const auto& [cislo, ku] : p.radky) {
            auto* b = New<TBezlesi>(porost->GetBezlesiMN(), QString::number(100 + i++));
            b->BZL = cislo;
            b->StoredKU_KOD = ku;
            Set(b, "Plocha", QString::number(plocha));
            plocha -= 0.10;
        }
        SlucDuplicitniPlochy(*lhc->GetOddeleni());
        std::vector<double> zbyle;
        for (TBezlesi* b : Cleny<TBezlesi>(porost->GetBezlesiMN()))
            zbyle.push_back(std::round(Real(b, "Plocha") * 100) / 100);
        EXPECT_EQ(zbyle, p.plochy) << p.radky.size();
    }
}

TEST_F(PripravaXmlTest, ZruseneStatutyKategorieAPrazdnePorosty)
{
    framework::TOwned<TLHC> lhc = Unit();
    TPorost* porost = Stand(lhc.get());
    for (const char* statut : {"5", "55", "2", "1", "57", "x"})
        Set(New<TZvlSt>(porost->GetZvlStMN(), QLatin1String(statut)), "ZVL_STATUT", QLatin1String(statut));
    Group(porost, QStringLiteral("1a"), 1.0);
    // A second stand with remaining land only, in a second subcompartment.
    auto* dil = New<TDilec>(lhc->GetOddeleni()->DilecMN(), QStringLiteral("b"));
    Set(dil, "DIL", QStringLiteral("b"));
    auto* jenOstatni = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
    New<TOstatni>(jenOstatni->GetOstatniMN(), QStringLiteral("900"));

    framework::TOwned<TLHC> proGMB = Unit();
    auto* dilGMB = New<TDilec>(proGMB->GetOddeleni()->DilecMN(), QStringLiteral("b"));
    New<TOstatni>(New<TPorost>(dilGMB->GetPorostMN(), QStringLiteral("1"))->GetOstatniMN(), QStringLiteral("900"));

    PripravOddeleniProXML(*lhc->GetOddeleni(), true, false);
    QStringList statuty;
    for (TZvlSt* s : Cleny<TZvlSt>(porost->GetZvlStMN()))
        statuty << s->ZVL_STATUT;
    EXPECT_EQ(statuty, (QStringList{"5", "1", "x"}));
    EXPECT_EQ(Get(porost->GetKategorie1MN()->Kategorie1(), "KATEGORIE"), QStringLiteral("10"));
    EXPECT_EQ(lhc->GetOddeleni()->DilecMN()->GetCount(), 1);

    PripravOddeleniProXML(*proGMB->GetOddeleni(), true, true);
    EXPECT_EQ(proGMB->GetOddeleni()->DilecMN()->GetCount(), 2);
}

TEST_F(PripravaXmlTest, SberMZDDrziRadkyPodleKlice)
{
    framework::TOwned<TLHC> lhc = Unit();
    TPorost* porost = Stand(lhc.get());
    const struct {
        const char* psk;
        const char* lt;
        int hs;
    } etaze[] = {{"1a", "5K", 123}, {"1b", "5K", 12}, {"1c", "5K", 12}, {"1d", "3S", 12}, {"1e", "5K", 1}};
    for (const auto& e : etaze) {
        TPorostniSkupina* s = Group(porost, QLatin1String(e.psk), 1.0);
        s->SetLT(QLatin1String(e.lt));
        Storey(s, QStringLiteral("1"))->HS = e.hs;
    }
    framework::TOwned<TCiselVardo> kontejner(new TCiselVardo());
    SesbirejMZD(*lhc->GetOddeleni(), *kontejner);
    QStringList klice;
    for (TMZDHospSoub* r : Cleny<TMZDHospSoub>(kontejner->MZDHospSoub()))
        klice << r->GetCISLOHS_LTSLT();
    EXPECT_EQ(klice, (QStringList{"000015K ", "000123S ", "000125K ", "001235K "}));
}

TEST_F(PripravaXmlTest, RozvinutiMZDPodleVestaveneTabulky)
{
    framework::TOwned<TCiselVardo> kontejner(new TCiselVardo());
    const auto radek = [&](int hs, const char* lt) {
        auto* r = new TMZDHospSoub();
        r->CISLO_HS = hs;
        r->LT_SLT = QLatin1String(lt);
        kontejner->MZDHospSoub()->SetNextElement(r);
    };
    // A forest type of its own (1M), one found by its first two characters
    // (1Mx), a management set ending in 3 that takes the row without suffix,
    // one that nothing fits.
    radek(21, "1M");
    radek(123, "1Mx");
    radek(45, "ZZ");
    QStringList hlaseni;
    RozvinMZDHospSoub(*kontejner, [&](const QString& h) { hlaseni << h; });
    QStringList rady;
    for (TMZDHospSoub* r : Cleny<TMZDHospSoub>(kontejner->MZDHospSoub()))
        rady << QStringLiteral("%1 %2 %3 %4").arg(r->CISLO_HS).arg(r->LT_SLT, r->DR_ZKR).arg(r->MZD);
    // Row 2 of the table: 1M, MZD 15, species DB, DBZ, BR, HB, LP, LPV, JD, DBC.
    const QStringList druhy{"DB", "DBZ", "BR", "HB", "LP", "LPV", "JD", "DBC"};
    QStringList ocekavane;
    for (const QString& d : druhy)
        ocekavane << QStringLiteral("21 1M %1 15").arg(d);
    for (const QString& d : druhy)
        ocekavane << QStringLiteral("123 1M %1 15").arg(d);
    // ZZ fits nothing: the previous row's table row and forest type again.
    for (const QString& d : druhy)
        ocekavane << QStringLiteral("45 1M %1 15").arg(d);
    EXPECT_EQ(rady, ocekavane);
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join('\n').toStdString();
}

TEST_F(PripravaXmlTest, ZkratkyAktualnichAPlochyZalesneni)
{
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    // Empty levels: members named "Vzdy".
    EXPECT_EQ(AktualniPorostniSkupinaVzdyN(*lhc)->Name(), QStringLiteral("SKUP vzdy"));
    framework::TOwned<TLHC> plny = Unit();
    TPorost* porost = Stand(plny.get());
    TPorostniSkupina* prvni = Group(porost, QStringLiteral("1a"), 1.0);
    Group(porost, QStringLiteral("1b"), 1.0);
    porost->GetPorostniSkupinaMN()->SetAktualniPrvek(nullptr);
    EXPECT_EQ(AktualniPorostniSkupinaVzdyN(*plny), prvni);
    EXPECT_EQ(AktualniPorostVzdyN(*plny), porost);

    TEtaz* etaz = Storey(prvni, QStringLiteral("1"));
    etaz->StoredZAL_P_Zevlo = 1.0;
    Planting(etaz, QStringLiteral("BK"), 60, 0.55);
    TZalesneni* druhy = Planting(etaz, QStringLiteral("JD"), 40, 0.40);
    DorovnejPlochyZalesneni(*etaz);
    EXPECT_NEAR(Cleny<TZalesneni>(etaz->GetZalesneniMN())[0]->ZAL_P, 0.60, 1e-9);
    EXPECT_NEAR(druhy->ZAL_P, 0.40, 1e-9);
    // Shares short of 100: nothing changes.
    druhy->ZAL_DR_P = 30;
    druhy->ZAL_P = 0.10;
    DorovnejPlochyZalesneni(*etaz);
    EXPECT_NEAR(druhy->ZAL_P, 0.10, 1e-9);
}

// A species row read from the exchange gets the yield tables' stock over
// bark, whether the file's volumes were read as under bark or not.
TEST_F(PripravaXmlTest, ImportovanaDrevinaDostaneTabulkovouZasobuSKurou)
{
    for (const bool bezKury : {false, true}) {
        framework::TOwned<TLHC> lhc = Unit();
        TDrevina* d = Species(Storey(Group(Stand(lhc.get()), QStringLiteral("1a"), 1.0), QStringLiteral("1")),
                              QStringLiteral("SM"), 60);
        d->TLOUSTKA = 21;
        d->VYSKA = 15;
        const qint32 tabulkova = d->GetPropertyAsInteger(QStringLiteral("VypoctenaTabulkovaZasoba"));
        ASSERT_GT(tabulkova, 0);
        const TPrepinacKury kura(bezKury);
        DopocitejUdaje(*d);
        EXPECT_EQ(d->StoredZAS_TAB_HA, tabulkova) << bezKury;
    }
}

} // namespace
} // namespace forest
