// Melvoj: the inventory data editor. The main block creates the main tool,
// which makes the main window through the factory installed here.
#include "programs/melvoj/f_main.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "script/mainblock/mainblock.h"

namespace {

const platform::cli::TUsage kUsage{
    "Použití: melvoj [ADRESÁŘ] [NASTAVENÍ.INI]\n"
    "Editor inventarizačních dat: otevře lesní celek v ADRESÁŘI, bez něj ten, jehož adresář\n"
    "udává [DATABASE] DATA ve vzv.ini vedle programu; NASTAVENÍ.INI je soubor voleb programu\n"
    "(výchozí melvoj.INI).\n",
    0, 2};

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> code = platform::cli::EarlyExit(argc, argv, {}, kUsage))
        return *code;
    dialogs::uiscript::TApplication app(argc, argv);
    dialogs::uiscript::TProgramUi ui;
    melvoj::InstallMainForm(melvoj::DataDirectoryArgument(app.arguments().mid(1)));
    return ui.End(dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app); }));
}
