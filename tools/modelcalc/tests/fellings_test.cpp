// Thinning and felling volumes of a storey, each case worked out from the
// rules: the thinning of a row by its marker, the control value, the
// felling of the whole group and from the felling area, and the setters of
// the areas that recompute them.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// A group of 2 ha with storey 1 thinned on 1.5 ha.
const QString kSkupina = QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\nETAZ 1 ETAZ_PP=2 ZAKM=8 VEK=80 TV_P=1.5\n");

// The fixture ends with storey 1 current, so a case can begin with its DR lines, and a later ETAZ
// 1 returns to the same storey.
void Over(const std::vector<TPripad>& pripady) { modelcalc::tests::OverPripady(pripady, kSkupina); }

TEST(Fellings, ThinningOfARow)
{
    const QString tv = QStringLiteral("?N_ProcentoTV ?N_ObjemHaTV ?DR_TV");
    // By percentage, 250 × 20 % = 50 m³/ha, and on 1.5 ha 75. The control value is the typed 7
    // without a marker or with 2, the percentage's 50 with 1, and 45 / 1.5 = 30 with 3; a thinning
    // area of 0 gives 0 instead of a division. An empty or unknown marker reads as TVDleProc. The
    // new area of 2.5 ha gives 50 × 2.5 = 125, although the group has only 2 ha.
    Over({
        {"by percentage", "DR SM N_ProcentoTV=20 DR_ZAS_HA=250 !VypoctiProbirku ?ZpZadTV " + tv,
         "ZpZadTV=1\nN_ProcentoTV=20\nN_ObjemHaTV=50\nDR_TV=75\n"},
        {"control value by marker", "DR SM N_ProcentoTV=20 DR_ZAS_HA=250 N_ObjemHaTV=7 DR_TV=45 ?KontrolniN_ObjemHaTV ZpZadTV=1 ?KontrolniN_ObjemHaTV ZpZadTV=\" 3\" ?KontrolniN_ObjemHaTV ZpZadTV=2 ?KontrolniN_ObjemHaTV\nETAZ 1 TV_P=0\nDR SM ZpZadTV=3 ?KontrolniN_ObjemHaTV",
         "KontrolniN_ObjemHaTV=7\nKontrolniN_ObjemHaTV=50\nKontrolniN_ObjemHaTV=30\nKontrolniN_ObjemHaTV=7\nKontrolniN_ObjemHaTV=0\n"},
        {"marker as enumeration", "DR SM ?ZpZadTVT ZpZadTV=2 ?ZpZadTVT ZpZadTV=3 ?ZpZadTVT ZpZadTV=x ?ZpZadTVT ZpZadTVT=TVDleCEL ?ZpZadTV",
         "ZpZadTVT=TVDleProc\nZpZadTVT=TVDleHA\nZpZadTVT=TVDleCEL\nZpZadTVT=TVDleProc\nZpZadTV=3\n"},
        {"a new thinning area recomputes every row", "DR SM N_ProcentoTV=20 DR_ZAS_HA=250\nETAZ 1 TV_P_Zevlo=2.5\nDR SM " + tv,
         "N_ProcentoTV=20\nN_ObjemHaTV=50\nDR_TV=125\n"},
    });
}

TEST(Fellings, FellingVolumes)
{
    // Half of the group takes 5 × 1 / 2 = 2.5, rounded to the even 2. The reserved area alone
    // gives 200 × 0.5 × 30 % = 30, and that is all a felling area raised from 0 brings. Raised
    // from 1 to 1.2 it gives 200 × 1.2 + 30 = 270, but at 2 ha, the whole group, the volume is the
    // total stock of 400 without the reserved part on top.
    Over({
        {"the whole group felled: the total stock", "DR SM DR_ZAS_CEL=500 DR_ZAS_HA=250\nDR BK DR_ZAS_CEL=90\nETAZ 1 TO_P=2 !VypoctiTezbuTO\nDR SM ?DR_TO\nDR BK ?DR_TO",
         "DR_TO=500\nDR_TO=90\n"},
        {"part of the group: its share of the total, halves to even", "DR SM DR_ZAS_CEL=5 ZpZadTO=1\nETAZ 1 TO_P=1 !VypoctiTezbuTO\nDR SM ?DR_TO",
         "DR_TO=2\n"},
        // Without cell colours no cell may be recomputed: only the markers
        // "1" and "3" recompute; typed ("2") and unmarked volumes stay.
        {"rows without cell colours by their marker",
         "DR SM DR_ZAS_CEL=100 DR_TO=120 ZpZadTO=2\nDR BK DR_ZAS_CEL=100 DR_TO=70 ZpZadTO=2\nDR JD DR_ZAS_CEL=100 DR_TO=9\n"
         "DR DB DR_ZAS_CEL=100 DR_TO=9 ZpZadTO=\" 3\"\nDR BO DR_ZAS_CEL=100 DR_TO=9 ZpZadTO=1\n"
         "ETAZ 1 TO_P=1 !VypoctiTezbuTO\nDR SM ?DR_TO\nDR BK ?DR_TO\nDR JD ?DR_TO\nDR DB ?DR_TO\nDR BO ?DR_TO",
         "DR_TO=120\nDR_TO=70\nDR_TO=9\nDR_TO=50\nDR_TO=50\n"},
        {"felling methods 4 to 6 compute nothing", "DR SM DR_ZAS_CEL=500 DR_TO=3\nETAZ 1 TO_P=2 TO_ZPUSOB=5 !VypoctiTezbuTO\nDR SM ?DR_TO",
         "DR_TO=3\n"},
        {"felling area from 0: the part of the reserved area", "DR SM DR_ZAS_HA=200 DR_ZAS_CEL=400\nETAZ 1 TBH_P=0.5 ProcentoTBH=30 TO_P_Zevlo=1.2 ?TO_P\nDR SM ?DR_TO",
         "TO_P=1,2\nDR_TO=30\n"},
        {"felling area on: per hectare times the area plus the reserved part", "DR SM DR_ZAS_HA=200 DR_ZAS_CEL=400\nETAZ 1 TO_P=1 TBH_P=0.5 ProcentoTBH=30 TO_P_Zevlo=1.2\nDR SM ?DR_TO\nETAZ 1 TO_P_Zevlo=2\nDR SM ?DR_TO",
         "DR_TO=270\nDR_TO=400\n"},
        {"felling percentage of the management set while unset", "ETAZ 1 M_TEZ_PROC=-1 ?M_TEZ_PROC M_TEZ_PROC=5 ?M_TEZ_PROC",
         "M_TEZ_PROC=0\nM_TEZ_PROC=5\n"},
        {"the area on two rows is reported", "DR SM JedinaProTO_P=True\nDR BK JedinaProTO_P=True\nETAZ 1 ?ExistujeJedinaProTO_P ?ExistujeJedinaProTV_P",
         "ExistujeJedinaProTO_P=True\nExistujeJedinaProTV_P=False\n",
         "MSG: Pozor v etáži \"Porost: ODD 1a1 Skup:  1  Etáž:  1 \" je TO_P zapsána u dvou dřevin\n"},
    });
}

TEST(Fellings, KindOfTransport)
{
    Over({
        {"an ordinary stand: D", "ETAZ 1 ?ODVOZ_TEZ ODVOZ_TEZ=I ?ODVOZ_TEZ", "ODVOZ_TEZ=D\nODVOZ_TEZ=D\n"},
        {"category 21x", "KTG \" 21 b\"\nETAZ 1 ?ODVOZ_TEZ", "ODVOZ_TEZ=I\n"},
        {"category 32a", "KTG 32a\nETAZ 1 ?ODVOZ_TEZ", "ODVOZ_TEZ=D\n"},
        {"special statuses 6, 10, 11 and 2", "ZVL 10\nETAZ 1 ?ODVOZ_TEZ", "ODVOZ_TEZ=I\n"},
        {"special status 2", "ZVL 2\nETAZ 1 ?ODVOZ_TEZ", "ODVOZ_TEZ=I\n"},
        {"special status 2 for Kravnik", "LHC 1 VerzeProKravnik1=True\nODD 1\nDIL a\nPOR 1\nZVL 2\nPSK 1\nETAZ 1 ?ODVOZ_TEZ", "ODVOZ_TEZ=D\n"},
        {"reserve 125 and 10: I, reserve 0: D", "PSK 1 NPR_KODLom=125\nETAZ 1 ?ODVOZ_TEZ\nPSK 1 NPR_KODLom=10\nETAZ 1 ?ODVOZ_TEZ\nPSK 1 NPR_KODLom=0\nETAZ 1 ?ODVOZ_TEZ",
         "ODVOZ_TEZ=I\nODVOZ_TEZ=I\nODVOZ_TEZ=D\n"},
        {"nature reserve, zones 1", "PSK 1 PR_KOD=3\nETAZ 1 ?ODVOZ_TEZ\nPSK 1 PR_KOD=0 CHKO_Z_KOD=1\nETAZ 1 ?ODVOZ_TEZ\nPSK 1 CHKO_Z_KOD=2 NP_Z_KOD=1\nETAZ 1 ?ODVOZ_TEZ\nPSK 1 NP_Z_KOD=2\nETAZ 1 ?ODVOZ_TEZ",
         "ODVOZ_TEZ=I\nODVOZ_TEZ=I\nODVOZ_TEZ=I\nODVOZ_TEZ=D\n"},
    });
}

} // namespace
