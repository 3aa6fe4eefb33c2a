// Compartment corrections run on one fixture compartment written as
// modelcalc lines, each case worked out from the rules of the correction.
#include "tools/modelcalc/tests/cases.h"

namespace {

using modelcalc::tests::TPripad;

// Compartment 7: stand 1 in danger zone C with special statuses 2 and 4, a
// group of 1 ha (terrain type 41, forest type 5K1) with two storeys of
// spruce and oak, a non-forest row without codes; stand 2 in zone B,
// category 10, with a group of 2 ha.
const QString kOddeleni = QStringLiteral(
    "LHC 1\n"
    "RULE TCisHsMN CISLO_HS=1 OBMYTI=100 OBN_DOBA=20 HOSP_ZP=3\n"
    "ODD 7\nDIL a\n"
    "POR 1 PAS_OHR=C\nZVL 2\nZVL 4\n"
    "PSK 1 PSK_P=1 TER_TYP=41 Terenni_skupina=X LT=5K1 DAN=x\n"
    "ETAZ 1 VEK=60 ETAZ_PS=1 TO_P=1.025 HS=1 POC_OBNOVY=20 TO_DUVOD=\" 0\"\n"
    "DR SM ZAST=50 DR_ZAS_HA=250 DR_ZAS_CEL=101 IMISE=0\n"
    "DR DB ZAST=50 DR_ZAS_HA=100 DR_ZAS_CEL=100\n"
    "ETAZ 2 VEK=71 ETAZ_PS=1 TO_P=0.991 POC_OBNOVY=21\n"
    "DR DB ZAST=100 DR_ZAS_HA=100 DR_ZAS_CEL=100\n"
    "DR BK ZAST=0 IMISE=1\n"
    "BZL 1\n"
    "POR 2 PAS_OHR=B\nKTG 10\n"
    "PSK 1 PSK_P=2 TER_TYP=14 DAN=x\n"
    "ETAZ 1 VEK=30 ETAZ_PS=2 TO_P=1.035 POC_OBNOVY=0\n"
    "DR SM ZAST=100 DR_ZAS_HA=100 DR_ZAS_CEL=200\n");

// Back to the first stand's rows after the compartment line.
const QString kStand1 = QStringLiteral("DIL a\nPOR 1\n");
// Leads to stand 2: DIL a and POR 2 find the fixture's rows by their keys. The fixture leaves
// compartment 7 current, so a case may also open with this text.
const QString kStand2 = QStringLiteral("DIL a\nPOR 2\n");

TEST(Corrections, DesignationsCodesAndManagementSets)
{
    // The start 91 fits 100 − 20 / 2 + 1 from the set's OBMYTI and OBN_DOBA. The management form
    // first follows storey 2, 71 years old and without a set, so 0; with VEK=50 storey 1 at 60 is
    // the oldest and its set gives 3. For the felling reason, 60 lies before the start 81 and
    // gives 4, while 71 is past 21 and gives 6. Stand 2 has category 10 but lies in zone B, so its
    // DAN is A.
    modelcalc::tests::OverPripady({
        {"renewal start: 20 becomes 21, 21 and 0 stay",
         "ODD 7 !UpravPocatekObnovy\n" + kStand1 + "PSK 1\nETAZ 1 ?POC_OBNOVY\nETAZ 2 ?POC_OBNOVY\n" + kStand2 +
             "PSK 1\nETAZ 1 ?POC_OBNOVY",
         "POC_OBNOVY=21\nPOC_OBNOVY=21\nPOC_OBNOVY=0\n"},
        {"park and zone: statuses 2 and 4 give 42 and 3 on the group and the non-forest row; a stand without "
         "them keeps its rows",
         "ODD 7 !DoplnNPAZonyDleZvlSt\n" + kStand1 + "PSK 1 ?NP_KOD ?NP_Z_KOD\nBZL 1 ?NP_KOD ?NP_Z_KOD\n" + kStand2 +
             "PSK 1 ?NP_KOD ?NP_Z_KOD",
         "NP_KOD=42\nNP_Z_KOD=3\nNP_KOD=42\nNP_Z_KOD=3\nNP_KOD=0\nNP_Z_KOD=0\n"},
        {"terrain group without the edition: 41 clears it, 14 gives B",
         "ODD 7 !DoplnTerenniSkupiny(False)\n" + kStand1 + "PSK 1 ?Terenni_skupina\n" + kStand2 + "PSK 1 ?Terenni_skupina",
         "Terenni_skupina=\nTerenni_skupina=B\n"},
        {"terrain group with the edition: 41 gives K, 14 keeps the value",
         kStand2 + "PSK 1 Terenni_skupina=Z\nODD 7 !DoplnTerenniSkupiny(True)\n" + kStand1 + "PSK 1 ?Terenni_skupina\n" +
             kStand2 + "PSK 1 ?Terenni_skupina",
         "Terenni_skupina=K\nTerenni_skupina=Z\n"},
        {"DAN: N only for main category 10 outside zones A and B",
         "ODD 7 !DoplnDANDleKategorie\n" + kStand1 + "PSK 1 ?DAN\n" + kStand2 + "PSK 1 ?DAN", "DAN=A\nDAN=A\n"},
        {"the non-forest row takes the site type, forest type and zone of the stand",
         "ODD 7 !DoplnSLTBezlesiAJine(True) !DoplnLTBezlesiAJine(True) !DoplnLVS(True)\n" + kStand1 +
             "BZL 1 ?SLT ?LT ?LVS\nPSK 1 ?LVS",
         "SLT=5K\nLT=5K1\nLVS=5\nLVS=5\n"},
        {"rotation, regeneration period and start from the management set; none: 0",
         "ODD 7 !DoplnObmytiAObnovuDleHS\n" + kStand1 + "PSK 1\nETAZ 1 ?OBMYTI ?OBN_DOBA ?POC_OBNOVY\nETAZ 2 ?OBMYTI",
         "OBMYTI=100\nOBN_DOBA=20\nPOC_OBNOVY=91\nOBMYTI=0\n"},
        {"management form of the oldest storey's set (storey 2, no set: 0)",
         "ODD 7 !DoplnHospZpusobDleHS\n" + kStand1 + "PSK 1 ?HOSP_ZP\nETAZ 2 VEK=50\nODD 7 !DoplnHospZpusobDleHS\n" +
             kStand1 + "PSK 1 ?HOSP_ZP",
         "HOSP_ZP=0\nHOSP_ZP=3\n"},
        {"felling reason below 80 years: 4 before the renewal start, else 6",
         kStand1 + "PSK 1\nETAZ 1 POC_OBNOVY=81\nETAZ 2 TO_DUVOD=0\nODD 7 !OpravDuvodTezby\n" + kStand1 +
             "PSK 1\nETAZ 1 ?TO_DUVOD\nETAZ 2 ?TO_DUVOD",
         "TO_DUVOD=4\nTO_DUVOD=6\n"},
        {"texts: replacement not scanned again, and \"=\" removed",
         "DIL a\nPOR 1 POR_TEXT_Vse=\"aXb=c\"\nPSK 1 PSK_TEXT=\"X=X\"\nODD 7 !NahradVTextech(X,XX) !SmazZnakRovnaSe\n"
         "DIL a\nPOR 1 ?POR_TEXT_Vse\nPSK 1 ?PSK_TEXT",
         "POR_TEXT_Vse=aXXbc\nPSK_TEXT=XXXX\n"},
    }, kOddeleni);
}

TEST(Corrections, HeldDesignationsAndTakenOverData)
{
    // Rows hang on the line above them: storeys 01 and 1 belong to group 01, the other four to XX,
    // and the DR and ZAL rows to storey 2.
    const QString oznaceni = QStringLiteral(
        "LHC 1\nODD 7\nDIL a\nPOR 1\n"
        "PSK 01\nETAZ 01\nETAZ 1\n"
        "PSK \"V V\"\nPSK xxx\n"
        "PSK XX\nETAZ xx\nETAZ XXX\nETAZ VV\nETAZ 2 POC_OBNOVY=30\n"
        "DR BOR ZAST=50\nDR 000 ZAST=10\nDR ??? ZAST=10\nZAL BOR ZAL_P=0.5\nZAL BK ZAL_P=0.0005\n");
    // Storeys 01 and 1 still count as two after the zeros go: they are renamed, not merged. In the
    // last case DIL=A alone would prove little, because a key that is not found adds a row; the DR
    // and ZAL rows counted below it show that the existing row was found. Numbers are written with
    // a point and printed with a comma, so 0.5 reads back as 0,5.
    modelcalc::tests::OverPripady({
        {"leading zeros: 01 becomes the aligned \" 1\", its storeys too",
         "ODD 7 !UberNulyVOznaceni\nDIL a\nPOR 1\nMN PSK ?PocetPrvku\nPSK \" 1\" ?PSK\nMN ETAZ ?PocetPrvku",
         "PocetPrvku=4\nPSK= 1 \nPocetPrvku=2\n"},
        {"groups xxx and V V go, XX stays; storeys xx and XXX go, VV stays",
         "ODD 7 !SmazSkupinyAEtazeXXX\nDIL a\nPOR 1\nMN PSK ?PocetPrvku\nPSK XX\nMN ETAZ ?PocetPrvku",
         "PocetPrvku=2\nPocetPrvku=2\n"},
        {"taken-over data: DIL A, BOR as BO, 000 and ??? rows and afforestation under 0.001 ha freed",
         "ODD 7 !UpravPrevzataData\nDIL A ?DIL\nPOR 1\nPSK XX\nETAZ 2\nMN DR ?PocetPrvku\nDR BO ?ZAST\nMN ZAL "
         "?PocetPrvku\nZAL BO ?ZAL_P",
         "DIL=A\nPocetPrvku=1\nZAST=50\nPocetPrvku=1\nZAL_P=0,5\n"},
    }, oznaceni);
}

TEST(Corrections, StocksFellingsThinningsAndMzd)
{
    // Each case starts from the fixture again: spruce 250 gives 150 at × 0.6 and then 200 at ×
    // 0.8, not 120. The stock of 101 gives 60.6 and 80.8, so 61 and 81. The immission case
    // overwrites the fixture's IMISE=0, so 0 counts as no code, while the 1 on beech stays. White
    // felling takes 250 × 0.5 = 125, cut to the whole stock of 101. Thinning gets 1 − 0.25 = 0.75
    // ha, 10 × 0.75 = 7.5 gives DR_TV 8, and 1 − 1.5 is held at 0.
    modelcalc::tests::OverPripady({
        {"whole groups: 1.025 and 0.991 become 1 with the felling volume the whole stock, 1.035 stays",
         "ODD 7 !UpravTezbyCelychSkupin\n" + kStand1 + "PSK 1\nETAZ 1 ?TO_P\nDR SM ?DR_TO\nETAZ 2 ?TO_P\n" + kStand2 +
             "PSK 1\nETAZ 1 ?TO_P",
         "TO_P=1\nDR_TO=101\nTO_P=1\nTO_P=1,035\n"},
        {"zones A and B: spruce 250 and 101 become 150 and 61 (halves to even)",
         "ODD 7 !SnizZasobyZonaAB\n" + kStand1 + "PSK 1\nETAZ 1\nDR SM ?DR_ZAS_HA ?DR_ZAS_CEL\nDR DB ?DR_ZAS_HA",
         "DR_ZAS_HA=150\nDR_ZAS_CEL=61\nDR_ZAS_HA=100\n"},
        {"zone C: spruce × 0.8",
         "ODD 7 !SnizZasobyZonaC\n" + kStand1 + "PSK 1\nETAZ 1\nDR SM ?DR_ZAS_HA ?DR_ZAS_CEL", "DR_ZAS_HA=200\nDR_ZAS_CEL=81\n"},
        {"immission in zone C: spruce and oak at 60 0/1, oak at 71 1, a coded row stays, zone B none (read as 0)",
         "ODD 7 !DoplnImiseDlePasma\n" + kStand1 + "PSK 1\nETAZ 1\nDR SM ?IMISE\nDR DB ?IMISE\nETAZ 2\nDR DB ?IMISE\nDR BK "
             "?IMISE\n" + kStand2 + "PSK 1\nETAZ 1\nDR SM ?IMISE",
         "IMISE=0/1\nIMISE=0/1\nIMISE=1\nIMISE=1\nIMISE=0\n"},
        {"immission, third zone rules: spruce at 60 0/1, oak at 71 0/1",
         "ODD 7 !DoplnImiseDlePasma3\n" + kStand1 + "PSK 1\nETAZ 1\nDR SM ?IMISE\nETAZ 2\nDR DB ?IMISE",
         "IMISE=0/1\nIMISE=0/1\n"},
        {"white felling volumes: round(stock per ha × felling area), at most the whole stock",
         kStand1 + "PSK 1\nETAZ 1 TO_P=0.5\nDR SM DR_TO=7\nODD 7 !OpravBileKubikyTezeb\n" + kStand1 +
             "PSK 1\nETAZ 1\nDR SM ?DR_TO\nDR DB ?DR_TO",
         "DR_TO=101\nDR_TO=50\n"},
        {"thinning areas: the rest of the group after the felling, never below 0",
         kStand1 + "PSK 1\nETAZ 1 TO_P=0.25 PRO_POC=1 ETAZ_PS=0\nDR SM N_ObjemHaTV=10\nETAZ 2 PRO_POC=1 TO_P=1.5\n"
             "ODD 7 !DoplnPlochyProbirek\n" + kStand1 + "PSK 1\nETAZ 1 ?ETAZ_PS ?TV_P ?PRO_P\nDR SM ?DR_TV\nETAZ 2 ?PRO_P",
         "ETAZ_PS=1\nTV_P=0,75\nPRO_P=0,75\nDR_TV=8\nPRO_P=0\n"},
        {"thinning on the rest of the storey, never below 0",
         kStand1 + "PSK 1\nETAZ 1 TO_P=1.5\nDR SM DR_TV=5\nODD 7 !NavrhniProbirky\n" + kStand1 +
             "PSK 1\nETAZ 1 ?TV_P ?TV_NAL ?TV_POC",
         "TV_P=0\nTV_NAL=1\nTV_POC=1\n"},
        {"afforestation area of a clearing and of a felling",
         kStand2 + "PSK 1\nETAZ 2 VEK=0 ETAZ_PP=2\nZAL SM\nETAZ 1 ZAL_DRUH=3 TO_P=0.4\nZAL SM\n"
             "ODD 7 !DoplnPlochuHolinDoZalesneni !DoplnPlochuTezbyDoZalesneni\n" + kStand2 + "PSK 1\nETAZ 2 ?ZAL_P\nETAZ 1 ?ZAL_P",
         "ZAL_P=2\nZAL_P=0,4\n"},
        {"the way of stock determination passed to the species rows",
         kStand1 + "PSK 1\nETAZ 1 M_Z_ZASOBY=2\nODD 7 !PrevedZpZadZasEtaziNaDreviny\n" + kStand1 +
             "PSK 1\nETAZ 1\nDR SM ?ZPZADZAS\nETAZ 2\nDR DB ?ZPZADZAS",
         "ZPZADZAS=1\nZPZADZAS=\n"},
    }, kOddeleni);
}

TEST(Corrections, LosingTheThinningOfDeductiveStoreys)
{
    // Stand 1 in a bird area (55), stand 2 with 7 and 56, stand 3 with 7
    // alone (a storey above and one at 40 years), all felled deductively;
    // stand 4 of category 21, felled inductively. Every species row has a thinning.
    const QString probirky = QStringLiteral(
        "LHC 1\nODD 7\nDIL a\n"
        "POR 1\nZVL 55\nPSK 1\nETAZ 1 VEK=50\nDR SM DR_TV=10\n"
        "POR 2\nZVL 7\nZVL 56\nPSK 1\nETAZ 1 VEK=30\nDR SM DR_TV=10\n"
        "POR 3\nZVL 7\nPSK 1\nETAZ 1 VEK=50\nDR SM DR_TV=10\nETAZ 2 VEK=40\nDR SM DR_TV=10\n"
        "POR 4\nKTG 21\nPSK 1\nETAZ 1 VEK=50 ?ODVOZ_TEZ\nDR SM DR_TV=10\n");
    // Reads the five species rows as stand 1, stand 2, stand 3 storeys 1 and 2, stand 4. The
    // numbers given to tv stand in this order, so both must change together.
    const QString vysledky = QStringLiteral(
        "DIL a\nPOR 1\nPSK 1\nETAZ 1\nDR SM ?DR_TV\nPOR 2\nPSK 1\nETAZ 1\nDR SM ?DR_TV\n"
        "POR 3\nPSK 1\nETAZ 1\nDR SM ?DR_TV\nETAZ 2\nDR SM ?DR_TV\nPOR 4\nPSK 1\nETAZ 1\nDR SM ?DR_TV");
    auto tv = [](const char* hodnoty) {
        // The fixture itself asks for ODVOZ_TEZ on stand 4, and its output comes before that of
        // the case. The line also proves that stand 4 is inductive, on which its kept 10 rests.
        QString out = QStringLiteral("ODVOZ_TEZ=I\n");
        // The list returned by split lives for the whole loop and holds its own strings, so the
        // temporary from fromLatin1 may go.
        for (const QString& h : QString::fromLatin1(hodnoty).split(QLatin1Char(' ')))
            out += QStringLiteral("DR_TV=") + h + QLatin1Char('\n');
        return out;
    };
    // Status 55 spares stand 1 and 56 spares stand 2 as bird areas; where 7 and 56 are both
    // required, only stand 2 is spared. The last operation also needs an age above 40, so in stand
    // 3 the storey of 50 years loses its thinning and the one of exactly 40 keeps it.
    modelcalc::tests::OverPripady({
        {"every deductive storey", "ODD 7 !SmazProbirkyDeduktivni\n" + vysledky, tv("0 0 0 0 10")},
        {"outside the bird areas (55, 56)", "ODD 7 !SmazProbirkyMimoPtaciOblasti\n" + vysledky, tv("10 10 0 0 10")},
        {"outside stands with both 7 and 56", "ODD 7 !SmazProbirkyMimo7a56\n" + vysledky, tv("0 10 0 0 10")},
        {"outside the bird areas above 40 years", "ODD 7 !SmazProbirkyNad40\n" + vysledky, tv("10 10 0 10 10")},
    }, probirky);
}

TEST(Corrections, CadastreAndOfficeCodes)
{
    // The path enters an operation's argument list without quotes, where a comma parts arguments,
    // so the samples directory must have no comma in its name.
    const QString ciselnik = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK/");
    // Cadastre 5 on the non-forest row is the number that none of the tables used below contains.
    const QString radky = QStringLiteral("LHC 1\nODD 7\nDIL a\nPOR 1\nPSK 1 KU_KOD=371901001 LES_URAD=3\nBZL 1 KU_KOD=5 LES_URAD=7\n");
    const QString zpet = QStringLiteral("DIL a\nPOR 1\nPSK 1 ?KU_KOD ?LES_URAD\nBZL 1 ?KU_KOD ?LES_URAD");
    // A truth value returned by an operation prints as 0 or 1. In the second case the one row not
    // found is enough for 0, although 371402001 did become 650102 and its office went from 3 to 0.
    // A case may open with PSK 1 because stand 1 is still current after the BZL line.
    modelcalc::tests::OverPripady({
        {"by the 2001 numbering; a number the table lacks stays and is named",
         "ODD 7 !PrevedKatastryDle2001(" + ciselnik + "2001ku3q852.DB)\n" + zpet,
         "KU_KOD=371401001\nLES_URAD=3\nKU_KOD=5\nLES_URAD=7\n",
         "MSG: Převodní tabulka neobsahuje katastr 5 (7a1 Bezlesí: 1), ponechávám ho.\n"},
        {"nine digits to six; a row not found keeps its codes and the answer is False",
         "PSK 1 KU_KOD=371402001\nODD 7 !PrevedKatastry9Na6(" + ciselnik + "9_6_WIN.db)\n" + zpet,
         "PrevedKatastry9Na6=0\nKU_KOD=650102\nLES_URAD=0\nKU_KOD=5\nLES_URAD=7\n"},
        {"office from the cadastre table; a cadastre it lacks leaves the office",
         "PSK 1 KU_KOD=699071\nODD 7 !DoplnORPzKatastru\n" + zpet,
         "KU_KOD=699071\nLES_URAD=6108\nKU_KOD=5\nLES_URAD=7\n"},
    }, radky);
}

// A storey of 2 ha whose spruce and beech have control stocks of 310 and
// 210 m³/ha (619 and 420 in total) from their heights and diameters.
const QString kKontrolni = QStringLiteral(
    "LHC 1\nODD 7\nDIL a\nPOR 1\nPSK 1 PSK_P=2 SLT=5K\nETAZ 1 VEK=80 ETAZ_PS=2 ZAKM=10\n"
    "DR SM ZAST=50 VYSKA=28 TLOUSTKA=32\nDR BK ZAST=50 VYSKA=26 TLOUSTKA=30\n");

// The controls fit a table stock of 619 m³/ha for spruce: a share of 50 % gives 309.5, rounded to
// 310, and on 2 ha 619. Changing shares or area in kKontrolni moves the expected numbers.
TEST(Corrections, StocksAgainstTheControlStocks)
{
    const QString smBk = QStringLiteral("ODD 7\nDIL a\nPOR 1\nPSK 1\nETAZ 1\nDR SM ?DR_ZAS_HA ?DR_ZAS_CEL\nDR BK ?DR_ZAS_HA ?DR_ZAS_CEL");
    // The sum adds a row's share of 50 for each stock 1.1 times its control: 341/310, 681/619,
    // 231/210 and 462/420 make 200, 341/310 alone 50. The statistics read as two groups of five,
    // per hectare and in total, where the stock itself is added: first place far above (1000
    // against 619), second far below (100 against 210), fifth equal (310 and 420).
    modelcalc::tests::OverPripady({
        {"under-bark repair: both rows 1.1 times their controls (sum 200) take the controls",
         "DR SM DR_ZAS_HA=341 DR_ZAS_CEL=681\nDR BK DR_ZAS_HA=231 DR_ZAS_CEL=462\nODD 7 !SpravOdkornenaData\n" + smBk,
         "DR_ZAS_HA=310\nDR_ZAS_CEL=619\nDR_ZAS_HA=210\nDR_ZAS_CEL=420\n"},
        {"under-bark repair: a sum of 50 changes nothing",
         "DR SM DR_ZAS_HA=341 DR_ZAS_CEL=619\nDR BK DR_ZAS_HA=210 DR_ZAS_CEL=420\nODD 7 !SpravOdkornenaData\n" + smBk,
         "DR_ZAS_HA=341\nDR_ZAS_CEL=619\nDR_ZAS_HA=210\nDR_ZAS_CEL=420\n"},
        {"statistics: equal, far above (naho, not dolu) and far below",
         "DR SM DR_ZAS_HA=310 DR_ZAS_CEL=1000\nDR BK DR_ZAS_HA=100 DR_ZAS_CEL=420\nODD 7 !StatistikaKorovychZasob",
         "StatistikaKorovychZasob=0 100 0 0 310 1000 0 0 0 420\n"},
        {"table stocks over bark with the under-bark switch on, which stays on",
         "SET ZasobyBezKury=1\nODD 7 !PrepoctiTabulkoveZasobyRekurz\nSET ZasobyBezKury=0\nDIL a\nPOR 1\nPSK 1\nETAZ 1\nDR SM ?ZAS_TAB_HA ?VypoctenaTabulkovaZasoba",
         "PrepoctiTabulkoveZasobyRekurz=1\nZAS_TAB_HA=619\nVypoctenaTabulkovaZasoba=619\n"},
    }, kKontrolni);
}

} // namespace
