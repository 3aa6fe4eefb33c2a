/*
 * Opens workbooks that earlier computations saved in the unit's work directory, and dumps one
 * configured table into a new workbook. Each entry of Otviraci() becomes a menu command; Otevri()
 * looks the file up through NajdiSesitVypoctu() and either opens it on the desktop or tells the
 * user that the computation has not been run. VypisTabulky() works apart from these entries: it
 * takes its table from vzv.ini, copies it with TabulkaDoListu() and offers the saved result.
 */
#include "programs/brandul/reports/otviraci.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/office/workbook.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/excelvystup.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace brandul::reports {

namespace {

// The texts are literals, as the commands read them at every click. An entry without test depends
// on its own workbook alone.
struct TOtvirac {
    const char* polozka;
    const char* soubor;  // the workbook opened
    const char* zprava;  // shown when it was not computed
    const char* test = nullptr;  // another workbook whose presence is tested
};

// Shared by the four entries about recognised stands.
const char* const kUznane = "Nebyl proveden výpočet uznaných porostů";

const std::vector<TOtvirac>& Otviraci()
{
    // Static because the registered commands keep references to its elements. The names end in
    // ".xls", but the search looks for ".xlsx", so "pror.xls" here opens "pror.xlsx".
    static const std::vector<TOtvirac> otviraci{
        {"Oddlnporevrech2", "OddOrgUr.xls", "Nebyl proveden výpočet OddOrgUr.xls"},
        {"Porostypokategorich2", "porPoKtg.xls", "Nebyl proveden výpočet porPoKtg.xls"},
        {"Proezvkycelkem1", "pror.xls", "Nebyl proveden výpočet pror.xls"},
        {"Nalhavproezvky2", "prorNal.xls", "Nebyl proveden výpočet prorNal.xls"},
        {"Probrkydo40letcelkem2", "do40.xls", "Nebyl proveden výpočet do40.xls"},
        {"Nalhavprobrkydo40let2", "do40Nal.xls", "Nebyl proveden výpočet do40Nal.xls"},
        {"Probrkynad40letcelkem2", "Nad40.xls", "Nebyl proveden výpočet Nad40.xls"},
        {"Nalhavprobrkynad40let2", "Nad40Nal.xls", "Nebyl proveden výpočet Nad40Nal.xls"},
        {"Hospsoubpodlekategori2", "SoubPoKtg.xls", "Nebyl proveden výpočet hosp.soub. podle kategorií do XLS"},
        {"PorostydleHSakateg2", "EtKtgHS.xls", "Nebyl proveden export porostů dle HS a kategorií do XLS."},
        {"Tbanad2ha2", "Vel_Tezb.xls", "Nebyl proveden výpočet VEL_TEZB.xls"},
        {"Zakmenn6amen2", "MytZakm6.xls", "Nebyl proveden výpočet MytZakm6.xls"},
        {"Holinysindexemvxyz2", "Hol_vxyz.xls", "Nebyl proveden výpočet Hol_vxyz.xls"},
        {"Davudereaprmrkovn2", "ZpZzasob.xls", "Nebyl proveden výpočet ZpZzasob.xls"},
        {"N1vkstupeveti2", "VicEtSt1.xls", "Nebyl proveden výpočet VicEtSt1.xls"},
        {"PrstyBPCPPPMP2", "Prirusty.xls", "Nebyl proveden výpočet Prirusty.xls"},
        {"drevHmot", "DrevHmot.xls", "Nebyl proveden výpočet DrevHmot.xls"},
        {"OchrPrSum", "OchrPrSum.xls", "Nebyl proveden výpočet OchrPrSum.xls"},
        {"SkOchrPrir", "SkOchrPrir.xls", "Nebyl proveden výpočet SkOchrPrir.xls"},
        {"OdchylkytbyobnovnbezoznHS1", "DUV_TEZBVse.xls", "Nebyl proveden výpočet DUV_TEZBVse.xls"},
        {"Tbaobnovnnad1habezoznHS1", "DUV_TEZB1ha.xls", "Nebyl proveden výpočet DUV_TEZB1ha.xls"},
        {"Tbaobnovnpod80letbezoznHS1", "DUV_TEZBPod80.xls", "Nebyl proveden výpočet DUV_TEZBPod80.xls"},
        {"SKubTezDr", "SKubTezDr.xls", "Nebyl proveden výpočet SKubTezDr.xls"},
        {"VpiskolLHPmtntba2", "ukolyTez.xls", "Nebyl proveden výpočet ukolyTez.xls"},
        {"Ukolyprobrekdo40let1", "UkTVDo40.xls", "Nebyl proveden výpočet ukTVDo40.xls"},
        {"Probrkynad40letXLS1", "UkTVNad40.xls", "Nebyl proveden výpočet UkTVNad40.xls"},
        {"ProezvkyXLS1", "UkPror.xls", "Nebyl proveden výpočet UkPror.xls"},
        {"Vchovadohromady2", "ukTV.xls", "Nebyl proveden výpočet ukTV.xls"},
        {"Vypracovnposudku1", "posudek.xls", kUznane},
        {"Uznnzdrojeidentifikovanhomaterilu1", "uznani_identif.xls", kUznane},
        {"Uznnzdrojeselektovanhomaterilu1", "uznani_selekt.xls", kUznane},
        {"Ahoj1", "posudek_lomdar.xls", kUznane, "uznani_identif.xls"},
    };
    return otviraci;
}

void Otevri(TFVybHkPt& okno, const TOtvirac& o)
{
    // Throws when the window has no open unit, so no path is built without one.
    const QString adresar = AdresarVypoctu(CelekOkna(okno));
    const QString sesit = NajdiSesitVypoctu(adresar, QString::fromLatin1(o.soubor));
    // With a test workbook both files must exist: Ahoj1 opens posudek_lomdar.xlsx, but only if
    // uznani_identif.xlsx is there too. The same message covers both cases.
    if (sesit.isEmpty() || (o.test && NajdiSesitVypoctu(adresar, QString::fromLatin1(o.test)).isEmpty())) {
        platform::Ui().Inform(QString::fromUtf8(o.zprava));
        return;
    }
    OpenOnDesktop(sesit);
}

// "ButPok": the table of vzv.ini [DATABASE] TabulkaButPok into an empty
// workbook, saved as "zzz" in "vypocty" below the program's directory.
void VypisTabulky(TFVybHkPt& okno)
{
    // Read at every click, so a changed key works without a restart.
    const platform::IniFile vzv(QDir(okno.ProgramDirectory()).filePath(QStringLiteral("vzv.ini")));
    const QString ulozena = vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("TabulkaButPok")).trimmed();
    if (ulozena.isEmpty()) {
        platform::Ui().Warn(QStringLiteral("Ve vzv.ini chybí v oddílu [DATABASE] klíč TabulkaButPok s cestou k vypisované tabulce."));
        return;
    }
    // Looked up before the table is opened, so a missing template ends the command with nothing
    // else started.
    const QString sablona = forest::NajdiSablonu(AdresarSablon(), QStringLiteral("Prazdny"));
    if (sablona.isEmpty()) {
        platform::Ui().Warn(QStringLiteral("Chybí šablona Prazdny.xltx v adresáři %1.").arg(AdresarSablon()));
        return;
    }
    platform::db::TTable tabulka;
    tabulka.SetTableName(platform::MapPath(ulozena));
    // This table is dBase, unlike the Paradox tables of the previews; the name and type are set
    // before Open().
    tabulka.SetTableType(platform::db::TTableType::ttDBase);
    tabulka.Open();
    forest::TExcelVystup excel;
    // Set before the workbook is opened, so that messages from the opening reach the user too.
    excel.Hlaseni = [](const QString& z) { platform::Ui().Warn(z); };
    excel.otevriVExcelu(sablona, true);
    platform::office::TWorkbook* kniha = excel.AktualniSesit();
    // Sheet() below needs a workbook, so the dump stops here when none was opened.
    if (!kniha)
        return;
    TabulkaDoListu(tabulka, kniha->Sheet(1));
    tabulka.Close();
    // The path is built from the same directory and name as the save, and is offered only when the
    // save succeeded; change both together.
    if (excel.ulozVypocetVExcelu(okno.ProgramDirectory(), QStringLiteral("zzz")))
        OfferWrittenFiles({forest::TExcelVystup::CestaVypoctu(okno.ProgramDirectory(), QStringLiteral("zzz"))});
}

} // namespace

QString NajdiSesitVypoctu(const QString& adresarVypoctu, const QString& soubor)
{
    // Only the last extension is replaced: "Hol_vxyz.xls" gives "Hol_vxyz.xlsx".
    const QString xlsx = QFileInfo(soubor).completeBaseName() + QStringLiteral(".xlsx");
    const QString nalezeny = platform::ResolveInDir(adresarVypoctu, xlsx);
    // A directory that happens to have the workbook's name does not count; callers test for the
    // empty result.
    return !nalezeny.isEmpty() && QFileInfo(nalezeny).isFile() ? nalezeny : QString();
}

void TabulkaDoListu(platform::db::TTable& tabulka, platform::office::TWorksheet& list)
{
    // Fields count from 0 and sheet columns from 1, hence i + 1 here and below.
    for (int i = 0; i < tabulka.FieldCount(); ++i)
        list.SetText(1, i + 1, tabulka.Fields(i).FieldName());
    // Row 1 holds the headings and the counter rises before each record, so the first record lands
    // in row 2. A table without records leaves the headings alone.
    int radek = 1;
    // Moves the table's cursor and leaves it at the end; a caller that needs a position must set
    // it again.
    for (tabulka.First(); !tabulka.Eof(); tabulka.Next()) {
        ++radek;
        for (int i = 0; i < tabulka.FieldCount(); ++i)
            list.SetText(radek, i + 1, tabulka.Fields(i).AsString());
    }
}

void RegisterOpenerCommands()
{
    // The captured reference points into the static vector, so it outlives this loop.
    for (const TOtvirac& o : Otviraci())
        RegisterMainCommand(QString::fromLatin1(o.polozka), [&o](TFVybHkPt& okno) { Otevri(okno, o); });
    RegisterMainCommand(QStringLiteral("Button1"), VypisTabulky);
}

} // namespace brandul::reports
