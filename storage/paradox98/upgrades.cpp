// The upgrades of a data directory's tables to the declared layout: columns
// that later versions introduced, three text columns widened, and the tables
// that the module creates when they are missing.
#include "storage/paradox98/ovr98.h"

#include "platform/db/restructure.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/tableset.h"

#include <QFileInfo>

namespace storage {

using platform::db::EDatabaseError;
using platform::db::TAlterOperation;
using platform::db::TTable;

namespace {

// Splits a comma-separated list of column names. Names are not trimmed, so the lists are written
// without blanks.
QStringList Seznam(const char* sloupce) { return QString::fromLatin1(sloupce).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// The nature-protection codes with their marking columns.
const char* const kOchrana = "PLT,EVL_KOD,PO_KOD,CHKO_KOD,CHKO_Z_KOD,NP_KOD,NP_Z_KOD,NPP_KOD,NPR_KOD,PP_KOD,PR_KOD,SCHU_KOD,"
                             "PLT_BR,EVL_KOD_BR,PO_KOD_BR,CHKO_KOD_BR,CHKO_Z_KOD_BR,NP_KOD_BR,NP_Z_KOD_BR,NPP_KOD_BR,"
                             "NPR_KOD_BR,PP_KOD_BR,PR_KOD_BR,SCHU_KOD_BR";

// For tables whose list of protection codes has no PLT. Without it the list begins with EVL_KOD,
// which is why those tables are tested for that column instead.
QStringList OchranaBezPLT()
{
    QStringList s = Seznam(kOchrana);
    s.removeAll(QStringLiteral("PLT"));
    s.removeAll(QStringLiteral("PLT_BR"));
    return s;
}

// The marking columns of each table, the first one telling whether the
// table has them.
struct TBarvyTabulky {
    const char* Soubor;
    // Names separated by commas. If the first is found in the table, the rest of the list is not
    // looked at.
    const char* Sloupce;
};
// Every name here has to be declared for its table, since PridejSloupce raises an exception for an
// undeclared column. A name appended to a list does not reach tables that already have the list's
// first column.
constexpr TBarvyTabulky kBarvy[] = {
    {"ODDELENI.DB", "ODD_br"},
    {"DILEC.DB", "DIL_br"},
    {"POROST.DB", "POR_br,KATEGORIE_br,PAS_OHR_br,LES_OBL_br,KAT_SPEC_br,ZVL_STATUT_br,MAJ_KOD_br,OLH_br,MAJ_DRUH_br,"
                  "KTG_STR_br,ORG_UROVEN1_br,ORG_UROVEN2_br,ORG_UROVEN3_br,SDR_POR_br,DRUH_POZ_br"},
    {"BEZLESI.DB", "BZL_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,BZL_P0_br,BZL_P_br,BZL_V_br,KVAL_P_br,"
                   "DRUH_POZ_br,BZL_VYUZ_br,POT_VLAST_br,SKUPPARC_br,BZL_DRUH_br,VYUZITI_br"},
    {"OST_POZ.DB", "OST_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,OST_P0_br,OST_P_br,OST_V_br,KVAL_P_br,"
                   "DRUH_POZ_br,OST_VYUZ_br,POT_VLAST_br,SKUPPARC_br,VYUZITI_br"},
    {"JINE_POZ.DB", "JP_br,JP_PUPFL_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,JP_P0_br,JP_P_br,JP_V_br,KVAL_P_br,"
                    "DRUH_POZ_br,JP_VYUZ_br,POT_VLAST_br,SKUPPARC_br,JP_DRUH_br,VYUZITI_br"},
    {"PS.DB", "PSK_br,PSK_P_br,MAJ_KOD_br,KU_KOD_br,LES_URAD_br,LT_br,SLT_br,PRIB_VZD_br,HOSP_TVAR_br,HOSP_ZP_br,"
              "TER_TYP_br,Terenni_skupina_br,Uzivatel_br,OLH_br,PSK_P0_br,PSK_V_br,KVAL_P_br,POT_VLAST_br,SKUPPARC_br,"
              "DAN_br"},
    {"ETAZ.DB", "ETAZ_br,HS_br,ETAZ_PP_br,ETAZ_PS_br,OBMYTI_br,OBN_DOBA_br,POC_OBNOVY_br,HOSP_ZP_br,VEK_br,ZAKM_br,"
                "Metoda_zjisteni_zasoby_br,Rok_zjisteni_zasoby_br,MZD_br,TO_ZPUSOB_br,HOSP_TV_br,EKOL_HOD_br,"
                "PROC_HS_br,ZAL_P_Zevlo_br"},
    {"DREVINA.DB", "DR_ZKR_br,ZAST_br,VYSKA_br,TLOUSTKA_br,Vi_br,ZAS_TAB_HA_br,DR_ZAS_HA_br,DR_ZAS_CELK_br,"
                   "POCET_KMENU_br,VYCETNI_ZAKLADNA_br,BON_A_br,BON_R_br,GEN_KLAS_br,PLOCHA_DREVINY_br,IMISE_br,"
                   "DR_KVAL_br,PROC_SOUS_br,VYB_STR_br,PUVOD_DR_br,POC_JEHL_br,STAV_ZPRAC_br"},
    {"NAVRH.DB", "N_Druh_vykonu_br,N_Zkratka_dreviny_br,N_Nalehavost_br,N_Objem_br,N_Plocha_br,N_Procento_br,"
                 "N_ObjemHa_br,Pocet_Zasahu_br,Duvod_br,Druh_br"},
    {"POSKOZ.DB", "Druh_poskozeni_br,Stupen_poskozeni_br"},
    {"PREKRYV.DB", "Ktg_str_br"},
    {"ZvlSt.DB", "ZVL_STATUT_br"},
    {"POR_POZN.DB", "POZNAMKA_br"},
    {"PS_POZN.DB", "Poznamka_br"},
};

// The columns a land table gets in the chain, beside the widening of its
// designation column.
struct TPozemky {
    const char* Soubor;
    const char* Vyuziti; // the designation column widened to 70
    bool MngRezim;       // national-park management regime
};
constexpr TPozemky kPozemky[] = {
    {"BEZLESI.DB", "BZL_VYUZ", true},
    {"JINE_POZ.DB", "JP_VYUZ", true},
    {"OST_POZ.DB", "OST_VYUZ", false},
};

// The answer points into the table's own definitions and is null when the column is not there.
// Names are compared without regard to case, as the lists and the files write them differently.
const platform::db::TFieldDef* DefinicePole(const TTable& t, const QString& jmeno)
{
    for (int i = 0; i < t.FieldDefs().Count(); ++i)
        if (t.FieldDefs()[i].Name.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &t.FieldDefs()[i];
    return nullptr;
}

QString TOvr98Cesta(const QString& adresar, const QString& soubor) { return platform::ResolveInDir(adresar, soubor); }

} // namespace

// Says nothing while the upgrades are only being recorded, since no table is touched then and the
// user has nothing to do.
void TOvr98::Oznam(bool chyba, const QString& text)
{
    if (zaznam_)
        return;
    if (chyba)
        platform::Ui().Error(text);
    else
        platform::Ui().Inform(text);
}

// While recording, every column counts as missing, so each step goes on to name the columns it
// would add. Otherwise the module's own open table is asked when there is one, and failing that
// the file is opened read-only for the question.
bool TOvr98::MaSloupec(const QString& soubor, const QString& sloupec, const QString& adresar)
{
    if (zaznam_)
        return false;
    const QString kde = adresar.isEmpty() ? adresar_ : adresar;
    // The module's tables are those of the data directory, so with another directory given they
    // are not searched: a file of the same name there is a different table.
    auto it = adresar.isEmpty() ? tabulky_.find(soubor.toUpper()) : tabulky_.end();
    if (it != tabulky_.end() && it->second->Active())
        return DefinicePole(*it->second, sloupec) != nullptr;
    TTable t;
    t.SetDatabaseName(kde);
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    t.Open();
    const bool ma = DefinicePole(t, sloupec) != nullptr;
    t.Close();
    return ma;
}

// The one place that rewrites a table's file. A failure is passed on to the caller, which decides
// whether it ends the chain, is told to the user or is ignored.
void TOvr98::Zmen(const QString& cesta, const std::vector<TAlterOperation>& operace)
{
    // Every component of this module on that file is closed while the file
    // is rewritten and opened again afterwards, also when it fails.
    std::vector<TTable*> zavrene;
    // The counter is closed whatever file is being rewritten, and is not opened again here.
    if (pocitadlo_)
        pocitadlo_->Close();
    // Files are compared through QFileInfo rather than as text, so two spellings of one path still
    // match. Tables that were not open are not remembered and stay closed.
    for (auto& [jmeno, t] : tabulky_)
        if (t->Active() && QFileInfo(t->FilePath()) == QFileInfo(cesta)) {
            t->Close();
            zavrene.push_back(t.get());
        }
    // Opening a table again starts it afresh, so the ranges are set again, but only if some table
    // was in fact closed.
    auto otevri = [&] {
        for (TTable* t : zavrene)
            t->Open();
        if (!zavrene.empty())
            NastavRozsahy();
    };
    // The tables are opened again before the exception goes on, so a caller that ignores the
    // failure can continue with them.
    try {
        platform::db::AlterTable(cesta, operace);
    } catch (...) {
        otevri();
        throw;
    }
    // Reached only after a successful rewrite. A table rewritten in two steps is listed twice.
    upravene_ << QFileInfo(cesta).fileName();
    otevri();
}

// Answers whether the table was changed: false means that it already had all the columns. A table
// or column without a declaration raises an exception before anything is written, because the type
// and width of a new column come from there.
bool TOvr98::PridejSloupce(const QString& soubor, const QStringList& sloupce, const QString& adresar)
{
    const TTabulkaSady* decl = TabulkaSady(soubor);
    // The additions for the management-set directory are searched only for a table the main
    // declaration does not know.
    if (!decl)
        for (const TTabulkaSady& t : DoplnkyTabulekPHS())
            if (t.Soubor.compare(soubor, Qt::CaseInsensitive) == 0)
                decl = &t;
    if (!decl)
        throw EDatabaseError(QStringLiteral("Tabulka %1 není v popisu sady.").arg(soubor));
    // Recording notes all the columns asked for, under the declared spelling of the file name, so
    // later lookups do not depend on how the caller wrote it.
    if (zaznam_) {
        (*zaznam_)[decl->Soubor] << sloupce;
        return true;
    }
    // All the missing columns are gathered first and added with one rewrite. With two of three
    // names present, only the third is added.
    std::vector<TAlterOperation> operace;
    for (const QString& jmeno : sloupce) {
        const TSloupecSady* s = decl->Sloupec(jmeno);
        if (!s)
            throw EDatabaseError(QStringLiteral("Sloupec %1 tabulky %2 není v popisu sady.").arg(jmeno, soubor));
        if (!MaSloupec(soubor, jmeno, adresar))
            operace.push_back(TAlterOperation::Add(s->Definice()));
    }
    if (operace.empty())
        return false;
    Zmen(TOvr98Cesta(adresar.isEmpty() ? adresar_ : adresar, soubor), operace);
    return true;
}

// Only the one column `zkouska` decides: if it is there, the others are taken to be there too and
// are not checked. It must therefore be one that came together with the rest. The answer is true
// only if something was added, which callers use to tell the user or to fill the new column.
bool TOvr98::PridejChybi(const QString& soubor, const QString& zkouska, const QStringList& sloupce)
{
    return !MaSloupec(soubor, zkouska) && PridejSloupce(soubor, sloupce);
}

bool TOvr98::RozsirSloupec(const QString& soubor, const QString& sloupec, int velikost)
{
    // A widened column is recorded with "<" before its name, as in "<BZL_VYUZ", to keep it apart
    // from columns that are added.
    if (zaznam_) {
        (*zaznam_)[TabulkaSady(soubor)->Soubor] << QStringLiteral("<") + sloupec;
        return true;
    }
    TTable t;
    t.SetDatabaseName(adresar_);
    t.SetTableName(soubor);
    t.SetReadOnly(true);
    t.Open();
    const platform::db::TFieldDef* d = DefinicePole(t, sloupec);
    // A missing column is not added here, and one already wide enough is never narrowed.
    if (!d || d->Size >= velikost) {
        t.Close();
        return false;
    }
    // The definition is copied with everything but its width kept, and before the table is closed,
    // as `d` points into that table.
    platform::db::TFieldDef novy = *d;
    novy.Size = velikost;
    // This component is not among the module's tables, so Zmen would not close it before rewriting
    // the file.
    t.Close();
    Zmen(t.FilePath(), {TAlterOperation::Change(sloupec, novy)});
    return true;
}

// Brings the data tables up step by step and answers false when the chain has to stop. Only the
// two repairs of the storey table do that, after telling the user. Steps run through bezChyby may
// fail unnoticed, and an exception from any other step goes on to the caller. Each step tests for
// its own column, so a set that was left half-way continues from there the next time.
bool TOvr98::DoplnChybejiciSloupce()
{
    const QString ps = QStringLiteral("PS.DB");
    const QString etaz = QStringLiteral("ETAZ.DB");
    // A failure of the telephone column is ignored, as its addition was
    // optional in every version.
    auto bezChyby = [](auto&& krok) {
        try {
            krok();
        } catch (const EDatabaseError&) {
        }
    };
    bezChyby([&] { PridejChybi(ps, QStringLiteral("CISLO_TEL"), {QStringLiteral("CISLO_TEL")}); });
    // Each of the three is tested by itself, so a table that has only some of them gets the rest.
    for (const char* s : {"TXTNEPIS", "TXTNEPIS_br", "PocCasti"})
        PridejChybi(ps, QLatin1String(s), {QLatin1String(s)});
    if (Edice.NarodniPark)
        PridejChybi(ps, QStringLiteral("MNG_REZIM"), Seznam("MNG_REZIM,MNG_REZIM_br"));

    // The storey table: its two repairs end the chain when they fail.
    try {
        PridejChybi(etaz, QStringLiteral("PROC_HS"), {QStringLiteral("PROC_HS")});
    } catch (const EDatabaseError&) {
        Oznam(true, QStringLiteral("Nemohu otevřít tabulku ETAZ.DB. Chyba na BB5"));
        return false;
    }
    try {
        // A separate step with its own message, so the user can tell which of the two repairs
        // failed.
        PridejChybi(etaz, QStringLiteral("KVAL_HS"), Seznam("KVAL_HS,KVAL_HS_BR"));
    } catch (const EDatabaseError&) {
        Oznam(true, QStringLiteral("Nemohu otevřít tabulku ETAZ.DB chyba ADD KVAL_HS INTEGER"));
        return false;
    }
    if (Edice.Kravnik)
        PridejChybi(ps, QStringLiteral("TYPMANAG"), {QStringLiteral("TYPMANAG")});
    // The zoning of the stands comes only together with the storey's
    // structure, filled from its ecological value.
    if (Edice.NarodniPark && PridejChybi(etaz, QStringLiteral("STR_VRS"), {QStringLiteral("STR_VRS")}) && !zaznam_) {
        // Fills the new column from EKOL_HOD in each row. This runs only in the call that added
        // the column, so values entered later are not overwritten. While recording there are no
        // rows to go through, and the condition keeps the run out of here.
        TTable& t = Tabulka(etaz);
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName(QStringLiteral("STR_VRS")).SetAsString(t.FieldByName(QStringLiteral("EKOL_HOD")).AsString());
            t.Post();
        }
        // Comes after the copying, and only in the same run: a storey table that had STR_VRS
        // before never leads here.
        PridejSloupce(QStringLiteral("POROST.DB"), Seznam("ZONACE,CISLO_ZONY"));
    }
    // GEN_PUVOD stands for the whole group of six; they are added together or not at all.
    PridejChybi(QStringLiteral("DREVINA.DB"), QStringLiteral("GEN_PUVOD"),
                Seznam("GEN_PUVOD,GEN_PUVOD_OBLAST,RS_KLON,GEN_PUVOD_br,GEN_PUVOD_OBLAST_br,RS_KLON_br"));
    PridejChybi(QStringLiteral("LHC.DB"), QStringLiteral("KU_DATUM"),
                Seznam("LHC_KOD_ID,KU_DATUM,LHC_IND_TV,LHC_IND_TO"));
    PridejChybi(QStringLiteral("POROST.DB"), QStringLiteral("LES_PODOBL"), Seznam("LES_PODOBL,LES_PODOBL_br"));
    // The table has to exist before the next step looks for a column in it.
    VytvorTabulkuSady(adresar_, QStringLiteral("ZvlSt.DB"));
    bezChyby([&] { PridejChybi(QStringLiteral("ZvlSt.DB"), QStringLiteral("IZVL_STAT"), {QStringLiteral("IZVL_STAT")}); });
    // Does nothing if the first attempt added the column; if that one failed, this is a second
    // try.
    bezChyby([&] { PridejChybi(ps, QStringLiteral("CISLO_TEL"), {QStringLiteral("CISLO_TEL")}); });

    for (const TPozemky& p : kPozemky) {
        const QString soubor = QLatin1String(p.Soubor);
        // Other land is handled first because the user has to be told. The common Vyuziti step
        // below then finds the column in place and adds nothing.
        if (soubor == QLatin1String("JINE_POZ.DB")) {
            if (PridejChybi(soubor, QStringLiteral("Vyuziti"), {QStringLiteral("Vyuziti")}))
                Oznam(false, QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."));
            if (PridejChybi(soubor, QStringLiteral("Kategorie"), {QStringLiteral("Kategorie")}))
                Oznam(false, QStringLiteral("V tabulce jiné vyplňte kolonku Kategorie. Použijte program Opravy."));
        }
        PridejChybi(soubor, QStringLiteral("CISLO_TEL"), {QStringLiteral("CISLO_TEL")});
        PridejChybi(soubor, QStringLiteral("Vyuziti"), {QStringLiteral("Vyuziti")});
        PridejChybi(soubor, QStringLiteral("INV_CIS"), Seznam("INV_CIS,INV_CIS_br"));
        // A width of 69 is raised to 70; 70 or more is left alone.
        RozsirSloupec(soubor, QLatin1String(p.Vyuziti), 70);
        if (p.MngRezim && Edice.NarodniPark)
            PridejChybi(soubor, QStringLiteral("MNG_REZIM"), Seznam("MNG_REZIM,MNG_REZIM_br"));
    }
    DoplnSloupceOchrany();
    return true;
}

// The shorter chain of the oldest revisions. It ends with false only when the storey table fails;
// a failed Vyuziti of other land is passed over, and other exceptions go on to the caller. The
// order of the steps is also the order in which the user gets the messages.
bool TOvr98::DoplnStarsiSloupce()
{
    // The storey table: its failure ends the chain.
    try {
        PridejChybi(QStringLiteral("ETAZ.DB"), QStringLiteral("PROC_HS"), {QStringLiteral("PROC_HS")});
    } catch (const EDatabaseError&) {
        Oznam(true, QStringLiteral("Nemohu otevřít k tabulku ETAZ.DB"));
        return false;
    }
    PridejChybi(QStringLiteral("LHC.DB"), QStringLiteral("KU_DATUM"), Seznam("LHC_KOD_ID,KU_DATUM,LHC_IND_TV,LHC_IND_TO"));
    const QString bzl = QStringLiteral("BEZLESI.DB");
    // Here the user is told before the column is added, so the message has been shown even if the
    // addition then fails.
    if (!MaSloupec(bzl, QStringLiteral("Vyuziti"))) {
        Oznam(false, QStringLiteral("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Opravy."));
        PridejSloupce(bzl, {QStringLiteral("Vyuziti")});
    }
    // The land use of other land is told only once it is there; a failure
    // of it is left for the next creation.
    const QString jp = QStringLiteral("JINE_POZ.DB");
    try {
        if (PridejChybi(jp, QStringLiteral("Vyuziti"), {QStringLiteral("Vyuziti")}))
            Oznam(false, QStringLiteral("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Opravy."));
    } catch (const EDatabaseError&) {
    }
    // Tested apart from Vyuziti, so a failure there does not keep this column from being added.
    if (!MaSloupec(jp, QStringLiteral("Kategorie"))) {
        PridejSloupce(jp, {QStringLiteral("Kategorie")});
        Oznam(false, QStringLiteral("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Opravy."));
    }
    const QString ost = QStringLiteral("OST_POZ.DB");
    if (!MaSloupec(ost, QStringLiteral("Vyuziti"))) {
        Oznam(false, QStringLiteral("V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Opravy."));
        PridejSloupce(ost, {QStringLiteral("Vyuziti")});
    }
    // The same three tables again. With this revision each of them can be rewritten once more for
    // the two inventory columns.
    if (revize_ == TRevizeOvr98::NejstarsiSKatastry)
        for (const QString& soubor : {bzl, jp, ost})
            PridejChybi(soubor, QStringLiteral("INV_CIS"), Seznam("INV_CIS,INV_CIS_br"));
    return true;
}

// Adds the protection codes and the forest-type columns. Each group is tested by the first column
// of its own list, which is why stand groups and treeless land are asked for PLT, and the other
// two tables, whose lists lack it, for EVL_KOD.
void TOvr98::DoplnSloupceOchrany()
{
    const QStringList lvs = Seznam("LVS,LVS_BR");
    PridejChybi(QStringLiteral("PS.DB"), QStringLiteral("LVS"), lvs);
    PridejChybi(QStringLiteral("PS.DB"), QStringLiteral("PLT"), Seznam(kOchrana));
    const QString bzl = QStringLiteral("BEZLESI.DB");
    PridejChybi(bzl, QStringLiteral("LVS"), lvs);
    PridejChybi(bzl, QStringLiteral("PLT"), Seznam(kOchrana));
    PridejChybi(bzl, QStringLiteral("LT"), Seznam("LT,LT_BR"));
    PridejChybi(bzl, QStringLiteral("SLT"), Seznam("SLT,SLT_BR"));
    const QString jp = QStringLiteral("JINE_POZ.DB");
    PridejChybi(jp, QStringLiteral("LVS"), lvs);
    PridejChybi(jp, QStringLiteral("EVL_KOD"), OchranaBezPLT());
    PridejChybi(jp, QStringLiteral("LT"), Seznam("LT,LT_BR"));
    PridejChybi(QStringLiteral("OST_POZ.DB"), QStringLiteral("EVL_KOD"), OchranaBezPLT());
}

// Goes through the marking columns table by table, each list in one rewrite at most. An exception
// ends the loop, with the earlier tables already changed.
void TOvr98::DoplnSloupceBarev()
{
    for (const TBarvyTabulky& b : kBarvy) {
        const QString soubor = QLatin1String(b.Soubor);
        // A missing table is created from its declaration, and the columns need not be added to it
        // any more. If it exists or cannot be created, the ordinary step below follows.
        if (soubor == QLatin1String("ZvlSt.DB") && !zaznam_ &&
            !QFileInfo::exists(TOvr98Cesta(adresar_, soubor)) && VytvorTabulkuSady(adresar_, soubor))
            continue; // created with them
        const QStringList sloupce = Seznam(b.Sloupce);
        PridejChybi(soubor, sloupce.front(), sloupce);
    }
}

// A failure is told to the user and not passed on, so the caller carries on without the column.
void TOvr98::DoplnLHO()
{
    try {
        PridejChybi(QStringLiteral("LHC.DB"), QStringLiteral("LHO"), {QStringLiteral("LHO")});
    } catch (const EDatabaseError&) {
        Oznam(true, QStringLiteral("Nejde přidat LHO do tabulky LHC"));
    }
}

// Tells whether a table may lack a column: one that an upgrade would add, or one of those named
// here besides. A table that is not declared has none. Widened columns are recorded with "<", so
// "BZL_VYUZ" does not match "<BZL_VYUZ" and is not optional on that account.
bool TOvr98::JeVolitelnySloupec(const QString& soubor, const QString& sloupec)
{
    // Worked out once, on the first call, and kept, as it takes a full recorded run of the
    // upgrades.
    static const std::map<QString, QStringList> kVolitelne = [] {
        std::map<QString, QStringList> v = SloupceUprav();
        // LHO is named by hand because its step, DoplnLHO, is not part of the recorded run.
        v[QStringLiteral("LHC.DB")] << Seznam("LHO,LHP_LIC,LHP_Z_LIC,MVYCH_DO40");
        v[QStringLiteral("POROST.DB")] << Seznam("CIL_HS,CIL_HS_br");
        return v;
    }();
    const TTabulkaSady* decl = TabulkaSady(soubor);
    const auto it = decl ? kVolitelne.find(decl->Soubor) : kVolitelne.end();
    return it != kVolitelne.end() && it->second.contains(sloupec, Qt::CaseInsensitive);
}

// Four separate tests, so an old table is rewritten up to four times and is listed as many times
// among the changed ones.
void TOvr98::DoplnSloupceEtaze()
{
    for (const char* s : {"TBH_P", "TBH_P_br", "ProcentoTBH", "ProcentoTBH_br"})
        PridejChybi(QStringLiteral("ETAZ.DB"), QLatin1String(s), {QLatin1String(s)});
}

void TOvr98::DoplnProcHS()
{
    // The storey the user stands on is found again by its ID: the table is
    // reopened by the restructure.
    if (zaznam_) {
        // Recording has no open tables to take a position from, so only the step itself is run.
        PridejChybi(QStringLiteral("ETAZ.DB"), QStringLiteral("PROC_HS"), {QStringLiteral("PROC_HS")});
        return;
    }
    TTable& etaz = Tabulka(QStringLiteral("ETAZ.DB"));
    // The position is worth keeping only when the storey table is open with rows and the table
    // above it has rows too. Otherwise the ID stays empty and is not used.
    const bool stal = etaz.Active() && !etaz.IsEmpty() && !Tabulka(QStringLiteral("DILEC.DB")).IsEmpty();
    const QVariant id = stal ? etaz.FieldByName(QStringLiteral("ID")).Value() : QVariant();
    try {
        PridejChybi(QStringLiteral("ETAZ.DB"), QStringLiteral("PROC_HS"), {QStringLiteral("PROC_HS")});
    } catch (const EDatabaseError&) {
        Oznam(true, QStringLiteral("Do tabulky etaz nelze přidat kolonku PROC_HS."));
    }
    // Reopening has lost the row, so it is looked up by the ID saved before, and the table is left
    // in edit state on it. This also runs after a failed addition, since Zmen reopens the table
    // then too.
    if (stal && etaz.Active() && etaz.Locate(QStringLiteral("ID"), {id}))
        etaz.Edit();
}

void TOvr98::DoplnSloupceFaceBotanLok()
{
    // FACE alone decides for all three columns.
    PridejChybi(QStringLiteral("PS.DB"), QStringLiteral("FACE"), Seznam("FACE,BOTANLOK,SEGMVYV"));
}

void TOvr98::DoplnSloupcePrirStan()
{
    PridejChybi(QStringLiteral("PS.DB"), QStringLiteral("PrirStan"),
                Seznam("PrirStan,Biotop,RSO,Revize,Prioritni,Rok_Sum,StupPriroz"));
}

// Brings up the tables in the directory `phs`, which are not among the module's own. Failures of
// the added columns are partly ignored and partly told, while the first TAB_HS step lets its
// exception through. Tables are created last, and only for the later revisions.
void TOvr98::DoplnTabulkyPHS(const QString& phs)
{
    // The tables that the set expects there and does not create are
    // brought up when they exist; the code-list object reports a missing one.
    auto pridej = [&](const char* soubor, const char* sloupec) {
        // A table that is not there counts as nothing added, which also keeps the user from being
        // asked to fill it.
        if (!zaznam_ && !QFileInfo::exists(TOvr98Cesta(phs, QLatin1String(soubor))))
            return false;
        return PridejSloupce(QLatin1String(soubor), {QLatin1String(sloupec)}, phs);
    };
    try {
        pridej("KATASTRY.DB", "ORP");
    } catch (const EDatabaseError&) {
    }
    // The forest managers' table: the three columns each on its own; the
    // user is asked to fill them once they are there.
    bool pridano = false;
    bool selhalo = false;
    // Each column has its own attempt, so one failure does not stop the next two. After the loop
    // there is at most one message, and a failure outweighs columns that were added.
    for (const char* sloupec : {"ICO_RC", "OKR_URAD", "CIS_LIC"}) {
        try {
            pridano |= pridej("OLH.DB", sloupec);
        } catch (const EDatabaseError&) {
            selhalo = true;
        }
    }
    if (selhalo)
        Oznam(true, QStringLiteral("Nelze rozšířit tabulku OLH"));
    else if (pridano)
        Oznam(false, QStringLiteral(
            "V tabulce OLH vyplňte kolonky ICO_RC,OKR_URAD,CIS_LIC(číslo licence).Použijte program Zevlo98."));
    // The oldest programs leave the management sets and the per-stand
    // tables alone; some do not know the DTO column.
    if (JeNejstarsi(revize_))
        return;
    // Not wrapped in a try, unlike the step that follows, so a failure here goes to the caller and
    // the tables below are not created.
    pridej("TAB_HS.DB", "ODVOZ_TEZ");
    if (revize_ != TRevizeOvr98::BezPrimesi) {
        try {
            pridej("TAB_HS.DB", "SEST_DTO");
        } catch (const EDatabaseError&) {
        }
    }
    // Existing files among these are left as they are; only missing ones are written.
    for (const char* soubor : {"CisSCHU.db", "PorPO.DB", "PorPP.DB", "PorPR.DB", "PorNPR.DB", "PorNPP.DB", "PorEVL.DB",
                               "PorSCHU.DB", "PorCHKO.DB", "PorNP.DB", "PorZvl.DB", "PorKtg.DB"})
        VytvorTabulkuSady(phs, QLatin1String(soubor));
}

// True means the table can be counted on: it exists, was just created, or the run is only a
// recording. False means that it is not declared or that creating it failed, and the failure has
// then been told to the user.
bool TOvr98::VytvorTabulkuSady(const QString& adresar, const QString& soubor)
{
    const TTabulkaSady* decl = TabulkaSady(soubor);
    if (!decl)
        return false;
    if (zaznam_ || QFileInfo::exists(TOvr98Cesta(adresar, decl->Soubor)))
        return true;
    try {
        // The edition goes along, so a table created here has the columns of that edition from the
        // start.
        VytvorTabulku(adresar, *decl, Edice);
        return true;
    } catch (const EDatabaseError& e) {
        Oznam(true, QStringLiteral("nemuzu vytvorit tabulku \"%1\"").arg(decl->Soubor) +
                             QStringLiteral("\n") + e.Message());
        return false;
    }
}

} // namespace storage

namespace storage {

// Finds out which columns the upgrades add by running them with a record in place of the files, so
// the list cannot drift from the steps themselves. Every step that works on a table has to respect
// zaznam_, or it would reach for files that this object never opened.
std::map<QString, QStringList> TOvr98::SloupceUprav()
{
    std::map<QString, QStringList> zaznam;
    TOvr98 ovr;
    // Both edition flags are on, so the columns of either edition are recorded as well.
    ovr.Edice = {true, true};
    ovr.zaznam_ = &zaznam;
    ovr.DoplnChybejiciSloupce();
    ovr.DoplnSloupceBarev();
    ovr.DoplnSloupceEtaze();
    ovr.DoplnProcHS();
    ovr.DoplnSloupceFaceBotanLok();
    ovr.DoplnSloupcePrirStan();
    return zaznam;
}

// Builds the data tables as they were before the upgrades by taking the recorded columns out of
// the declaration. A change to the upgrade steps therefore changes these old tables too, without
// any edit here.
void VytvorSaduPredUpravami(const QString& adresar)
{
    const std::map<QString, QStringList> upravy = TOvr98::SloupceUprav();
    for (const TTabulkaSady& decl : TabulkySady()) {
        // The left-out table is itself something the upgrade creates, so an old set must not have
        // it.
        if (decl.Skupina != TSkupinaTabulek::Data || decl.Soubor == QLatin1String("ZvlSt.DB"))
            continue;
        // Works on a copy, as the declarations are shared by everything that asks for them.
        TTabulkaSady stara = decl;
        auto it = upravy.find(decl.Soubor);
        if (it != upravy.end()) {
            std::erase_if(stara.Sloupce, [&](const TSloupecSady& s) {
                return it->second.contains(s.Jmeno, Qt::CaseInsensitive);
            });
            // Recorded with "<" means widened to 70, so the old column is made one narrower and
            // the upgrade has something to do.
            for (TSloupecSady& s : stara.Sloupce)
                if (it->second.contains(QStringLiteral("<") + s.Jmeno, Qt::CaseInsensitive))
                    s.Velikost = 69;
        }
        VytvorTabulku(adresar, stara);
    }
}

} // namespace storage
