// Fendrik: the felling outlook of a forest management unit; with --batch
// (or --help) its command without a window.
#include "programs/fendrik/davka.h"
#include "programs/fendrik/ui/f_vyhmenu.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <cstring>

namespace {

// The command without a window runs for --batch, --help and a wrong
// command line (which it refuses with its usage).
bool Davka(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--batch") == 0)
            return true;
        argumenty << QString::fromLocal8Bit(argv[i]);
    }
    const platform::cli::TCommandLine prikaz(argumenty, {{"--nastaveni", true}});
    return prikaz.HelpAsked() || !prikaz.Ok() || !prikaz.Positional().isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (Davka(argc, argv)) {
        // The chart is drawn through the GUI; a run without a window needs
        // no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return platform::cli::RunCommand(fendrik::SpustDavku);
    }
    return dialogs::uiscript::RunMainWindow(
        argc, argv,
        [] {
            // --nastaveni DIR replaces the program directory, as for the command.
            const QStringList argumenty = QCoreApplication::arguments();
            const qsizetype i = argumenty.indexOf(QStringLiteral("--nastaveni"));
            return std::make_unique<fendrik::TFVyhMenu>(i > 0 && i + 1 < argumenty.size()
                                                            ? argumenty[i + 1]
                                                            : QCoreApplication::applicationDirPath());
        },
        [](QWidget& okno) { return static_cast<fendrik::TFVyhMenu&>(okno).Spust(); });
}
