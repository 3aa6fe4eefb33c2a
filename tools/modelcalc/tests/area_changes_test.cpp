// Area changes of a stand group, the felling map's areas and the increments
// of a species row, each case worked out from the rules.
#include "tools/modelcalc/tests/cases.h"

namespace {

// The trailing newline is needed because each case's lines are appended directly to this text;
// without it a case's first line would run into the PSK line. PSK_P=2 is the base area from which
// the scaling case starts.
const QString kSkupina = QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\n");

// Areas are written with a decimal point but printed with a comma, so input and expected text
// differ in form on purpose.
TEST(AreaChanges, StoreysFollowTheGroupArea)
{
    // Growing the group from 2 to 2.5 multiplies its storeys' areas by 1.25: 1.2 gives 1.5, and
    // 0.5 gives 0.625, printed as 0,62. Stocking 7 and 3 splits 2.5 into 1.75 and 0.75. The
    // felling is 0.8 at 80 %, so 0.64, and goes to the storey aged 90.
    modelcalc::tests::OverPripady({
        {"two storeys scaled, partial areas by stocking, felling by its share",
         "ETAZ 1 ETAZ_PS=1.2 ZAKM=7 TV_P=1 TO_P=0.5\nETAZ 2 ETAZ_PS=0.8 ZAKM=3\nPSK 1 PSK_P_Zevlo=2.5\n"
         "ETAZ 1 ?ETAZ_PS ?TV_P ?TO_P ?ETAZ_PP\nETAZ 2 ?ETAZ_PS ?ETAZ_PP",
         "ETAZ_PS=1,5\nTV_P=1,25\nTO_P=0,62\nETAZ_PP=1,75\nETAZ_PS=1\nETAZ_PP=0,75\n", "-"},
        {"three storeys without stocking: the first takes the rest",
         "ETAZ 1\nETAZ 2\nETAZ 3\nPSK 1 PSK_P=1 !VypoctiParcialniPlochy\nETAZ 1 ?ETAZ_PP\nETAZ 2 ?ETAZ_PP\nETAZ 3 ?ETAZ_PP",
         "ETAZ_PP=0,34\nETAZ_PP=0,33\nETAZ_PP=0,33\n", "-"},
        {"a group without area is notified and its storeys stay",
         "SET OznamovatNulovouPlochu=1\nPSK 2 Plocha=0\nETAZ 1 ETAZ_PS=0.7\nPSK 2 PSK_P_Zevlo=1.5 ?PSK_P\nETAZ 1 ?ETAZ_PS",
         "PSK_P=1,5\nETAZ_PS=0,7\n"},
        {"a final felling of the map at 80 % into the oldest storey",
         "ETAZ 1 VEK=40\nETAZ 2 VEK=90\nPSK 1 SRAFA=31002 Pl_Zasahu_P0135=0.8 Proc_P0135=80 !PrevezmiPlochyP0135 ?Skup_TO_P\n"
         "ETAZ 1 ?TO_P\nETAZ 2 ?TO_P",
         "Skup_TO_P=0,64\nTO_P=0\nTO_P=0,64\n", "-"},
        {"increments of a spruce on 0.75 ha of reduced area",
         "ETAZ 1 VEK=45 OBMYTI=100 ZAKM=10 ETAZ_PP=0.75\nDR SM ZAST=100 BON_A=28 DR_ZAS_CEL=100 "
         "?RedukovanaPlocha ?BeznyPrirTab ?BeznyPrirSkut ?DR_PMP ?DR_CPP ?DR_CBP DR_CBP=1200 ?DR_CBP",
         "RedukovanaPlocha=0,75\nBeznyPrirTab=14\nBeznyPrirSkut=10\nDR_PMP=4\nDR_CPP=7\nDR_CBP=10\nDR_CBP=999\n"},
    }, kSkupina, {QStringLiteral("Ne")});
}

} // namespace
