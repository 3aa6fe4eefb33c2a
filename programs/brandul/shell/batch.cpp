/*
 * Runs the program without a user: opens the unit in the main window, prepares the named form and
 * carries out the items of the command line in order. Messages and questions are met by prepared
 * answers, printing goes to files and opened files become lines on the standard output. The first
 * item that fails ends the loop, but the form is still closed and the open print job ended before
 * the exit code is settled. The global outputs and hooks are put back on all ways out.
 */
#include "programs/brandul/shell/batch.h"

#include "platform/cli/arguments.h"
#include "platform/print/printer.h"
#include "programs/brandul/shell/batchinteraction.h"
#include "programs/brandul/shell/batchitems.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"

#include <QTextStream>

#include <cstdio>

namespace brandul {

namespace {

// The exit codes described here are set in RunBatch and Finish and have to be kept in step with
// them.
const platform::cli::TUsage kUsage{
    "Použití: brandul --batch [--data ADRESÁŘ] [--pdf SOUBOR] [--png SOUBOR] [--answer TEXT]... FORMULÁŘ POLOŽKA...\n"
    "Otevře lesní celek jako hlavní okno (ADRESÁŘ místo [DATABASE] DATA ve vzv.ini), připraví FORMULÁŘ\n"
    "(FVybHkPt, FVybTisk, FVybPT nebo FVybKORV) a provede POLOŽKY po pořadě:\n"
    "  JMÉNO=HODNOTA        nastaví ovládací prvek (TRUE/FALSE, text, index položky seznamu)\n"
    "  radek=N              N-tý řádek výběru (od 1) se stane aktuálním\n"
    "  DIALOG.JMÉNO=HODNOTA vyplní prvek dialogu, který otevře některá další položka\n"
    "  JMÉNO                klepnutí na tlačítko nebo položku nabídky\n"
    "Tisková úloha 1 jde do --pdf SOUBOR, úloha k do SOUBOR s \"-k\" před příponou; náhledy do --png.\n"
    "Dialogy a otázky berou po pořadě odpovědi --answer (popis tlačítka nebo cesta).\n"
    "Návratový kód: 0 hotovo, 1 celek nelze otevřít, neznámý prvek či položka, tisk,\n"
    "který nemohl pokračovat (vytištěné stránky zůstanou; nedokončený tisk nezanechá soubor),\n"
    "nebo úloha, která nic neudělala, 2 chybné volání nebo neznámý formulář,\n"
    "3 dialog nebo otázka bez odpovědi.\n",
    1, 100000};

// Code 3 replaces only 0: if an item failed and a question also went unanswered, the result stays
// 1.
int Finish(int code, TBatchInteraction& answers)
{
    EndOpenPrintJob();
    if (code == 0 && answers.Unanswered())
        return 3;
    return code;
}

} // namespace

bool BatchAsked(const QStringList& arguments) { return arguments.contains(QStringLiteral("--batch")); }

int RunBatch(const QStringList& arguments, const QString& programDirectory)
{
    const platform::cli::TCommandLine cmd(arguments, {{"--batch"}, {"--data", true}, {"--pdf", true}, {"--png", true},
                                                      {"--answer", true}});
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (auto early = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *early;
    const QString formName = cmd.Positional().first();
    // The main window is not among the registered selection forms, so its name is let through
    // separately.
    if (formName != QLatin1String("FVybHkPt") && !SelectionFormRegistered(formName))
        return platform::cli::BadUse(QStringLiteral("Neznámý formulář: %1").arg(formName), kUsage, err);

    // Declared before the window, so the answers outlive it and still serve questions asked while
    // it closes.
    TBatchInteraction answers(cmd.Values("--answer"));
    // The outputs, the desktop and the printer set-up as a batch run has
    // them, restored when it ends.
    struct TRestore {
        ~TRestore()
        {
            // A job that failed takes its pages' temporary with it.
            platform::print::Printer().Abort();
            EndBatchOutputs();
            SetDesktopOpener({});
            platform::print::SetPrinterSetupHookForTests(nullptr);
        }
    } restore;
    SetBatchOutputs(cmd.Value("--pdf"), cmd.Value("--png"));
    SetDesktopOpener([](const QString& path) {
        std::fputs(QStringLiteral("OPEN: %1\n").arg(path).toUtf8().constData(), stdout);
        // Flushed at once, so that a program reading the output sees the line while the run goes
        // on.
        std::fflush(stdout);
    });
    // Answers the printer set-up with yes in place of a dialog, which nobody would be there to
    // confirm.
    platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });

    TFVybHkPt main(programDirectory);
    QString chyba;
    if (!main.OtevriData(cmd.Value("--data"), chyba)) {
        err << chyba << Qt::endl;
        return 1;
    }
    // Declared after the window it is created with, so it is destroyed first and the window does
    // not delete it a second time as its child.
    std::unique_ptr<TVyberovyFormular> selection;
    QWidget* form = &main;
    if (formName != QLatin1String("FVybHkPt")) {
        selection = CreateSelectionForm(formName, &main);
        selection->Priprav(main.PredaniPro(formName));
        form = selection.get();
    }
    int code = 0;
    // The first positional argument is the form's name; the items start after it.
    for (const QString& item : cmd.Positional().mid(1)) {
        if (!RunBatchItem(*form, answers, item, chyba)) {
            err << chyba << Qt::endl;
            code = 1;
            break;
        }
        // A print that could not go on, or a job that did nothing, has said
        // why; the pages printed are kept.
        if (PrintUnfinished() || JobNotDone()) {
            code = 1;
            break;
        }
        // Filling a dialog's control fails while another item is running, so the error is looked
        // for after the item and not in its result.
        if (!answers.FillError().isEmpty()) {
            err << answers.FillError() << Qt::endl;
            code = 1;
            break;
        }
        // The code stays 0 here; Finish turns it into 3.
        if (answers.Unanswered())
            break;
    }
    // The form's closing runs last.
    if (selection)
        selection->Zavri();
    else
        main.Zavri();
    return Finish(code, answers);
}

} // namespace brandul
