// The management set of a storey from rules given as RULE lines: the vote,
// the older rules with the switch, and a failure stored on request.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// Forest type 5K in column 0; rows 1 and 2 give the sets 25 and 43; spruce
// and beech by category 10, beech also as a supporting species of row 1.
const QString kPravidla = QStringLiteral(
    "LHC 1\n"
    "RULE TLesTypPhsMN SlLesTyp0=5K\n"
    "RULE THospSoubPhsMN CisRad1=1 SlHospSoub0=25\n"
    "RULE THospSoubPhsMN CisRad1=2 SlHospSoub0=43\n"
    "RULE TDrKtgPhsMN CisRadku=1 Ktg_ZvlSt=10 ZkrDrev=SM DrevPodpur=BK\n"
    "RULE TDrKtgPhsMN CisRadku=2 Ktg_ZvlSt=10 ZkrDrev=BK,JD\n"
    "ODD 1\nDIL a\nPOR 1\nKTG 10\nPSK 1 LT=5K2\nETAZ 1\n");

TEST(ManagementSets, TheVoteByRuleLines)
{
    modelcalc::tests::OverPripady({
        {"spruce 60 wins", "SET PocitatHSdleJastrelPostaru=0\nDR SM ZAST=60\nDR BK ZAST=40\nETAZ 1 ?HSdleJastrelNas", "HSdleJastrelNas=25\n", "-"},
        {"below 50 the sums decide", "SET PocitatHSdleJastrelPostaru=0\nDR SM ZAST=40\nDR BK ZAST=30\nDR JD ZAST=30\nETAZ 1 ?HSdleJastrelNas",
         "HSdleJastrelNas=43\n", "-"},
        {"the older rules by the combination text", "DR SM ZAST=100\nETAZ 1 ?HSdleJastrelNas ?HSdleJastrelNasStary",
         "HSdleJastrelNas=25\nHSdleJastrelNasStary=25\n", "-"},
        {"a failure stored on request", "SET PocitatHSdleJastrelPostaru=0\nDR DB ZAST=100\nETAZ 1 ChybaHSDlePhs=\"ZAPIS CHYBU\" ?HSdleJastrelNas ?ChybaHSDlePhs",
         "HSdleJastrelNas=0\nChybaHSDlePhs=V JASTREL jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody. \n", "-"},
    }, kPravidla);
}

} // namespace
