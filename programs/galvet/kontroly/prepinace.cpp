/*
 * Holds the fixed table of check boxes, finds the row of a code, converts between a code and its
 * caption, and computes where a box is placed. Lookups go by the code stored in the row, while the
 * two position functions work from the code alone and never consult the table. KodZTitulku takes
 * apart what CislovanyTitulek puts together, so both must keep the same separator. The table is
 * constant, so the functions can be called in any order.
 */
#include "programs/galvet/kontroly/prepinace.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace galvet {

namespace {

// Each code stands once and the rows rise by code. The codes present here also decide which
// members a typed list of checks accepts, since CtiSeznamKontrol asks NajdiPrepinac. The captions
// carry no code of their own because CislovanyTitulek puts it in front. Trailing blanks in some
// captions are part of the shown text. The control names vary in letter case, for example ChKont
// and Chkont, so a case-sensitive comparison needs the exact spelling.
const TPrepinac kPrepinace[] = {
    {1, u"Označení dílce", "ChKontOznDil", false},
    {2, u"Ucelené řady dílců", "ChKontRadDil", false},
    {3, u"Označení porostu ", "ChKontOznPor", false},
    {4, u"Ucelené řady porostů", "ChKontRadPor", false},
    {5, u"Jeden porost v dílci", "ChKont1porVDil", false},
    {6, u"Dílec roven porostu", "ChKontDilRovPor", false},
    {7, u"Kategorie dle číselníku", "ChKontKtgDleCis", false},
    {8, u"Kategorie dle porostu", "ChKontKtgDlePor", false},
    {9, u"Hosp.soub. dle číselníku", "ChKontHSCis", false},
    {10, u"HS dle zákl.rozh.", "ChKontHSdlePHS", false},
    {11, u"Pásmo ohr. dle číselníku", "ChKontPasOhrDleCis", false},
    {12, u"Naléhavost proř. dle čís", "ChKontNalProrDleCis", false},
    {13, u"Naléh. těž. předm. dle čís. ", "ChKontNalTVDleCis", false},
    {14, u"Naléh. těžby obn. dle čís.", "ChKontNalTODleCis", false},
    {15, u"Hosp.tvar dle čís.", "ChKontHospTvarDleCis", false},
    {16, u"Hosp.způs dle číselníku", "ChKontHospZpDleCis", false},
    {17, u"Způs. zjišť.zásob dle čís.", "ChKontZpZjZDleCis", false},
    {18, u"Druh majetku dle číselníku", "ChKontDruhMajDleCis", false},
    {19, u"Zvláštní statut dle číselníku", "ChKontZvlStatDleCis", false},
    {20, u"Lesní oblast dle číselníku", "ChKontLesOblDleCis", false},
    {21, u"Sdružený porost dle čísel.", "ChKontSdrPorDleCis", false},
    {22, u"Druh pozemku dle číselníku", "ChKontDrPozDleCis", false},
    {23, u"Potenciální vlastník dle čís.", "ChKontPotVlaDleCis", false},
    {24, u"Teréní typ dle číselníku", "ChKontTeTyDleCis", false},
    {25, u"Okresní úřad dle číselníku", "ChKontLDUDleCis", false},
    {26, u"Kvalita plochy dle číselníku", "ChKontKvalPDleCis", false},
    {27, u"Důvod těžby dle číselníku", "ChKontDuvTezDleCis", false},
    {28, u"Druh zalesnění dle číselníku", "ChKontDruhZalDleCis", false},
    {29, u"Osvobození od daně dle čís.", "ChKontDanDleCis", false},
    {30, u"Číslo majitele dle číselníku", "ChKontMajKodDleCis", false},
    {31, u"Číslo katastru dle číselníku", "ChKontKatasDleCis", false},
    {32, u"Odb. les.hospodář dle čís.", "ChKontOLHDleCis", false},
    {33, u"Genetická klas. dle čísel.", "ChKontGenKlDleCis", false},
    {34, u"Imise dle číselníku", "ChKontImiseDleCis", false},
    {35, u"Původ dřeviny dle číselníku", "ChKontPuvodDleCis", false},
    {36, u"Dřevina dle číselníku", "ChKontDrevDleCis", false},
    {37, u"Poškození dle číselníku", "ChKontPoskDleCis", false},
    {38, u"Dřevina k zalesnění dle čís.", "ChKontDrZalDleCis", false},
    {39, u"Organiz. úroveň1 dle čís.", "ChKontCisOrgUr1", false},
    {40, u"Organiz. úroveň2 dle čís.", "ChKontCisOrgUr2", false},
    {41, u"Obmýtí dle hosp.soub.", "ChkontObmytiDleHospSoub", false},
    {42, u"Holina bez dřev.řádků", "ChKontJeHolinaDrev", false},
    {43, u"Min.jedna drev. v etáži", "ChKontNeniHolinaDrev", false},
    {44, u"Ozn.holiny a věk=0", "ChKontJeHolinaOzn", false},
    {45, u"V etáži věk >0", "ChKontNeniHolinaOzn", false},
    {46, u"Zalesnění na holině", "ChKontZalesHolin", false},
    {47, u"Suma % zalesnění = 100", "ChKontZalesProc", false},
    {48, u"Druh zalesnění dle věku", "ChKontDruhZales", false},
    {49, u"Plocha zales. = pl.těžby", "ChKontZalesTezb", false},
    {50, u"Pl.tězb<=pl.skupiny", "ChKontPSKTezb", false},
    {51, u"Pl.prob.>pl.skupiny", "ChKontPSKVych", false},
    {52, u"Pl.proř.>pl.skupiny", "ChKontPSKPror", false},
    {53, u"Pl.prob.<pl.skupiny", "ChKontPSKMensiVych", false},
    {54, u"Pl.proř.<pl.skupiny", "ChKontPSKMensiPror", false},
    {55, u"Zakmenění", "ChkontZakm", false},
    {56, u"Ozn.etáže podle věku", "ChkontOznVek", false},
    {57, u"Prořezávka podle věku", "ChkontProrVek", false},
    {58, u"Zastoupení dřevin = 100", "ChKontDrevinaProc", false},
    {59, u"Vylepš. dle věku a zakm.", "ChKontOpZalVek", false},
    {60, u"Nutnost vylepšení", "ChkontNeniOpZalVek", false},
    {62, u"Nal., počet a plocha TV", "ChKontNalTV_POC_PL", false},
    {63, u"Nal., počet a pl. proř.", "ChKontNalPRO_POC_PL", false},
    {64, u"Prořez. na holině", "ChKontProrHol", false},
    {65, u"TV > Zásoba dřeviny, TV<0", "ChKontTV_ZASOBA", false},
    {66, u"TO > Zásoba dřeviny", "ChKontTO_ZASOBA", false},
    {67, u"Opak. zásah - nal.<>1", "ChKontNaleh1Nasob2", false},
    {68, u"Kvalita 1  Pl <> Výměra", "ChkontSkupPloVymKval1", false},
    {69, u"Kvalita >=2  pl.=výměra", "ChkontSkupPloVymKval2", false},
    {70, u"P0 <> plochy v P0110", "ChkontP0_P0110", false},
    {71, u"Vyměra<> výměry v P0110", "ChKontVymera_P0110", false},
    {72, u"Plocha není v P0110", "ChkontNeniVP0110", false},
    {73, u"MAJ_DRUH v P0110", "ChkontMAJ_DRUHP0110", false},
    {74, u"MAJ_KOD v P0110", "ChkontMAJ_KODP0110", false},
    {75, u"VLASTNIK 6 místný", "ChkontVlastP01106Mist", false},
    {76, u"KU_KOD v P0110", "ChkontKU_KODP0110", false},
    {77, u"LES_URAD v P0110", "ChKontLES_URADP0110", false},
    {78, u"SKUPPARC v P0110", "ChkontSKUPPARCP0110", false},
    {79, u"POT_VLAST v P0110", "ChkontPOT_VLASTP0110", false},
    {80, u"Kvalita v P0110", "ChkontKVAL_PP0110", false},
    {81, u"VYUZITI v P0110", "ChkontVYUZP0110", false},
    {82, u"Správné ozn. etáže ", "ChKontOznEta", false},
    {83, u"Ozn. por.skup. dle etáží", "ChKontOznPSK", false},
    {84, u"Porosty i,ch,q", "ChKontPorostyI_CH_Q", true},
    {85, u"Jedna etáž bez ostatní s indexem", "ChKontEtazIndex", true},
    {86, u"Jedinečná etáž v porostu", "ChKont1EtVPor", true},
    {87, u"Označení etáže > 17", "ChKontEtaz17", true},
    {88, u"Poškození různé od 26", "ChKontPosk26", true},
    {89, u"Násobné zásahy ", "ChKontNasobZasah", true},
    {90, u"Zadaná hmota probírky", "ChKontProbBezHmoty", true},
    {91, u"Vyplněná naléhavost mýt.těž.", "ChKontTezNal1", true},
    {92, u"Nesprávná % MZD", "ChKontMZD1", true},
    {93, u"Prořezávka i probírka", "ChKontProrProb", true},
    {94, u"Hektarová zásoba", "ChKontDR_ZAS_HA", false},
    {95, u"Celková zásoba", "ChKontDR_ZAS_CEL", false},
    {96, u"Parciální a skut. pl. etáží", "ChKontParcPloch", false},
    {97, u"OLH dle majitele", "ChKontOlhMaj", false},
    {98, u"Pl. v LHP= pl. nebo vým.", "ChKontLhpPlVym", false},
    {100, u"Duplicita dřev. zalesnění", "ChKontDuplicZales", false},
    {101, u"Druh bezlesí", "ChKontDruhBZL", false},
    {102, u"Druh jiného pozemku", "ChKontDruhJine", false},
    {103, u"Těžby mýtní v P0135 ", "ChkontP0135_TO", false},
    {104, u"TO_P=0  a  DR_TO>0", "ChKontTO_PaDR_TO", false},
    {105, u"ORP dle číselníku", "ChKontORPDleCis", false},
    {106, u"6-ti míst. KÚ dle číselníku", "ChKontKU6DleCis", false},
    {107, u"SLT dle LT", "ChKontSLTDleLT", false},
    {108, u"ter.sk. dle ter.typu", "ChKontTerSkdleTT", false},
    {109, u"Bonita ", "ChKontBonVInt", false},
    {110, u"Štíhlostní koeficient", "ChKontStihlKoef1", false},
    {111, u"Souč zakm etáží PSK", "ChkontZakmPSK", false},
    {112, u"MZD % 999", "ChKontMZD999a", true},
    {113, u"DR_TO,TO_P,DR_ZAS_HA", "CHkontDR_TOaTO_P", false},
    {114, u"Jen 1 zasah, je-li nal. do 40", "ChKontDvaZas", false},
    {115, u"KATUZE_KOD v P0110", "ChKontKATUZE_KODP0110A", false},
    {116, u"ODD v P0110 proti zevlu", "ChKontODD", false},
    {117, u"Délka textů proti stadardu", "ChKontRozsah", false},
    {118, u"MZD v zalesnění", "ChKontMZDZales", false},
    {119, u"BZL,JP,OP_DRUH v P0110", "ChKontDruh_BzlJp", false},
    {120, u"Nadřazení a samost. kateg.", "ChKontNadrazKateg", false},
    {121, u"Bílé DR_TO a TO_P na 1m3", "ChKontDR_TOaTO_Pprisne", false},
    {122, u"Všechny indexy v etážích", "ChKontIndexVEt", false},
    {123, u"Druh ostatního pozemku", "ChKontDruhOst", false},
    {124, u"Ochr.přír. dle ciselniku", "ChKontOchrVCis", false},
    {125, u"PLT na tabulku PLT dle LT", "ChKontPLTVCis", false},
    {126, u"Zvl.st. dle tab. KategPor", "ChKontZvlStDlePorTbPor", false},
    {127, u"Ochr.přír. dle tab. KategPor", "ChKontOchrDlePorTbPor", false},
    {128, u"U bezlesí vyplněn LT", "ChkontVBzlLT", false},
    {129, u"Závažné nesoulady zakm.", "ChkontZakmVazn", false},
    {130, u"Úplně prázdné porosty", "ChKontPrazdPor", false},
    {131, u"Ucelené řady indexů etáží", "ChKontUcIndEt", false},
    {132, u"LVS v P0110", "ChkontLVSP0110", false},
    {133, u"Duplicita dřevin v etáži", "ChKontDuplicDrev", false},
    {134, u"LV(cislo_TEL) v P0110", "ChKontCisTelP0110", false},
    {135, u"Další LT v poznamce  PSK", "ChkontLTvPozn", false},
    {136, u"TV a zároveň % TO dle HS", "ChKontProbirkaProcTezb", false},
    {137, u"Indexy etáží dle věku", "ChKontIndexEtVek", false},
    {138, u"Zakm>8 a neni TV ani TO", "ChKontBezZasahu", false},
};

// top := row x 1.2 x height, rounded to the nearest integer, halves to even.
int Nahore(int radek, int vyska)
{
    // With a height of 17 the rows lie 20.4 apart, so row 6 gives 122.4 and becomes 122. Rounding
    // is done on the full product; adding a rounded step of 20 row by row would be two units short
    // after five rows. Multiples of 20.4 never end in a half, so the tie rule matters only for
    // other heights.
    return int(std::nearbyint(radek * 1.2 * vyska));
}

} // namespace

std::span<const TPrepinac> Prepinace()
{
    // The span points into the static table, so it stays valid for the whole run.
    return kPrepinace;
}

const TPrepinac* NajdiPrepinac(int kod)
{
    // The row index can't stand in for the code: because 61 is left out, index 60 holds code 62,
    // and after the gap at 99 index 97 holds code 100. The search therefore compares the code
    // itself.
    const auto it = std::find_if(std::begin(kPrepinace), std::end(kPrepinace),
                                 [kod](const TPrepinac& p) { return p.Kod == kod; });
    // The pointer leads into the static table, so callers may keep it, but they must test it for
    // nullptr before use.
    return it == std::end(kPrepinace) ? nullptr : &*it;
}

QString CislovanyTitulek(const TPrepinac& p)
{
    // Code 42 gives "42.Holina bez dřev.řádků". Without a length fromUtf16 reads up to the
    // terminating zero, which the string literals of the table supply.
    return QString::number(p.Kod) + QLatin1Char('.') + QString::fromUtf16(p.Titulek);
}

int KodZTitulku(const QString& titulek)
{
    // Only the text before the first point counts, so further points inside a caption, as in
    // "42.Holina bez dřev.řádků", do no harm. A text without a point is taken whole.
    QString cislo = titulek.section(QLatin1Char('.'), 0, 0);
    cislo.remove(QLatin1Char(' '));
    // Zero serves as "no code", since NajdiPrepinac has no row for it; toInt also yields 0 for
    // text that is no number.
    return cislo.isEmpty() ? 0 : cislo.toInt();
}

TPoloha PolohaNaHlavnim(int kod)
{
    constexpr int vyska = 17, sirka = 225;
    // Four boxes stand in a row, starting at row 5. Code 1 lands at left 8, top 102; code 6 is in
    // row 6, column 1, at left 238, top 122. The place follows from the code, not from the table
    // index, so a code without a box leaves its cell empty and later boxes don't move up. The code
    // must be at least 1: integer division cuts toward zero, so code 0 would give column -1.
    const int radek = (kod - 1) / 4 + 5, sloupec = (kod - 1) % 4;
    return {sloupec * (sirka + 5) + 8, Nahore(radek, vyska), sirka, vyska};
}

TPoloha PolohaNaGMB(int kod)
{
    constexpr int vyska = 17, sirka = 201;
    // Three boxes stand in a row, counted from code 84, which lands at left 8, top 41 (40.8
    // rounded). Code 93 is in row 5, while 112 falls in row 11, column 1, at left 214, top 224, so
    // rows 6 to 10 stay empty between them.
    const int radek = (kod - 84) / 3 + 2, sloupec = (kod - 84) % 3;
    return {sloupec * (sirka + 5) + 8, Nahore(radek, vyska), sirka, vyska};
}

} // namespace galvet
