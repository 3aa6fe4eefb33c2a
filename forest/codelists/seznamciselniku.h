#pragma once
// The catalogue of the code-list object: every code-list table with the
// file it opens on demand (from the code-list directory) or none for the
// tables that the unit attaches, and the views (database classes) over the
// tables. One line a table, one line a view; the property names are the
// published names.
#include <array>
#include <cstddef>

namespace forest {

// The tables, by their property names.
enum class TCis : int {
    // Opened on demand from the code-list directory.
    tb_LeOb99, tb_LeOb98, tb_Podob, Tb_LT, Tb_SLT, Tb_Ktg, tb_nal, tb_tvar, tb_HZ, tb_ZJZ, tb_ZVL_Stat,
    tb_ZVL_StatZkr, tb_Druh_vla, Tb_RustTab, Tb_PaOh, tb_sdr_por, tb_Druh_poz, tb_Biotop, tb_Pot_vla, tb_TeTy1,
    tb_PLT, tb_EVL, tb_ZONA, tb_PO, tb_CHKO, tb_NP, tb_NPP, tb_NPR, tb_PP, tb_Gen_PUV, tb_LVS, tb_PR,
    tb_TypManag, tb_TechTyp, tb_LDU, tb_ORP, tbObce6, Tb9_6Win, tb_KU6a, tb_KU6b, tb_Kval_P, tb_Duv_tezb,
    tb_Druh_Zal, tb_Dan, tb_genKl, tb_imise98, tb_imise99, TB_Cis_Ost, TB_Cis_Jine, TB_Cis_Bezl, tb_posk,
    Tb_puvod, tb_DrevCis, TB_Zp_TEZBY, TB_ODVOZ_TEZ,
    // Attached by the unit (per-stand and per-unit tables).
    Tb_PorPO, Tb_PorPR, Tb_PorPP, Tb_PorNPP, Tb_PorNPR, Tb_PorEVL, Tb_PorSCHU, Tb_PorNP, Tb_PorCHKO, Tb_PorZvl,
    Tb_PorKtg, Tb_PorKtg1, tb_PLT_LT, Tb_PorZvlSt, tb_Majetky, tb_Katastry, tb_OLH, Tb_HS, Tb_OrgUr1, Tb_OrgUr2,
    Tb_OrgUr3, TB_Mel_Drev,
};

struct TCiselnikInfo {
    TCis Id;
    const char* Vlastnost;
    // The file in the code-list directory; nullptr for an attached table.
    const char* Soubor;
    // The file used instead when `Soubor` is missing from the directory.
    const char* NahradniSoubor = nullptr;
};

inline constexpr std::array kCiselniky = {
    TCiselnikInfo{TCis::tb_LeOb99, "tb_LeOb99", "CisLeOb99.db"},
    TCiselnikInfo{TCis::tb_LeOb98, "tb_LeOb98", "Cis_LeOb.db"},
    TCiselnikInfo{TCis::tb_Podob, "tb_Podob", "Cis_Podob.db"},
    TCiselnikInfo{TCis::Tb_LT, "Tb_LT", "Cis_LT.db"},
    TCiselnikInfo{TCis::Tb_SLT, "Tb_SLT", "Cis_SLT.db"},
    TCiselnikInfo{TCis::Tb_Ktg, "Tb_Ktg", "Kategori.db"},
    TCiselnikInfo{TCis::tb_nal, "tb_nal", "Cis_nale.db"},
    TCiselnikInfo{TCis::tb_tvar, "tb_tvar", "tvar.db"},
    TCiselnikInfo{TCis::tb_HZ, "tb_HZ", "Zpusob.db"},
    TCiselnikInfo{TCis::tb_ZJZ, "tb_ZJZ", "CIS_ZJZ.DB"},
    TCiselnikInfo{TCis::tb_ZVL_Stat, "tb_ZVL_Stat", "ZVL_STAT.DB"},
    TCiselnikInfo{TCis::tb_ZVL_StatZkr, "tb_ZVL_StatZkr", "ZVL_St_Zkr.DB", "ZVL_STAT.DB"},
    TCiselnikInfo{TCis::tb_Druh_vla, "tb_Druh_vla", "DRUH_VLA.DB"},
    TCiselnikInfo{TCis::Tb_RustTab, "Tb_RustTab", "RustTab.DB"},
    TCiselnikInfo{TCis::Tb_PaOh, "Tb_PaOh", "CIS_PAOH.DB"},
    TCiselnikInfo{TCis::tb_sdr_por, "tb_sdr_por", "SDR_POR.DB"},
    TCiselnikInfo{TCis::tb_Druh_poz, "tb_Druh_poz", "DRUH_POZ.DB"},
    TCiselnikInfo{TCis::tb_Biotop, "tb_Biotop", "Biotop.DB"},
    TCiselnikInfo{TCis::tb_Pot_vla, "tb_Pot_vla", "POT_VLA.DB"},
    TCiselnikInfo{TCis::tb_TeTy1, "tb_TeTy1", "CIS_TETY.DB"},
    TCiselnikInfo{TCis::tb_PLT, "tb_PLT", "CIS_PLT.DB"},
    TCiselnikInfo{TCis::tb_EVL, "tb_EVL", "C_OCHR_EVL.DB"},
    TCiselnikInfo{TCis::tb_ZONA, "tb_ZONA", "C_OCHR_ZONY.DB"},
    TCiselnikInfo{TCis::tb_PO, "tb_PO", "C_OCHR_PO.DB"},
    TCiselnikInfo{TCis::tb_CHKO, "tb_CHKO", "C_OCHR_CHKO.DB"},
    TCiselnikInfo{TCis::tb_NP, "tb_NP", "C_OCHR_NP.DB"},
    TCiselnikInfo{TCis::tb_NPP, "tb_NPP", "C_OCHR_NPP.DB"},
    TCiselnikInfo{TCis::tb_NPR, "tb_NPR", "C_OCHR_NPR.DB"},
    TCiselnikInfo{TCis::tb_PP, "tb_PP", "C_OCHR_PP.DB"},
    TCiselnikInfo{TCis::tb_Gen_PUV, "tb_Gen_PUV", "CIS_Gen_PUV.DB"},
    TCiselnikInfo{TCis::tb_LVS, "tb_LVS", "CIS_LVS.DB"},
    TCiselnikInfo{TCis::tb_PR, "tb_PR", "C_OCHR_PR.DB"},
    TCiselnikInfo{TCis::tb_TypManag, "tb_TypManag", "CISManag.DB"},
    TCiselnikInfo{TCis::tb_TechTyp, "tb_TechTyp", "technTyp.DB"},
    TCiselnikInfo{TCis::tb_LDU, "tb_LDU", "CIS_LDU.DB"},
    TCiselnikInfo{TCis::tb_ORP, "tb_ORP", "ORP.DB"},
    TCiselnikInfo{TCis::tbObce6, "tbObce6", "Obce.db"},
    TCiselnikInfo{TCis::Tb9_6Win, "Tb9_6Win", "9_6_WIN.db"},
    TCiselnikInfo{TCis::tb_KU6a, "tb_KU6a", "KU6.DB"},
    TCiselnikInfo{TCis::tb_KU6b, "tb_KU6b", "KU.DB"},
    TCiselnikInfo{TCis::tb_Kval_P, "tb_Kval_P", "Kval_P.db"},
    TCiselnikInfo{TCis::tb_Duv_tezb, "tb_Duv_tezb", "Duv_Tezb.db"},
    TCiselnikInfo{TCis::tb_Druh_Zal, "tb_Druh_Zal", "Druh_Zal.db"},
    TCiselnikInfo{TCis::tb_Dan, "tb_Dan", "Cis_Dan.db"},
    TCiselnikInfo{TCis::tb_genKl, "tb_genKl", "Gen_Klas.db"},
    TCiselnikInfo{TCis::tb_imise98, "tb_imise98", "Imise.db"},
    TCiselnikInfo{TCis::tb_imise99, "tb_imise99", "Imise99.db"},
    TCiselnikInfo{TCis::TB_Cis_Ost, "TB_Cis_Ost", "Cis_ost.db"},
    TCiselnikInfo{TCis::TB_Cis_Jine, "TB_Cis_Jine", "Cis_Jine.db"},
    TCiselnikInfo{TCis::TB_Cis_Bezl, "TB_Cis_Bezl", "Cis_Bezl.db"},
    TCiselnikInfo{TCis::tb_posk, "tb_posk", "Cis_Posk.DB"},
    TCiselnikInfo{TCis::Tb_puvod, "Tb_puvod", "PUVOD_DR.DB"},
    TCiselnikInfo{TCis::tb_DrevCis, "tb_DrevCis", "CIS_DREV.DB"},
    TCiselnikInfo{TCis::TB_Zp_TEZBY, "TB_Zp_TEZBY", "Zp_TEZBY.db"},
    TCiselnikInfo{TCis::TB_ODVOZ_TEZ, "TB_ODVOZ_TEZ", "ODV_TEZ.db"},
    TCiselnikInfo{TCis::Tb_PorPO, "Tb_PorPO", nullptr},
    TCiselnikInfo{TCis::Tb_PorPR, "Tb_PorPR", nullptr},
    TCiselnikInfo{TCis::Tb_PorPP, "Tb_PorPP", nullptr},
    TCiselnikInfo{TCis::Tb_PorNPP, "Tb_PorNPP", nullptr},
    TCiselnikInfo{TCis::Tb_PorNPR, "Tb_PorNPR", nullptr},
    TCiselnikInfo{TCis::Tb_PorEVL, "Tb_PorEVL", nullptr},
    TCiselnikInfo{TCis::Tb_PorSCHU, "Tb_PorSCHU", nullptr},
    TCiselnikInfo{TCis::Tb_PorNP, "Tb_PorNP", nullptr},
    TCiselnikInfo{TCis::Tb_PorCHKO, "Tb_PorCHKO", nullptr},
    TCiselnikInfo{TCis::Tb_PorZvl, "Tb_PorZvl", nullptr},
    TCiselnikInfo{TCis::Tb_PorKtg, "Tb_PorKtg", nullptr},
    TCiselnikInfo{TCis::Tb_PorKtg1, "Tb_PorKtg1", nullptr},
    TCiselnikInfo{TCis::tb_PLT_LT, "tb_PLT_LT", nullptr},
    TCiselnikInfo{TCis::Tb_PorZvlSt, "Tb_PorZvlSt", nullptr},
    TCiselnikInfo{TCis::tb_Majetky, "tb_Majetky", nullptr},
    TCiselnikInfo{TCis::tb_Katastry, "tb_Katastry", nullptr},
    TCiselnikInfo{TCis::tb_OLH, "tb_OLH", nullptr},
    TCiselnikInfo{TCis::Tb_HS, "Tb_HS", nullptr},
    TCiselnikInfo{TCis::Tb_OrgUr1, "Tb_OrgUr1", nullptr},
    TCiselnikInfo{TCis::Tb_OrgUr2, "Tb_OrgUr2", nullptr},
    TCiselnikInfo{TCis::Tb_OrgUr3, "Tb_OrgUr3", nullptr},
    TCiselnikInfo{TCis::TB_Mel_Drev, "TB_Mel_Drev", nullptr},
};

inline constexpr std::size_t kPocetCiselniku = kCiselniky.size();

// The table of an id.
constexpr const TCiselnikInfo& Ciselnik(TCis id) { return kCiselniky[std::size_t(id)]; }

// The entries stand in the order of their ids.
constexpr bool CiselnikyVPoradi()
{
    for (std::size_t i = 0; i < kCiselniky.size(); ++i)
        if (std::size_t(kCiselniky[i].Id) != i)
            return false;
    return true;
}
static_assert(CiselnikyVPoradi(), "kCiselniky must list the tables in the order of TCis");

// A view over one of the tables: the element name of the database class
// (nullptr: none), its address and name fields (nullptr: none).
struct TPohledInfo {
    const char* Vlastnost;
    TCis Tabulka;
    const char* JmenoPrvku;
    const char* Adresa;
    const char* Nazev;
    // The view is a TDatabaseMel_DrevClass.
    bool MelDrev = false;
};

inline constexpr std::array kPohledy = {
    TPohledInfo{"Tb_LeOb99Class", TCis::tb_LeOb99, "LES_OBL", "KOD", "KOD"},
    TPohledInfo{"Tb_LeOb98Class", TCis::tb_LeOb98, "LES_OBL", "KOD", "KOD"},
    TPohledInfo{"Tb_PodobClass", TCis::tb_Podob, "LES_OBL", "KOD", "KOD"},
    TPohledInfo{"Tb_LTClass", TCis::Tb_LT, "LT", "KOD", "KOD"},
    TPohledInfo{"Tb_SLTClass", TCis::Tb_SLT, "SLT", "KOD", "KOD"},
    TPohledInfo{"Tb_KTGClass", TCis::Tb_Ktg, "KATEGORIE", "KOD", "KOD"},
    TPohledInfo{"Tb_NalClass", TCis::tb_nal, "NALEHAVOST", "KOD", "KOD"},
    TPohledInfo{"Tb_TvarClass", TCis::tb_tvar, "HOSP_TV", "KOD", "KOD"},
    TPohledInfo{"Tb_HZClass", TCis::tb_HZ, "HOSP_ZP", "KOD", "KOD"},
    TPohledInfo{"Tb_ZJZClass", TCis::tb_ZJZ, "ZJZ", "KOD", "KOD"},
    TPohledInfo{"Tb_ZVL_StatClass", TCis::tb_ZVL_Stat, "ZVL_STATUT", "KOD", "KOD"},
    TPohledInfo{"Tb_ZVL_StatZkrClass", TCis::tb_ZVL_StatZkr, "ZVL_STATUT", "KOD", "KOD"},
    TPohledInfo{"Tb_Druh_vlaClass", TCis::tb_Druh_vla, "DRUH_VLAST", "KOD", "KOD"},
    TPohledInfo{"Tb_RustTabClass", TCis::Tb_RustTab, nullptr, nullptr, nullptr},
    TPohledInfo{"Tb_PaOhClass", TCis::Tb_PaOh, "PASMA_OHR", "KOD", "KOD"},
    TPohledInfo{"Tb_Sdr_porClass", TCis::tb_sdr_por, "Sdr_Por", "KOD", "KOD"},
    TPohledInfo{"Tb_Druh_pozClass", TCis::tb_Druh_poz, "DRUH_POZ", "KOD", "KOD"},
    TPohledInfo{"Tb_BiotopClass", TCis::tb_Biotop, "popis", "KOD", "KOD"},
    TPohledInfo{"Tb_Pot_vlaClass", TCis::tb_Pot_vla, "Pot_Vla", "KOD", "KOD"},
    TPohledInfo{"Tb_TetyClass", TCis::tb_TeTy1, "TER_TYPY", "KOD", "KOD"},
    TPohledInfo{"Tb_TypManagClass", TCis::tb_TypManag, "TypManag", "KOD", "KOD"},
    TPohledInfo{"Tb_LDUClass", TCis::tb_LDU, "LES_URADY", "KOD", "KOD"},
    TPohledInfo{"Tb_Kval_PClass", TCis::tb_Kval_P, "KVAL_P", "KOD", "KOD"},
    TPohledInfo{"Tb_Duv_tezbClass", TCis::tb_Duv_tezb, "DUV_TEZBY", "KOD", "KOD"},
    TPohledInfo{"Tb_Druh_zalClass", TCis::tb_Druh_Zal, "DRUH_ZAL", "KOD", "KOD"},
    TPohledInfo{"Tb_DanClass", TCis::tb_Dan, "Dan", "KOD", "KOD"},
    TPohledInfo{"Tb_GenKLClass", TCis::tb_genKl, "GEN_KLAS", "KOD", "KOD"},
    TPohledInfo{"Tb_Imise98Class", TCis::tb_imise98, "IMISE", "KOD", "KOD"},
    TPohledInfo{"Tb_Imise99Class", TCis::tb_imise99, "IMISE", "KOD", "KOD"},
    TPohledInfo{"TB_Cis_OstClass", TCis::TB_Cis_Ost, "Cis_ost", "KOD", "KOD"},
    TPohledInfo{"TB_Cis_JineClass", TCis::TB_Cis_Jine, "Cis_Jine", "KOD", "KOD"},
    TPohledInfo{"TB_Cis_BezlClass", TCis::TB_Cis_Bezl, "Cis_bezl", "KOD", "KOD"},
    TPohledInfo{"Tb_PoskClass", TCis::tb_posk, "SKODY", "KOD", "KOD"},
    TPohledInfo{"Tb_PuvodClass", TCis::Tb_puvod, "PUVOD_DR", "KOD", "KOD"},
    TPohledInfo{"Tb_DrevCisClass", TCis::tb_DrevCis, "DREVINY", nullptr, "CKOD"},
    TPohledInfo{"TB_Zp_TEZBYClass", TCis::TB_Zp_TEZBY, "Zp_TEZBY", "KOD", "KOD"},
    TPohledInfo{"TB_ODVOZ_TEZClass", TCis::TB_ODVOZ_TEZ, "ODVOZ_TEZ", "KOD", "KOD"},
    TPohledInfo{"Tb_KatastryClass", TCis::tb_Katastry, "Katastry", "KOD", "KOD"},
    TPohledInfo{"Tb_OLHClass", TCis::tb_OLH, "OLH", "KOD", "KOD"},
    TPohledInfo{"Tb_OrgUr1Class", TCis::Tb_OrgUr1, "OrgUr1", "KOD", "KOD"},
    TPohledInfo{"Tb_OrgUr2Class", TCis::Tb_OrgUr2, "OrgUr2", "KOD", "KOD"},
    TPohledInfo{"Tb_OrgUr3Class", TCis::Tb_OrgUr3, "OrgUr3", "KOD", "KOD"},
    TPohledInfo{"Tb_HSClass", TCis::Tb_HS, "HS", "CISLO_HS", "CISLO_HS"},
    TPohledInfo{"Tb_PorKtgClass", TCis::Tb_PorKtg1, "PorKtg", "ID", "ID"},
    TPohledInfo{"Tb_MAjetkyClass", TCis::tb_Majetky, "Majetky", "MAJ_KOD", "MAJ_KOD"},
    TPohledInfo{"Tb_Mel_DrevClass", TCis::TB_Mel_Drev, "Mel_Drev", "Cislo_HS", "Cislo_HS", true},
};

inline constexpr std::size_t kPocetPohledu = kPohledy.size();

} // namespace forest
