// Columns of the stand group and of the current non-forest (BZL), other
// land (JP) and remaining land (OST) rows of the stand.
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;
using enum TUroven;

namespace {

// The subcompartment's full designation and the group's designation, the
// first four characters dropped and every blank removed.
TPropValue CeleOznaceniSkupiny(TLHCPrezCele& radek, TElement* skupina)
{
    // The subcompartment is the current one of the row's unit and is not looked up from the group
    // passed in, so the result is right only while that group belongs to the current
    // subcompartment. Both values are requested as Text because std::get<QString> throws on
    // another type.
    const QString dilec = std::get<QString>(HodnotaVlastnosti(radek.LHC->AktualniDilecVzdy(),
                                                              QStringLiteral("CeleOznaceni"), Text));
    const QString psk = std::get<QString>(HodnotaVlastnosti(skupina, QStringLiteral("PSK"), Text));
    // The four characters are dropped before the blanks are removed, so leading blanks count among
    // the four. "  12A" with " 1a" joins to "  12A 1a", is cut to "A 1a" and ends as "A1a";
    // removing blanks first would leave just "a". A joined text of four characters or fewer gives
    // an empty string.
    return (dilec + psk).mid(4).remove(QLatin1Char(' '));
}

// The owner code or kind of the stand the row belongs to.
TPropValue MAJ_KODPorostu(TLHCPrezCele& radek, TElement*)
{
    // The element passed in is not used: the value comes from the unit's current stand, so it is
    // the same for whichever land row is asked.
    return HodnotaVlastnosti(radek.LHC->AktualniPorostVzdy(), QStringLiteral("MAJ_KOD"), Int);
}
TPropValue MAJ_DRUHPorostu(TLHCPrezCele& radek, TElement*)
{
    return HodnotaVlastnosti(radek.LHC->AktualniPorostVzdy(), QStringLiteral("MAJ_DRUH"), Int);
}

} // namespace

// Appends to v in blocks, one for each kind of row. The three land rows share property names such
// as Plocha0, Vymera and LES_URAD, so their columns carry a prefix or suffix to stay distinct, and
// Cte leads each back to the shared name.
void SloupceSkupiny(std::vector<TSloupec>& v)
{
    // Stand group: stored fields.
    Sloupce(v, {"PRIB_VZD", "Uzivatel", "HOSP_ZP", "KVAL_P", "KAT_PAR_KOD", "PO_KOD", "CHKO_KOD", "CHKO_Z_KOD",
                "NP_KOD", "NP_Z_KOD", "PP_KOD", "PR_KOD", "SCHU_KOD"},
            Int, Skupina);
    Sloupce(v, {"HOSP_TVAR", "TER_TYP", "Terenni_skupina", "SKUPPARC", "PSK_TEXT"}, Text, Skupina);
    // Both directions are redirected, so a write to PSK_P0 lands in the Plocha0 that the next read
    // uses. PSK_V works the same way with Vymera.
    v.push_back(Sloupec("PSK_P0", Real, Skupina).Cte("Plocha0").Pise("Plocha0"));
    v.push_back(Sloupec("PSK_V", Real, Skupina).Cte("Vymera").Pise("Vymera"));
    // Stand group: the entity's getters and setters.
    v.push_back(Sloupec("PSK", Text, Skupina));
    // Reads its own property PSK_XML but writes to PSK, so a value written here takes the same way
    // in as one written to the PSK column.
    v.push_back(Sloupec("PSK_XML", Text, Skupina).Pise("PSK"));
    v.push_back(Sloupec("LT", Text, Skupina));
    v.push_back(Sloupec("SLT", Text, Skupina));
    v.push_back(Sloupec("STAN_RADA", Text, Skupina).JenCteni());
    v.push_back(Sloupec("DAN", Text, Skupina));
    v.push_back(Sloupec("PSK_P", Real, Skupina));
    v.push_back(Sloupec("LES_URAD", Int, Skupina));
    v.push_back(Sloupec("KU_KOD", Int, Skupina));
    // These three codes are texts, unlike PP_KOD, PR_KOD and the other codes among the stored
    // fields above, which are numbers.
    Sloupce(v, {"EVL_KOD", "NPP_KOD", "NPR_KOD"}, Text, Skupina);
    // The value is put together on each read from the current subcompartment and this group, so
    // there is no property of this name behind it.
    v.push_back(Sloupec("PSK_CELEOZNACENI", Text, Skupina).Pravidlo(&CeleOznaceniSkupiny));
    // No Cte is given, so each name doubles as the property name and its spelling counts,
    // including the small n in KVAL_P_nazev.
    Sloupce(v, {"TER_TYP_Nazev", "HOSP_ZP_Nazev", "DAN_Nazev", "KVAL_P_nazev", "LES_URAD_Nazev"}, Text, Skupina,
            true);
    v.push_back(Sloupec("LES_URAD_NazevBezCis", Text, Skupina).Cte("LES_URAD_NazevBezCisla").JenCteni());
    v.push_back(Sloupec("KU_NAZ", Text, Skupina).Cte("NazevKatastru").JenCteni());
    v.push_back(Sloupec("Kraj", Text, Skupina).Cte("KRAJ").JenCteni());
    Sloupce(v, {"NMD_Text", "DTO_Text"}, Text, Skupina, true);

    // Non-forest land row (read only).
    Sloupce(v, {"BZL"}, Int, Bezlesi, true);
    // The three sizes read the general Plocha0, Vymera and Plocha, while the _st texts in the next
    // list are properties under their full column names.
    v.push_back(Sloupec("BZL_P0", Real, Bezlesi).Cte("Plocha0").JenCteni());
    v.push_back(Sloupec("BZL_V", Real, Bezlesi).Cte("Vymera").JenCteni());
    v.push_back(Sloupec("BZL_P", Real, Bezlesi).Cte("Plocha").JenCteni());
    Sloupce(v, {"BZL_P_st", "BZL_V_st", "BZL_VYUZ"}, Text, Bezlesi, true);
    // BZL_DRUH reads VYUZITI, whereas BZL_VYUZ above reads the property of its own name. The two
    // are easily swapped; JP_DRUH and OP_DRUH follow the same pattern.
    v.push_back(Sloupec("BZL_DRUH", Text, Bezlesi).Cte("VYUZITI").JenCteni());
    v.push_back(Sloupec("LES_URAD_BZL", Int, Bezlesi).Cte("LES_URAD").JenCteni());
    v.push_back(Sloupec("KU_KOD_BZL", Int, Bezlesi).Cte("KU_KOD").JenCteni());
    v.push_back(Sloupec("LES_URAD_BZL_nazev", Text, Bezlesi).Cte("LES_URAD_Nazev").JenCteni());
    v.push_back(Sloupec("KU_NAZ_BZL", Text, Bezlesi).Cte("NazevKatastru").JenCteni());
    v.push_back(Sloupec("KVAL_P_BZL", Int, Bezlesi).Cte("KVAL_P").JenCteni());
    // The source is POT_VLAST and not a property called KAT_PAR_KOD, so dropping the suffix does
    // not give the right name here. KAT_PAR_KOD_JP is mapped in the same way.
    v.push_back(Sloupec("KAT_PAR_KOD_BZL", Int, Bezlesi).Cte("POT_VLAST").JenCteni());
    v.push_back(Sloupec("SKUPPARC_BZL", Text, Bezlesi).Cte("SKUPPARC").JenCteni());

    // Other land row (read only).
    Sloupce(v, {"JP"}, Int, JinyPozemek, true);
    Sloupce(v, {"JP_PUPFL"}, Text, JinyPozemek, true);
    v.push_back(Sloupec("JP_P0", Real, JinyPozemek).Cte("Plocha0").JenCteni());
    v.push_back(Sloupec("JP_V", Real, JinyPozemek).Cte("Vymera").JenCteni());
    v.push_back(Sloupec("JP_P", Real, JinyPozemek).Cte("Plocha").JenCteni());
    Sloupce(v, {"JP_P_st", "JP_V_st"}, Text, JinyPozemek, true);
    v.push_back(Sloupec("DRUH_POZ_JP", Text, JinyPozemek).Cte("DRUH_POZ").JenCteni());
    Sloupce(v, {"JP_VYUZ"}, Text, JinyPozemek, true);
    v.push_back(Sloupec("JP_DRUH", Text, JinyPozemek).Cte("VYUZITI").JenCteni());
    // Owner code and kind come through rules because they are taken from the stand, while
    // MAJ_NAZ_JP below reads MAJ_NAZ of the land row itself.
    v.push_back(Sloupec("MAJ_KOD_JP", Int, JinyPozemek).Pravidlo(&MAJ_KODPorostu));
    v.push_back(Sloupec("MAJ_DRUH_JP", Int, JinyPozemek).Pravidlo(&MAJ_DRUHPorostu));
    v.push_back(Sloupec("MAJ_NAZ_JP", Text, JinyPozemek).Cte("MAJ_NAZ").JenCteni());
    v.push_back(Sloupec("LES_URAD_JP", Int, JinyPozemek).Cte("LES_URAD").JenCteni());
    v.push_back(Sloupec("KU_KOD_JP", Int, JinyPozemek).Cte("KU_KOD").JenCteni());
    v.push_back(Sloupec("LES_URAD_JP_Nazev", Text, JinyPozemek).Cte("LES_URAD_Nazev").JenCteni());
    v.push_back(Sloupec("KU_NAZ_JP", Text, JinyPozemek).Cte("NazevKatastru").JenCteni());
    v.push_back(Sloupec("KVAL_P_JP", Int, JinyPozemek).Cte("KVAL_P").JenCteni());
    v.push_back(Sloupec("KAT_PAR_KOD_JP", Int, JinyPozemek).Cte("POT_VLAST").JenCteni());
    v.push_back(Sloupec("SKUPPARC_JP", Text, JinyPozemek).Cte("SKUPPARC").JenCteni());

    // Remaining land row (read only).
    v.push_back(Sloupec("OST", Int, Ostatni).JenCteni());
    // OP and OST are two column names for one property, so they give the same value. OP_VYUZ
    // likewise repeats OST_VYUZ.
    v.push_back(Sloupec("OP", Int, Ostatni).Cte("OST").JenCteni());
    v.push_back(Sloupec("OST_P0", Real, Ostatni).Cte("Plocha0").JenCteni());
    v.push_back(Sloupec("OST_V", Real, Ostatni).Cte("Vymera").JenCteni());
    v.push_back(Sloupec("OST_P", Real, Ostatni).Cte("Plocha").JenCteni());
    Sloupce(v, {"OST_P_st", "OST_V_st", "OST_VYUZ"}, Text, Ostatni, true);
    v.push_back(Sloupec("OP_VYUZ", Text, Ostatni).Cte("OST_VYUZ").JenCteni());
    v.push_back(Sloupec("OP_DRUH", Text, Ostatni).Cte("VYUZITI").JenCteni());
    v.push_back(Sloupec("LES_URAD_OST", Int, Ostatni).Cte("LES_URAD").JenCteni());
    v.push_back(Sloupec("KU_KOD_OST", Int, Ostatni).Cte("KU_KOD").JenCteni());
    v.push_back(Sloupec("KVAL_P_OST", Int, Ostatni).Cte("KVAL_P").JenCteni());
    v.push_back(Sloupec("DRUH_POZ_OST", Text, Ostatni).Cte("DRUH_POZ").JenCteni());
    // Here the column keeps the property's name with a suffix, where the other two land rows offer
    // POT_VLAST as KAT_PAR_KOD.
    v.push_back(Sloupec("POT_VLAST_OST", Int, Ostatni).Cte("POT_VLAST").JenCteni());
    v.push_back(Sloupec("SKUPPARC_OST", Text, Ostatni).Cte("SKUPPARC").JenCteni());
    // The three XML texts are registered under OP names only, though the properties behind them
    // begin with OST.
    v.push_back(Sloupec("OP_P_XML", Text, Ostatni).Cte("OST_P_XML").JenCteni());
    v.push_back(Sloupec("OP_P0_XML", Text, Ostatni).Cte("OST_P0_XML").JenCteni());
    v.push_back(Sloupec("OP_V_XML", Text, Ostatni).Cte("OST_V_XML").JenCteni());
}

} // namespace forest
