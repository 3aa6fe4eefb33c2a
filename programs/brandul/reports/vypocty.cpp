/*
 * Runs the main window's computations and tells the user how they ended. A command gets the unit
 * from the window, asks its questions if it has any, and hands the unit to the report functions
 * with a progress line and a workbook output tied to the window. The results come back as a list
 * of files and errors, which is split in two: errors are joined into one warning, and written
 * files are either named in a closing message or opened on the desktop. Commands reach this code
 * by name, through the registration at the end.
 */
#include "programs/brandul/reports/vypocty.h"

#include "dialogs/utils/numberhelpers.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "programs/brandul/reports/dialogy.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/dotace.h"
#include "unit/reports/planpece.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/uznaneexcel.h"
#include "unit/reports/vypocty.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brandul::reports {

namespace {

const QString kJenParadox = QStringLiteral("Sestavy se počítají jen z adresáře tabulek Paradox.");

// The loaders' messages and every failed table or workbook, one message.
void Ohlas(const QStringList& zpravy)
{
    // An empty list must stay silent, or a run without errors would end with a blank warning.
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')));
}

// Together with Zapsane this splits the results. One with neither an error nor a file is in
// neither list and so goes unmentioned.
QStringList Chyby(const std::vector<forest::TVysledekSestavy>& vysledky)
{
    QStringList chyby;
    for (const auto& v : vysledky)
        if (!v.Chyba.isEmpty())
            chyby << v.Chyba;
    return chyby;
}

// The workbooks the reports wrote.
QStringList Zapsane(const std::vector<forest::TVysledekSestavy>& vysledky)
{
    QStringList zapsane;
    // A result with an error is left out even if it names a file, so no failed workbook is
    // announced or opened as finished.
    for (const auto& v : vysledky)
        if (v.Chyba.isEmpty() && !v.Soubor.isEmpty())
            zapsane << v.Soubor;
    return zapsane;
}

// These messages appear at once while a workbook is being written, unlike the errors in the
// results, which are gathered for the end.
void VystupOkna(forest::TExcelVystup& excel)
{
    excel.Hlaseni = [](const QString& z) { platform::Ui().Warn(z); };
}

// "Proveď výpočty": every report set over every compartment into its work
// table; with `doExcelu` also every workbook of the report tables.
void VypoctiSestavy(TFVybHkPt& okno, bool doExcelu)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    // Declared before the sets, so it is destroyed after them: sestavy.Prubeh calls back into it.
    TPrubehVOkne prubeh(okno);
    forest::TSestavyCelku sestavy(celek);
    sestavy.Prubeh = prubeh.Radka();
    sestavy.ZrusSestavy();
    sestavy.ZapniVypocet();
    QStringList zpravy;
    // On false nothing is stored, and the job is reported as not done, which ends a batch run with
    // code 1.
    if (!sestavy.ZpracujVsechnaOddeleniDoSestav(zpravy)) {
        ReportJobNotDone(kJenParadox);
        return;
    }
    QStringList zapsane;
    // One failed table does not stop the rest. Tables come with a bare file name, which is
    // completed to a path here; the workbooks' names are taken over as they are.
    for (const forest::TZapsanaTabulka& t : sestavy.UlozSestavyDoTabulek()) {
        if (!t.Chyba.isEmpty())
            zpravy << t.Chyba;
        else if (!t.Soubor.isEmpty())
            zapsane << CestaVypoctu(celek, t.Soubor);
    }
    if (doExcelu) {
        forest::TExcelVystup excel;
        VystupOkna(excel);
        // The workbooks are made from the same sets as the tables, so the two agree and nothing is
        // computed twice.
        const std::vector<forest::TVysledekSestavy> sesity = forest::SestavyDoExcelu(celek, sestavy, excel, AdresarSablon());
        zpravy << Chyby(sesity);
        zapsane << Zapsane(sesity);
    }
    // Errors come first, then the files that were written, so a partly failed run still tells what
    // it produced.
    Ohlas(zpravy);
    platform::ReportJobDone(zapsane);
}

// The recognised stands for the region, phenotype class and species the
// question dialog gives; "Ne" or closing it changes nothing.
void VypocetUznanychPorostu(TFVybHkPt& okno)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    bool tiskAB = true;
    qint32 kraj = 0;
    QString drevina;
    {
        TFdotazComb dotaz(&okno);
        dotaz.setWindowTitle(QStringLiteral("Dotaz na kraj."));
        dotaz.Label1->setText(QStringLiteral("Zadejte kraj pro který se budou vyhledávat"));
        dotaz.Label2->setText(QStringLiteral("uznané porosty."));
        dotaz.Label3->clear();
        dotaz.SetActiveControl(dotaz.OKBtn);
        dotaz.exec();
        // Leaving here, before any set or progress line exists, is what makes "Ne" change nothing.
        if (!dotaz.Odpoved)
            return;
        tiskAB = dotaz.RadButAB->isChecked() && !dotaz.RadButC->isChecked();
        // The region is the number before the dash: "21-Středočeský " gives 21, "0-Nerozlišovat"
        // gives 0.
        kraj = KrajZTextu(dotaz.ComboBox1->currentText());
        drevina = dotaz.EdDrev->text();
    }
    TPrubehVOkne prubeh(okno);
    forest::TSestavyCelku sestavy(celek);
    sestavy.Prubeh = prubeh.Radka();
    QStringList zpravy;
    if (!forest::SestavUznanePorosty(celek, sestavy, tiskAB, zpravy)) {
        ReportJobNotDone(kJenParadox);
        return;
    }
    // Both limits narrow the sets in place, so they have to come after the sets are filled and
    // before the workbooks are written.
    forest::OmezUznanePorostyNaKraj(sestavy, kraj);
    forest::OmezUznanePorostyNaDrevinu(sestavy, drevina);
    forest::TExcelVystup excel;
    VystupOkna(excel);
    const std::vector<forest::TVysledekSestavy> sesity = forest::TiskUznanychPorostu(celek, sestavy, excel, AdresarSablon());
    zpravy << Chyby(sesity);
    Ohlas(zpravy);
    platform::ReportJobDone(Zapsane(sesity));
}

// A workbook the user goes on with: handed to the desktop when written.
void Otevri(const std::vector<forest::TVysledekSestavy>& vysledky)
{
    // Files are handed over before the errors are shown, so one failed workbook does not hold back
    // the others.
    OfferWrittenFiles(Zapsane(vysledky));
    Ohlas(Chyby(vysledky));
}

void PlanPece(TFVybHkPt& okno, int druh, const QString& zaver)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    TPrubehVOkne prubeh(okno);
    forest::TExcelVystup excel;
    VystupOkna(excel);
    const forest::TVysledekSestavy v = forest::PlanPece(celek, excel, AdresarSablon(), druh);
    Otevri({v});
    // The closing text stays in the window's text field after the command, where the computations
    // of tables leave it empty.
    prubeh.Zaver(zaver);
}

void Dotace(TFVybHkPt& okno)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    qint32 roky = 0;
    {
        TFdotazNaCislo dotaz(&okno);
        dotaz.Label1->setText(QStringLiteral("Zadej počet roků od počátku platnosti plánu"));
        dotaz.exec();
        roky = dialogs::DigitsToInt(dotaz.EdCislo->text());
    }
    // The parcels of the groups from the overlap table last chosen.
    const platform::IniFile vzv(QDir(okno.ProgramDirectory()).filePath(QStringLiteral("vzv.ini")));
    const QString ulozena = vzv.ReadString(QStringLiteral("DATABASE"), QStringLiteral("PrekryvParcel"));
    // With no table chosen yet the path stays empty and is not mapped.
    const QString parcely = ulozena.isEmpty() ? QString() : platform::MapPath(ulozena);
    TPrubehVOkne prubeh(okno);
    forest::TExcelVystup excel;
    VystupOkna(excel);
    Otevri(forest::DotaceDleNarizeni(celek, excel, AdresarSablon(), roky, parcely));
    prubeh.Zaver(QStringLiteral("Dotace provedeny v excelu"));
}

void SeznamMajitelu(TFVybHkPt& okno)
{
    TFVySepOr formular(&okno);
    // The form works on the window's own unit through this pointer, so it must be set before exec;
    // the form ends before the unit can go.
    formular.Celek = &CelekOkna(okno);
    formular.exec();
}

} // namespace

void RegisterComputationCommands()
{
    // Both computations share one function, and the flag alone decides on the workbooks. The care
    // plans below likewise differ by their kind, 1 to 3, and their closing text.
    RegisterMainCommand(QStringLiteral("Provevpoty1"), [](TFVybHkPt& o) { VypoctiSestavy(o, false); });
    RegisterMainCommand(QStringLiteral("Provevpoty3"), [](TFVybHkPt& o) { VypoctiSestavy(o, true); });
    RegisterMainCommand(QStringLiteral("Provevpoty2"), VypocetUznanychPorostu);
    RegisterMainCommand(QStringLiteral("Vpoet1"),
                        [](TFVybHkPt& o) { PlanPece(o, 1, QStringLiteral("Plán péče proveden v excelu")); });
    RegisterMainCommand(QStringLiteral("Probrkytbyzalesnn1"),
                        [](TFVybHkPt& o) { PlanPece(o, 2, QStringLiteral("Plán péče proveden v excelu")); });
    RegisterMainCommand(QStringLiteral("DsledndleVyhl602008sb1"), [](TFVybHkPt& o) {
        PlanPece(o, 3, QStringLiteral("Plán péče dle vyhl. 60/2008 sb. proveden v excelu"));
    });
    RegisterMainCommand(QStringLiteral("Vldnnazen1"), Dotace);
    RegisterMainCommand(QStringLiteral("SepOr1"), SeznamMajitelu);
}

} // namespace brandul::reports
