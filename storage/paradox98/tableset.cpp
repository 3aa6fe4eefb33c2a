/*
 * Describes the tables of the data module as short texts and creates the missing files from them.
 * SloupceDeklarace parses the columns, DeklaraceTabulky adds the file, parent and key, and
 * Deklarace lists the tables once per process. The lookups return pointers into that list, which
 * is not changed after it is built. VytvorChybejiciTabulky walks the list for one group and has
 * VytvorTabulku create each absent file, with the columns that belong to the given edition.
 */
#include "storage/paradox98/tableset.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"

#include <QFileInfo>

namespace storage {

// Each entry is a name, a type letter with an optional size, and an optional edition mark:
// "ZONACE:A3:NP" gives the name ZONACE, type A, size 3 and the national park edition. The colon
// and the type are required, as they are not checked here.
std::vector<TSloupecSady> SloupceDeklarace(const char* text)
{
    std::vector<TSloupecSady> sloupce;
    // Skipping empty parts lets a declaration end in a comma, as that of OST_POZ.DB does.
    for (const QString& s : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype dvojtecka = s.indexOf(QLatin1Char(':'));
        TSloupecSady c;
        c.Jmeno = s.left(dvojtecka).trimmed();
        const QStringList casti = s.mid(dvojtecka + 1).trimmed().split(QLatin1Char(':'));
        const QString& typ = casti.front();
        // Any mark other than "NP" is taken as Kravnik; a further edition needs its own case here
        // and in PatriDo.
        if (casti.size() > 1)
            c.Pro = casti[1] == QLatin1String("NP") ? TSloupecSady::TPro::NarodniPark : TSloupecSady::TPro::Kravnik;
        // Reads the first character without a test, so an entry such as "NAME:" is not allowed.
        c.Typ = typ.at(0);
        // Only character columns carry a size, "A12" gives 12; the other types get 0.
        c.Velikost = c.Typ == QLatin1Char('A') ? typ.mid(1).toInt() : 0;
        sloupce.push_back(c);
    }
    return sloupce;
}

// Columns are separated by commas, key fields by semicolons. An empty parent makes a table without
// a superior one, an empty key a table without an index.
TTabulkaSady DeklaraceTabulky(const char* soubor, const char* rodic, const char* oznaceni, const char* citac, const char* klic,
                     const char* sloupce, TSkupinaTabulek skupina)
{
    TTabulkaSady t;
    t.Soubor = QString::fromLatin1(soubor);
    t.Rodic = QString::fromLatin1(rodic);
    t.Oznaceni = QString::fromLatin1(oznaceni);
    t.Citac = QString::fromLatin1(citac);
    // The order of the fields is kept, since VytvorTabulku joins them again into the primary
    // index.
    t.Klic = QString::fromLatin1(klic).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    t.Sloupce = SloupceDeklarace(sloupce);
    t.Skupina = skupina;
    return t;
}

namespace {

// Columns shared by the non-forest, other and remaining land rows.
#define PLOSNE_SLOUPCE(P)                                                                                         \
    "MAJ_KOD:I,MAJ_DRUH:I,KU_KOD:I,LES_URAD:I,KVAL_P:I,POT_VLAST:I," P "_P0:F," P "_P:F," P "_V:F," P               \
    "_VYUZ:A70,SKUPPARC:A10,DRUH_POZ:A2,MAJ_KOD_br:I,MAJ_DRUH_br:I,KU_KOD_br:I,LES_URAD_br:I," P "_P0_br:I," P     \
    "_P_br:I," P "_V_br:I,KVAL_P_br:I,DRUH_POZ_br:I," P "_VYUZ_br:I,POT_VLAST_br:I,SKUPPARC_br:I,VYUZITI_br:I,"          \
    "CISLO_TEL:A80,Vyuziti:A2,INV_CIS:A6,INV_CIS_br:I"

// The nature-protection codes of a stand group and of the land rows, each
// with its marking column; the land beside the stand has no PLT.
#define OCHRANA_BEZ_PLT                                                                                            \
    "EVL_KOD:A25,PO_KOD:I,CHKO_KOD:I,CHKO_Z_KOD:I,NP_KOD:I,NP_Z_KOD:I,NPP_KOD:A25,NPR_KOD:A25,PP_KOD:I,PR_KOD:I,"   \
    "SCHU_KOD:I,EVL_KOD_BR:I,PO_KOD_BR:I,CHKO_KOD_BR:I,CHKO_Z_KOD_BR:I,NP_KOD_BR:I,NP_Z_KOD_BR:I,NPP_KOD_BR:I,"  \
    "NPR_KOD_BR:I,PP_KOD_BR:I,PR_KOD_BR:I,SCHU_KOD_BR:I,"
// Both protection lists end in a comma, so the next column follows them directly. PLOSNE_SLOUPCE
// does not, so its users add the comma themselves. Without this care two column entries would run
// together into one.
#define OCHRANA_SLOUPCE "PLT:A5,PLT_BR:I," OCHRANA_BEZ_PLT

// The order of the list is the order in which missing files are created, with each parent before
// its children; the order of columns becomes the field order in the file.
std::vector<TTabulkaSady> Deklarace()
{
    std::vector<TTabulkaSady> t;
    t.push_back(DeklaraceTabulky("LHC.DB", "", "", "", "ID",
                        "ID:I,LHC_KOD:I,LHC_NAZ:A40,LHP_OD:A10,LHP_DO:A10,LHP_Z_OD:A10,LHP_Z_DO:A10,LHP_Zevlo:A10,"
                        "LHP_Z_Zevlo:A10,LHP_LIC:A20,LHP_Z_LIC:A20,Puv_Dat:A10,ETAT:I,ETAT_TO:I,ETAT_TV:I,ETAT_TVYB:I,"
                        "TEZ_PROC:I,NOR_PAS:I,LHC_PN_PRO:I,LHC_IND:I,LHC_MAX:I,LHP_NEZDAR:I,MVYCH_DO40:F,LHO:A1,"
                        "LHC_KOD_ID:I,KU_DATUM:D,LHC_IND_TV:I,LHC_IND_TO:I"));
    // With VAZBA first in the key, rows of the same VAZBA lie together, sorted by ODD. ID at the
    // end lets two rows share both values, which a Paradox primary key would otherwise refuse.
    t.push_back(DeklaraceTabulky("ODDELENI.DB", "LHC.DB", "ODD", "ODDELENI", "VAZBA;ODD;ID", "VAZBA:I,ODD:I,ID:I,ODD_br:I"));
    t.push_back(DeklaraceTabulky("DILEC.DB", "ODDELENI.DB", "DIL", "DILEC", "VAZBA;DIL;ID", "VAZBA:I,DIL:A1,ID:I,DIL_br:I"));
    // ZONACE and CISLO_ZONY carry the NP mark, so a table created for another edition lacks them.
    t.push_back(DeklaraceTabulky("POROST.DB", "DILEC.DB", "POR", "POROST", "VAZBA;POR;ID",
                        "VAZBA:I,POR:A1,ID:I,KATEGORIE:I,PAS_OHR:A1,LES_OBL:A3,KAT_SPEC:I,CIL_HS:I,ZVL_STATUS:A4,"
                        "MAJ_KOD:I,MAJ_DRUH:I,ORG_UROVEN1:I,ORG_UROVEN2:I,ORG_UROVEN3:I,SDR_POR:A1,DRUH_POZ:I,OLH:I,"
                        "POR_br:I,KATEGORIE_br:I,PAS_OHR_br:I,LES_OBL_br:I,KAT_SPEC_br:I,ZVL_STATUT_br:I,MAJ_KOD_br:I,"
                        "OLH_br:I,MAJ_DRUH_br:I,KTG_STR_br:I,ORG_UROVEN1_br:I,ORG_UROVEN2_br:I,ORG_UROVEN3_br:I,"
                        "SDR_POR_br:I,DRUH_POZ_br:I,CIL_HS_br:I,LES_PODOBL:A4,LES_PODOBL_br:I,ZONACE:A3:NP,CISLO_ZONY:I:NP"));
    t.push_back(DeklaraceTabulky("POR_POZN.DB", "POROST.DB", "", "POR_POZN", "VAZBA;ID",
                        "VAZBA:I,ID:I,POZNAMKA:A80,POZNAMKA_br:I"));
    t.push_back(DeklaraceTabulky("PREKRYV.DB", "POROST.DB", "Ktg_str", "PREKRYV", "VAZBA;ID", "VAZBA:I,ID:I,Ktg_str:A4,Ktg_str_br:I"));
    // VAZBA and ID are floating-point here, while the other children of POROST.DB have them as
    // integers. IZVL_STAT takes the number made by the column conversion CisloZCislic.
    t.push_back(DeklaraceTabulky("ZvlSt.DB", "POROST.DB", "ZVL_STATUT", "ZVL_STATUT", "VAZBA;ID",
                        "VAZBA:F,ID:F,ZVL_STATUT:A4,ZVL_STATUT_BR:I,IZVL_STAT:I"));
    // The prefix is pasted into the shared column names, so "BZL" gives BZL_P0, BZL_P, BZL_V and
    // their marking columns.
    t.push_back(DeklaraceTabulky("BEZLESI.DB", "POROST.DB", "BZL", "BEZLESI", "VAZBA;ID",
                        "VAZBA:I,ID:I,BZL:I,BZL_DRUH:A3,BZL_br:I,BZL_DRUH_br:I," PLOSNE_SLOUPCE("BZL") ","
                        "LVS:I,LVS_BR:I," OCHRANA_SLOUPCE "LT:A5,LT_BR:I,SLT:A3,SLT_BR:I,MNG_REZIM:A4:NP,MNG_REZIM_br:I:NP"));
    t.push_back(DeklaraceTabulky("JINE_POZ.DB", "POROST.DB", "JP", "JINE_POZ", "VAZBA;ID",
                        "VAZBA:I,ID:I,JP:I,JP_PUPFL:A3,JP_DRUH:A3,JP_br:I,JP_PUPFL_br:I,JP_DRUH_br:I," PLOSNE_SLOUPCE("JP") ","
                        "Kategorie:A14,LVS:I,LVS_BR:I," OCHRANA_BEZ_PLT "LT:A5,LT_BR:I,MNG_REZIM:A4:NP,MNG_REZIM_br:I:NP"));
    // The text ends with the comma of OCHRANA_BEZ_PLT; the empty part after it is dropped by the
    // parser.
    t.push_back(DeklaraceTabulky("OST_POZ.DB", "POROST.DB", "OST", "OST_POZ", "VAZBA;ID",
                        "VAZBA:I,ID:I,OST:I,OST_DRUH:A3,OST_br:I,OST_DRUH_br:I," PLOSNE_SLOUPCE("OST") ","
                        OCHRANA_BEZ_PLT));
    // TXTNEPIS uses the full 255 characters a Paradox character field can have. TYPMANAG is the
    // one column marked for the Kravnik edition.
    t.push_back(DeklaraceTabulky("PS.DB", "POROST.DB", "PSK", "PS", "VAZBA;PSK;ID",
                        "VAZBA:I,PSK:A12,ID:I,MAJ_KOD:I,KU_KOD:I,LES_URAD:I,PRIB_VZD:I,HOSP_ZP:I,Uzivatel:I,OLH:I,"
                        "KVAL_P:I,POT_VLAST:I,LT:A5,SLT:A3,HOSP_TVAR:A1,TER_TYP:A2,Terenni_skupina:A2,SKUPPARC:A10,"
                        "DAN:A1,StareOzn:A12,PSK_P:F,PSK_P0:F,PSK_V:F,PSK_br:I,PSK_P_br:I,MAJ_KOD_br:I,KU_KOD_br:I,"
                        "LES_URAD_br:I,LT_br:I,SLT_br:I,PRIB_VZD_br:I,HOSP_TVAR_br:I,HOSP_ZP_br:I,TER_TYP_br:I,"
                        "Terenni_skupina_br:I,Uzivatel_br:I,OLH_br:I,PSK_P0_br:I,PSK_V_br:I,KVAL_P_br:I,POT_VLAST_br:I,"
                        "SKUPPARC_br:I,DAN_br:I,StareOzn_br:I,CISLO_TEL:A80,TXTNEPIS:A255,TXTNEPIS_br:I,PocCasti:I,LVS:I,LVS_BR:I,"
                        OCHRANA_SLOUPCE "FACE:A1,BOTANLOK:A10,SEGMVYV:A3,PrirStan:A10,Biotop:A10,RSO:A6,Revize:A10,"
                        "Prioritni:A4,Rok_Sum:I,StupPriroz:A3,MNG_REZIM:A4:NP,MNG_REZIM_br:I:NP,TYPMANAG:A12:K"));
    t.push_back(DeklaraceTabulky("PS_POZN.DB", "PS.DB", "", "PS_POZN", "VAZBA;ID", "VAZBA:I,ID:I,POZNAMKA:A80,Poznamka_br:I"));
    // Rok_zjisteni_zasoby holds the year in two digits; the column conversions turn it into a full
    // year and back.
    t.push_back(DeklaraceTabulky("ETAZ.DB", "PS.DB", "ETAZ", "ETAZ", "VAZBA;ETAZ;ID",
                        "VAZBA:I,ETAZ:A3,ID:I,HS:I,OBMYTI:I,OBN_DOBA:I,POC_OBNOVY:I,HOSP_ZP:I,VEK:I,ZAKM:I,"
                        "Metoda_zjisteni_zasoby:I,Rok_zjisteni_zasoby:I,ETAZ_PP:F,ETAZ_PS:F,MZD:A3,TO_ZPUSOB:A3,"
                        "HOSP_TV:A1,EKOL_HOD:A3,ETAZ_br:I,HS_br:I,ETAZ_PP_br:I,ETAZ_PS_br:I,OBMYTI_br:I,OBN_DOBA_br:I,"
                        "POC_OBNOVY_br:I,HOSP_ZP_br:I,VEK_br:I,ZAKM_br:I,Metoda_zjisteni_zasoby_br:I,"
                        "Rok_zjisteni_zasoby_br:I,MZD_br:I,TO_ZPUSOB_br:I,HOSP_TV_br:I,EKOL_HOD_br:I,PROC_HS_br:I,"
                        "ZAL_P_Zevlo_br:I,KVAL_HS:I,KVAL_HS_BR:I,PROC_HS:I,TBH_P:F,TBH_P_br:I,ProcentoTBH:I,"
                        "ProcentoTBH_br:I,STR_VRS:A3:NP"));
    t.push_back(DeklaraceTabulky("NAVRH.DB", "ETAZ.DB", "N_Druh_vykonu", "NAVRH", "Vazba;N_Druh_vykonu;ID",
                        "Vazba:I,N_Druh_vykonu:I,ID:I,N_Zkratka_dreviny:A3,N_Nalehavost:A2,N_Objem:I,N_Plocha:F,"
                        "N_Procento:I,N_ObjemHa:I,Pocet_Zasahu:I,Duvod:A2,Druh:A2,ZpZadTV:A1,STAV_ZPRAC:A3,"
                        "N_Druh_vykonu_br:I,N_Zkratka_dreviny_br:I,N_Nalehavost_br:I,N_Objem_br:I,N_Plocha_br:I,"
                        "N_Procento_br:I,N_ObjemHa_br:I,Pocet_Zasahu_br:I,Duvod_br:I,Druh_br:I"));
    // The key leaves out DR_ZKR, so within one VAZBA the rows lie by ID, not by species. IMISE has
    // two characters, which is why the class "0/1" has to be shortened before it is stored.
    t.push_back(DeklaraceTabulky("DREVINA.DB", "ETAZ.DB", "DR_ZKR", "DREVINA", "VAZBA;ID",
                        "VAZBA:I,ID:I,DR_ZKR:A3,ZAST:I,TLOUSTKA:I,VYSKA:I,BON_A:I,BON_R:I,ZAS_TAB_HA:I,DR_ZAS_HA:I,"
                        "POCET_KMENU:I,PROC_SOUS:I,DR_KVAL:I,METODA_ZJISTENI_PRIRUSTU:I,DR_CBP:I,DR_ZAS_CELK:F,"
                        "VYCETNI_ZAKLADNA:F,Vi:F,PLOCHA_DREVINY:F,GEN_KLAS:A1,VYB_STR:A1,PUVOD_DR:A1,IMISE:A2,"
                        "ZPZADZAS:A1,STAV_ZPRAC:A3,POC_JEHL:A1,DR_ZKR_br:I,ZAST_br:I,VYSKA_br:I,TLOUSTKA_br:I,Vi_br:I,"
                        "ZAS_TAB_HA_br:I,DR_ZAS_HA_br:I,DR_ZAS_CELK_br:I,POCET_KMENU_br:I,VYCETNI_ZAKLADNA_br:I,"
                        "BON_A_br:I,BON_R_br:I,GEN_KLAS_br:I,PLOCHA_DREVINY_br:I,IMISE_br:I,DR_KVAL_br:I,"
                        "PROC_SOUS_br:I,VYB_STR_br:I,PUVOD_DR_br:I,POC_JEHL_br:I,STAV_ZPRAC_br:I,GEN_PUVOD:I,"
                        "GEN_PUVOD_OBLAST:A10,RS_KLON:I,GEN_PUVOD_br:I,GEN_PUVOD_OBLAST_br:I,RS_KLON_br:I"));
    // There is no ID column: the key allows one row for each Druh_poskozeni under a given VAZBA,
    // and a second one would violate it.
    t.push_back(DeklaraceTabulky("POSKOZ.DB", "DREVINA.DB", "Druh_poskozeni", "", "Vazba;Druh_poskozeni",
                        "Vazba:I,Druh_poskozeni:I,Stupen_poskozeni:I,Druh_poskozeni_br:I,Stupen_poskozeni_br:I"));
    // The key admits one row per TABULKA.
    t.push_back(DeklaraceTabulky("ID.DB", "", "", "", "TABULKA", "TABULKA:A20,ID:F"));

    // Per-stand nature-protection and category tables of the management-set
    // directory.
    const char* prvni[][2] = {{"PorPP.DB", "PP_KOD:F"},   {"PorPR.DB", "PR_KOD:F"},   {"PorNPR.DB", "NPR_KOD:F"},
                              {"PorNPP.DB", "NPP_KOD:F"}, {"PorEVL.DB", "EVL_KOD:F"}, {"PorSCHU.DB", "SCHU_KOD:F"},
                              {"PorCHKO.DB", "CHKO_KOD:F,CHKO_Z_KOD:I"}, {"PorNP.DB", "NP_KOD:F,NP_Z_KOD:I"},
                              {"PorPO.DB", "PO_KOD:F"}};
    // These nine tables share their leading and closing columns and differ in the code columns
    // between them. The codes are floating-point here, although EVL_KOD, NPP_KOD and NPR_KOD are
    // texts of 25 characters in PS.DB, so copying between the two needs a conversion.
    for (const auto& p : prvni) {
        // The middle part may hold several columns, as for PorCHKO.DB. The byte array has to
        // outlive the call below, which copies the text into its own strings.
        const QByteArray sloupce = QByteArray("ODDELENI:I,DILEC:A1,POROST:A1,PSKBzlJP:A12,ID:I,") + p[1] +
                                   ",NAZEV:A30,TEXT:A50";
        t.push_back(DeklaraceTabulky(p[0], "", "", "", "ODDELENI;DILEC;POROST;PSKBzlJP;ID", sloupce.constData(), TSkupinaTabulek::Phs));
    }
    // Without PSKBzlJP the rows of this table and of PorKtg.DB refer to a whole stand, not to a
    // part of it.
    t.push_back(DeklaraceTabulky("PorZvl.DB", "", "", "", "ODDELENI;DILEC;POROST;ID",
                        "ODDELENI:I,DILEC:A1,POROST:A1,ID:I,ZVL_KOD:F,TEXT:A50", TSkupinaTabulek::Phs));
    t.push_back(DeklaraceTabulky("PorKtg.DB", "", "", "", "ODDELENI;DILEC;POROST;ID",
                        "ODDELENI:I,DILEC:A1,POROST:A1,ID:I,KTG:A4,TEXT:A50", TSkupinaTabulek::Phs));
    t.push_back(DeklaraceTabulky("CisSCHU.db", "", "", "", "SCHU_KOD",
                        "SCHU_KOD:F,SCHU_NAZEV:A50,SCHU_SML:A50,SCHU_POPIS:A255", TSkupinaTabulek::Phs));
    return t;
}

// Maps a type letter to the field type. Letters without a case of their own, F among them, become
// ftFloat, so a mistyped letter yields a numeric column and no error.
platform::db::TFieldType TypPole(QChar typ)
{
    using platform::db::TFieldType;
    switch (typ.unicode()) {
    case 'A':
        return TFieldType::ftString;
    case 'S':
        return TFieldType::ftSmallint;
    case 'I':
        return TFieldType::ftInteger;
    case 'D':
        return TFieldType::ftDate;
    default:
        return TFieldType::ftFloat;
    }
}

// The extension is optional on either side and letter case is ignored: "ps" equals "PS.DB". Only
// ".db" is cut off, any other ending takes part in the comparison.
bool StejnySoubor(const QString& a, const QString& b)
{
    auto bezPripony = [](const QString& s) {
        return s.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? s.left(s.size() - 3) : s;
    };
    return bezPripony(a).compare(bezPripony(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// A column without an edition mark belongs to every edition.
bool TSloupecSady::PatriDo(const TEdice& edice) const
{
    switch (Pro) {
    case TPro::NarodniPark:
        return edice.NarodniPark;
    case TPro::Kravnik:
        return edice.Kravnik;
    default:
        return true;
    }
}

// Uses the same type mapping as VytvorTabulku, so a column added from this definition matches one
// in a newly created table.
platform::db::TFieldDef TSloupecSady::Definice() const
{
    platform::db::TFieldDef d;
    d.Name = Jmeno;
    d.DataType = TypPole(Typ);
    d.Size = Velikost;
    return d;
}

// Does not look at the edition: a column marked for the national park is found even when the
// actual table lacks it. The pointer is valid as long as the declaration itself.
const TSloupecSady* TTabulkaSady::Sloupec(const QString& jmeno) const
{
    for (const TSloupecSady& s : Sloupce)
        if (s.Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// A name without a dot is returned whole, since left() with a negative length gives the entire
// string.
QString TTabulkaSady::Jmeno() const { return Soubor.left(Soubor.lastIndexOf(QLatin1Char('.'))); }

const std::vector<TTabulkaSady>& TabulkySady()
{
    // Built at the first call and kept to the end of the program, which is what keeps the pointers
    // from TabulkaSady and PodrizeneTabulky valid.
    static const std::vector<TTabulkaSady> tabulky = Deklarace();
    return tabulky;
}

// Searches the main list only: the supplements of DoplnkyTabulekPHS, such as KATASTRY.DB, give
// nullptr.
const TTabulkaSady* TabulkaSady(const QString& soubor)
{
    for (const TTabulkaSady& t : TabulkySady())
        if (StejnySoubor(t.Soubor, soubor))
            return &t;
    return nullptr;
}

const std::vector<TPohledNavrhu>& PohledyNavrhu()
{
    static const std::vector<TPohledNavrhu> pohledy = {
        {QStringLiteral("TB_TEZOB"), 10, 10},
        {QStringLiteral("TB_NAVRH"), 11, 11},
        {QStringLiteral("TB_Pror"), 12, 12},
        {QStringLiteral("TB_ZAL"), 0, 7},
    };
    return pohledy;
}

// These declarations list single columns and have no key. They stay out of TabulkySady, so
// VytvorChybejiciTabulky does not create files from them.
const std::vector<TTabulkaSady>& DoplnkyTabulekPHS()
{
    static const std::vector<TTabulkaSady> tabulky = {
        DeklaraceTabulky("KATASTRY.DB", "", "", "", "", "ORP:I", TSkupinaTabulek::Phs),
        DeklaraceTabulky("OLH.DB", "", "", "", "", "ICO_RC:A12,OKR_URAD:A4,CIS_LIC:A12", TSkupinaTabulek::Phs),
        DeklaraceTabulky("TAB_HS.DB", "", "", "", "", "ODVOZ_TEZ:A1,SEST_DTO:A2", TSkupinaTabulek::Phs),
    };
    return tabulky;
}

// Gives direct children only, in list order: for LHC.DB just ODDELENI.DB, not the tables below it.
std::vector<const TTabulkaSady*> PodrizeneTabulky(const QString& soubor)
{
    std::vector<const TTabulkaSady*> deti;
    // The test for an empty parent keeps tables without a superior one from matching an empty file
    // name.
    for (const TTabulkaSady& t : TabulkySady())
        if (!t.Rodic.isEmpty() && StejnySoubor(t.Rodic, soubor))
            deti.push_back(&t);
    return deti;
}

// Does not test whether the file exists; VytvorChybejiciTabulky does so before calling.
void VytvorTabulku(const QString& adresar, const TTabulkaSady& decl, const TEdice& edice)
{
    platform::db::TTable table;
    table.SetDatabaseName(adresar);
    table.SetTableName(decl.Soubor);
    table.SetTableType(platform::db::TTableType::ttParadox);
    // Key columns must carry no edition mark, otherwise the index defined below would name a field
    // that was left out here.
    for (const TSloupecSady& s : decl.Sloupce)
        if (s.PatriDo(edice))
            table.FieldDefs().Add(s.Jmeno, TypPole(s.Typ), s.Velikost);
    // The index has no name because it is the primary one, which Paradox identifies by its role.
    if (!decl.Klic.isEmpty())
        table.IndexDefs().Add(QString(), decl.Klic.join(QLatin1Char(';')), platform::db::ixPrimary);
    table.CreateTable();
}

// Returns the names of the files created, in list order; the result is empty when nothing was
// missing.
QStringList VytvorChybejiciTabulky(const QString& adresar, TSkupinaTabulek skupina, const TEdice& edice)
{
    QStringList vytvorene;
    for (const TTabulkaSady& t : TabulkySady()) {
        // Presence of the file is the only test: an existing table is skipped even if it lacks
        // declared columns.
        if (t.Skupina != skupina || QFileInfo::exists(platform::ResolveInDir(adresar, t.Soubor)))
            continue;
        VytvorTabulku(adresar, t, edice);
        vytvorene << t.Soubor;
    }
    return vytvorene;
}

} // namespace storage
