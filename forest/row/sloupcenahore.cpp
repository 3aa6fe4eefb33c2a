// Columns of the forest management unit, the compartment, the subcompartment
// and the stand, with the owner-record columns and the special-status flags.
#include "forest/model/standrows.h"
#include "forest/model/sets.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;
using enum TUroven;

namespace {


// A piece of 255 characters of the owner name.
template <int Kus>
TPropValue CastMAJ_NAZ(TLHCPrezCele&, TElement* porost)
{
    // Kus picks the window: 0 gives characters 0 to 254, 1 gives 255 to 509, 2 gives 510 to 764.
    // QString::mid returns an empty string when the start lies past the end, so a short name needs
    // no length check here.
    return TextV(porost, "MAJ_NAZ").mid(Kus * 255, 255);
}

// Special-status flag n: a row of the stand whose ZVL_STATUT is n.
template <int N>
TPropValue ExistujeZvlSt(TLHCPrezCele&, TElement* porost)
{
    // The cast gives null both for a missing stand and for an element that is not a TLesniPrvek.
    // The list pointer then stays null as well, and the flag reads 0 instead of failing.
    auto* prvek = dynamic_cast<TLesniPrvek*>(porost);
    TLesniMnozina* statusy = prvek ? static_cast<TLesniMnozina*>(prvek->GetZvlStMN()) : nullptr;
    if (!statusy)
        return qint64(0);
    // The number is compared as text. For N = 5 a stored " 5 " matches because the blanks are
    // trimmed, while "05" does not. The first match ends the search, so duplicate rows give the
    // same answer as one.
    const QString hledany = QString::number(N);
    for (int i = 0; i < statusy->Count(); ++i)
        if (TextV(statusy->Element(i), "ZVL_STATUT").trimmed().compare(hledany, Qt::CaseInsensitive) == 0)
            return qint64(1);
    return qint64(0);
}

// The fold expression appends one column for each N, from left to right. Name and rule both use N
// + 1, so N = 0 registers ExistujeZVL_ST_1 bound to ExistujeZvlSt<1>; the two offsets have to stay
// equal or a column would report another status.
template <int... N>
void PridejZvlSt(std::vector<TSloupec>& cil, std::integer_sequence<int, N...>)
{
    (cil.push_back(Sloupec(("ExistujeZVL_ST_" + std::to_string(N + 1)).c_str(), Bool, Porost)
                       .Pravidlo(&ExistujeZvlSt<N + 1>)),
     ...);
}

} // namespace

// Appends to v without clearing it, so the caller can collect columns from several such functions
// in one vector. A column without Cte, Pise or a rule goes by its own name as the property name.
// Cte redirects the read and Pise the write.
void SloupceNahore(std::vector<TSloupec>& v)
{
    // The unit (read only).
    Sloupce(v, {"LHC_KOD", "LHC_KOD_ID", "ETAT_TO", "ETAT_TV", "ETAT_TO_XML", "ETAT_TV_XML", "ETAT", "TEZ_PROC",
                "NOR_PAS", "LHC_PN_PRO", "LHC_IND", "LHC_IND_TV", "LHC_IND_TO", "LHC_MAX"},
            Int, LHC);
    Sloupce(v, {"LHC_NAZ", "LHP_OD", "LHP_DO", "KREB_KOD", "PUVOD_DAT", "LHP_Z_OD", "LHP_Z_DO", "LHP_Z_Zevlo",
                "LHP_Zevlo", "LHP_LIC", "LHP_Z_LIC", "MVYCH_DO40_XML", "VYCH_DO40_XML"},
            Text, LHC);
    Sloupce(v, {"MVYCH_DO40", "VYCH_DO40"}, Real, LHC);
    // Outlines (LHO) share the fields of plans (LHP).
    v.push_back(Sloupec("LHO_OD", Text, LHC).Cte("LHP_OD"));
    v.push_back(Sloupec("LHO_DO", Text, LHC).Cte("LHP_DO"));
    v.push_back(Sloupec("LHO_Z_OD", Text, LHC).Cte("LHP_Z_OD"));
    v.push_back(Sloupec("LHO_Z_DO", Text, LHC).Cte("LHP_Z_DO"));
    v.push_back(Sloupec("LHO_Z_Zevlo", Text, LHC).Cte("LHP_Z_Zevlo"));
    v.push_back(Sloupec("LHO_Zevlo", Text, LHC).Cte("LHP_Zevlo"));
    v.push_back(Sloupec("LHO_LIC", Text, LHC).Cte("LHP_LIC"));
    v.push_back(Sloupec("LHO_Z_LIC", Text, LHC).Cte("LHP_Z_LIC"));

    // Compartment and subcompartment.
    v.push_back(Sloupec("ODD", Int, Oddeleni));
    // The compartment's identifier is held in the general property RId, so both directions are
    // redirected from the column name.
    v.push_back(Sloupec("ODD_ID", Int, Oddeleni).Cte("RId").Pise("RId"));
    v.push_back(Sloupec("DIL", Text, Dilec));

    // Stand: stored fields.
    Sloupce(v, {"KAT_SPEC", "MAJ_KOD", "MAJ_DRUH", "HIST_LHC", "DRUH_UZIV_ST"}, Int, Porost);
    Sloupce(v, {"SDR_POR", "DRUH_POZ", "HIST_ROZD", "HIST_LHPOD", "KATEG_ST", "TER_SK_POR_ST"}, Text, Porost);
    // Stand: own rules (the entity's getters and setters of these names).
    v.push_back(Sloupec("POR", Text, Porost).PravidloZapisu([](TLHCPrezCele&, TElement& por, const TPropValue& h) {
        // Only a trimmed copy is tested: "  " leaves POR as it was, while " a " is handed on with
        // its blanks. std::get throws when the value does not hold a QString, so the rule depends
        // on the column staying Text.
        if (!std::get<QString>(h).trimmed().isEmpty()) // a blank designation is ignored
            NastavVlastnost(por, QStringLiteral("POR"), h);
    }));
    v.push_back(Sloupec("PAS_OHR", Text, Porost));
    v.push_back(Sloupec("LES_OBL", Text, Porost));
    // Reading takes OLH but writing goes to OLH_98, so the two directions use different properties
    // of the stand.
    v.push_back(Sloupec("OLH", Text, Porost).Pise("OLH_98"));
    v.push_back(Sloupec("POR_TEXT_string", Text, Porost).Cte("POR_TEXT_Vse").Pise("POR_TEXT_Vse"));
    v.push_back(Sloupec("ZVL_STATUT", Text, Porost));
    v.push_back(Sloupec("ZVL_STATUT_XML", Text, Porost));
    // The write goes to a separate property, NovaKategorieVcetnePrekryvu, while the read keeps the
    // column's name.
    v.push_back(Sloupec("KategorieVcetnePrekryvu", Text, Porost).Pise("NovaKategorieVcetnePrekryvu"));
    v.push_back(Sloupec("HlavniKATEGORIE", Text, Porost).JenCteni());
    Sloupce(v, {"ORG_UROVEN1", "ORG_UROVEN2", "ORG_UROVEN3"}, Text, Porost);
    v.push_back(Sloupec("MAJ_NAZ", Text, Porost).JenCteni());
    // The three pieces together cover the first 765 characters of MAJ_NAZ. A name of 300
    // characters gives 255 in MAJ_NAZ1, 45 in MAJ_NAZ2 and an empty MAJ_NAZ3.
    v.push_back(Sloupec("MAJ_NAZ1", Text, Porost).Pravidlo(&CastMAJ_NAZ<0>));
    v.push_back(Sloupec("MAJ_NAZ2", Text, Porost).Pravidlo(&CastMAJ_NAZ<1>));
    v.push_back(Sloupec("MAJ_NAZ3", Text, Porost).Pravidlo(&CastMAJ_NAZ<2>));
    Sloupce(v, {"ORG_UROVEN1_nazev", "ORG_UROVEN2_nazev", "OLH_nazev", "DRUH_POZ_nazev", "LES_OBL_nazev",
                "ZVL_STATUT_nazev"},
            Text, Porost, true);

    // Owner-record columns: the property of the same name of the stand's owner record.
    Sloupce(v, {"LV_C", "PARCIS_C", "PARPOD_C", "PARDIL_C", "PARVYM_C", "DRUH_POZ_C", "PUPFL_C", "RodneCis_C",
                       "JmePrijm_C", "ICO_C", "ObchodJm_C", "Zastupce_C", "AdrObec_C", "AdrUlice_C", "AdrCDomu_C",
                       "Obec_C", "OSTATNI_C", "CISJEDN_C", "DATVYDANI_C", "UZIVATEL_C", "ZADATEL_C", "CISORG_C",
                       "ODB_SPR_C", "NAJDATE_C", "NAJPLAT_C", "CJ_ROZHOD_C", "NAHRADA_C", "POZN_C", "UZIV_C",
                       "DOHODA_C", "CjOU_C", "JmePrijmZpln_C", "PSCZpln_C", "EMailZpln_C", "ObecZpln_C",
                       "TelefonZpln_C", "UliceZpln_C", "CDomuZpln_C", "FaxZpln_C", "VPred_C", "DnePred_C",
                       "PrilohyPred_C", "ZastOU_C", "PSC_txt_C"},
                   Text, Majetek, true);
    // The owner-record columns are split into calls by value type, since one call gives one type
    // to its whole list. PSC_C is a number here, while PSC_txt_C stands among the texts above.
    Sloupce(v, {"TEZB_VYP_C", "TEZB_MAX_C", "PSC_C", "KOD_C", "DOPLKOD_C", "TEZB_VYCH_C", "ZAS_CEL_C"}, Int, Majetek, true);
    Sloupce(v, {"LesniPoz_C", "JinePoz_C"}, Real, Majetek, true);
    // The property name ends in C1, unlike the column name, so this column cannot join the lists
    // above, where one name serves for both.
    v.push_back(Sloupec("LES_URAD_nazev_C", Text, Majetek).Cte("LES_URAD_nazev_C1").JenCteni());

    // The sequence runs from 0 to 61, which with the shift by one gives the flags 1 to 62.
    PridejZvlSt(v, std::make_integer_sequence<int, 62>{});
}

} // namespace forest
