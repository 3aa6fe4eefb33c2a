// Edit actions of a storey, each case worked out from the rules: clearing
// the thinning and the felling, thinning on the rest of the area, felling
// volumes from the felling areas and the felling map's urgency and method.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// A storey of 2 ha felled on 0.5 ha with 0.5 ha reserved at 30 %, and a
// spruce of 200 m³/ha with thinning and felling volumes.
const QString kEtaz = QStringLiteral(
    "LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\n"
    "ETAZ 1 ETAZ_PP=2 ETAZ_PS=2 TO_P=0.5 TV_P=1 TV_NAL=2 TV_POC=3 TO_NAL=1 TO_ZPUSOB=3 TO_DUVOD=x TBH_P=0.5 ProcentoTBH=30\n"
    "DR SM DR_ZAS_HA=200 DR_TV=10 N_ProcentoTV=5 N_ObjemHaTV=7 DR_TO=9\n");

TEST(EditActions, ClearingProposingAndTheFellingMap)
{
    modelcalc::tests::OverPripady({
        {"felling volume from the felling and reserved areas", "ETAZ 1 !VypoctiDR_TOPoTBH\nDR SM ?DR_TO", "DR_TO=130\n"},
        {"thinning on the rest of the area", "ETAZ 1 !NavrhniTVNaZbylouPlochu ?TV_P ?TV_NAL ?TV_POC", "TV_P=1,5\nTV_NAL=1\nTV_POC=1\n"},
        {"clearing the thinning", "ETAZ 1 !ZrusTV ?TV_P ?TV_NAL ?TV_POC\nDR SM ?DR_TV ?N_ProcentoTV ?N_ObjemHaTV ?DR_TO",
         "TV_P=0\nTV_NAL=\nTV_POC=0\nDR_TV=0\nN_ProcentoTV=0\nN_ObjemHaTV=0\nDR_TO=9\n"},
        {"clearing the felling", "ETAZ 1 !ZrusTO ?TO_P ?TO_NAL ?TO_ZPUSOB ?TO_DUVOD ?TV_P\nDR SM ?DR_TO ?DR_TV",
         "TO_P=0\nTO_NAL=\nTO_ZPUSOB=\nTO_DUVOD=\nTV_P=1\nDR_TO=0\nDR_TV=10\n"},
        {"the map's urgency: the most urgent wins, none is nothing",
         "ETAZ 1 TO_NAL_P0135=3 ?TO_NAL TO_NAL_P0135=x ?TO_NAL TO_NAL= TO_NAL_P0135=\" 3\" ?TO_NAL TO_NAL_P0135=1 ?TO_NAL",
         "TO_NAL=1\nTO_NAL=1\nTO_NAL=3\nTO_NAL=1\n"},
        {"plain setters", "PSK 1 LT=5k1 ?LT DAN=ab ?DAN\nETAZ 1\nZAL BK ZAL_P=0.123 ?ZAL_P", "LT=5K1\nDAN=AB\nZAL_P=0,123\n"},
        {"the map's method: the greatest wins", "ETAZ 1 TO_ZPUSOB_P0135=5 ?TO_ZPUSOB TO_ZPUSOB_P0135=2 ?TO_ZPUSOB", "TO_ZPUSOB=5\nTO_ZPUSOB=5\n"},
    }, kEtaz);
}

TEST(EditActions, SharesFromTheReducedAreas)
{
    // Storeys of no reduced area keep their shares and go to the balancing.
    const QString bezPlochy = QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\nETAZ 1 ETAZ_PP=0\n");
    modelcalc::tests::OverPripady({
        {"from the reduced areas", "ETAZ 1 ETAZ_PP=2\nDR SM ZAS_TAB_HA=100 DR_ZAS_CEL=70 ZAST=5\nDR BK ZAS_TAB_HA=100 DR_ZAS_CEL=130 ZAST=5\nETAZ 1 !VypoctiZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST",
         "ZAST=35\nZAST=65\n", "-"},
        {"103: the free share of 40 becomes 37, no question", "DR SM ZAST=40 ZPZADZAS=5\nDR BK ZAST=63\nETAZ 1 !VypoctiZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST",
         "ZAST=37\nZAST=63\n", "-"},
        {"160: asked, declined, every share back; asked again, confirmed",
         "DR SM ZAST=100 ZPZADZAS=5\nDR BK ZAST=60\nETAZ 1 !VypoctiZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST\nETAZ 1 !VypoctiZastoupeni\nDR SM ?ZAST",
         "ZAST=100\nZAST=60\nZAST=40\n",
         "ASK: Součet zastoupení jednotlivých dřevin je roven 160, a měl by být 100\nMá se zastoupení přesto změnit?\n -> Ne\n"
         "ASK: Součet zastoupení jednotlivých dřevin je roven 160, a měl by být 100\nMá se zastoupení přesto změnit?\n -> Ano\n"},
        {"a negative share is asked about; declined, unchanged", "DR SM ZAST=5 ZPZADZAS=5\nDR BK ZAST=120\nETAZ 1 !VypoctiZastoupeni\nDR SM ?ZAST",
         "ZAST=5\n", "ASK: Po přepočtu bude zastoupení dřeviny SM záporné.\nMá se zastoupení přesto změnit?\n -> Ne\n"},
        {"one row without a species code is left alone", "DR \"\" ZAST=30\nETAZ 1 !VypoctiZastoupeni\nDR \"\" ?ZAST", "ZAST=30\n"},
    }, bezPlochy, {QStringLiteral("Ne"), QStringLiteral("Ano")});
}

} // namespace
