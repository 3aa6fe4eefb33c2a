// Melvoj: the inventory data editor. The main block creates the main tool,
// which makes the main window through the factory installed here.
#include "programs/melvoj/f_main.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/ui/qtinteraction.h"
#include "script/mainblock/mainblock.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (platform::cli::HelpAsked(argc, argv)) {
        std::fputs("Použití: melvoj [ADRESÁŘ] [NASTAVENÍ.INI]\n"
                   "Editor inventarizačních dat: otevře lesní celek v ADRESÁŘI, bez něj ten, jehož adresář\n"
                   "udává [DATABASE] DATA ve vzv.ini vedle programu; NASTAVENÍ.INI je soubor voleb programu\n"
                   "(výchozí melvoj.INI).\n",
                   stdout);
        return 0;
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    melvoj::InstallMainForm(melvoj::DataDirectoryArgument(app.arguments().mid(1)));
    const int result = dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app); });
    platform::SetUi(nullptr);
    return result;
}
