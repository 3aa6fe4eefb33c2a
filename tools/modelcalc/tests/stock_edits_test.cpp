// The stock values of a species row: the bark conversion, the edited-value
// setters that mark a row edited only when the value changes, the values of
// the first-generation store and the recomputation of a row from the value
// typed in, each case worked out from the rules.
#include "tools/modelcalc/tests/cases.h"

#include "forest/model/operations.h"
#include "forest/model/standgroup.h"

namespace {

using modelcalc::tests::TPripad;

// A group of 2 ha with storey 1 of stocking 8, 80 years.
const QString kSkupina = QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\nETAZ 1 ETAZ_PP=2 ZAKM=8 VEK=80\n");
// Spruce of 30 cm and 25 m: mean stem 0.795 m³ by the tables, 0.84 m³ by the
// equation, yield-table stock 523 m³/ha and basal area 46.47 m²/ha.
const QString kSmrk = QStringLiteral("DR SM TLOUSTKA=30 VYSKA=25 ZAST=50 ");

// Registers the Editovan operation before the cases run, because their texts call it as !Editovan.
// Each case is run on the group of kSkupina, so a case can begin straight with a species row of
// storey 1, or open a group of its own with a PSK line.
void Over(const std::vector<TPripad>& pripady)
{
    // "Editovan=1" when the row was marked edited since the last asking.
    forest::RegistrujOperaci<forest::TDrevina>("Editovan", [](forest::TDrevina& d) {
        // The flag is read first and cleared afterwards, so two askings in a row separate the
        // effects of the setters between them. After DR_ZAS_HAed=51 the answer is 1, and the next
        // answer depends on DR_ZAS_TABed=7 alone. Without the clearing, a 1 would hide whether a
        // later setter marked the row.
        const bool byl = d.BylEditovan();
        d.SetBylEditovan(false);
        return QString::number(byl);
    });
    modelcalc::tests::OverPripady(pripady, kSkupina);
}

TEST(StockEdits, BarkConversionAndEditedValues)
{
    // Stocks are kept over bark and converted on the way in and out while ZasobyBezKury is on: 100
    // typed for spruce is kept as 110, reads as 100 under the switch and as 110 once it is off.
    // The comparison with the old value uses the converted number, so typing 100 over a kept 110
    // is no edit. A count or basal area of 0 typed into a new row is no edit either. A case that
    // turns the switch on turns it off again before its end.
    Over({
        {"under bark: spruce 100 is 110 over bark, beech 115",
         "SET ZasobyBezKury=1\nDR SM DR_ZAS_HA=100 ?DR_ZAS_HA ?DR_ZAS_HAed ?DR_ZAS_HA_Zevlo\nDR BK DR_ZAS_HA=100 DR_ZAS_CELed=100 ?DR_ZAS_CEL\nSET ZasobyBezKury=0\nDR SM ?DR_ZAS_HA\nDR BK ?DR_ZAS_HA ?DR_ZAS_CEL ?DR_ZAS_CEL_Zevlo",
         "DR_ZAS_HA=100\nDR_ZAS_HAed=100\nDR_ZAS_HA_Zevlo=100\nDR_ZAS_CEL=100\nDR_ZAS_HA=110\nDR_ZAS_HA=115\nDR_ZAS_CEL=115\nDR_ZAS_CEL_Zevlo=115\n"},
        {"edited only when the value changes",
         "DR SM DR_ZAS_HA=50 !Editovan DR_ZAS_HAed=50 !Editovan DR_ZAS_HAed=51 !Editovan ?DR_ZAS_HA DR_ZAS_TABed=7 !Editovan ?ZAS_TAB_HA ?DR_ZAS_TAB "
         "POCET_KMENUed=0 !Editovan POCET_KMENUed=3 !Editovan VYCETNI_ZAKLADNAed=0 !Editovan VYCETNI_ZAKLADNAed=0.5 !Editovan ?VYCETNI_ZAKLADNA",
         "Editovan=0\nEditovan=0\nEditovan=1\nDR_ZAS_HA=51\nEditovan=1\nZAS_TAB_HA=7\nDR_ZAS_TAB=7\nEditovan=0\nEditovan=1\nEditovan=0\nEditovan=1\nVYCETNI_ZAKLADNA=0,5\n"},
        {"under bark, the same converted value is no change",
         "DR SM DR_ZAS_HA=110 !Editovan\nSET ZasobyBezKury=1\nDR SM DR_ZAS_HAed=100 !Editovan\nSET ZasobyBezKury=0\nDR SM ?DR_ZAS_HA",
         "Editovan=0\nEditovan=0\nDR_ZAS_HA=110\n"},
        {"the first-generation store marks nothing",
         "DR SM DR_ZAS_HA_Zevlo=80 DR_ZAS_CEL_Zevlo=160 POCET_KMENU_Zevlo=9 VYCETNI_ZAKLADNA_Zevlo=2.5 !Editovan ?DR_ZAS_HA ?DR_ZAS_CEL ?POCET_KMENU ?VYCETNI_ZAKLADNA",
         "Editovan=0\nDR_ZAS_HA=80\nDR_ZAS_CEL=160\nPOCET_KMENU=9\nVYCETNI_ZAKLADNA=2,5\n"},
    });
}

TEST(StockEdits, RecomputingARowFromTheValueTypedIn)
{
    // Reads a row back in a fixed order, the table stock first, so the expected lines of the cases
    // below can be compared value by value.
    const QString radek = QStringLiteral("?ZAS_TAB_HA ?DR_ZAS_HA ?DR_ZAS_CEL ?POCET_KMENU ?VYCETNI_ZAKLADNA");
    // Markers 1 to 4 name the value typed in; the others follow from it. With marker 1, 200 m³/ha
    // on 2 ha gives 400 m³, 400 / 0.795 = 503 stems and 200 / 523 x 46.47 = 18 m²/ha. Marker 3
    // goes the other way with the stem of the equation: 100 x 0.84 = 84 m³, 42 per hectare. Marker
    // 0 starts from 0.8 x 50 % x 523 = 209. A second recomputation yields the same values and so
    // leaves the row unmarked.
    Over({
        {"per hectare", kSmrk + "ZPZADZAS=1 DR_ZAS_HA=200 !VypoctiZasoby " + radek + " !Editovan !VypoctiZasoby !Editovan",
         "ZAS_TAB_HA=523\nDR_ZAS_HA=200\nDR_ZAS_CEL=400\nPOCET_KMENU=503\nVYCETNI_ZAKLADNA=18\nEditovan=1\nEditovan=0\n"},
        {"total, halves to even", kSmrk + "ZPZADZAS=2 DR_ZAS_CEL=125 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=62\nDR_ZAS_CEL=125\nPOCET_KMENU=157\nVYCETNI_ZAKLADNA=6\n"},
        {"total in a group of no area: only the stems",
         "PSK 2 PouzivatPlochuJakoVymeru=True\nETAZ 1 ZAKM=8\n" + kSmrk + "ZPZADZAS=2 DR_ZAS_CEL=125 DR_ZAS_HA=9 VYCETNI_ZAKLADNA=3 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=9\nDR_ZAS_CEL=125\nPOCET_KMENU=157\nVYCETNI_ZAKLADNA=3\n"},
        {"stems", kSmrk + "ZPZADZAS=3 POCET_KMENU=100 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=42\nDR_ZAS_CEL=84\nPOCET_KMENU=100\nVYCETNI_ZAKLADNA=4\n"},
        {"basal area", kSmrk + "ZPZADZAS=4 VYCETNI_ZAKLADNA=23.24 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=262\nDR_ZAS_CEL=524\nPOCET_KMENU=659\nVYCETNI_ZAKLADNA=23,24\n"},
        {"basal area without a table basal area: all kept",
         "DR SM TLOUSTKA=5 VYSKA=4 ZAST=50 ZPZADZAS=4 VYCETNI_ZAKLADNA=20 DR_ZAS_HA=7 DR_ZAS_CEL=8 POCET_KMENU=9 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=0\nDR_ZAS_HA=7\nDR_ZAS_CEL=8\nPOCET_KMENU=9\nVYCETNI_ZAKLADNA=20\n"},
        {"share", kSmrk + "ZPZADZAS=0 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=209\nDR_ZAS_CEL=418\nPOCET_KMENU=526\nVYCETNI_ZAKLADNA=19\n"},
        {"not known: only the table stock", kSmrk + "ZPZADZAS=6 DR_ZAS_HA=1 !VypoctiZasoby " + radek,
         "ZAS_TAB_HA=523\nDR_ZAS_HA=1\nDR_ZAS_CEL=0\nPOCET_KMENU=0\nVYCETNI_ZAKLADNA=0\n"},
        {"under bark before: on again after, the values over bark",
         "SET ZasobyBezKury=1\n" + kSmrk + "ZPZADZAS=0 !VypoctiZasoby ?DR_ZAS_HA\nSET ZasobyBezKury=0\nDR SM ?DR_ZAS_HA",
         "DR_ZAS_HA=190\nDR_ZAS_HA=209\n"},
    });
}

TEST(StockEdits, DerivedSpeciesValues)
{
    // A thinning of 0 or a total stock of 0 gives diameter 0. The abbreviation keeps three
    // characters, so ABC and ABCD read alike. The site class needs the age of the storey: 80 from
    // kSkupina gives 28, and 15 gives 0. A tie with another species is not the greatest share:
    // beech at 40 beside spruce at 40 answers False.
    Over({
        {"thinning diameter", kSmrk + "DR_ZAS_CEL=400 DR_TV=40 ?PrumerTloustTV DR_TV=0 ?PrumerTloustTV DR_TV=40 DR_ZAS_CEL=0 ?PrumerTloustTV",
         "PrumerTloustTV=22\nPrumerTloustTV=0\nPrumerTloustTV=0\n"},
        {"origin region abbreviation", "DR SM GEN_PUVOD_OBLAST=ABC ?GEN_PUVOD_OBLAST_ZKR GEN_PUVOD_OBLAST=ABCD ?GEN_PUVOD_OBLAST_ZKR GEN_PUVOD=1 ?GEN_PUVOD_NAZEV",
         "GEN_PUVOD_OBLAST_ZKR=ABC\nGEN_PUVOD_OBLAST_ZKR=ABC\nGEN_PUVOD_NAZEV=přirozená obnova\n"},
        {"site class from height and age; none below 16 years", kSmrk + "?BON_AVypoctena ?VyskaAVekVPoradku\nETAZ 1 VEK=15\nDR SM ?BON_AVypoctena",
         "BON_AVypoctena=28\nVyskaAVekVPoradku=True\nBON_AVypoctena=0\n"},
        {"the greatest share: rows of the same species do not count",
         "DR SM ZAST=40 !MaNejvetsiZastoupeni\nDR BK ZAST=40 !MaNejvetsiZastoupeni\nDR BK ZAST=30 !MaNejvetsiZastoupeni\nDR SM !MaNejvetsiZastoupeni",
         "MaNejvetsiZastoupeni=True\nMaNejvetsiZastoupeni=False\nMaNejvetsiZastoupeni=False\nMaNejvetsiZastoupeni=True\n"},
    });
}

} // namespace
