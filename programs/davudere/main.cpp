// Davudere: the relascope notebook and its automation object on the
// session bus; with --batch (or --help, or a wrong command line) the
// command without a window; --regserver/--unregserver write or remove the
// bus's activation file.
#include "programs/davudere/automation/sluzba.h"
#include "programs/davudere/davka.h"
#include "programs/davudere/ui/okna.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// One list serves the three places that parse the command line: the choice of mode, the
// registration and the window's start. The flag true marks an option followed by a value; without
// it the directory after --data would count as a positional argument and send a window run to the
// command.
const std::initializer_list<platform::cli::TOption> kVolby = {
    {"--batch"}, {"--nastaveni", true}, {"--data", true}, {"--automation"}, {"--regserver"}, {"--unregserver"}};

bool Davka(const QStringList& argumenty)
{
    // Decided on the raw list before any parsing, so an ill-formed rest of the line cannot change
    // the mode.
    if (argumenty.contains(QStringLiteral("--batch")))
        return true;
    const platform::cli::TCommandLine prikaz(argumenty, kVolby);
    return prikaz.HelpAsked() || !prikaz.Ok() || !prikaz.Positional().isEmpty();
}

int Registrace(const QStringList& argumenty, QTextStream& out, QTextStream&)
{
    const platform::cli::TCommandLine prikaz(argumenty, kVolby);
    // Whatever does not come out as --unregserver writes the file; main calls this only with one
    // of the two switches present.
    if (prikaz.LastOf({"--regserver", "--unregserver"}) == QLatin1String("--unregserver")) {
        davudere::OdstranAktivaci();
        out << "Služba cz.vardo.Davudere odregistrována: " << davudere::SouborAktivace() << '\n';
        return 0;
    }
    // Just the options given now are handed on for the activation file. One left out stays out.
    QStringList volby;
    for (const char* v : {"--nastaveni", "--data"})
        if (prikaz.Has(v))
            volby << QLatin1String(v) << prikaz.Value(v);
    davudere::ZapisAktivaci(QCoreApplication::applicationFilePath(), volby);
    out << "Služba cz.vardo.Davudere zaregistrována: " << davudere::SouborAktivace() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList argumenty = platform::cli::Arguments(argc, argv);
    // Tested before the registration switches, so --regserver with a stray word goes to the
    // command and registers nothing.
    if (Davka(argumenty)) {
        // The print runs through the GUI; a run without a window needs no display.
        platform::cli::ChooseWindowlessPlatform();
        QApplication app(argc, argv);
        return platform::cli::RunCommand(davudere::SpustDavku);
    }
    if (argumenty.contains(QStringLiteral("--regserver")) || argumenty.contains(QStringLiteral("--unregserver"))) {
        // Registration shows nothing, but applicationFilePath() needs an application object.
        QCoreApplication app(argc, argv);
        return platform::cli::RunCommand(Registrace);
    }
    return dialogs::uiscript::RunMainWindow(
        argc, argv,
        [] {
            const platform::cli::TCommandLine prikaz(QCoreApplication::arguments().mid(1), kVolby);
            return std::make_unique<davudere::TFRelMenu>(
                prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()), prikaz.Value("--data"));
        },
        [](QWidget& okno) {
            // The cast holds because the factory above makes a TFRelMenu. The service comes after
            // Spust() succeeds, so a failed start never appears on the bus.
            auto& menu = static_cast<davudere::TFRelMenu&>(okno);
            if (!menu.Spust())
                return false;
            auto* sluzba = new davudere::TRelasOleSluzba(menu.Program(), menu, &menu);
            davudere::RegistrujSluzbu(*sluzba);
            return true;
        });
}
