#include "forest/model/landrows.h"

#include "forest/model/propertytable.h"

namespace forest {

VARDO_DESCRIBE(TBezlesi)
{
    TPropertyTable t(c);
    t.Integer("BZL", &Self::BZL).SetBy("accessors");
    t.Double("BZL_P0", &Self::Plocha0).Alias("TLesniPlosnyPrvek.Plocha0");
    t.Double("BZL_V", &Self::Vymera).Alias("TLesniPlosnyPrvek.Vymera");
    t.String("BZL_VYUZ", &Self::BZL_VYUZ);
    t.String("BZL_MNG_REZIM", &Self::MNG_REZIM).Alias("TLesniPlosnyPrvek.MNG_REZIM");
    t.String("BZL_VYUZ1", &Self::BZL_VYUZ).Alias("BZL_VYUZ").SetBy("accessors");
    t.String("BZL_DRUH", &Self::VYUZITI).Alias("TLesniPlosnyNeporostniPrvek.VYUZITI");
    t.Integer("KVAL_P_BZL", &Self::KVAL_P).Alias("TLesniPlosnyPrvek.KVAL_P");
    t.Integer("POT_VLAST_BZL", &Self::POT_VLAST).Alias("TLesniPlosnyPrvek.POT_VLAST");
    t.Integer("KAT_PAR_KOD_BZL", &Self::POT_VLAST).Alias("POT_VLAST_BZL");
    t.String("SKUPPARC_BZL", &Self::SKUPPARC).Alias("TLesniPlosnyPrvek.SKUPPARC");
    t.String("INV_CIS_BZL", &Self::INV_CIS).Alias("TLesniPlosnyNeporostniPrvek.INV_CIS");
    t.String("LT_BZL", &Self::LT).Alias("TLesniPlosnyPrvek.LT");
    t.String("PLT_BZL", &Self::PLT).Alias("TLesniPlosnyPrvek.PLT");
    t.Integer("LVS_BZL", &Self::LVS).Alias("TLesniPlosnyPrvek.LVS");
    t.String("BZL_P_XML", RW, "areas");
    t.String("BZL_P0_XML", RW, "areas");
    t.Double("BZL_P", RW, "areas").Writes("TLesniPlosnyPrvek.Plocha", &Self::StoredPlocha);
    t.String("BZL_V_XML", RW, "areas");
    t.String("BZL_P_st", RW, "accessors");
    t.String("BZL_V_st", RW, "accessors");
    t.String("Ozn", R, "accessors");
    t.Integer("BZL_KVAL_Vypocet", W, "accessors");
    t.Integer("MAJ_KOD_BZL", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_KOD_PUV", &Self::MAJ_KOD_PUV);
    t.Integer("MAJ_DRUH_BZL", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_DRUH_PUV", &Self::MAJ_DRUH_PUV);
    t.Integer("KU_KOD_BZL", RW, "accessors");
    t.Integer("LES_URAD_BZL", RW, "accessors");
    t.String("CISLO_TEL_BZL", RW, "accessors");
    t.String("SLT_BZL", RW, "accessors").Writes("TLesniPlosnyPrvek.SLT", &Self::StoredSLT);
    t.String("SLT_XML", RW, "accessors").Writes("SLT_BZL", &Self::StoredSLT);
    t.String("OCHR_PRIR_BZL", RW, "accessors");
    t.String("BZL_DRUH_nazev", R, "names");
    t.Boolean("BZL_DRUHVPoradku", R, "names");
    t.String("KVAL_P_BZL_nazev", R, "names");
    t.String("CeleOznaceni", R, "designations");
    t.String("MAJ_NAZ_BZL", R, "codes");
    t.String("NazevKatastru_BZL", R, "codes");
    t.String("KU_NAZ_BZL", R, "codes");
    t.String("LES_URAD_BZL_nazev", R, "codes");
}

VARDO_DESCRIBE(TJinyPozemek)
{
    TPropertyTable t(c);
    t.Integer("JP", &Self::JP).SetBy("accessors");
    t.String("JP_PUPFL", &Self::JP_PUPFL);
    t.Double("JP_P0", &Self::Plocha0).Alias("TLesniPlosnyPrvek.Plocha0");
    t.Double("JP_V", &Self::Vymera).Alias("TLesniPlosnyPrvek.Vymera");
    t.String("JP_VYUZ", &Self::JP_VYUZ);
    t.String("JP_MNG_REZIM", &Self::MNG_REZIM).Alias("TLesniPlosnyPrvek.MNG_REZIM");
    t.String("JP_DRUH", &Self::VYUZITI).Alias("TLesniPlosnyNeporostniPrvek.VYUZITI");
    t.Integer("KVAL_P_JP", &Self::KVAL_P).Alias("TLesniPlosnyPrvek.KVAL_P");
    t.String("DRUH_POZ", &Self::DRUH_POZ);
    t.String("DRUH_POZ_JP", &Self::DRUH_POZ).Alias("DRUH_POZ");
    t.Integer("POT_VLAST_JP", &Self::POT_VLAST).Alias("TLesniPlosnyPrvek.POT_VLAST");
    t.Integer("KAT_PAR_KOD_JP", &Self::POT_VLAST).Alias("POT_VLAST_JP");
    t.String("SKUPPARC_JP", &Self::SKUPPARC).Alias("TLesniPlosnyPrvek.SKUPPARC");
    t.String("INV_CIS_JP", &Self::INV_CIS).Alias("TLesniPlosnyNeporostniPrvek.INV_CIS");
    t.Integer("LVS_JP", &Self::LVS).Alias("TLesniPlosnyPrvek.LVS");
    t.String("JP_P_XML", RW, "areas");
    t.String("JP_P0_XML", RW, "areas");
    t.Double("JP_P", RW, "areas").Writes("TLesniPlosnyPrvek.Plocha", &Self::StoredPlocha);
    t.String("JP_V_XML", RW, "areas");
    t.String("JP_P_st", RW, "accessors");
    t.String("JP_V_st", RW, "accessors");
    t.Integer("JP_KVAL_Vypocet", W, "accessors");
    t.Integer("MAJ_KOD_JP", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_KOD_PUV", &Self::MAJ_KOD_PUV);
    t.Integer("MAJ_DRUH_JP", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_DRUH_PUV", &Self::MAJ_DRUH_PUV);
    t.Integer("LES_URAD_JP", RW, "accessors");
    t.Integer("KU_KOD_JP", RW, "accessors");
    t.String("CISLO_TEL_JP", RW, "accessors");
    t.String("OCHR_PRIR_JP", RW, "accessors");
    t.String("Ozn", R, "accessors");
    t.String("SLT_XML", RW, "accessors").Writes("TLesniPlosnyPrvek.SLT", &Self::StoredSLT);
    t.String("JP_DRUH_nazev", R, "names");
    t.Boolean("JP_DRUHVPoradku", R, "names");
    t.String("KVAL_P_JP_nazev", R, "names");
    t.String("DRUH_POZ_JP_nazev", R, "names");
    t.String("MAJ_NAZ_JP", R, "codes");
    t.String("KU_NAZ_JP", R, "codes");
    t.String("NazevKatastru_JP", R, "codes");
    t.String("LES_URAD_JP_nazev", R, "codes");
    t.String("CeleOznaceni", R, "designations");
}

VARDO_DESCRIBE(TOstatni)
{
    TPropertyTable t(c);
    t.Integer("OST", &Self::OST).SetBy("accessors");
    t.Double("OST_P0", &Self::Plocha0).Alias("TLesniPlosnyPrvek.Plocha0");
    t.Double("OST_V", &Self::Vymera).Alias("TLesniPlosnyPrvek.Vymera");
    t.String("OST_VYUZ", &Self::OST_VYUZ);
    t.Integer("OP", &Self::OST).Alias("OST").SetBy("accessors");
    t.String("OP_VYUZ", &Self::OST_VYUZ).Alias("OST_VYUZ");
    t.Double("OP_V", &Self::Vymera).Alias("OST_V");
    t.Double("OP_P0", &Self::Plocha0).Alias("OST_P0");
    t.String("OP_DRUH", &Self::VYUZITI).Alias("TLesniPlosnyNeporostniPrvek.VYUZITI");
    t.Integer("KVAL_P_OST", &Self::KVAL_P).Alias("TLesniPlosnyPrvek.KVAL_P");
    t.String("DRUH_POZ", &Self::DRUH_POZ);
    t.String("DRUH_POZ_OST", &Self::DRUH_POZ).Alias("DRUH_POZ");
    t.Integer("POT_VLAST_OST", &Self::POT_VLAST).Alias("TLesniPlosnyPrvek.POT_VLAST");
    t.String("SKUPPARC_OST", &Self::SKUPPARC).Alias("TLesniPlosnyPrvek.SKUPPARC");
    t.Integer("KAT_PAR_KOD_OST", &Self::POT_VLAST).Alias("POT_VLAST_OST");
    t.String("INV_CIS_OST", &Self::INV_CIS).Alias("TLesniPlosnyNeporostniPrvek.INV_CIS");
    t.String("OST_P_XML", RW, "areas");
    t.String("OST_P0_XML", RW, "areas");
    t.Double("OST_P", RW, "areas").Writes("TLesniPlosnyPrvek.Plocha", &Self::StoredPlocha);
    t.String("OST_V_XML", RW, "areas");
    t.String("OP_P_XML", RW, "areas");
    t.String("OP_P0_XML", RW, "areas");
    t.String("OP_V_XML", RW, "areas");
    t.Double("OP_P", RW, "areas").Writes("TLesniPlosnyPrvek.Plocha", &Self::StoredPlocha);
    t.String("OST_P_st", RW, "accessors");
    t.String("OST_V_st", RW, "accessors");
    t.Integer("OST_KVAL_Vypocet", W, "accessors");
    t.Integer("MAJ_KOD_OST", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_KOD_PUV", &Self::MAJ_KOD_PUV);
    t.Integer("MAJ_DRUH_OST", RW, "accessors").Writes("TLesniPlosnyNeporostniPrvek.MAJ_DRUH_PUV", &Self::MAJ_DRUH_PUV);
    t.Integer("LES_URAD_OST", RW, "accessors");
    t.Integer("KU_KOD_OST", RW, "accessors");
    t.String("CISLO_TEL_OST", RW, "accessors");
    t.String("OCHR_PRIR_OST", RW, "accessors");
    t.String("Ozn", R, "accessors");
    t.String("OP_DRUH_nazev", R, "names");
    t.Boolean("OP_DRUHVPoradku", R, "names");
    t.String("MAJ_NAZ_OST", R, "codes");
    t.String("CeleOznaceni", R, "designations");
}

} // namespace forest
