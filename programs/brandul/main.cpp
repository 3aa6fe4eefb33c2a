// Brandul: the management book, the area tables and the KORV book of a
// unit. Without --batch the main block creates the main window.
#include "programs/brandul/reports/prikazy.h"
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/areas/f_vybpt.h"
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/korv/f_vybkorv.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "platform/fs/paths.h"
#include "script/mainblock/mainblock.h"

namespace {

const platform::cli::TUsage kUsage{
    "Použití: brandul\n"
    "       brandul --batch [--data ADRESÁŘ] [--pdf SOUBOR] [--png SOUBOR] [--answer TEXT]... FORMULÁŘ "
    "POLOŽKA...\n"
    "Tisky hospodářských knih a plochových tabulek: otevře lesní celek, jehož adresář udává\n"
    "[DATABASE] DATA ve vzv.ini vedle programu (brandul --batch --help popíše dávkové běhy).\n",
    0, 0};

} // namespace

int main(int argc, char** argv)
{
    const bool batch = brandul::BatchAsked(platform::cli::Arguments(argc, argv));
    if (!batch) {
        if (const std::optional<int> code = platform::cli::EarlyExit(argc, argv, {}, kUsage))
            return *code;
    }
    // A batch run opens no window and shows no dialog: its errors go to the
    // standard error stream.
    if (batch)
        platform::cli::ChooseWindowlessPlatform();
    dialogs::uiscript::TApplication app(argc, argv);
    brandul::book::RegisterBookForm();
    brandul::areas::RegisterAreaForm();
    brandul::reports::RegisterReportCommands();
    brandul::korv::RegisterKorvForm();
    if (batch) {
        return platform::cli::RunReportingErrors(
            [&] { return brandul::RunBatch(app.arguments().mid(1), platform::ProgramDir()); });
    }
    dialogs::uiscript::TProgramUi ui;
    brandul::InstallMainForm();
    return ui.End(dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app); }));
}
