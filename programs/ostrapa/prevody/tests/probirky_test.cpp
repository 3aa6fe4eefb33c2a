// The thinning corrections on a storey built here. The computed thinning
// percentage and the kind of felling limit are fixed by the test, so each
// rule is seen with the numbers it is known by.
#include "programs/ostrapa/prevody/probirky.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/propertytable.h"

#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class Probirky : public ModelTest {
protected:
    void SetUp() override
    {
        InstallReader<TDrevina>("SpocteneN_ProcentoTV", [](TDrevina&) { return qint32(3); });
        InstallReader<TEtaz>("ODVOZ_TEZ", [](TEtaz&) { return QStringLiteral("D"); });
        lhc_ = Unit();
        etaz_ = Storey(Group(Stand(lhc_.get()), QStringLiteral("1"), 3.0), QStringLiteral("1"));
        Set(etaz_, "ETAZ_PS", QStringLiteral("3"));
        Set(etaz_, "VEK", QStringLiteral("40"));
        Set(etaz_, "POC_OBNOVY", QStringLiteral("80"));
        drevina_ = Species(etaz_, QStringLiteral("SM"), 100);
        Set(drevina_, "DR_ZAS_HA", QStringLiteral("250"));
        Set(drevina_, "DR_ZAS_CEL", QStringLiteral("750"));
    }
    TOddeleni& Odd() { return *lhc_->AktualniOddeleniKdyzJe(); }
    qint32 Hodnota(const char* vlastnost) const { return drevina_->GetPropertyAsInteger(QLatin1String(vlastnost)); }

    framework::TOwned<TLHC> lhc_;
    TEtaz* etaz_ = nullptr;
    TDrevina* drevina_ = nullptr;
};

// Stock 250 m³/ha, 3 %, 3 ha: 8 m³/ha both ways; rule B 3 × 8 = 24, rule C round(22.5) = 22.
TEST_F(Probirky, RulesBAndCDifferInTheRoundingOfTheVolumePerHectare)
{
    ostrapa::NavrhniProbirkyBezTezeb(Odd());
    EXPECT_NEAR(etaz_->TV_P, 3.0, 1e-9); // the area not under felling
    EXPECT_EQ(etaz_->TV_NAL, QStringLiteral("0"));
    EXPECT_EQ(Hodnota("N_ProcentoTV"), 3);
    EXPECT_EQ(Hodnota("N_ObjemHaTV"), 8);
    EXPECT_EQ(Hodnota("DR_TV"), 24);
    EXPECT_EQ(drevina_->GetPropertyAsString(QStringLiteral("ZpZadTV")), QStringLiteral("1"));

    ostrapa::DoplnKubikyProbirek(Odd());
    EXPECT_EQ(Hodnota("N_ObjemHaTV"), 8);
    EXPECT_EQ(Hodnota("DR_TV"), 22);
}

TEST_F(Probirky, StoreysAreChosenByTheirThinningAreaAndKind)
{
    struct Pripad {
        const char* Nazev;
        double TV_P;
        void (*Korekce)(TOddeleni&);
        bool Zmeneno;
    };
    const Pripad pripady[] = {
        {"area 0.0001", 0.0001, ostrapa::DoplnKubikyProbirek, false},
        {"area 0.00011", 0.00011, ostrapa::DoplnKubikyProbirek, true},
        {"deductive, area 0.0001", 0.0001, ostrapa::PrepoctiKubikyProbirekVDeduktivnich, false},
        {"deductive, area 1", 1, ostrapa::PrepoctiKubikyProbirekVDeduktivnich, true},
        {"without hand entries", 1, ostrapa::DoplnKubikyProbirekBezModrych, true},
    };
    for (const Pripad& p : pripady) {
        Set(drevina_, "N_ProcentoTV", QStringLiteral("0"));
        etaz_->TV_P = p.TV_P;
        p.Korekce(Odd());
        EXPECT_EQ(Hodnota("N_ProcentoTV") == 3, p.Zmeneno) << p.Nazev;
    }
    // A group of a natural monument is left out by the variant without them.
    Set(drevina_, "N_ProcentoTV", QStringLiteral("0"));
    etaz_->OwnerPorostniSkupina()->PP_KOD = 7;
    ostrapa::PrepoctiKubikyProbirekVDeduktivnichBezPP(Odd());
    EXPECT_EQ(Hodnota("N_ProcentoTV"), 0);
}

TEST_F(Probirky, AHandTypedThinningStaysWholeAndAStoreyWithThinningIsNotProposed)
{
    etaz_->TV_P = 1;
    Set(drevina_, "DR_TV", QStringLiteral("5"));
    drevina_->ZajistiVlastnosti();
    NastavBarvuVlastnosti(drevina_, QStringLiteral("DR_TV"), clAqua);
    ostrapa::DoplnKubikyProbirekBezModrych(Odd());
    EXPECT_EQ(Hodnota("DR_TV"), 5);
    EXPECT_EQ(Hodnota("N_ProcentoTV"), 0);

    // Etaz_TV is not 0: nothing proposed.
    etaz_->TV_NAL = QStringLiteral("x");
    ostrapa::NavrhniProbirkyBezTezeb(Odd());
    EXPECT_EQ(etaz_->TV_NAL, QStringLiteral("x"));
}

} // namespace
} // namespace forest
