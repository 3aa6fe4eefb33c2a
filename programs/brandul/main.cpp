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
#include "platform/cli/headless.h"
#include "platform/fs/paths.h"
#include "platform/ui/qtinteraction.h"
#include "script/mainblock/mainblock.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // A batch run and the usage open no window.
    if (brandul::BatchAsked(platform::cli::Arguments(argc, argv)) || platform::cli::HelpAsked(argc, argv))
        platform::cli::ChooseWindowlessPlatform();
    dialogs::uiscript::TApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    brandul::book::RegisterBookForm();
    brandul::areas::RegisterAreaForm();
    brandul::reports::RegisterReportCommands();
    brandul::korv::RegisterKorvForm();
    if (brandul::BatchAsked(arguments))
        return dialogs::uiscript::RunProgram([&] { return brandul::RunBatch(arguments, platform::ProgramDir()); });
    if (platform::cli::HelpAsked(argc, argv)) {
        std::fputs("Použití: brandul\n"
                   "       brandul --batch [--data ADRESÁŘ] [--pdf SOUBOR] [--png SOUBOR] [--answer TEXT]... FORMULÁŘ "
                   "POLOŽKA...\n"
                   "Tisky hospodářských knih a plochových tabulek: otevře lesní celek, jehož adresář udává\n"
                   "[DATABASE] DATA ve vzv.ini vedle programu (brandul --batch --help popíše dávkové běhy).\n",
                   stdout);
        return 0;
    }
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    brandul::InstallMainForm();
    const int result = dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app); });
    platform::SetUi(nullptr);
    return result;
}
