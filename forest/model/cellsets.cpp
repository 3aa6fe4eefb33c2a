// The fixed lists of grid cells, by entity class. Stand groups and the land
// rows end with the nature-protection cells.
#include "forest/model/cellsets.h"

#include <QHash>

namespace forest {
namespace {

// Empty parts are dropped, so leading or doubled blanks yield no nameless cell: " EVL_KOD PO_KOD"
// gives two names.
QStringList Seznam(const char* bunky) { return QString::fromLatin1(bunky).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The leading blank is the separator when this text is appended to another list; without it "LVS"
// and "EVL_KOD" would fuse into one name.
const char* const kOchranaPrirody =
    " EVL_KOD PO_KOD CHKO_KOD CHKO_Z_KOD NP_KOD NP_Z_KOD NPP_KOD NPR_KOD PP_KOD PR_KOD SCHU_KOD MNG_REZIM";

} // namespace

// Built from the same text that is appended to the lists in Tabulka, so a cell added there appears
// in both places. The list lives until the program ends, and callers may keep the reference.
const QStringList& BunkyOchranyPrirody()
{
    static const QStringList bunky = Seznam(kOchranaPrirody);
    return bunky;
}

namespace {

const QHash<QString, QStringList>& Tabulka()
{
    // Filled on the first call and constant afterwards, which is why PevneBunky can hand out
    // pointers into it.
    static const QHash<QString, QStringList> tabulka = [] {
        QHash<QString, QStringList> t;
        // The literals are joined without a gap, so each piece except the last must end with a
        // blank, or the names on both sides of the break merge.
        t.insert(QStringLiteral("TDrevina"),
                 Seznam("DR_ZKR ZAST TLOUSTKA VYSKA BON_A ZAS_TAB_HA DR_ZAS_HA DR_ZAS_CEL POCET_KMENU VYCETNI_ZAKLADNA "
                        "GEN_KLAS DR_PUVOD IMISE PROC_SOUS DR_KVAL VYB_STR N_ProcentoTV N_ObjemHaTV DR_TV DR_TO "
                        "Poskozeni_Ciselne_Prelamane GEN_PUVOD GEN_PUVOD_OBLAST RS_KLON"));
        t.insert(QStringLiteral("TEtaz"),
                 Seznam("ETAZ ETAZ_PS MZDi ZAL_DRUH TO_DUVOD TO_ZPUSOB TO_NAL TV_NAL TV_POC PRO_NAL PRO_POC "
                        "Rok_zjisteni_zasoby M_Z_ZASOBY KVAL_HS ZAKM VEK HS ETAZ_PP OBMYTI OBN_DOBA Etaz_ZAS_HA "
                        "Etaz_ZAS_CELK PRO_P TV_P_Zevlo TO_P_Zevlo TBH_P_Zevlo ProcentoTBH EtazN_ObjemHaTV Etaz_TV "
                        "Etaz_TO ZAL_P HOSP_TV ZAL_P_Zevlo MZDs"));
        // The pointer from constData is valid only until the end of this statement; Seznam has
        // copied the text into strings by then.
        t.insert(QStringLiteral("TPorostniSkupina"),
                 Seznam(QByteArray("PSK PSK_P PSK_P_Zevlo KU_KOD KVAL_P SKUPPARC LES_URAD HOSP_ZP TER_TYP LT PSK_V "
                                   "PRIB_VZD StareOzn DAN POT_VLAST Uzivatel Terenni_skupina SLT PSK_TEXT Face BotanLok "
                                   "SegmVyv TypManag PLT TxtNepis LVS")
                            .append(kOchranaPrirody)
                            .constData()));
        t.insert(QStringLiteral("TPorost"),
                 Seznam("POR POR_P ORG_UROVEN2 ORG_UROVEN1 PAS_OHR ZVL_STATUT KAT_SPEC Cil_HS MAJ_DRUH MAJ_KOD POR_V "
                        "ORG_UROVEN3 DRUH_POZ SDR_POR OLH_98 LES_OBL LES_PODOBL CisHlKATEG POR_TEXT_Vse"));
        t.insert(QStringLiteral("TDilec"), Seznam("DIL"));
        t.insert(QStringLiteral("TKategorie1"), Seznam("KATEGORIE"));
        t.insert(QStringLiteral("TZvlSt"), Seznam("ZVL_STATUT"));
        t.insert(QStringLiteral("TZalesneni"), Seznam("ZAL_DR ZAL_DR_P ZAL_P_st"));
        t.insert(QStringLiteral("TPoskozeni"), Seznam("POSKOZ_D POSKOZ_R"));
        t.insert(QStringLiteral("TBezlesi"),
                 Seznam(QByteArray("BZL MAJ_KOD_BZL MAJ_DRUH_BZL KU_KOD_BZL LES_URAD_BZL BZL_P_st BZL_V_st KVAL_P_BZL "
                                   "BZL_VYUZ BZL_DRUH POT_VLAST_BZL SKUPPARC_BZL INV_CIS_BZL LT_BZL SLT_BZL PLT_BZL LVS_BZL")
                            .append(kOchranaPrirody)
                            .constData()));
        t.insert(QStringLiteral("TJinyPozemek"),
                 Seznam(QByteArray("JP MAJ_KOD_JP MAJ_DRUH_JP KU_KOD_JP LES_URAD_JP JP_P_st JP_V_st KVAL_P_JP JP_VYUZ "
                                   "JP_DRUH POT_VLAST_JP SKUPPARC_JP DRUH_POZ_JP INV_CIS_JP LVS_JP")
                            .append(kOchranaPrirody)
                            .constData()));
        t.insert(QStringLiteral("TOstatni"),
                 Seznam(QByteArray("OST MAJ_KOD_OST MAJ_DRUH_OST KU_KOD_OST LES_URAD_OST OST_P_st OST_V_st KVAL_P_OST "
                                   "OST_VYUZ POT_VLAST_OST SKUPPARC_OST DRUH_POZ_OST OP_DRUH INV_CIS_OST")
                            .append(kOchranaPrirody)
                            .constData()));
        return t;
    }();
    return tabulka;
}

} // namespace

// The result points into the static table and is not the caller's to free. A null class also gives
// nullptr.
const QStringList* PevneBunky(framework::TClassRef trida)
{
    // The registered concrete classes (TEtazMoje, ...) take their base's list.
    for (; trida; trida = trida->Parent()) {
        const auto it = Tabulka().constFind(trida->Name());
        // The walk goes from the class up to its ancestors and stops at the first hit. An entry
        // added for a derived class therefore replaces its base's list instead of extending it,
        // and has to repeat the inherited cells.
        if (it != Tabulka().constEnd())
            return &*it;
    }
    return nullptr;
}

} // namespace forest
