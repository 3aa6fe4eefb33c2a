/*
 * Holds the constant tables that tie the window's controls to element properties, grid columns and
 * code-list tables. Nothing is computed here: three functions hand the tables out as spans, and
 * the code that builds and refreshes the window interprets them. The grid table in turn points at
 * the column arrays above it, so one lookup by grid leads to its columns. The arrays are static,
 * so the spans and the texts in them stay valid for the whole run.
 */
#include "programs/melvoj/bindings.h"

namespace melvoj {

namespace {

using L = TLevel;
using A = TAlign;

// Grouped from compartment down to storey. The property has to be spelled out because it often
// differs from the control's name: StGrm1OLH shows OLH_98, StGrm1PSK_P shows PSK_P_Zevlo and
// StGrm1MZD shows MZDs. Members left out take the defaults of TFieldBinding, so a row of three
// values accepts any text. Typing and display are separate settings: StGrm1PSK_V takes up to 4
// decimals but is shown with 2, so 1.2345 appears as 1.23, while StGrm1POR_P has the two-decimal
// display without an input filter.
constexpr TFieldBinding kFields[] = {
    {"StGrm1ODD", L::Compartment, "ODD", 'I'},
    {"stGrm1DIL", L::Subcompartment, "DIL", 'A'},
    {"StGrm1POR", L::Stand, "POR", 'A'},
    {"StGrm1MAJ_KOD", L::Stand, "MAJ_KOD", 'I'},
    {"StGrm1MAJ_DRUH", L::Stand, "MAJ_DRUH", 'I'},
    {"stGrm1KAT_SPEC", L::Stand, "KAT_SPEC", 'I'},
    {"stGrm1Cil_HS", L::Stand, "Cil_HS", 'I'},
    {"StGrm1PAS_OHR", L::Stand, "PAS_OHR", 'A'},
    {"StGrm1ORG_UROVEN1", L::Stand, "ORG_UROVEN1", 'I'},
    {"StGrm1ORG_UROVEN2", L::Stand, "ORG_UROVEN2", 'I'},
    {"StGrm1ORG_UROVEN3", L::Stand, "ORG_UROVEN3", 'I'},
    {"StGrm1LES_OBL", L::Stand, "LES_OBL"},
    {"StGrm1LES_PODOBL", L::Stand, "LES_PODOBL"},
    {"StGrm1OLH", L::Stand, "OLH_98", 'I'},
    {"StGrm1KATEGORIE_ST", L::Stand, "CisHlKATEG"},
    {"StGrm1SDR_POR", L::Stand, "SDR_POR", 'A'},
    {"StGrm1DRUH_POZ", L::Stand, "DRUH_POZ", 'I'},
    {"StGrm1POR_TEXT", L::Stand, "POR_TEXT_Vse"},
    {"StGrm1POR_P", L::Stand, "POR_P", 0, 0, true},
    {"StGrm1POR_V", L::Stand, "POR_V", 0, 0, true},
    {"StGrm1ZONACE", L::Stand, "ZONACE"},
    {"StGrm1CISLO_ZONY", L::Stand, "CISLO_ZONY"},
    {"StGrm1PSK", L::StandGroup, "PSK"},
    {"StGrm1PSK_P", L::StandGroup, "PSK_P_Zevlo", 'F', 2, true},
    {"StGrm1PSK_V", L::StandGroup, "PSK_V", 'F', 4, true},
    {"StGrm1LT", L::StandGroup, "LT"},
    {"StGrm1LVS", L::StandGroup, "LVS", 'I'},
    {"StGrm1TER_TYP", L::StandGroup, "TER_TYP", 'I'},
    {"StGrm1TypManag", L::StandGroup, "TypManag", 'I'},
    {"StGrm1HOSP_ZP", L::StandGroup, "HOSP_ZP", 'I'},
    {"StGrm1LES_URAD", L::StandGroup, "LES_URAD", 'I'},
    {"StGrm1SKUPPARC", L::StandGroup, "SKUPPARC"},
    {"StGrm1KVAL_P", L::StandGroup, "KVAL_P", 'I'},
    {"StGrm1KU_KOD", L::StandGroup, "KU_KOD", 'I'},
    {"StGrm1SLT", L::StandGroup, "SLT"},
    {"StGrm1PLT", L::StandGroup, "PLT"},
    {"StGrm1Terenni_skupina", L::StandGroup, "Terenni_skupina", 'A'},
    {"StGrm1Uzivatel", L::StandGroup, "Uzivatel", 'I'},
    {"StGrm1POT_VLAST", L::StandGroup, "POT_VLAST", 'I'},
    {"StGrm1DAN", L::StandGroup, "DAN", 'A'},
    {"StGrm1PRIB_VZD", L::StandGroup, "PRIB_VZD", 'I'},
    {"StGrm1StareOzn", L::StandGroup, "StareOzn"},
    {"StGrm1MNG_REZIM", L::StandGroup, "MNG_REZIM"},
    {"stGrm1Face", L::StandGroup, "Face"},
    {"stGrm1BotanLok", L::StandGroup, "BotanLok"},
    {"stGrm1SegmVyv", L::StandGroup, "SegmVyv"},
    {"StGrm1PSK_TEXT", L::StandGroup, "PSK_TEXT"},
    {"StGrm1TxtNepis", L::StandGroup, "TxtNepis"},
    {"StGrm1OCHR_PRIR", L::StandGroup, "OCHR_PRIR"},
    {"stGrm1KodPrirStan", L::StandGroup, "KodPrirStan"},
    {"stGrm1Biotop", L::StandGroup, "Biotop"},
    {"stGrm1RSO", L::StandGroup, "RSO"},
    {"stGrm1Revize", L::StandGroup, "Revize"},
    {"stGrm1Prioritni", L::StandGroup, "Prioritni"},
    {"stGrm1Rok_Sum", L::StandGroup, "Rok_Sum"},
    {"stGrm1StupPriroz", L::StandGroup, "StupPriroz"},
    {"StGrm1ETAZ", L::Storey, "ETAZ"},
    {"StGrm1ETAZ_PS", L::Storey, "ETAZ_PS", 'F', 2, true},
    {"StGrm1ETAZ_PP", L::Storey, "ETAZ_PP", 'F', 2, true},
    {"StGrm1PRO_P", L::Storey, "PRO_P", 'F', 2, true},
    {"StGrm1TV_P", L::Storey, "TV_P_Zevlo", 'F', 2, true},
    {"StGrm1TO_P", L::Storey, "TO_P_Zevlo", 'F', 2, true},
    {"StGrm1TBH_P", L::Storey, "TBH_P_Zevlo", 'F', 2, true},
    {"stGrm1ProcentoTBH", L::Storey, "ProcentoTBH", 'I'},
    {"StGrm1ZAL_P", L::Storey, "ZAL_P_Zevlo", 'F', 2, true},
    {"StGrm1HS", L::Storey, "HS", 'I'},
    {"StGrm1VEK", L::Storey, "VEK", 'I'},
    {"StGrm1ZAKM", L::Storey, "ZAKM", 'I'},
    {"StGrm1M_Z_ZASOBY", L::Storey, "M_Z_ZASOBY", 'I'},
    {"StGrm1KVAL_HS", L::Storey, "KVAL_HS", 'I'},
    {"StGrm1Rok_zjisteni_zasoby", L::Storey, "Rok_zjisteni_zasoby", 'I'},
    {"StGrm1STR_VRS", L::Storey, "STR_VRS"},
    {"StGrm1PRO_POC", L::Storey, "PRO_POC", 'I'},
    {"StGrm1PRO_NAL", L::Storey, "PRO_NAL", 'I'},
    {"StGrm1TV_POC", L::Storey, "TV_POC", 'I'},
    {"StGrm1TV_NAL", L::Storey, "TV_NAL", 'I'},
    {"StGrm1TO_NAL", L::Storey, "TO_NAL", 'I'},
    {"StGrm1TO_DUVOD", L::Storey, "TO_DUVOD", 'I'},
    {"StGrm1ZAL_DRUH", L::Storey, "ZAL_DRUH"},
    {"StGrm1TO_ZPUSOB", L::Storey, "TO_ZPUSOB", 'I'},
    {"StGrm1MZD", L::Storey, "MZDs", 'I'},
    {"StGrm1HOSP_TV", L::Storey, "HOSP_TV", 'A'},
    {"StGrm1OBMYTI", L::Storey, "OBMYTI"},
    {"StGrm1OBN_DOBA", L::Storey, "OBN_DOBA"},
    {"StGrm1Etaz_ZAS_HA", L::Storey, "Etaz_ZAS_HA"},
    {"StGrm1Etaz_ZAS_CELK", L::Storey, "Etaz_ZAS_CELK"},
    {"StGrm1EtazN_ObjemHaTV", L::Storey, "EtazN_ObjemHaTV"},
    {"StGrm1Etaz_TV", L::Storey, "Etaz_TV"},
    {"StGrm1Etaz_TO", L::Storey, "Etaz_TO"},
};

// Only property, title and width are given, so the column is centred and has neither a limit nor
// an input filter of its own.
constexpr TGridColumn kCategories[] = {{"KATEGORIE", "Překryv", 35}};
// One column of digits, with a limit of 2.
constexpr TGridColumn kStatuses[] = {{"ZVL_STATUT", "Zvl.Stat.", 25, A::Centre, 2, 'I'}};
// Same shape as the statuses, but with a limit of 5 digits.
constexpr TGridColumn kOwners[] = {{"CISLO_TEL", "Čís.tel.", 25, A::Centre, 5, 'I'}};
// The values are positional, so a later member can be set only when those before it are written
// too: POC_JEHL spells out 0 decimals just to reach the hidden flag. That column stays in the list
// although it is hidden, which keeps the columns in the order of the element class that
// TGridBinding asks for. IMISE and GEN_PUVOD_OBLAST have a limit but no filter, so they take
// digits and letters alike. Poskozeni_Ciselne_Prelamane has neither, and is the only column
// aligned to the left.
constexpr TGridColumn kSpecies[] = {
    {"DR_ZKR", "Dřev.", 30, A::Centre, 3, 'A'},
    {"ZAST", "Zast.", 23, A::Right, 3, 'I'},
    {"TLOUSTKA", "D", 17, A::Centre, 2, 'I'},
    {"VYSKA", "H", 17, A::Centre, 2, 'I'},
    {"BON_A", "Bon", 20, A::Right, 2, 'I'},
    {"ZAS_TAB_HA", "Vtab", 28, A::Right, 4, 'I'},
    {"DR_ZAS_HA", "Vs/ha", 28, A::Right, 4, 'I'},
    {"DR_ZAS_CEL", " Vs ", 40, A::Right, 5, 'I'},
    {"POCET_KMENU", " N ", 32, A::Right, 6, 'I'},
    {"VYCETNI_ZAKLADNA", "G", 19, A::Right, 3, 'I'},
    {"GEN_KLAS", "Gn.", 17, A::Centre, 1, 'A'},
    {"DR_PUVOD", "P", 10, A::Centre, 1, 'I'},
    {"IMISE", "Exh.", 19, A::Centre, 3},
    {"PROC_SOUS", "%S", 23, A::Right, 3, 'I'},
    {"DR_KVAL", "Kv.", 17, A::Centre, 2, 'I'},
    {"POC_JEHL", "jehlnevi", 12, A::Right, 3, 'I', 0, true},
    {"N_ProcentoTV", "%", 23, A::Right, 3, 'I'},
    {"N_ObjemHaTV", "TV/Ha", 28, A::Right, 3, 'I'},
    {"DR_TV", "TV", 32, A::Right, 4, 'I'},
    {"DR_TO", "TO", 40, A::Right, 5, 'I'},
    {"Poskozeni_Ciselne_Prelamane", "Pošk.", 35, A::Left},
    {"GEN_PUVOD", "GP", 16, A::Right, 1, 'I'},
    {"GEN_PUVOD_OBLAST", "GPO", 40, A::Right, 30},
    {"RS_KLON", "RS", 19, A::Right, 3, 'I'},
};
// The area is the one decimal column, with at most 2 places; its limit stays 0, whereas the
// species and its percentage are limited to 3 characters.
constexpr TGridColumn kAfforestation[] = {
    {"ZAL_DR", "Dř.zal.", 30, A::Centre, 3, 'A'},
    {"ZAL_DR_P", "% zal.", 23, A::Right, 3, 'I'},
    {"ZAL_P_st", "pl.", 37, A::Right, 0, 'F', 2},
};
// One row pairs a damage code of up to 2 digits with its percentage of up to 3.
constexpr TGridColumn kDamage[] = {
    {"POSKOZ_D", "Posk.", 30, A::Centre, 2, 'I'},
    {"POSKOZ_R", "%", 23, A::Right, 3, 'I'},
};

// The single-column grids have no title row, even though their columns carry titles; the three
// grids with several columns show theirs. Each span takes its length from the array, so a column
// added above needs no change here.
constexpr TGridBinding kGrids[] = {
    {"stGrmKategorie1", false, kCategories}, {"stGrmZvlSt", false, kStatuses},
    {"stGrmCISLO_TEL", false, kOwners},      {"stGrmDrevina", true, kSpecies},
    {"stGrmZalesneni", true, kAfforestation}, {"stGrmPoskozeni", true, kDamage},
};

using S = TListSource;

// The mode and the value column belong together: modes 3 and 4 name a separate column for the
// values, while modes 0 and 2 leave it null. CobLVS, for example, lists POPIS and takes its value
// from KOD. A null must still be written out where a row count follows it, as in CobMAJ_DRUH; rows
// that end earlier get 0 and so the default drop height. The ManagementSet rows at the end depend
// on an opened unit, the others on the program's own lists. CobGEN_KLAS, CobIMISE and cobPOSKOZ_D
// match grid columns, not single fields.
constexpr TCodeListBinding kCodeLists[] = {
    {"CobMAJ_DRUH", S::CodeLists, "Druh_VLA.DB", 0, "POPIS", nullptr, 25},
    {"CobPAS_OHR", S::CodeLists, "Cis_PAOH.DB", 3, "POPIS", "KOD"},
    {"CobLES_OBL", S::CodeLists, "Cis_LEOB.DB", 0, "POPIS", nullptr, 18},
    {"CobLES_PODOBL", S::CodeLists, "Cis_PODOB.DB", 0, "POPIS", nullptr, 18},
    {"CobSDR_POR", S::CodeLists, "SDR_POR.DB", 0, "POPIS"},
    {"CobDRUH_POZ", S::CodeLists, "Druh_Poz.DB", 0, "POPIS", nullptr, 12},
    {"CobLVS", S::CodeLists, "CIS_LVS.DB", 3, "POPIS", "KOD", 12},
    {"CobTER_TYP", S::CodeLists, "CIS_TETY.DB", 0, "POPIS", nullptr, 12},
    {"CobHOSP_ZP", S::CodeLists, "ZPUSOB.DB", 0, "POPIS", nullptr, 12},
    {"CobKVAL_P", S::CodeLists, "KVAL_P.DB", 0, "POPIS", nullptr, 12},
    {"CobTypManag", S::CodeLists, "CISMANAG.DB", 0, "POPIS", nullptr, 12},
    {"CobPOT_VLAST", S::CodeLists, "POT_VLA.DB", 0, "POPIS", nullptr, 10},
    {"CobDAN", S::CodeLists, "Cis_Dan.DB", 0, "POPIS", nullptr, 12},
    {"CobPLT", S::CodeLists, "Cis_PLT.DB", 3, "POPIS", "KOD", 12},
    {"CobM_Z_ZASOBY", S::CodeLists, "CIS_ZJZ.DB", 0, "POPIS", nullptr, 12},
    {"CobPRO_NAL", S::CodeLists, "CIS_NALEKomb.DB", 0, "POPIS", nullptr, 12},
    {"CobTV_NAL", S::CodeLists, "Cis_NaleKomb.DB", 0, "POPIS", nullptr, 12},
    {"CobTO_NAL", S::CodeLists, "Cis_NaleKomb.DB", 0, "POPIS", nullptr, 12},
    {"CobTO_ZPUSOB", S::CodeLists, "Zp_TEZBY.DB", 0, "POPIS", nullptr, 12},
    {"CobTO_DUVOD", S::CodeLists, "DUV_TEZB.DB", 0, "POPIS", nullptr, 12},
    {"CobZAL_DRUH", S::CodeLists, "DRUH_ZAL.DB", 0, "POPIS", nullptr, 12},
    {"CobHOSP_TV", S::CodeLists, "TVAR.DB", 0, "POPIS", nullptr, 12},
    {"CobGEN_KLAS", S::CodeLists, "Gen_Klas.DB", 3, "POPIS", "KOD"},
    {"CobIMISE", S::CodeLists, "Imise.DB", 3, "POPIS", "KOD_ST"},
    {"cobPOSKOZ_D", S::CodeLists, "CIS_POSK.DB", 3, "POPIS", "KOD"},
    {"CobMAJ_KOD", S::ManagementSet, "MAJETKY.DB", 3, "MAJ_NAZ", "MAJ_KOD", 25},
    {"CobOLH", S::ManagementSet, "OLH.DB", 4, "POPIS", "KOD", 18},
    {"CobHS", S::ManagementSet, "Tab_HS.DB", 2, "CISLO_HS", nullptr, 12},
};

} // namespace

// Covers both sources in one span, so a caller has to pick by the source member, since the
// management-set tables exist only once a unit is open.
std::span<const TCodeListBinding> CodeListBindings() { return kCodeLists; }

// The order of the rows is the order of binding, so moving a row in kFields also moves its
// refresh.
std::span<const TFieldBinding> FieldBindings() { return kFields; }
std::span<const TGridBinding> GridBindings() { return kGrids; }

} // namespace melvoj
