/*
 * Implements the levels of the forest tree from the stand group down to the damage row, and
 * publishes their values as named properties. A group owns a list of storeys, a storey lists of
 * species and afforestation rows, and a species row a list of damage. Setters for designations
 * first align the code, then store it and rename the element, so the field and the element's name
 * change together. Owned lists are reached through getters over weak references, and each class
 * reports the same references in MistaSeznamu, so a new list has to be added in both places.
 * Forest-record rows come from a function installed from outside and are held per storey after the
 * first request.
 */
#include "forest/model/standgroup.h"

#include "dialogs/utils/alarm.h"
#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

namespace forest {

using framework::TElement;

// The names stand in the same order as the enumerators of TZpZadZas in the header: dleVsCel, for
// instance, is third in both. A value added to one has to be added at the same place in the other.
// The table is a local static, built on the first call, and every caller gets a reference to that
// one object.
const framework::TEnumInfo& TZpZadZasEnum()
{
    static const framework::TEnumInfo info{
        QStringLiteral("TZpZadZas"),
        {QStringLiteral("dleZast"), QStringLiteral("dleVsHA"), QStringLiteral("dleVsCel"), QStringLiteral("DleKmenu"),
         QStringLiteral("DleKrZak"), QStringLiteral("dleZastVolne"), QStringLiteral("dleNevim")}};
    return info;
}

// Kept in the order of TZpZadTV, under the same rule as the stock table above.
const framework::TEnumInfo& TZpZadTVEnum()
{
    static const framework::TEnumInfo info{
        QStringLiteral("TZpZadTV"), {QStringLiteral("TVDleProc"), QStringLiteral("TVDleHA"), QStringLiteral("TVDleCEL")}};
    return info;
}

    qint32 PRIB_VZD = 0;
    qint32 Uzivatel = 0;
    qint32 OLHi = 0;
    qint32 HOSP_ZP = 0;
    qint32 SRAFA = 0;
    qint32 ZPUSOB_P0135 = 0;
    qint32 Rok_Sum = 0;
// Binds property names to the members of a group. An entry with a member pointer reads that field
// directly; one with a second pointer writes through that setter instead. Entries that carry just
// R, RW or W and a topic name no member here, so their value does not come from this table.
VARDO_DESCRIBE(TPorostniSkupina)
{
    TPropertyTable t(c);
    t.String("PSK_Nactene", &Self::PSK_Nactene);
    // Writing by this name goes through SetPSK, so it is aligned and may be refused, while reading
    // returns the field as it is. SetPSK also searches the sibling groups by the string "PSK", so
    // this name cannot change without changing that search.
    t.String("PSK", &Self::PSK, &Self::SetPSK).SetBy("accessors");
    t.Integer("PRIB_VZD", &Self::PRIB_VZD);
    t.String("HOSP_TVAR", &Self::HOSP_TVAR);
    t.String("TER_TYP", &Self::TER_TYP);
    t.String("Terenni_skupina", &Self::Terenni_skupina);
    t.Integer("Uzivatel", &Self::Uzivatel);
    t.Integer("OLHi", &Self::OLHi);
    t.Integer("HOSP_ZP", &Self::HOSP_ZP);
    // The area members here and PLT below belong to the base class; the group publishes them under
    // its own PSK names and notes the base property as the alias.
    t.Double("PSK_P0", &Self::Plocha0).Alias("TLesniPlosnyPrvek.Plocha0");
    t.Double("PSK_V", &Self::Vymera).Alias("TLesniPlosnyPrvek.Vymera");
    t.String("DAN", &Self::DAN, &Self::SetDAN).SetBy("accessors");
    t.String("PSK_TEXT", &Self::PSK_TEXT);
    t.Integer("SRAFA", &Self::SRAFA);
    t.Integer("ZPUSOB_P0135", &Self::ZPUSOB_P0135);
    t.Double("Proc_P0135", &Self::Proc_P0135);
    t.Double("ProcTO_P0135", &Self::ProcTO_P0135);
    t.String("StareOzn", &Self::StareOzn);
    t.String("Face", &Self::Face);
    t.String("BotanLok", &Self::BotanLok);
    t.String("SegmVyv", &Self::SegmVyv);
    t.String("TypManag", &Self::TypManag);
    t.Double("TO_P_P0135", &Self::TO_P_P0135);
    t.String("PLT_PSK", &Self::PLT).Alias("TLesniPlosnyPrvek.PLT");
    t.String("TxtNepis", &Self::TxtNepis);
    t.String("KodPrirStan", &Self::KodPrirStan);
    // A second name for the field of the line above, not a second value: writing either name
    // changes what both return. The same holds for the BIOTOP_ and STUPEN_ names below, and
    // Rok_Sum is likewise shared with BIOTOP_REVIZE_ROK.
    t.String("TYP_STANOVISTE", &Self::KodPrirStan).Alias("KodPrirStan");
    t.String("Biotop", &Self::Biotop);
    t.String("RSO", &Self::RSO);
    t.String("Revize", &Self::Revize);
    t.String("BIOTOP_REVIZE", &Self::Revize).Alias("Revize");
    t.String("Prioritni", &Self::Prioritni);
    t.String("BIOTOP_PRIORITNI", &Self::Prioritni).Alias("Prioritni");
    t.Integer("Rok_Sum", &Self::Rok_Sum);
    t.Integer("BIOTOP_REVIZE_ROK", &Self::Rok_Sum).Alias("Rok_Sum");
    t.String("StupPriroz", &Self::StupPriroz);
    t.String("STUPEN_PRIROZENOSTI", &Self::StupPriroz).Alias("StupPriroz");
    t.Integer("PocetCasti", &Self::PocetCasti);
    t.String("PSKzEtazi3", R, "designations");
    t.String("PSKzEtaziProKont1", R, "designations");
    t.String("CeleOznaceni", R, "designations");
    t.String("CeleOznaceniKratce", R, "designations");
    t.String("PSK_XML", RW, "accessors");
    // The property has no direct field access, but it declares that writing it changes the
    // inherited StoredSLT, which is the value behind the base class property of the same name.
    t.String("SLT", RW, "accessors").Writes("TLesniPlosnyPrvek.SLT", &Self::StoredSLT);
    t.String("STAN_RADA", R, "accessors");
    t.Integer("PocetRadkuProPlanPece", R, "accessors");
    t.Integer("CelZakmZEtazi", R, "accessors");
    t.String("Ozn", R, "accessors");
    // Both PSK_KVAL entries are write-only, so there is no value to read back under these names.
    t.Integer("PSK_KVAL_Vypocet", W, "accessors");
    t.Integer("PSK_KVAL_BezVypoctu", W, "accessors");
    t.Double("Skup_TO_P", RW, "accessors");
    t.Double("Skup_TV_P", RW, "accessors");
    t.Double("Skup_PRO_P", RW, "accessors");
    t.Double("Skup_TV_PRO_P", RW, "accessors");
    t.Double("Skup_PomRek_DomVyst", RW, "accessors");
    t.Double("Pl_Zasahu_P0135", RW, "accessors");
    t.String("TypPrirStan", R, "accessors");
    t.String("TYP_STANOVISTE_Nazev", R, "accessors");
    t.String("PocetCastiSlovne", RW, "accessors");
    t.String("TER_TYP_Nazev", R, "names+owners+texts");
    t.String("HOSP_ZP_Nazev", R, "names+owners+texts");
    t.String("DAN_Nazev", R, "names+owners+texts");
    t.String("POT_VLAST_Nazev", R, "names+owners+texts");
    t.Integer("MAJ_KOD", R, "names+owners+texts");
    t.Integer("MAJ_DRUH", R, "names+owners+texts");
    t.Boolean("JePritomenNMD_DTO", R, "names+owners+texts");
    t.String("NMD_Text", R, "names+owners+texts");
    t.String("DTO_Text", R, "names+owners+texts");
    t.String("Poznamka_Text", R, "names+owners+texts");
    t.String("TypManag_Nazev", R, "names+owners+texts");
    t.Double("PSK_P", RW, "areas");
    t.Double("PSK_P_Zevlo", RW, "areas");
    t.String("PSK_P_XML", RW, "areas");
    t.String("PSK_P0_XML", RW, "areas");
    t.String("PSK_V_XML", RW, "areas");
    t.Double("PSK_PzEtaz_PP", R, "areas");
    t.String("PRIDPOZN", W, "protection");
    t.String("HlavniEtaz", R, "book");
}

    qint32 HS = 0;
    qint32 OBMYTI = 0;
    qint32 OBN_DOBA = 0;
    qint32 POC_OBNOVY = 0;
    qint32 VEK = 0;
    qint32 ZAKM = 0;
    qint32 M_Z_ZASOBY = 0;
    qint32 KVAL_HS = 0;
    qint32 Rok_zjisteni_zasoby = 0;
    qint32 MZD = 0;
    qint32 PRO_POC = 0;
    qint32 TV_POC = 0;
    qint32 ProcentoTBH = 0;
    qint32 ZP_TEZ_ST = 0;
    qint32 TER_TYP_ST = 0;
// Follows the same scheme as the group's table. The _XML and _Zevlo names are further ways to
// reach a storey value, and the _nazev names are read-only.
VARDO_DESCRIBE(TEtaz)
{
    TPropertyTable t(c);
    t.String("ETAZ", &Self::ETAZ, &Self::SetETAZ).SetBy("accessors");
    t.String("ETAZ_nactene", &Self::ETAZ_nactene);
    t.Integer("HS", &Self::HS);
    t.Double("ETAZ_PP", &Self::ETAZ_PP);
    t.Double("ETAZ_PS", &Self::ETAZ_PS);
    t.Boolean("ETAZ_PSMenit", &Self::ETAZ_PSMenit);
    t.Integer("OBMYTI", &Self::OBMYTI);
    t.Integer("OBN_DOBA", &Self::OBN_DOBA);
    t.Integer("POC_OBNOVY", &Self::POC_OBNOVY);
    t.Integer("VEK", &Self::VEK);
    t.Integer("ZAKM", &Self::ZAKM);
    t.Integer("M_Z_ZASOBY", &Self::M_Z_ZASOBY);
    t.Integer("KVAL_HS", &Self::KVAL_HS);
    t.Integer("Rok_zjisteni_zasoby", &Self::Rok_zjisteni_zasoby);
    t.Integer("MZD", &Self::MZD).Alias("MZDi").Stored();
    t.String("HOSP_TV", &Self::HOSP_TV);
    t.Double("PRO_P", &Self::PRO_P);
    t.Boolean("PRO_PMenit", &Self::PRO_PMenit);
    t.String("PRO_NAL", &Self::PRO_NAL);
    t.Integer("PRO_POC", &Self::PRO_POC);
    t.Double("TV_P", &Self::TV_P);
    // Shares the field TV_P with the entry above, so there is one thinning area under two names.
    // The TO_P and TBH_P pairs below work the same way.
    t.Double("TV_P_Zevlo", &Self::TV_P).Alias("TV_P").SetBy("accessors");
    t.Boolean("TV_PMenit", &Self::TV_PMenit);
    t.String("TV_NAL", &Self::TV_NAL);
    t.Integer("TV_POC", &Self::TV_POC);
    t.Double("TO_P", &Self::TO_P);
    t.Double("TO_P_Zevlo", &Self::TO_P).Alias("TO_P").SetBy("accessors");
    t.Boolean("TO_PMenit", &Self::TO_PMenit);
    t.Double("TBH_P", &Self::TBH_P);
    t.Integer("ProcentoTBH", &Self::ProcentoTBH);
    t.Double("TBH_P_Zevlo", &Self::TBH_P).Alias("TBH_P");
    t.String("EKOL_HOD", &Self::EKOL_HOD);
    t.String("STR_VRS", &Self::STR_VRS);
    t.String("STROMOVA_VRSTVA", &Self::STR_VRS).Alias("STR_VRS");
    t.Double("TVYB_P", &Self::TVYB_P);
    t.String("TVYB_NAL", &Self::TVYB_NAL);
    t.Integer("ZP_TEZ_ST", &Self::ZP_TEZ_ST);
    t.Integer("TER_TYP_ST", &Self::TER_TYP_ST);
    t.Integer("NALEH_ST", &Self::NALEH_ST);
    t.Boolean("PlochaZalesneniMenit", &Self::PlochaZalesneniMenit);
    t.String("ChybaHSDlePhs", &Self::ChybaHSDlePhs);
    t.Double("Podil_TO_P", &Self::Podil_TO_P);
    t.String("ETAZ_XML", RW, "accessors");
    t.String("ETAZ_PP_XML", RW, "accessors");
    t.String("ETAZ_PS_XML", RW, "accessors");
    // Declares the plain field ZAKM as the target of a write, so a change made under the XML name
    // shows up under ZAKM too.
    t.Integer("ZAKM_XML", RW, "accessors").Writes("ZAKM", &Self::ZAKM);
    t.Integer("M_TEZ_PROC", RW, "accessors");
    t.String("ODVOZ_TEZ", RW, "accessors");
    t.String("PRO_P_XML", RW, "accessors");
    t.String("TV_P_XML", RW, "accessors");
    t.String("TO_P_XML", RW, "accessors");
    // TO_NAL, TO_DUVOD and TO_ZPUSOB have no plain field of the same name; the storey keeps them
    // in members with the prefix Stored. Code that needs the raw text must use those members,
    // since the property is answered by an accessor.
    t.String("TO_NAL", RW, "accessors").Stored();
    t.String("TO_DUVOD", RW, "accessors").Stored();
    t.String("TO_ZPUSOB", RW, "accessors").Stored();
    t.String("TVYB_P_XML", RW, "accessors");
    t.Double("TO_P_ZAL", W, "accessors");
    t.String("TO_NAL_P0135", W, "accessors");
    t.String("TO_ZPUSOB_P0135", W, "accessors");
    t.String("ZAL_DRUH", RW, "accessors").Stored();
    t.Double("ZAL_P", RW, "accessors");
    t.String("ZAL_DRUH_ETAZ", R, "accessors");
    t.Double("ZAL_P_ETAZ", R, "accessors");
    t.Double("ZAL_P_Zevlo", RW, "accessors").Stored();
    t.Integer("PrumernaVyskaProPlanPece", R, "editor");
    t.String("NalehavostProPlanPece", R, "editor");
    t.Integer("HSdleJastrelNas", R, "accessors");
    t.Integer("HSdleJastrelNasStary", R, "accessors");
    t.String("zasahDlePHS", R, "accessors");
    t.Boolean("ExistujeJedinaProTO_P", R, "accessors");
    t.Boolean("ExistujeJedinaProTV_P", R, "accessors");
    t.String("PopisBonVekZakmZast", R, "accessors");
    t.String("PopisZast", R, "accessors");
    t.Integer("IEtaze", R, "accessors");
    t.String("DrevinaSMaxZast", R, "accessors");
    t.Integer("PocetRadkuDrevVcetnePoskozeni", R, "accessors");
    t.Integer("PocetPoskozeniVEtazi", R, "accessors");
    t.Integer("PROC_HS", R, "stocks");
    t.Integer("ProcentoTODleObmObn", R, "stocks");
    t.Integer("ZastoupeniDrevin", R, "stocks");
    t.Integer("ZastoupeniDrevinZal", R, "stocks");
    t.Integer("EtazZAS_CELzeZASTaZAKM", R, "stocks");
    t.Integer("Etaz_ZAS_CELK", R, "stocks");
    t.Integer("Etaz_ZAS_HA", R, "stocks");
    t.Integer("Etaz_OBJ_SOUS", R, "stocks");
    t.Integer("EtazN_ObjemHaTV", R, "stocks");
    t.Integer("Etaz_TV", R, "stocks");
    t.Integer("Etaz_TO", R, "stocks");
    t.Double("PocitaneZakmeneniFlo", R, "stocks");
    t.Integer("PocitaneZakmeneniInt", R, "stocks");
    t.Integer("VekovyStupen", R, "stocks");
    t.Integer("NejmensiTabulkovaZasoba", R, "stocks");
    t.Integer("DruhVykonu", R, "stocks");
    t.Integer("MZDi", RW, "names+forms+derived+corrections");
    t.String("MZDs", RW, "names+forms+derived+corrections");
    t.String("MZD_xml", RW, "names+forms+derived+corrections");
    t.String("HOSP_TV_nazev", R, "names+forms+derived+corrections");
    t.String("M_Z_ZASOBY_nazev", R, "names+forms+derived+corrections");
    t.String("PRO_NAL_XML", RW, "names+forms+derived+corrections").Writes("PRO_NAL", &Self::PRO_NAL);
    t.String("PRO_NAL_HOSP", R, "names+forms+derived+corrections");
    t.Integer("PRO_NALi", R, "names+forms+derived+corrections");
    t.String("PRO_NAL_nazev", R, "names+forms+derived+corrections");
    t.String("TV_NAL_XML", RW, "names+forms+derived+corrections").Writes("TV_NAL", &Self::TV_NAL);
    t.String("TV_NAL_nazev", R, "names+forms+derived+corrections");
    t.Integer("TV_NALi", R, "names+forms+derived+corrections");
    t.String("TV_NAL_HOSP", R, "names+forms+derived+corrections");
    // Unlike PRO_NAL_XML and TV_NAL_XML, which write a plain field, this one names StoredTO_NAL as
    // its target, because the storey has no field called TO_NAL.
    t.String("TO_NAL_XML", RW, "names+forms+derived+corrections").Writes("TO_NAL", &Self::StoredTO_NAL);
    t.String("TO_NAL_nazev", R, "names+forms+derived+corrections");
    t.String("TO_NAL_HOSP", R, "names+forms+derived+corrections");
    t.String("TO_DUVOD_nazev", R, "names+forms+derived+corrections");
    t.String("TO_ZPUSOB_nazev", R, "names+forms+derived+corrections");
    t.String("TO_ZPUSOB_JenomNazev", R, "names+forms+derived+corrections");
    t.String("PlanovanyZasah", R, "names+forms+derived+corrections");
    t.String("ZalesneniDoPece", R, "names+forms+derived+corrections");
    t.String("TVYB_NAL_nazev", R, "names+forms+derived+corrections");
    t.String("TVYB_NAL_XML", RW, "names+forms+derived+corrections").Writes("TVYB_NAL", &Self::TVYB_NAL);
    t.String("TVYB_NAL_HOSP", R, "names+forms+derived+corrections");
    t.String("ZAL_DRUH_xml", RW, "names+forms+derived+corrections");
    t.String("ZAL_P_xml", RW, "names+forms+derived+corrections");
    t.String("ZAL_DRUH_nazev", R, "names+forms+derived+corrections");
    t.String("ZAL_DRUH_JenomNazev", R, "names+forms+derived+corrections");
    t.String("ZAL_DRUH_Dorlany", R, "names+forms+derived+corrections");
    t.Boolean("MusiBytMZD", R, "names+forms+derived+corrections");
    t.Boolean("MusiBytDTO", R, "names+forms+derived+corrections");
    t.Boolean("JeIndex_vxyz", R, "names+forms+derived+corrections");
    t.Integer("MZDDleHS", R, "mzd");
    t.Integer("MZDzeZales", R, "mzd");
    t.String("VsechnyMZDr", R, "mzd");
    t.String("HS_nazev", R, "codes");
    t.Boolean("HS_JdeDoSestavDTO", R, "codes");
    t.String("CeleOznaceni", R, "designations");
    t.Double("RedukovanaPlochaT0", R, "areas");
    t.Double("RedukovanaPlochaEtDleZasoby", R, "areas");
}

    qint32 ZAST = 0;
    qint32 TLOUSTKA = 0;
    qint32 VYSKA = 0;
    qint32 BON_A = 0;
    qint32 POCET_KMENU = 0;
    qint32 PROC_SOUS = 0;
    qint32 METODA_ZJISTENI_PRIRUSTU = 0;
    qint32 POC_JEHL = 0;
    qint32 N_ProcentoTV = 0;
    qint32 DR_TVYB = 0;
    qint32 Volny = 0;
    qint32 HK = 0;
    qint32 GEN_PUVOD = 0;
// Beside fields and computed values, this table publishes the damage lists themselves as objects,
// so that they can be reached by name.
VARDO_DESCRIBE(TDrevina)
{
    TPropertyTable t(c);
    t.Integer("ZAST", &Self::ZAST);
    t.Integer("TLOUSTKA", &Self::TLOUSTKA);
    t.Integer("VYSKA", &Self::VYSKA);
    t.Integer("BON_A", &Self::BON_A).SetBy("volumes");
    t.Integer("POCET_KMENU", &Self::POCET_KMENU);
    t.Double("VYCETNI_ZAKLADNA", &Self::VYCETNI_ZAKLADNA);
    t.String("VYB_STR", &Self::VYB_STR);
    t.String("DR_PUVOD", &Self::DR_PUVOD);
    t.Integer("PROC_SOUS", &Self::PROC_SOUS);
    t.String("DR_KVAL", &Self::DR_KVAL);
    t.Double("Vi", &Self::Vi);
    t.Integer("METODA_ZJISTENI_PRIRUSTU", &Self::METODA_ZJISTENI_PRIRUSTU);
    t.Double("PLOCHA_DREVINY", &Self::PLOCHA_DREVINY);
    t.Integer("POC_JEHL", &Self::POC_JEHL);
    t.Integer("ROCNIKY_JEHLIC", &Self::POC_JEHL).Alias("POC_JEHL");
    t.String("ZPZADZAS", &Self::ZPZADZAS);
    t.String("DR_STAV_ZPRAC", &Self::DR_STAV_ZPRAC);
    t.Integer("N_ProcentoTV", &Self::N_ProcentoTV);
    t.String("ZpZadTV", &Self::ZpZadTV);
    t.String("TV_STAV_ZPRAC", &Self::TV_STAV_ZPRAC);
    t.String("ZpZadTO", &Self::ZpZadTO);
    t.String("TO_STAV_ZPRAC", &Self::TO_STAV_ZPRAC);
    t.Integer("DR_TVYB", &Self::DR_TVYB);
    t.Integer("Volny", &Self::Volny);
    // The "ed" and "_Zevlo" names reach the same two fields as POCET_KMENU and VYCETNI_ZAKLADNA,
    // but are marked as set by accessors. A stem count written under one name is therefore the
    // count read under all three.
    t.Integer("POCET_KMENUed", &Self::POCET_KMENU).Alias("POCET_KMENU").SetBy("accessors");
    t.Double("VYCETNI_ZAKLADNAed", &Self::VYCETNI_ZAKLADNA).Alias("VYCETNI_ZAKLADNA").SetBy("accessors");
    t.Integer("POCET_KMENU_Zevlo", &Self::POCET_KMENU).Alias("POCET_KMENU").SetBy("accessors");
    t.Double("VYCETNI_ZAKLADNA_Zevlo", &Self::VYCETNI_ZAKLADNA).Alias("VYCETNI_ZAKLADNA").SetBy("accessors");
    t.String("ZDR_REP", &Self::ZDR_REP);
    t.Integer("HK", &Self::HK);
    t.Boolean("JedinaProTO_P", &Self::JedinaProTO_P);
    t.Boolean("JedinaProTV_P", &Self::JedinaProTV_P);
    t.Integer("GEN_PUVOD", &Self::GEN_PUVOD);
    t.String("GEN_PUVOD_OBLAST", &Self::GEN_PUVOD_OBLAST);
    t.Integer("RS_KLON", &Self::RS_KLON);
    // Both directions go through methods, because the text read may differ from the text stored:
    // outer blanks are dropped, and dead wood can read as a fixed code. Code that needs the raw
    // value has to use StoredDR_ZKR.
    t.String("DR_ZKR", &Self::GetDR_ZKR, &Self::SetDR_ZKR).Topic("accessors").Stored();
    t.String("BON_A_XML", RW, "accessors");
    // This and DR_ZAS_TAB below stand for one stock, and just this one is marked as stored.
    t.Integer("ZAS_TAB_HA", RW, "accessors").Stored();
    t.Integer("DR_ZAS_TAB", RW, "accessors");
    t.Integer("DR_ZAS_HA", RW, "accessors").Stored();
    t.Integer("DR_ZAS_CEL", RW, "accessors").Stored();
    t.Integer("POCET_KMENUVypocteny", R, "accessors");
    t.Double("VYCETNI_ZAKLADNATabul", R, "accessors");
    t.String("HMOT_XML", R, "accessors");
    t.String("BON_R_XML", RW, "accessors");
    t.Integer("BON_AVypoctena", R, "accessors");
    t.String("PLOCHA_DREVINY_XML", RW, "accessors");
    t.Integer("N_ObjemHaTV", RW, "accessors").Stored();
    t.Integer("DR_TV", RW, "accessors").Stored();
    t.Integer("PrumerTloustTV", R, "accessors");
    t.Integer("PrumerTloustTVzeSpoctenehoProcentaTV", R, "accessors");
    t.Integer("KontrolniN_ObjemHaTV", R, "accessors");
    t.Integer("SpocteneN_ProcentoTV", R, "accessors");
    t.Integer("SpocteneN_ObjemHaTV", R, "accessors");
    t.Integer("SpocteneDR_TV", R, "accessors");
    t.Integer("DR_TO", RW, "accessors").Stored();
    t.String("Poskozeni_Slovne_Prelamane", R, "accessors");
    t.String("Poskozeni_Ciselne_Prelamane", R, "accessors");
    t.Integer("VypoctenaDR_ZAS_HAzTabulek", R, "accessors");
    t.Integer("KontrolniDR_ZAS_HA", R, "accessors");
    t.Integer("VypoctenaDR_ZAS_CELzTabulek", R, "accessors");
    t.Integer("KontrolniDR_ZAS_CEL", R, "accessors");
    // The two enum properties take their value names from the tables at the top, beside the text
    // fields ZPZADZAS and ZpZadTV, which are separate string members.
    t.Enum("ZpZadZasT", TZpZadZasEnum(), RW, "accessors");
    t.Enum("ZpZadTVT", TZpZadTVEnum(), RW, "accessors");
    t.Integer("BeznyPrirTab", R, "accessors");
    t.Integer("BeznyPrirSkut", R, "accessors");
    t.Integer("CPPTab", R, "accessors");
    t.Integer("CPPSkut", R, "accessors");
    t.Integer("PMPTab", R, "accessors");
    t.Integer("PMPSkut", R, "accessors");
    t.Integer("DR_CPP", R, "accessors");
    t.Integer("DR_PMP", R, "accessors");
    // Names the member that holds the entered value. Reading the property is not the same as
    // reading that member, because a 0 there means that the increment is computed.
    t.Integer("DR_CBP", RW, "accessors").StoredIn(&Self::StoredDR_CBP);
    t.Double("RedukovanaPlocha", R, "accessors");
    t.Boolean("VyskaAVekVPoradku", R, "accessors");
    t.Integer("DR_ZAS_TABed", RW, "accessors");
    t.Integer("DR_ZAS_HAed", RW, "accessors");
    t.Integer("DR_ZAS_CELed", RW, "accessors");
    t.Integer("DR_ZAS_HA_Zevlo", RW, "accessors");
    t.Integer("DR_ZAS_CEL_Zevlo", RW, "accessors");
    t.Boolean("MamodrouBarvuVZasobach", R, "accessors");
    t.Boolean("MamodrouBarvuVProbirkach", R, "accessors");
    t.String("GEN_PUVOD_OBLAST_ZKR", R, "accessors");
    t.String("GEN_PUVOD_NAZEV", R, "accessors");
    t.Integer("DR_KOD", R, "codes");
    t.String("IMISE", RW, "codes").StoredIn(&Self::StoredIMISE);
    t.Boolean("DR_ZKRvPoradku", R, "codes");
    t.String("GEN_KLAS", RW, "names+forms+derived").StoredIn(&Self::StoredGEN_KLAS);
    t.String("GEN_KLAS_nazev", R, "names+forms+derived");
    t.Integer("VYB_STRInt", RW, "names+forms+derived");
    t.Integer("VYB_STR_XML", RW, "names+forms+derived");
    t.String("DR_PUVOD_nazev", R, "names+forms+derived");
    t.String("IMISE_nazev", R, "names+forms+derived");
    t.Integer("OBJ_SOUS", RW, "names+forms+derived");
    t.String("DR_NAZ", R, "names+forms+derived");
    t.String("DR_ZKR_nazev", R, "names+forms+derived");
    t.String("Nazev_nemecky", R, "names+forms+derived");
    t.String("Zkratka_nebo_Nazev_nemecky", R, "names+forms+derived");
    t.Integer("Cislo_SLHP", R, "names+forms+derived");
    t.Double("HMOT", R, "volumes");
    t.Double("HMOT_vratTab", R, "volumes");
    t.Integer("BON_R", RW, "volumes").Stored();
    t.Integer("BON_RVyhl", RW, "volumes");
    t.Integer("VypoctenaTabulkovaZasoba", R, "volumes");
    t.Double("StihlKoef", R, "volumes");
    // GetDR_ZKR reads this property by its name to choose between the two dead-wood codes, so the
    // name and the Boolean type have to stay as they are.
    t.Boolean("Jehlicnaty", R, "stocks");
    t.Integer("DR_ZAS_CELzeZASTaZAKM", R, "stocks");
    t.Integer("SpocteneDR_TO", R, "stocks");
    t.Double("RedukovanaPlochaDrDleZasoby", R, "areas");
    t.Integer("ZastoupenizRedukPl", R, "areas");
    t.Double("RedukovanaPlochaDrevT0", R, "areas");
    // These three are bound to member functions, not fields, so a read by name takes the same path
    // as a call in code, including the creation of a list that does not exist yet.
    t.Object("PoskozeniMN", &Self::PoskozeniMN).Topic("sets");
    t.Object("SmazanyPoskozeniMN", &Self::SmazanyPoskozeniMN).Topic("sets");
    t.Object("Poskozeni", &Self::Poskozeni).Topic("sets");
    t.String("CeleOznaceni", R, "designations");
}

    qint32 ZAL_DR_P = 0;
// The planted species follows the pattern of DR_ZKR: a getter that trims, a setter that aligns and
// renames, and the raw text in StoredZAL_DR.
VARDO_DESCRIBE(TZalesneni)
{
    TPropertyTable t(c);
    t.String("ZAL_DRUH", &Self::ZAL_DRUH);
    t.Double("ZAL_P", &Self::ZAL_P).SetBy("accessors");
    t.Integer("ZAL_DR_P", &Self::ZAL_DR_P);
    t.Integer("ZpZadZal", &Self::ZpZadZal);
    t.Boolean("ZAL_DRjeMelioracni", R, "mzd");
    t.Boolean("Jehlicnaty", R, "stocks");
    t.Boolean("Jehlicnaty_ZAL", R, "stocks");
    t.String("ZAL_DR", &Self::GetZAL_DR, &Self::SetZAL_DR).Topic("accessors").Stored();
    t.String("ZAL_P_st", RW, "accessors");
    t.String("CeleOznaceni", R, "designations");
    t.String("ZAL_DR_zkratka_nebo_nazev_nemecky", R, "names");
    t.Boolean("ZAL_DRvPoradku", R, "codes");
    t.String("DR_ZAL_XML", RW, "accessors");
}

    qint32 POSKOZ_D = 0;
    qint32 POSKOZ_R = 0;
// The kind, degree and age-like values are plain fields; the _xml, _nazev and text forms carry no
// member here and are answered by accessors.
VARDO_DESCRIBE(TPoskozeni)
{
    TPropertyTable t(c);
    t.Integer("POSKOZ_D", &Self::POSKOZ_D).SetBy("accessors");
    t.Integer("POSKOZ_R", &Self::POSKOZ_R);
    t.Integer("POSKOZ_ST", &Self::POSKOZ_ST);
    t.String("POSKOZ_D_nazev", R, "names+derived");
    t.String("POSKOZ_Slovne", R, "names+derived");
    t.String("POSKOZ_ciselne", R, "names+derived");
    t.Integer("POSKOZ_R10", RW, "codes");
    t.String("POSKOZ_D_xml", RW, "accessors");
    t.String("POSKOZ_R_xml", RW, "accessors");
    t.String("CeleOznaceni", R, "designations");
}

// The two derived classes add no members, so they have nothing of their own to describe.
VARDO_DESCRIBE(TPorostniSkupinaMoje) {}
VARDO_DESCRIBE(TEtazMoje) {}

// TPorostniSkupina

TPorostniSkupina::TPorostniSkupina() { StoredPlocha = 1.0; }

// The constructor presets StoredPlocha to 1.0, so a record without an area would otherwise leave a
// group with an area of 1. The base class handles the list first, and the zero is set after it, so
// it is the last word. The test is on the property name "Plocha", not on a PSK name, and an
// omission of other properties leaves the area alone.
void TPorostniSkupina::ModelValuesOmitted(const std::vector<const framework::TPropInfo*>& omitted)
{
    TLesniPlosnyPrvek::ModelValuesOmitted(omitted);
    for (const framework::TPropInfo* p : omitted)
        if (p->Name == QLatin1String("Plocha"))
            StoredPlocha = 0;
}

// Works in three stages: align the text, look for a clash among the groups of the same set, then
// store and rename. Nothing is changed before the clash test has passed. The method returns
// nothing, so a caller that must know whether the new designation was taken has to read PSK
// afterwards.
void TPorostniSkupina::SetPSK(const QString& psk)
{
    // Aligned before any comparison, because the siblings hold aligned designations and raw input
    // could miss an equal one.
    const QString oznaceni = dialogs::AlignPSK(psk);
    // A group that is not in a set has no siblings to clash with and no set to form its name. It
    // takes the designation unchecked and builds its name from the fixed prefix "SKUP ".
    TLesniMnozina* skupiny = PrimaMnozina(this);
    if (!skupiny) {
        PSK = oznaceni;
        SetName(QStringLiteral("SKUP ") + PSK);
        return;
    }
    // The comparison with the group's own PSK comes first because the search covers the whole set,
    // this group included. Writing the present designation again would otherwise find the group
    // itself and be refused as a duplicate.
    if (oznaceni != PSK && skupiny->JePrvekPodleHodnotyProperty(QStringLiteral("PSK"), oznaceni)) {
        dialogs::ShowAlarmMessage(QStringLiteral("Porostní skupina \"") + oznaceni +
                                  QStringLiteral("\" už existuje. Stávající skupina nebude přejmenována."));
        return;
    }
    // Stored before the rename, since the set forms the member name from the new PSK.
    PSK = oznaceni;
    SetName(skupiny->JmenoClena(PSK));
}

// The list is made on demand and remembered in the weak reference, so the pointer member alone may
// be empty; go through the getter and not through etaze_.
TEtazMN* TPorostniSkupina::GetEtazMN() { return Seznam<TEtazMN>(etaze_); }
// The list of removed storeys has the same class as the live one, so it needs its own name to be
// told apart from it. That name must match the one given in MistaSeznamu.
TEtazMN* TPorostniSkupina::GetSmazanyEtazMN() { return Seznam<TEtazMN>(smazaneEtaze_, QStringLiteral("SmazanyEtazMN")); }
TEtaz* TPorostniSkupina::GetEtaz() { return GetEtazMN()->GetEtaz(); }
TCastParcelyMN* TPorostniSkupina::GetCastParcelyMN() { return Seznam<TCastParcelyMN>(castiParcel_); }
TElement* TPorostniSkupina::AktualniCastParcelyVzdyN() { return GetCastParcelyMN()->GetCastParcelyVzdyN(); }

// Reports where each owned list is kept: the reference, the class of the list, its special name if
// any, and a flag that is true just for the list of removed rows. The base class adds its places
// first. Each entry must agree with its getter in class and name, or the two would speak of
// different lists.
void TPorostniSkupina::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    mista.push_back({&etaze_, &TEtazMN::StaticClass(), {}, false});
    mista.push_back({&castiParcel_, &TCastParcelyMN::StaticClass(), {}, false});
    mista.push_back({&smazaneEtaze_, &TEtazMN::StaticClass(), QStringLiteral("SmazanyEtazMN"), true});
}

// TEtaz

namespace {
// A static inside a function is constructed on first use, so the source can be installed during
// start-up whatever the order in which other statics are initialised. Until then it is an empty
// function, which GetRadkyLHEvidence tests for.
TZdrojRadkuLHEvidence& ZdrojRadkuLHEvidence()
{
    static TZdrojRadkuLHEvidence zdroj;
    return zdroj;
}
} // namespace

// Replaces the source for all storeys. A storey that already holds its rows keeps them, because it
// asks the source just once it has none.
void NastavZdrojRadkuLHEvidence(TZdrojRadkuLHEvidence zdroj) { ZdrojRadkuLHEvidence() = std::move(zdroj); }

TEtaz::TEtaz() { GetDrevinaMN(); }

// The rename is given the aligned ETAZ and not the argument, so the name is formed from the code
// as stored.
void TEtaz::SetETAZ(const QString& etaz)
{
    ETAZ = dialogs::AlignedCode3(etaz);
    PrejmenujDleOznaceni(this, ETAZ);
}

TDrevinaMN* TEtaz::GetDrevinaMN() { return Seznam<TDrevinaMN>(dreviny_); }
TZalesneniMN* TEtaz::GetZalesneniMN() { return Seznam<TZalesneniMN>(zalesneni_); }
// Removed rows share their class with the live rows, hence the explicit name, as with the removed
// storeys of a group.
TZalesneniMN* TEtaz::GetSmazanyZalesneniMN()
{
    return Seznam<TZalesneniMN>(smazaneZalesneni_, QStringLiteral("SmazanyZalesneniMN"));
}
TDrevinaMN* TEtaz::GetSmazanyDrevinaMN() { return Seznam<TDrevinaMN>(smazaneDreviny_, QStringLiteral("SmazanyDrevinaMN")); }
// The list of removed rows is passed as a function and not as a pointer, so it is created only if
// OdeberRadek asks for it. A storey from which nothing is put aside does not gain an empty list by
// this call.
void TEtaz::OdeberZalesneni(TZalesneni* radek) { OdeberRadek(GetZalesneniMN(), radek, [this] { return GetSmazanyZalesneniMN(); }); }
TDrevina* TEtaz::GetDrevina() { return GetDrevinaMN()->GetDrevina(); }
TZalesneni* TEtaz::GetZalesneni() { return GetZalesneniMN()->Zalesneni(); }

// Covers the two live lists and their two counterparts for removed rows. The forest-record rows
// are left out: they are held by an owning pointer and come from the installed source.
void TEtaz::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    mista.push_back({&dreviny_, &TDrevinaMN::StaticClass(), {}, false});
    mista.push_back({&zalesneni_, &TZalesneniMN::StaticClass(), {}, false});
    mista.push_back({&smazaneZalesneni_, &TZalesneniMN::StaticClass(), QStringLiteral("SmazanyZalesneniMN"), true});
    mista.push_back({&smazaneDreviny_, &TDrevinaMN::StaticClass(), QStringLiteral("SmazanyDrevinaMN"), true});
}

// Joins the parts without separators, so any padding in the stored designations is part of the
// key, and trimming one would give a different key. Compartment 12 becomes "--12", followed by the
// other designations as they stand. A missing compartment counts as 0 and gives "---0"; any other
// missing owner adds nothing.
QString TEtaz::KlicRadkuLHEvidence()
{
    TOddeleni* oddeleni = OwnerOddeleni();
    TDilec* dilec = OwnerDilec();
    TPorost* porost = OwnerPorost();
    TPorostniSkupina* skupina = OwnerPorostniSkupina();
    return dialogs::PadLeft(QString::number(oddeleni ? oddeleni->ODD : 0), 4, QLatin1Char('-')) +
           (dilec ? dilec->DIL : QString()) + (porost ? porost->POR : QString()) +
           (skupina ? skupina->PSK : QString()) + ETAZ;
}

// The key is worked out when the rows are first fetched, and the list then stays with the storey.
// Later calls return the same list without computing the key again, so it reflects the
// designations at the time of that first fetch. If the source gives nullptr, the next call asks
// again.
TLesniMnozina* TEtaz::GetRadkyLHEvidence()
{
    // The source is tested before use because calling an empty std::function throws. Without one
    // the method falls through and returns nullptr, which callers have to allow for.
    if (!radkyLHEvidence_ && ZdrojRadkuLHEvidence())
        radkyLHEvidence_.reset(ZdrojRadkuLHEvidence()(*this, KlicRadkuLHEvidence()));
    return radkyLHEvidence_.get();
}

// TDrevina

QString TDrevina::GetDR_ZKR()
{
    // Both conditions must hold: with PROC_SOUS at 99, or another kind of source, the stored code
    // is returned. The replacement affects reading only, and StoredDR_ZKR keeps its text.
    if (PROC_SOUS == 100 && DruhZdrojeDat() == 6)
        return GetPropertyAsBoolean(QStringLiteral("Jehlicnaty")) ? QStringLiteral("SOJ") : QStringLiteral("SOL");
    return StoredDR_ZKR.trimmed();
}

// The alignment works in place on the stored text, so it must come after the assignment and before
// the rename. For a dead-wood row of source kind 6 the code is stored and used for the name, yet
// GetDR_ZKR still returns the fixed code.
void TDrevina::SetDR_ZKR(const QString& kod)
{
    StoredDR_ZKR = kod;
    dialogs::AlignCodeUpper3(StoredDR_ZKR);
    PrejmenujDleOznaceni(this, StoredDR_ZKR);
}

TPoskozeniMN* TDrevina::PoskozeniMN() { return Seznam<TPoskozeniMN>(poskozeni_); }
// Named explicitly for the same reason as the other lists of removed rows: its class is that of
// the live damage list.
TPoskozeniMN* TDrevina::SmazanyPoskozeniMN()
{
    return Seznam<TPoskozeniMN>(smazanePoskozeni_, QStringLiteral("SmazanyPoskozeniMN"));
}
TPoskozeni* TDrevina::Poskozeni() { return PoskozeniMN()->GetPoskozeni(); }
// The search is made for the class TEtaz, which is what makes the static_cast valid. If no such
// owner is found and the search yields null, the cast keeps it null, so test the result for a row
// outside a storey.
TEtaz* TDrevina::OwnerEtaz() { return static_cast<TEtaz*>(NajdiVlastnikaTridy(&TEtaz::StaticClass())); }

// Lists the damage rows and the removed damage rows; the name in the second entry repeats the one
// used by SmazanyPoskozeniMN.
void TDrevina::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    mista.push_back({&poskozeni_, &TPoskozeniMN::StaticClass(), {}, false});
    mista.push_back({&smazanePoskozeni_, &TPoskozeniMN::StaticClass(), QStringLiteral("SmazanyPoskozeniMN"), true});
}

// TZalesneni

QString TZalesneni::GetZAL_DR() { return StoredZAL_DR.trimmed(); }

// Same order as in SetDR_ZKR: store, align in place, then rename with the finished code. What is
// read back is upper-cased and trimmed, so it can differ from the text passed in.
void TZalesneni::SetZAL_DR(const QString& kod)
{
    StoredZAL_DR = kod;
    dialogs::AlignCodeUpper3(StoredZAL_DR);
    PrejmenujDleOznaceni(this, StoredZAL_DR);
}

// Looks up the owners by class, as TDrevina::OwnerEtaz does, and the same care with a null result
// applies.
TEtaz* TZalesneni::OwnerEtaz() { return static_cast<TEtaz*>(NajdiVlastnikaTridy(&TEtaz::StaticClass())); }

// TPoskozeni

TDrevina* TPoskozeni::OwnerDrevina() { return static_cast<TDrevina*>(NajdiVlastnikaTridy(&TDrevina::StaticClass())); }

} // namespace forest
