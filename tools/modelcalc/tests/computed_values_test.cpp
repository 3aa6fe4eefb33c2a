// Computed values of the entities on the sample code lists and the sample
// unit tables, each case a unit written by hand in modelcalc lines and the
// values it prints; hand-computed from the rules of each topic.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// A stand 2a1 with group 1, storey 1 and spruce, below which each case adds its lines.
const QString kPorost = QStringLiteral("LHC 601\nODD 2\nDIL a\nPOR 1\nPSK 1\nETAZ 1\nDR SM\n");

// Puts the lines of a case after kPorost, so the case begins with DR SM current, and a line such
// as ETAZ 1 goes back to the existing storey instead of creating one. No answers are handed over,
// so a question gets Ne. The cases here leave Zpravy empty, so a message alone does not fail them;
// a failed line or a different output does.
void Over(const std::vector<TPripad>& pripady) { modelcalc::tests::OverPripady(pripady, kPorost); }

// The size of a cadastral code chooses its table: up to 10000000 it is looked up in KU6, from
// 10000001 on in the unit's own table. An unknown code does not give an empty name but the marker
// *zz2* followed by the code, and its office reads 0. The region of an unknown office reads *++.
TEST(ComputedValues, CodesCadastreOfficesAndRegions)
{
    // A municipality office is shown without its base of 200000: 206108 reads as 6108. The name
    // without number is what follows the dash, with its blank kept, hence the leading space in the
    // expected text; for 208106 the cut falls after the second dash and leaves no blank. Output is
    // compared exactly, so these blanks matter.
    Over({
        {"6-digit area from KU6", "PSK 1 KU_KOD=633721 ?KU_NAZ ?NazevKatastru", "KU_NAZ=Fryšava pod Žákovou horou\nNazevKatastru=Fryšava pod Žákovou horou\n"},
        {"10000000 still from KU6", "PSK 1 KU_KOD=10000000 ?KU_NAZ", "KU_NAZ=*zz2*10000000\n"},
        {"above 10000000 from the unit's table", "PSK 1 KU_KOD=70477601 ?KU_NAZ !ORPzKatastru", "KU_NAZ=Krásné – díl Zubří\nORPzKatastru=206108\n"},
        {"unknown area: marked name, office 0", "PSK 1 KU_KOD=10000001 ?KU_NAZ !ORPzKatastru", "KU_NAZ=*zz2*10000001\nORPzKatastru=0\n"},
        {"non-forest row names", "BZL 1 KU_KOD=650099 ?KU_NAZ_BZL ?NazevKatastru_BZL LLES_URAD=3304 ?LES_URAD_BZL_nazev", "KU_NAZ_BZL=Jimramov\nNazevKatastru_BZL=Jimramov\nLES_URAD_BZL_nazev=3304 - Pelhřimov\n"},
        {"199999 is a forest office", "PSK 1 LLES_URAD=199999 ?LES_URAD_Nazev ?KRAJ", "LES_URAD_Nazev=*zz2*199999\nKRAJ=*++\n"},
        {"200000 is a municipality office", "PSK 1 LLES_URAD=200000 ?LES_URAD_Nazev ?KRAJ", "LES_URAD_Nazev=*zz2*200000\nKRAJ=*++\n"},
        {"office name after its dash", "PSK 1 LLES_URAD=206108 ?LES_URAD_Nazev ?LES_URAD_NazevBezCisla ?KRAJ", "LES_URAD_Nazev=6108 - Nové Město na Moravě\nLES_URAD_NazevBezCisla= Nové Město na Moravě\nKRAJ=CZ063\n"},
        {"two dashes: after the second", "PSK 1 LLES_URAD=208106 ?LES_URAD_NazevBezCisla", "LES_URAD_NazevBezCisla=Místek\n"},
        {"forest office name after its dash", "PSK 1 LLES_URAD=3707 ?LES_URAD_NazevBezCisla", "LES_URAD_NazevBezCisla= Jihlava\n"},
        {"old region codes", "PSK 1 LLES_URAD=201100 ?KRAJ LLES_URAD=202102 ?KRAJ LLES_URAD=208119 ?KRAJ LLES_URAD=202103 ?KRAJ", "KRAJ=CZ010\nKRAJ=CZ020\nKRAJ=CZ080\nKRAJ=CZ022\n"},
    });
}

// Odd codes are answered differently by each property: the unlisted species QQQ reads -1 while SOL
// reads 0, an emptied IMISE reads 0, and blanks inside IMISE are dropped. An unknown HS 99 still
// answers True to HS_JdeDoSestavDTO, whereas the listed HS 1 answers False.
TEST(ComputedValues, CodesOfSpeciesDamageAndManagementSets)
{
    // Damage in tens rounds halves to the even number and is then raised to at least 1: 25 gives
    // 2.5 and reads 2, 35 gives 3.5 and reads 4, while 5 and 0 both read 1. Writing goes the other
    // way by multiplying, so 3 stores 30; a value that is not a multiple of ten does not survive
    // the round trip.
    Over({
        {"numeric species codes", "DR SM ?DR_KOD\nDR SOL ?DR_KOD\nDR QQQ ?DR_KOD", "DR_KOD=1\nDR_KOD=0\nDR_KOD=-1\n"},
        {"species checks", "DR SM ?DR_ZKRvPoradku\nDR QQQ ?DR_ZKRvPoradku\nZAL BK ?ZAL_DRvPoradku\nZAL \"\" ?ZAL_DRvPoradku", "DR_ZKRvPoradku=True\nDR_ZKRvPoradku=False\nZAL_DRvPoradku=True\nZAL_DRvPoradku=False\n"},
        {"immission zone", "DR SM IMISE=\"0 / 1\" ?IMISE ?IMISE_nazev IMISE=\" 2 \" ?IMISE IMISE= ?IMISE ?IMISE_nazev", "IMISE=0/1\nIMISE_nazev=počínající poškození imisemi (0/1)\nIMISE=2\nIMISE=0\nIMISE_nazev=bez poškození imisemi\n"},
        {"damage in tens", "POSK 1 POSKOZ_R=25 ?POSKOZ_R10 POSKOZ_R=35 ?POSKOZ_R10 POSKOZ_R=100 ?POSKOZ_R10 POSKOZ_R=5 ?POSKOZ_R10 POSKOZ_R=0 ?POSKOZ_R10 POSKOZ_R10=3 ?POSKOZ_R", "POSKOZ_R10=2\nPOSKOZ_R10=4\nPOSKOZ_R10=10\nPOSKOZ_R10=1\nPOSKOZ_R10=1\nPOSKOZ_R=30\n"},
        {"management sets", "ETAZ 1 HS=1 ?HS_nazev ?HS_JdeDoSestavDTO HS=13 ?HS_JdeDoSestavDTO HS=99 ?HS_nazev ?HS_JdeDoSestavDTO", "HS_nazev=Mimořádně nepříznivá stanov.\nHS_JdeDoSestavDTO=False\nHS_JdeDoSestavDTO=True\nHS_nazev=*zz2*99\nHS_JdeDoSestavDTO=True\n"},
        {"owners of a stand", "POR 1 MAJ_KOD=2 MAJ_DRUH=1 ?MAJ_NAZ ?MAJ_DR_NAZ ?OlH_DleTb_Majetky SDR_POR=H ?SDR_POR_nazev PAS_OHR=a ?PAS_OHR_nazev", "MAJ_NAZ=Lesy České republiky, s. p.\nMAJ_DR_NAZ=lesy ve vlastnictví státu\nOlH_DleTb_Majetky=2\nSDR_POR_nazev=holina\nPAS_OHR_nazev=pásmo ohrožení A\n"},
        // The first name registered in the container's owners stays; the
        // owners then come from the container (an unknown one reads "*").
        {"registering an owner name", "POR 1 MAJ_KOD=9 MAJ_NAZ_xml=Nový MAJ_NAZ_xml=Jiný ?MAJ_NAZ_xml MAJ_KOD=3 ?MAJ_NAZ", "MAJ_NAZ_xml=Nový\nMAJ_NAZ=*\n"},
        {"owner of a land row: the stand's", "POR 1 MAJ_KOD=5\nOST 1 ?MAJ_NAZ_OST", "MAJ_NAZ_OST=Římskokatolická farnost Nové Město na Moravě\n"},
        {"manager code", "POR 1 OLH_98=2 ?OLH_98 ?OLH_98n", "OLH_98=2\nOLH_98n=2\n"},
    });
}

// Three outcomes have to stay apart: a listed code gives its name, a blank one such as DR_PUVOD="
// " gives empty text, and an unlisted one gives *zz2* with the code. Names that come from the
// container instead, like SCHU_Nazev, read a bare * when the code is not found there.
TEST(ComputedValues, CodeListNamesOnTheSampleLists)
{
    // An integer code that was not written is 0, and 0 is looked up like any other code, so
    // KVAL_P_nazev gives the text of row 0 and not an empty one. A genetic class that was not
    // written is derived first: at age 61 spruce reads as C, and the name belongs to that derived
    // class. For SOL, which has no German abbreviation, the full German name takes its place.
    Over({
        {"species names", "DR SM ?DR_NAZ ?DR_ZKR_nazev ?Nazev_nemecky ?Zkratka_nebo_Nazev_nemecky ?Cislo_SLHP", "DR_NAZ=smrk ztepilý\nDR_ZKR_nazev=smrk ztepilý\nNazev_nemecky=Gemeine Fichte\nZkratka_nebo_Nazev_nemecky=Fi\nCislo_SLHP=1\n"},
        {"German name without abbreviation", "DR SOL ?Zkratka_nebo_Nazev_nemecky", "Zkratka_nebo_Nazev_nemecky=Laubholz, dürr\n"},
        {"empty species", "DR \"\" ?DR_NAZ ?Nazev_nemecky ?Zkratka_nebo_Nazev_nemecky ?Cislo_SLHP", "DR_NAZ=\nNazev_nemecky=\nZkratka_nebo_Nazev_nemecky=\nCislo_SLHP=0\n"},
        {"unknown species", "DR QQQ ?DR_NAZ ?Cislo_SLHP", "DR_NAZ=*zz2*QQQ\nCislo_SLHP=0\n"},
        {"origin", "DR SM DR_PUVOD=1 ?DR_PUVOD_nazev DR_PUVOD=\" \" ?DR_PUVOD_nazev DR_PUVOD=Q ?DR_PUVOD_nazev", "DR_PUVOD_nazev=přirozená obnova\nDR_PUVOD_nazev=\nDR_PUVOD_nazev=*zz2*Q\n"},
        {"genetic class, derived C named too", "ETAZ 1 VEK=61\nDR SM ?GEN_KLAS_nazev GEN_KLAS=a ?GEN_KLAS_nazev", "GEN_KLAS_nazev=porost běžné genetické kvality\nGEN_KLAS_nazev=uznaný zdroj reprodukčního materiálu\n"},
        {"integer codes look up 0", "PSK 1 ?KVAL_P_nazev PO_KOD=1 ?PO_Nazev PR_KOD=304 ?PR_Nazev", "KVAL_P_nazev=způsob určení plochy neuveden\nPO_Nazev=Žďárské vrchy\nPR_Nazev=Městský les\n"},
        {"stand-group codes", "PSK 1 DAN=\" a \" ?DAN_Nazev TER_TYP=Q ?TER_TYP_Nazev", "DAN_Nazev=podléhá dani\nTER_TYP_Nazev=*zz2*Q\n"},
        {"storey codes", "ETAZ 1 TV_NAL=1 ?TV_NAL_nazev TO_ZPUSOB=1 ?TO_ZPUSOB_nazev ?TO_ZPUSOB_JenomNazev ZAL_DRUH=1 ?ZAL_DRUH_JenomNazev", "TV_NAL_nazev=naléhavý zásah (do 3 let)\nTO_ZPUSOB_nazev=1 - holá seč\nTO_ZPUSOB_JenomNazev= holá seč\nZAL_DRUH_JenomNazev= zalesnění holiny\n"},
        {"land use known and unknown", "BZL 1 BZL_DRUH=C ?BZL_DRUH_nazev ?BZL_DRUHVPoradku BZL_DRUH=XX ?BZL_DRUH_nazev ?BZL_DRUHVPoradku", "BZL_DRUH_nazev=lesní cesta\nBZL_DRUHVPoradku=True\nBZL_DRUH_nazev=*zz2*XX\nBZL_DRUHVPoradku=False\n"},
        {"region of the stand", "POR 1 LES_OBL=1 ?LES_OBL_nazev LES_PODOBL=2a ?LES_PODOBL_nazev", "LES_OBL_nazev=Krušné hory\nLES_PODOBL_nazev=Podkrušnohorské pánve – Chebská a Sokolovská\n"},
        {"contractual protection without codes in the container", "PSK 1 ?SCHU_Nazev SCHU_KOD=1 ?SCHU_Nazev", "SCHU_Nazev=\nSCHU_Nazev=*\n"},
        {"damage", "POSK 1 ?POSKOZ_D_nazev POSKOZ_R=40 ?POSKOZ_Slovne ?POSKOZ_ciselne", "POSKOZ_D_nazev=loupání zvěří\nPOSKOZ_Slovne=loupání zvěří -40%\nPOSKOZ_ciselne=1-40%\n"},
    });
}

// The same stored value has several outward forms, and they do not treat odd input alike. The
// integer form of an urgency ignores blanks, so " 2 " reads 2, but the XML and HOSP forms of that
// text are empty. Text that is no number reads 0 as an integer and empty in XML.
TEST(ComputedValues, ExchangeAndBookForms)
{
    // An unset MZD reads -1, 0 or empty text depending on the property asked; its XML form is 0 at
    // age 81 but empty at age 30. For the afforestation area, 0.125 gives 0.13, where rounding to
    // even would give 0.12. An area of 0.004 still prints 0.00 because it is not zero, while
    // exactly 0 prints nothing. The XML form uses a decimal point.
    Over({
        {"urgency 4", "ETAZ 1 TV_NAL=4 ?TV_NAL_XML ?TV_NAL_HOSP ?TV_NALi", "TV_NAL_XML=1\nTV_NAL_HOSP=2\nTV_NALi=4\n"},
        {"urgency with blanks", "ETAZ 1 PRO_NAL=\" 2 \" ?PRO_NALi ?PRO_NAL_XML ?PRO_NAL_HOSP", "PRO_NALi=2\nPRO_NAL_XML=\nPRO_NAL_HOSP=\n"},
        {"urgency that is no number reads 0", "ETAZ 1 TV_NAL=x ?TV_NALi ?TV_NAL_XML", "TV_NALi=0\nTV_NAL_XML=\n"},
        {"urgency 0 and 5", "ETAZ 1 TVYB_NAL=0 ?TVYB_NAL_XML ?TVYB_NAL_HOSP TVYB_NAL=5 ?TVYB_NAL_XML ?TVYB_NAL_HOSP", "TVYB_NAL_XML=0\nTVYB_NAL_HOSP=3\nTVYB_NAL_XML=0\nTVYB_NAL_HOSP=1\n"},
        {"MZD not set", "ETAZ 1 VEK=81 MZDs= ?MZD ?MZDi ?MZDs ?MZD_xml VEK=30 ?MZD_xml", "MZD=-1\nMZDi=0\nMZDs=\nMZD_xml=0\nMZD_xml=\n"},
        {"MZD set", "ETAZ 1 VEK=90 MZD_xml=25 ?MZDi ?MZDs ?MZD_xml", "MZDi=25\nMZDs=25\nMZD_xml=25\n"},
        {"selection stand", "DR SM VYB_STR=V ?VYB_STRInt ?VYB_STR_XML VYB_STRInt=99 ?VYB_STR VYB_STR=ab ?VYB_STRInt", "VYB_STRInt=99\nVYB_STR_XML=99\nVYB_STR=99\nVYB_STRInt=0\n"},
        {"afforestation area halves away from zero", "ZAL BK ZAL_P=0.125\nETAZ 1 ?ZAL_P_xml", "ZAL_P_xml=0.13\n"},
        {"afforestation areas", "ZAL BK ZAL_P=1.5\nETAZ 1 ?ZAL_P_xml\nZAL BK ZAL_P=0.004\nETAZ 1 ?ZAL_P_xml\nZAL BK ZAL_P=0\nETAZ 1 ?ZAL_P_xml", "ZAL_P_xml=1.50\nZAL_P_xml=0.00\nZAL_P_xml=\n"},
        {"afforestation kind", "ETAZ 1 ?ZAL_DRUH_xml ZAL_DRUH_xml=\" \" ?ZAL_DRUH ZAL_DRUH_xml=3 ?ZAL_DRUH ?ZAL_DRUH_Dorlany ZAL_DRUH=4 ?ZAL_DRUH_Dorlany", "ZAL_DRUH_xml=\nZAL_DRUH=-\nZAL_DRUH=3\nZAL_DRUH_Dorlany=HP\nZAL_DRUH_Dorlany=\n"},
        {"unit code", "LHC 601 ?KREB_KOD KREB_KOD=K7 ?KREB_KOD", "KREB_KOD=0\nKREB_KOD=K7\n"},
    });
}

// Writing a deeper level fills the missing ones above it with 0: ORG_UROVEN3=12 on a stand without
// rows gives 0$0$12. A level written without digits, such as x or a blank, becomes 0 but keeps its
// place, and equal neighbouring levels are not merged, so 1$1 stays as it is.
TEST(ComputedValues, LevelsManagersAndOwners)
{
    // Id_z_Orgur packs the levels into one number with three decimal digits for each lower level:
    // 3$14$2 gives 3 * 1000000 + 14 * 1000 + 2 = 3014002. Without level rows it is 0. It is called
    // on the ODD element although the levels are written on the stand below it, so the case has to
    // step back to ODD 2 first.
    Over({
        {"no level rows", "POR 1 ?ORG_UROVEN1 ?ORG_UROVEN\nODD 2 !Id_z_Orgur", "ORG_UROVEN1=\nORG_UROVEN=\nId_z_Orgur=0\n"},
        {"level 3 on a stand without rows", "POR 1 ORG_UROVEN3=12 ?ORG_UROVEN ?ORG_UROVEN3", "ORG_UROVEN=0$0$12\nORG_UROVEN3=12\n"},
        {"all levels at once", "POR 1 ORG_UROVEN=\"3$14$2\" ?ORG_UROVEN2\nODD 2 !Id_z_Orgur", "ORG_UROVEN2=14\nId_z_Orgur=3014002\n"},
        {"a level without digits", "POR 1 ORG_UROVEN=\"1$11\" ORG_UROVEN2=x ?ORG_UROVEN ORG_UROVEN2=\" \" ?ORG_UROVEN", "ORG_UROVEN=1$0\nORG_UROVEN=1$0\n"},
        {"equal levels", "POR 1 ORG_UROVEN1=1 ORG_UROVEN2=1 ?ORG_UROVEN", "ORG_UROVEN=1$1\n"},
        {"level names", "POR 1 ORG_UROVEN=\"2$12$9\" ?ORG_UROVEN1_nazev ?ORG_UROVEN2_nazev ?ORG_UROVEN3_nazev", "ORG_UROVEN1_nazev=LS Žďár n. Sázavou\nORG_UROVEN2_nazev=Revír Slavkovice\nORG_UROVEN3_nazev=*zz2*9\n"},
        // The container holds no managers: the unit's manager table names them.
        {"manager", "POR 1 OLH_98=1 ?OLH_nazev ?OLH_99 ?OLH_LIC OLH_98=9 ?OLH_LIC ?OLH_99", "OLH_nazev=Ing. Jana Křížová\nOLH_99=Ing. Jana Křížová\nOLH_LIC=L-0236/02\nOLH_LIC=*zz2*9\nOLH_99=*zz2*9\n"},
        {"owner seen from a group", "POR 1 MAJ_KOD=4 MAJ_DRUH=3\nPSK 1 ?MAJ_KOD ?MAJ_DRUH", "MAJ_KOD=4\nMAJ_DRUH=3\n"},
    });
}

TEST(ComputedValues, StandTextsAndGroupNotes)
{
    // POR_TEXT_1Radek keeps the blanks of its line, while POR_TEXT_Vse trims each line before
    // joining with one space. In PSK_TEXT a part runs from its marker to the next marker or the
    // end, in either order, and keeps the blank before the next marker, hence "pozn " and "aa ".
    // Markers are case-sensitive: nmd: stays part of the note.
    Over({
        {"eight lines in four paragraphs", "POR 1 POR_TEXT_Vse=\"A@$&B@$&C@$&D@$&E@$&F@$&G@$&H\" ?POR_TEXT_Vse POR_TEXT_Xml=\"A B C@$&D@$&E F@$&G H\" ?POR_TEXT_1Radek ?POR_TEXT_Vse", "POR_TEXT_Vse=A B C@$&D@$&E F@$&G H\nPOR_TEXT_1Radek=A B C\nPOR_TEXT_Vse=A B C D E F@$&G H\n"},
        {"trimmed lines", "POR 1 POR_TEXT_Vse=\"  x  @$&y\" ?POR_TEXT_Vse ?POR_TEXT_1Radek ?POR_TEXT_Vse_BezZavin", "POR_TEXT_Vse=x y\nPOR_TEXT_1Radek=  x  \nPOR_TEXT_Vse_BezZavin=x  y\n"},
        {"empty text", "POR 1 POR_TEXT_Vse= ?POR_TEXT_1Radek ?POR_TEXT_Vse", "POR_TEXT_1Radek=\nPOR_TEXT_Vse=\n"},
        {"note, NMD and DTO", "PSK 1 PSK_TEXT=\"pozn NMD:aa DTO:bb\" ?Poznamka_Text ?NMD_Text ?DTO_Text ?JePritomenNMD_DTO", "Poznamka_Text=pozn \nNMD_Text=aa \nDTO_Text=bb\nJePritomenNMD_DTO=True\n"},
        {"DTO first", "PSK 1 PSK_TEXT=\"DTO:bb NMD:aa\" ?Poznamka_Text ?DTO_Text ?NMD_Text", "Poznamka_Text=\nDTO_Text=bb \nNMD_Text=aa\n"},
        {"no markers", "PSK 1 PSK_TEXT=\"jen nmd: text\" ?Poznamka_Text ?NMD_Text ?DTO_Text ?JePritomenNMD_DTO", "Poznamka_Text=jen nmd: text\nNMD_Text=\nDTO_Text=\nJePritomenNMD_DTO=False\n"},
    });
}

// Several rules turn on a limit, so the cases stand on both sides of it: age 80 does not need MZD
// but 81 does, and spruce has no derived genetic class at 60 but C at 61, while OL already has C
// at 60. A written lower-case b reads as B, yet s reads as C and only a capital S is kept as S.
TEST(ComputedValues, DerivedValues)
{
    // Dry volume is 250 * 5 % = 12.5, read as 12; the way back gives 25 / 250 = 10 %, and a zero
    // total gives 0 instead of a division. CisHlKATEG makes 321 of 32a and 100 of the letterless
    // 10. When shares are filled, the largest gives up 1 for each zero, so 90 becomes 88; of two
    // equal donors the later one pays, so 50, 50, 0 becomes 50, 49, 1.
    Over({
        {"cleaning only", "ETAZ 1 PRO_P=0.5 TO_ZPUSOB=0 ?PlanovanyZasah", "PlanovanyZasah=prořezávka\n"},
        {"no intervention", "ETAZ 1 ?PlanovanyZasah ?ZalesneniDoPece", "PlanovanyZasah=\nZalesneniDoPece=\n"},
        {"all interventions", "ETAZ 1 PRO_P=0.5 TV_P=1 TO_ZPUSOB=2 ZAL_DRUH=1 ?PlanovanyZasah", "PlanovanyZasah=prořezávka,probírka, clonná seč,zalesnění  zalesnění holiny\n"},
        {"afforestation summary", "ZAL BK ZAL_DR_P=60\nZAL JD ZAL_DR_P=40\nETAZ 1 ?ZalesneniDoPece", "ZalesneniDoPece=BK 60%, JD 40%\n"},
        {"MZD needed", "ETAZ 1 VEK=80 TO_P=0.004 ?MusiBytMZD VEK=81 ?MusiBytMZD", "MusiBytMZD=False\nMusiBytMZD=True\n"},
        {"MZD of a bare area", "PSK 2\nETAZ 1 VEK=0 ZAL_DRUH=4 ?MusiBytMZD ZAL_DRUH=2 ?MusiBytMZD", "MusiBytMZD=True\nMusiBytMZD=False\n"},
        {"MZD from the regeneration start", "ETAZ 1 VEK=50 POC_OBNOVY=41 ?MusiBytMZD", "MusiBytMZD=True\n"},
        {"DTO needed", "ETAZ 1 VEK=100 TO_P=0.5 ?MusiBytDTO TO_DUVOD=3 ?MusiBytDTO TO_DUVOD= TO_P=1.2 ?MusiBytDTO VEK=70 TO_P=0.01 ?MusiBytDTO", "MusiBytDTO=False\nMusiBytDTO=True\nMusiBytDTO=True\nMusiBytDTO=True\n"},
        {"storey index letters", "ETAZ 1 ?JeIndex_vxyz\nETAZ 1v ?JeIndex_vxyz", "JeIndex_vxyz=False\nJeIndex_vxyz=True\n"},
        {"genetic class", "ETAZ 1 VEK=61\nDR SM GEN_KLAS=b ?GEN_KLAS GEN_KLAS=s ?GEN_KLAS GEN_KLAS=S ?GEN_KLAS GEN_KLAS= ?GEN_KLAS\nETAZ 1 VEK=60\nDR SM ?GEN_KLAS\nDR OL ?GEN_KLAS", "GEN_KLAS=B\nGEN_KLAS=C\nGEN_KLAS=S\nGEN_KLAS=C\nGEN_KLAS=\nGEN_KLAS=C\n"},
        {"dry-tree volume", "DR SM DR_ZAS_CEL=250 PROC_SOUS=5 ?OBJ_SOUS OBJ_SOUS=25 ?PROC_SOUS DR_ZAS_CEL=0 OBJ_SOUS=5 ?PROC_SOUS", "OBJ_SOUS=12\nPROC_SOUS=10\nPROC_SOUS=0\n"},
        {"main category", "KTG 32a\nKTG 10\nPOR 1 ?HlavniKATEGORIE ?CisHlKATEG ?HlavniZVL_STATUT", "HlavniKATEGORIE=32a\nCisHlKATEG=321\nHlavniZVL_STATUT=\n"},
        {"category of two characters", "KTG 10\nPOR 1 ?CisHlKATEG", "CisHlKATEG=100\n"},
        {"31c wins in the Kravnik edition", "LHC 601 VerzeProKravnik1=True\nODD 2\nDIL a\nPOR 1\nKTG 31a\nKTG 31C\nPOR 1 ?HlavniKATEGORIE\nLHC 601 VerzeProKravnik1=False\nODD 2\nDIL a\nPOR 1 ?HlavniKATEGORIE", "HlavniKATEGORIE=31c\nHlavniKATEGORIE=31a\n"},
        {"special status", "ZVL 8\nZVL 10\nPOR 1 ?HlavniZVL_STATUT", "HlavniZVL_STATUT=8\n"},
        // A zero share takes 1 only while the donor keeps at least 1.
        {"zero shares filled", "DR SM ZAST=90\nDR BK ZAST=0\nDR JD ZAST=0\nMN DR !DoplnNuloveZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST\nDR JD ?ZAST", "ZAST=88\nZAST=1\nZAST=1\n"},
        {"donor keeps 1", "DR SM ZAST=2\nDR BK ZAST=0\nDR JD ZAST=0\nMN DR !DoplnNuloveZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST\nDR JD ?ZAST", "ZAST=1\nZAST=1\nZAST=0\n"},
        {"all zero", "DR SM ZAST=0\nDR BK ZAST=0\nMN DR !DoplnNuloveZastoupeni\nDR SM ?ZAST\nDR BK ?ZAST", "ZAST=0\nZAST=0\n"},
        {"afforestation shares filled", "ZAL BK ZAL_DR_P=50\nZAL JD ZAL_DR_P=50\nZAL DG ZAL_DR_P=0\nMN ZAL !DoplnNuloveZastoupeni\nZAL BK ?ZAL_DR_P\nZAL JD ?ZAL_DR_P\nZAL DG ?ZAL_DR_P", "ZAL_DR_P=50\nZAL_DR_P=49\nZAL_DR_P=1\n"},
        {"sorting species moves the flag", "DR SM ZAST=50\nDR BK ZAST=20\nDR JD ZAST=30 JedinaProTV_P=True\nETAZ 1 !SetridDreviny\nDR SM ?JedinaProTV_P\nDR JD ?JedinaProTV_P\nDR BK ?JedinaProTV_P", "JedinaProTV_P=True\nJedinaProTV_P=False\nJedinaProTV_P=False\n"},
        {"duplicate damage removed", "POSK 1\nPOSK 2\nPOSK 3\nPOSK 2 POSKOZ_D=1\nMN POSK !SmazDuplicity ?PocetPrvku", "PocetPrvku=2\n"},
    });
}

// Every member of the name table not met above, on the sample lists: the
// code written, the name read (markers for codes the lists do not hold).
TEST(ComputedValues, EveryNameOfTheMemberTable)
{
    // Codes written with blanks around them, such as " s " and " TTP ", are still found. Code 0
    // has a name of its own in several lists, so it must not be treated as empty. The KODLom
    // properties hold several codes separated by a slash, and NazevPolozky takes an index starting
    // at 0; an unlisted code among them gets the *zz2* marker like a single one.
    Over({
        {"storey", "ETAZ 1 HOSP_TV=\" s \" ?HOSP_TV_nazev M_Z_ZASOBY=2 ?M_Z_ZASOBY_nazev TO_NAL=0 ?TO_NAL_nazev TO_DUVOD=1 ?TO_DUVOD_nazev ZAL_DRUH=6 ?ZAL_DRUH_nazev PRO_NAL=0 ?PRO_NAL_nazev TVYB_NAL=9 ?TVYB_NAL_nazev",
         "HOSP_TV_nazev=les střední\nM_Z_ZASOBY_nazev=podle růstových tabulek\nTO_NAL_nazev=bez naléhavosti\nTO_DUVOD_nazev=obnova porostu (mýtní úmyslná těžba)\nZAL_DRUH_nazev=6 - přirozená obnova s doplněním\nPRO_NAL_nazev=bez naléhavosti\nTVYB_NAL_nazev=*zz2*9\n"},
        {"stand group", "PSK 1 HOSP_ZP=2 ?HOSP_ZP_Nazev TypManag=b ?TypManag_Nazev POT_VLAST=1 ?POT_VLAST_Nazev PLT=9110 ?PLT_nazev",
         "HOSP_ZP_Nazev=podrostní\nTypManag_Nazev=přírodě blízké hospodaření\nPOT_VLAST_Nazev=parcela katastru nemovitostí\nPLT_nazev=bučiny asociace Luzulo-Fagetum\n"},
        {"protection", "PSK 1 CHKO_KOD=2 ?CHKO_Nazev CHKO_Z_KOD=1 ?CHKO_Z_Nazev NP_KOD=1 ?NP_Nazev NP_Z_KOD=0 ?NP_Z_Nazev PP_KOD=402 ?PP_Nazev LVS=1 ?LVS_Nazev PR_KOD=999 ?PR_Nazev",
         "CHKO_Nazev=CHKO Bílé Karpaty\nCHKO_Z_Nazev=I. zóna\nNP_Nazev=Krkonošský národní park\nNP_Z_Nazev=bez zonace\nPP_Nazev=Čtyři palice\nLVS_Nazev=1 - dubový vegetační stupeň\nPR_Nazev=*zz2*999\n"},
        {"items of the multi-valued codes", "PSK 1 NPP_KODLom=202/201 !NPP_NazevPolozky(0) !NPP_NazevPolozky(1) EVL_KODLom=102 !EVL_NazevPolozky(0) NPR_KODLom=777 !NPR_NazevPolozky(0)",
         "NPP_NazevPolozky=Býčí skála\nNPP_NazevPolozky=Rasuveň\nEVL_NazevPolozky=Ransko\nNPR_NazevPolozky=*zz2*777\n"},
        {"non-forest, other and remaining land", "BZL 1 KVAL_P_BZL=1 ?KVAL_P_BZL_nazev\nJP 1 JP_DRUH=\" TTP \" ?JP_DRUH_nazev ?JP_DRUHVPoradku DRUH_POZ_JP=2 ?DRUH_POZ_JP_nazev KVAL_P_JP=0 ?KVAL_P_JP_nazev\nOST 1 OP_DRUH=ZS ?OP_DRUH_nazev ?OP_DRUHVPoradku OP_DRUH=Q ?OP_DRUHVPoradku",
         "KVAL_P_BZL_nazev=planimetricky z lesnické mapy\nJP_DRUH_nazev=trvalý travní porost\nJP_DRUHVPoradku=True\nDRUH_POZ_JP_nazev=orná půda\nKVAL_P_JP_nazev=způsob určení plochy neuveden\nOP_DRUH_nazev=sídelní zeleň\nOP_DRUHVPoradku=True\nOP_DRUHVPoradku=False\n"},
        {"stand", "POR 1 DRUH_POZ=3 ?DRUH_POZ_nazev", "DRUH_POZ_nazev=chmelnice\n"},
        {"afforestation species", "ZAL DG ?ZAL_DR_zkratka_nebo_nazev_nemecky\nZAL SOL ?ZAL_DR_zkratka_nebo_nazev_nemecky", "ZAL_DR_zkratka_nebo_nazev_nemecky=Dgl\nZAL_DR_zkratka_nebo_nazev_nemecky=Laubholz, dürr\n"},
    });
}

} // namespace

namespace {

// The element operations by name: level containment, print modes and the
// stand group named in another group's "také::" list.
TEST(ComputedValues, ElementOperationsByName)
{
    // Containment does not follow the numeric order of the levels: 3 holds 9 but not 10, and 6
    // holds 8 but not 7. UrovenObsahuje counts a level as holding itself, UrovenObsahujeNizsi does
    // not. Print modes fall back differently in the two directions: unknown text gives 2, an
    // unknown number gives the text of 0. The group search ignores case, accents and blanks, so
    // "12 b" answers to 12b; 12a is named by both groups and the later one, 2, is returned.
    Over({
        {"level containment",
         "POR 1 !UrovenObsahuje(3,3) !UrovenObsahuje(0,12) !UrovenObsahuje(3,9) !UrovenObsahuje(3,10) "
         "!UrovenObsahujeNizsi(6,7) !UrovenObsahujeNizsi(12,11) !UrovenObsahujeNizsi(3,3) !UrovenObsahujeNizsi(6,8)",
         "UrovenObsahuje=1\nUrovenObsahuje=1\nUrovenObsahuje=1\nUrovenObsahuje=0\n"
         "UrovenObsahujeNizsi=0\nUrovenObsahujeNizsi=0\nUrovenObsahujeNizsi=0\nUrovenObsahujeNizsi=1\n"},
        {"print modes",
         "POR 1 !TextNaTypTisku(Tisknout) !TextNaTypTisku(netisknout) !TextNaTypTisku(x) !TypTiskuNaText(2) "
         "!TypTiskuNaText(0) !TypTiskuNaText(7)",
         "TextNaTypTisku=0\nTextNaTypTisku=1\nTextNaTypTisku=2\nTypTiskuNaText=podle dat\nTypTiskuNaText=tisknout\n"},
        {"the later of two groups naming the designation",
         "PSK 1 PSK_TEXT=\"Také:: 12a , 12 b;\"\nPSK 2 PSK_TEXT=\"take::12A;\"\nDIL a !NajdiSkupinuDleTake(12a) !NajdiSkupinuDleTake(12b) !NajdiSkupinuDleTake(13)",
         "NajdiSkupinuDleTake=Porost: ODD 2a1 Skup:  2;0;0\nNajdiSkupinuDleTake=Porost: ODD 2a1 Skup:  1;1;0\n"
         "NajdiSkupinuDleTake=;1;0\n"},
    });
}

} // namespace
