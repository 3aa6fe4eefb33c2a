// Lubrev: the field notebook of chosen compartments; with --batch (or
// --help, or a wrong command line) its command without a window.
#include "programs/lubrev/davka.h"
#include "programs/lubrev/ui/okna.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <cstring>

namespace {

bool Davka(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--batch") == 0)
            return true;
        argumenty << QString::fromLocal8Bit(argv[i]);
    }
    const platform::cli::TCommandLine prikaz(argumenty, {{"--nastaveni", true}});
    return prikaz.HelpAsked() || !prikaz.Ok() || prikaz.Positional().size() > 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (Davka(argc, argv)) {
        // The notebook is printed through the GUI; a run without a window
        // needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return platform::cli::RunCommand(lubrev::SpustDavku);
    }
    return dialogs::uiscript::RunMainWindow(argc, argv, [] {
        // --nastaveni DIR replaces the program directory; ZDROJ the data directory.
        const platform::cli::TCommandLine prikaz(QCoreApplication::arguments().mid(1), {{"--nastaveni", true}});
        return std::make_unique<lubrev::TFMenu>(prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()),
                                                prikaz.Positional().value(0));
    });
}
