/*
 * Writes code lists as FST text files, with one table-driven loop for the different layouts. A
 * layout is a vector of descriptions giving the file, the list name, the class of the view and the
 * column pairs, so the loop knows nothing of single lists. For each description it looks up the
 * view, joins a fresh interpreter to a fresh text device, runs it and checks that the file is
 * there. A missing view is a warning and the loop goes on; a missing file ends it.
 */
#include "unit/core/fstzapisciselniku.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/databaseclass.h"
#include "unit/core/fstinterpret.h"
#include "framework/kernel/stringlist.h"
#include "framework/textdevice/textfiledevice.h"
#include "storage/fst/fsttext.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace forest {

namespace {

// A column: the table's field and the file's column ("" = the same name).
struct TPole {
    const char* Pole;
    // Empty stands for "same as Pole" and is resolved when the columns are handed to the
    // interpreter, so the tables need not repeat the name.
    const char* Sloupec = "";
};

struct TCiselnikFST {
    const char* Soubor;
    const char* Nazev;
    const char* Trida;
    std::vector<TPole> Sloupce;
    // Set for cis_051.FST and the numbers above it except cis_055.FST, for which the interpreter
    // is given no unit code.
    bool KodLHC = false;
};

const std::vector<TPole> kKodPopis = {{"KOD"}, {"POPIS"}};
const std::vector<TPole> kOLH = {{"ICO_RC", "KOD"}, {"POPIS", "JMENO"}, {"OKR_URAD"}, {"CIS_LIC"}};

// Builds the 1999 layout, or the 2000 one with its extra lists. The entries stand in the order the
// files are written, so additions are placed by file number and not gathered at the end.
std::vector<TCiselnikFST> Ciselniky9x(bool rok2000)
{
    std::vector<TCiselnikFST> c = {
        {"cis_003.FST", "DREVINY", "Tb_DrevCisClass",
         {{"NKOD", "KOD"}, {"CKOD", "ZKRATKA"}, {"POPIS_CS", "CESKY_NAZEV"}, {"POPIS_INT", "VEDECKY_NAZEV"}}},
        {"cis_004.FST", "DRUH_POZ", "Tb_Druh_pozClass", kKodPopis},
        {"cis_006.FST", "DRUH_VLAST", "Tb_Druh_vlaClass", kKodPopis},
        {"cis_007.FST", "DRUH_ZAL", "Tb_Druh_zalClass", kKodPopis},
        {"cis_008.FST", "DUV_TEZBY", "Tb_Duv_tezbClass", kKodPopis},
        {"cis_009.FST", "GEN_KLAS", "Tb_GenKLClass", kKodPopis},
        {"cis_010.FST", "HOSP_TV", "Tb_TvarClass", kKodPopis},
        {"cis_011.FST", "HOSP_ZP", "Tb_HZClass", kKodPopis},
        {"cis_013.FST", "IMISE", rok2000 ? "Tb_Imise99Class" : "Tb_Imise98Class", {{"KOD_ST", "KOD"}, {"POPIS"}}},
        {"cis_014.FST", "KATEGORIE", "Tb_KTGClass", {{"KOD"}, {"POPIS", "SUBKATEGORIE"}, {"KATEGOR", "KATEGORIE"}}},
        {"cis_015.FST", "KVAL_P", "Tb_Kval_PClass", kKodPopis},
        {"cis_016.FST", "LES_OBL", rok2000 ? "Tb_LeOb99Class" : "Tb_LeOb98Class", kKodPopis},
        {"cis_017.FST", "LES_URADY", "Tb_LDUClass", kKodPopis},
        {"cis_019.FST", "NALEHAVOST", "Tb_NalClass", kKodPopis},
        {"cis_020.FST", "PASMA_OHR", "Tb_PaOhClass", kKodPopis},
        {"cis_022.FST", "PUVOD_DR", "Tb_PuvodClass", kKodPopis},
        {"cis_023.FST", "SKODY", "Tb_PoskClass", kKodPopis},
        {"cis_024.FST", "SLT", "Tb_SLTClass", kKodPopis},
        {"cis_025.FST", "TER_TYPY", "Tb_TetyClass", {{"KOD"}, {"SKLON"}, {"CHARAKTER", "POPIS"}}},
        {"cis_026.FST", "ZVL_STATUT", "Tb_ZVL_StatClass", kKodPopis},
        {"cis_028.FST", "DRUH_BZL", "TB_Cis_BezlClass", kKodPopis},
        {"cis_029.FST", "DRUH_JP", "TB_Cis_JineClass", kKodPopis},
        {"cis_030.FST", "ZPUS_TEZBY", "TB_Zp_TEZBYClass", kKodPopis},
    };
    if (rok2000) {
        c.push_back({"cis_031.FST", "M_Z_ZASOBY", "Tb_ZJZClass", kKodPopis});
        c.push_back({"cis_032.FST", "ODVOZ_TEZ", "TB_ODVOZ_TEZClass", kKodPopis});
    }
    std::vector<TPole> hs = {{"CISLO_HS"}, {"NAZEV_HS"}, {"OBMYTI"}, {"OBN_DOBA"}, {"POD_MEL_DR", "MZD"}};
    // The column goes with the list of the same name in cis_032.FST, which this layout alone has.
    if (rok2000)
        hs.push_back({"ODVOZ_TEZ"});
    c.push_back({"cis_051.FST", "HS", "Tb_HSClass", hs, true});
    c.push_back({"cis_052.FST", "ORG_UR1", "Tb_OrgUr1Class", kKodPopis, true});
    c.push_back({"cis_053.FST", "ORG_UR2", "Tb_OrgUr2Class", kKodPopis, true});
    // The number 054 means different lists: OLH in 1999, MZD in 2000, where OLH moves to
    // cis_056.FST. A reader therefore has to know the layout before it can interpret the file.
    if (rok2000)
        c.push_back({"cis_054.FST", "MZD", "Tb_Mel_DrevClass", {{"CISLO_HS"}, {"MZD"}, {"DR_ZKR"}, {"LT_SLT"}}, true});
    else
        c.push_back({"cis_054.FST", "OLH", "Tb_OLHClass", kOLH, true});
    c.push_back({"cis_055.FST", "KATASTRY", "Tb_KatastryClass", kKodPopis});
    if (rok2000)
        c.push_back({"cis_056.FST", "OLH", "Tb_OLHClass", kOLH, true});
    return c;
}

// PLAVA 97: the same lists from the 1998 tables, the columns described.
std::vector<TCiselnikFST> Ciselniky97()
{
    // Shortens the usual pair of columns: kp("Charakteristika") gives KOD under "Kód" and POPIS
    // under "Charakteristika". Lists that use kKodPopis instead keep the field names as headings.
    auto kp = [](const char* popis) { return std::vector<TPole>{{"KOD", "Kód"}, {"POPIS", popis}}; };
    return {
        {"cis_003.FST", "DREVINY", "Tb_DrevCisClass",
         {{"NKOD", "Kód"}, {"CKOD", "Zkratka"}, {"POPIS_CS", "Český název"}, {"POPIS_INT", "Vědecký název"}}},
        {"cis_004.FST", "", "Tb_Druh_pozClass", kp("Druh pozemku dle KN")},
        {"cis_006.FST", "", "Tb_Druh_vlaClass", kp("Druh vlastnictví")},
        {"cis_007.FST", "", "Tb_Druh_zalClass", kp("Druh zalesnění")},
        {"cis_008.FST", "", "Tb_Duv_tezbClass", kKodPopis},
        {"cis_009.FST", "", "Tb_GenKLClass", kp("Genetická klasifikace")},
        {"cis_010.FST", "", "Tb_TvarClass", kp("Hospodářský tvar")},
        {"cis_011.FST", "", "Tb_HZClass", kp("Hospodářský způsob")},
        {"cis_013.FST", "", "Tb_Imise98Class", kp("Stupeň poškození dřeviny imisemi")},
        {"cis_014.FST", "", "Tb_KTGClass", kp("SubKategorie")},
        {"cis_015.FST", "", "Tb_Kval_PClass", kp("Způsob zjištění plochy")},
        {"cis_016.FST", "", "Tb_LeOb98Class", kp("Název lesní oblasti")},
        {"cis_017.FST", "", "Tb_LDUClass", kp("Orgán státní správy lesů - OkÚ")},
        {"cis_019.FST", "", "Tb_NalClass", kp("Naléhavost hospodářského zásahu")},
        {"cis_020.FST", "", "Tb_PaOhClass", kp("Charakteristika")},
        {"cis_022.FST", "", "Tb_PuvodClass", {{"KOD", "Kód"}, {"POPIS", ""}}},
        {"cis_023.FST", "", "Tb_PoskClass", kp("Druh poškození dřeviny")},
        {"cis_024.FST", "", "Tb_SLTClass", kp("Název soboru lesních typů")},
        {"cis_025.FST", "", "Tb_TetyClass", kp("Charakter,sklon v %")},
        {"cis_026.FST", "", "Tb_ZVL_StatClass", kp("Území vyžadující zvláštní zřetel")},
        {"cis_051.FST", "", "Tb_HSClass", {{"CISLO_HS"}, {"NAZEV_HS"}, {"OBMYTI"}, {"OBN_DOBA"}, {"POD_MEL_DR", "MZD"}}, true},
        {"cis_052.FST", "", "Tb_OrgUr1Class", kKodPopis, true},
        {"cis_053.FST", "", "Tb_OrgUr2Class", kKodPopis, true},
        {"cis_054.FST", "", "Tb_OLHClass", {{"KOD"}, {"POPIS", "JMENO"}}, true},
        {"cis_055.FST", "", "Tb_KatastryClass", kp("Název katastrálního území")},
    };
}

} // namespace

bool ZapisCiselnikyFST(tciselnik& ciselnik, const QString& lhcKod, const QString& adresar, TVerzeFST verze,
                       QStringList& upozorneni, QString& chyba)
{
    RegisterFstInterpretClasses();
    framework::RegisterTextDeviceClasses();
    // Both 1999 variants share one table, since `rok2000` is false for Rok1999 and Rok1999Z97
    // alike.
    const std::vector<TCiselnikFST> ciselniky =
        verze == TVerzeFST::Plava97 ? Ciselniky97() : Ciselniky9x(verze == TVerzeFST::Rok2000);
    for (const TCiselnikFST& c : ciselniky) {
        const QString cesta = QDir(adresar).filePath(QLatin1String(c.Soubor));
        TDatabaseClass* trida = ciselnik.Pohled(QLatin1String(c.Trida));
        if (!trida) {
            upozorneni << QStringLiteral("Soubor %1 nebyl zapsán: číselník %2 není k dispozici.")
                              .arg(QDir::toNativeSeparators(cesta), QLatin1String(c.Trida));
            continue;
        }
        // A new pair for each list keeps the columns, list name and unit code of the previous one
        // from carrying over.
        framework::TOwned<TExportStandardCis_FST> interpret(new TExportStandardCis_FST);
        framework::TOwned<framework::TTextFileDevice> zarizeni(new framework::TTextFileDevice);
        // The encoder and the file name are set before the interpreter gets the device, so that
        // they are in force from the first text written.
        zarizeni->SetEncoder(&storage::TextDoFST);
        zarizeni->SetFileName(cesta);
        interpret->NazevCiselniku = QString::fromUtf8(c.Nazev);
        if (c.KodLHC)
            interpret->KodLHC = lhcKod;
        for (const TPole& p : c.Sloupce)
            interpret->GetSloupce()->AddItem(QString::fromUtf8(p.Pole),
                                             QString::fromUtf8(*p.Sloupec ? p.Sloupec : p.Pole));
        interpret->SetDevice(zarizeni.get());
        interpret->SetInput(trida);
        interpret->DoIt();
        // The device is declared after the interpreter and so destroyed before it; taking it off
        // here leaves the interpreter no pointer to a destroyed device.
        interpret->SetDevice(nullptr);
        // The output is ended before the check below, so that the check sees the finished file.
        // Files written before a failure stay in the directory.
        zarizeni->EndOutput();
        if (!QFileInfo::exists(cesta)) {
            chyba = QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta));
            return false;
        }
    }
    return true;
}

} // namespace forest
