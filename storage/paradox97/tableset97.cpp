/*
 * Builds a fixed list of table declarations once and answers lookups over it by file name, by
 * parent table and by optional column. Deklarace() fills the list, TabulkySady97() keeps the
 * single copy, and the other public functions read that copy, so the pointers they return stay
 * valid until the process ends and must not be freed. The order of the push_back calls is the
 * order callers see, so a new table has to go after its parent.
 */
#include "storage/paradox97/tableset97.h"

namespace storage {

namespace {

// Columns shared by the other and remaining land of a compartment.
#define POZEMEK(P)                                                                                                \
    "MAJ_KOD:F,MAJ_DRUH:S,KU_KOD:F,LES_URAD:F," P "_P0:F," P "_P:F," P "_V:F,KVAL_P:F,DRUH_POZ:F," P               \
    "_VYUZ:A30,POT_VLAST:F,SKUPPARC:A8,Vyuziti:A2"

// The key columns open each column list in the key's own order: the key "VAZBA;ODD;ID" goes with
// "VAZBA:F,ODD:S,ID:F". Keep the two in step when a column is added.
std::vector<TTabulkaSady> Deklarace()
{
    std::vector<TTabulkaSady> t;
    t.push_back(DeklaraceTabulky("LHC.DB", "", "", "", "ID",
                        "ID:F,LHC_NAZ:A40,LHC_KOD:F,LHP_OD:A10,LHP_DO:A10,Puv_Dat:A10,ETAT:I,ETAT_TO:I,ETAT_TV:I"));
    t.push_back(DeklaraceTabulky("ODDELENI.DB", "LHC.DB", "ODD", "ODDELENI", "VAZBA;ODD;ID", "VAZBA:F,ODD:S,ID:F"));
    t.push_back(DeklaraceTabulky("DILEC.DB", "ODDELENI.DB", "DIL", "DILEC", "VAZBA;DIL;ID", "VAZBA:F,DIL:A1,ID:F"));
    t.push_back(DeklaraceTabulky("POROST.DB", "DILEC.DB", "POR", "POROST", "VAZBA;POR;ID",
                        "VAZBA:F,POR:A1,ID:F,KATEGORIE:S,PAS_OHR:A1,LES_OBL:A3,KAT_SPEC:F,ZVL_STATUS:F,MAJ_KOD:F,"
                        "MAJ_DRUH:F,Ktg_str:A4,ORG_UROVEN1:F,ORG_UROVEN2:F,SDR_POR:A1,DRUH_POZ:F,OLH:A3"));
    t.push_back(DeklaraceTabulky("POR_POZN.DB", "POROST.DB", "", "POR_POZN", "VAZBA;ID", "VAZBA:F,ID:F,POZNAMKA:A255"));
    t.push_back(DeklaraceTabulky("PREKRYV.DB", "POROST.DB", "Ktg_str", "PREKRYV", "VAZBA;ID", "VAZBA:F,ID:F,Ktg_str:A4"));
    t.push_back(DeklaraceTabulky("BEZLESI.DB", "POROST.DB", "BZL", "BEZLESI", "VAZBA;ID",
                        "VAZBA:F,ID:F,BZL:F,MAJ_KOD:F,MAJ_DRUH:S,KU_KOD:F,LES_URAD:F,BZL_P0:F,BZL_P:F,BZL_V:F,"
                        "KVAL_P:F,BZL_VYUZ:A30,POT_VLAST:F,SKUPPARC:A8,Vyuziti:A2"));
    t.push_back(DeklaraceTabulky("PS.DB", "POROST.DB", "PSK", "PS", "VAZBA;PSK;ID",
                        "VAZBA:F,PSK:A12,ID:F,MAJ_KOD:F,KU_KOD:I,LES_URAD:I,LT:A3,SLT:A2,PRIB_VZD:S,HOSP_TVAR:A1,"
                        "TER_TYP:S,Terenni_skupina:A1,Uzivatel:F,OLH:F,HOSP_ZP:F,PSK_P:F,PSK_P0:F,PSK_V:F,KVAL_P:F,"
                        "POT_VLAST:F,SKUPPARC:A8,DAN:A1"));
    t.push_back(DeklaraceTabulky("PS_POZN.DB", "PS.DB", "", "PS_POZN", "VAZBA;ID", "VAZBA:F,ID:F,POZNAMKA:A255"));
    t.push_back(DeklaraceTabulky("ETAZ.DB", "PS.DB", "ETAZ", "ETAZ", "VAZBA;ETAZ;ID",
                        "VAZBA:F,ETAZ:A3,ID:F,HS:S,ETAZ_PP:F,ETAZ_PS:F,OBMYTI:S,OBN_DOBA:S,POC_OBNOVY:S,VEK:S,ZAKM:S,"
                        "Metoda_zjisteni_zasoby:S,Rok_zjisteni_zasoby:S,HOSP_ZP:S,MZD:S,HOSP_TV:A1"));
    t.push_back(DeklaraceTabulky("NAVRH.DB", "ETAZ.DB", "N_Druh_vykonu", "NAVRH", "Vazba;N_Druh_vykonu;ID",
                        "Vazba:F,N_Druh_vykonu:S,ID:F,N_Zkratka_dreviny:A3,N_Nalehavost:S,N_Objem:F,N_Plocha:F,"
                        "N_Procento:F,N_ObjemHa:F,Pocet_Zasahu:S,Duvod:S,Druh:S,ZpZadTV:A1"));
    // The species code is not part of the key, so two rows of one storey may carry the same DR_ZKR
    // and differ by ID alone.
    t.push_back(DeklaraceTabulky("DREVINA.DB", "ETAZ.DB", "DR_ZKR", "DREVINA", "VAZBA;ID",
                        "VAZBA:F,ID:F,DR_ZKR:A3,ZAST:S,TLOUSTKA:S,VYSKA:S,BON_A:S,ZAS_TAB_HA:S,DR_ZAS_HA:S,"
                        "DR_ZAS_CELK:F,POCET_KMENU:I,VYCETNI_ZAKLADNA:F,GEN_KLAS:A1,VYB_STR:A1,PUVOD_DR:A1,IMISE:A2,"
                        "PROC_SOUS:S,DR_KVAL:S,BON_R:S,Vi:F,METODA_ZJISTENI_PRIRUSTU:S,DR_CBP:S,PLOCHA_DREVINY:F,"
                        "ZPZADZAS:A1"));
    // Without an ID column, a row is identified by its link and Druh_poskozeni, so a DREVINA row
    // can have one row per kind.
    t.push_back(DeklaraceTabulky("POSKOZ.DB", "DREVINA.DB", "Druh_poskozeni", "", "Vazba;Druh_poskozeni",
                        "Vazba:F,Druh_poskozeni:S,Stupen_poskozeni:S"));
    // POZEMEK relies on joining adjacent literals: "JP" gives JP_P0, JP_P, JP_V and JP_VYUZ. Its
    // text neither starts nor ends with a comma, so the caller supplies the separators.
    t.push_back(DeklaraceTabulky("JINE_POZ.DB", "ODDELENI.DB", "JP", "JINE_POZ", "VAZBA;ID",
                        "VAZBA:F,ID:F,JP:F,JP_PUPFL:A1," POZEMEK("JP") ",Kategorie:A14"));
    t.push_back(DeklaraceTabulky("OST_POZ.DB", "ODDELENI.DB", "OST", "OST_POZ", "VAZBA;ID",
                        "VAZBA:F,ID:F,OST:F," POZEMEK("OST")));
    // The counter names passed above must fit the eight characters of Tabulka; ODDELENI, POR_POZN
    // and JINE_POZ fill them exactly.
    t.push_back(DeklaraceTabulky("ID.DB", "", "", "", "Tabulka", "Tabulka:A8,ID:F"));
    return t;
}

bool StejnySoubor(const QString& a, const QString& b)
{
    auto bezPripony = [](const QString& s) {
        return s.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? s.left(s.size() - 3) : s;
    };
    return bezPripony(a).compare(bezPripony(b), Qt::CaseInsensitive) == 0;
}

} // namespace

const std::vector<TTabulkaSady>& TabulkySady97()
{
    // Initialised on the first call and not changed afterwards, so addresses of its elements can
    // be handed out.
    static const std::vector<TTabulkaSady> tabulky = Deklarace();
    return tabulky;
}

const TTabulkaSady* TabulkaSady97(const QString& soubor)
{
    // The savers and loaders name the tables as declared: found without
    // folding the case, row after row.
    for (const TTabulkaSady& t : TabulkySady97())
        if (t.Soubor == soubor)
            return &t;
    // The slower pass accepts other spellings, so "lhc" finds LHC.DB; a name that matches nothing
    // gives null.
    for (const TTabulkaSady& t : TabulkySady97())
        if (StejnySoubor(t.Soubor, soubor))
            return &t;
    return nullptr;
}

std::vector<const TTabulkaSady*> PodrizeneTabulky97(const QString& soubor)
{
    std::vector<const TTabulkaSady*> deti;
    // The test for an empty parent keeps LHC.DB and ID.DB out of the answer to an empty name. Only
    // direct children are returned: POROST.DB gives POR_POZN, PREKRYV, BEZLESI and PS, but not
    // ETAZ.
    for (const TTabulkaSady& t : TabulkySady97())
        if (!t.Rodic.isEmpty() && StejnySoubor(t.Rodic, soubor))
            deti.push_back(&t);
    return deti;
}

bool JeNepovinnySloupec97(const QString& soubor, const QString& sloupec)
{
    static const QStringList nepovinne = {QStringLiteral("LHP_OD"),  QStringLiteral("LHP_DO"),
                                          QStringLiteral("Puv_Dat"), QStringLiteral("ETAT"),
                                          QStringLiteral("ETAT_TO"), QStringLiteral("ETAT_TV")};
    // The column names count as optional in LHC.DB alone; the same name asked for another table
    // gives false.
    return StejnySoubor(soubor, QStringLiteral("LHC.DB")) && nepovinne.contains(sloupec, Qt::CaseInsensitive);
}

} // namespace storage
