// Pastov: the stock of a stand from a diameter tally by uniform volume
// curves. Asks for its stand database at start; without one it ends.
//
//   pastov [--nastaveni DIR]
//
// --nastaveni replaces the program directory (Pastov.INI, the trace files,
// the curve files and the report templates).
#include "programs/pastov/okna/zapisnikokno.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"

#include <QCoreApplication>

namespace {

const platform::cli::TUsage kUsage{
    "Použití: pastov [--nastaveni ADRESÁŘ]\n"
    "  Průměrkovací zápisník: zásoba porostu podle objemových křivek Pastov.\n"
    "--nastaveni: adresář programu (Pastov.INI, soubory křivek a sestavy; výchozí adresář programu).\n",
    0, 0};

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> kod = platform::cli::EarlyExit(argc, argv, {{"--nastaveni", true}}, kUsage))
        return *kod;
    return dialogs::uiscript::RunMainWindow(
        argc, argv,
        [] {
            const platform::cli::TCommandLine prikaz(QCoreApplication::arguments().mid(1), {{"--nastaveni", true}});
            return std::make_unique<pastov::TZapisnik>(prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()));
        },
        [](QWidget& okno) { return static_cast<pastov::TZapisnik&>(okno).VyberDatabazi(); });
}
