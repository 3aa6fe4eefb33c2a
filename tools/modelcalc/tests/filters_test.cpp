// Compartment selections and the MZD share called as operations by name.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// Stand 1 with stand groups on cadastres 100 and 200, the first with a
// storey of set 245: beech 50 (the largest, counting 30), spruce 40, fir 10.
const QString kOddeleni = QStringLiteral(
    "LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 2 KU_KOD=200\nPSK 1 KU_KOD=100\nETAZ 1 HS=245 VEK=20 ZAKM=8\n"
    "DR BK ZAST=50\nDR SM ZAST=40\nDR JD ZAST=10\n");

TEST(Filters, SelectionsAndTheMzdShareByName)
{
    modelcalc::tests::OverPripady({
        {"the MZD minimum and surplus", "ETAZ 1 !MinimalniPodilMZD !PrebytekMZD", "MinimalniPodilMZD=20\nPrebytekMZD=20\n", "-"},
        {"cadastre 100 keeps one group", "ODD 1 !VyberDleKatastru(100) !OdstranPrazdne\nDIL a\nPOR 1\nMN PSK ?PocetPrvku", "PocetPrvku=1\n", "-"},
        {"the criterion * keeps both", "ODD 1 !VyberDleKatastru(*) !OdstranPrazdne\nDIL a\nPOR 1\nMN PSK ?PocetPrvku", "PocetPrvku=2\n", "-"},
        {"no conifers below 10 %: none left, the stand goes", "ODD 1 !VyberDleZastoupeniJehlicnanu(1) !OdstranPrazdne\nDIL a\nMN POR ?PocetPrvku",
         "PocetPrvku=0\n", "-"},
    }, kOddeleni);
}

} // namespace
