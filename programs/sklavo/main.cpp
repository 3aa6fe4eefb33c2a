// Sklavo: felling percentages by management set; with --batch (or --help,
// or a wrong command line) its command without a window.
#include "programs/sklavo/davka.h"
#include "programs/sklavo/ui/okna.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QTimer>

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
    return prikaz.HelpAsked() || !prikaz.Ok() || !prikaz.Positional().isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (Davka(argc, argv)) {
        // The reports are drawn through the GUI; a run without a window
        // needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return platform::cli::RunCommand(sklavo::SpustDavku);
    }
    return dialogs::uiscript::RunMainWindow(argc, argv, [] {
        // --nastaveni DIR replaces the program directory, as for the command.
        const QStringList argumenty = QCoreApplication::arguments();
        const qsizetype i = argumenty.indexOf(QStringLiteral("--nastaveni"));
        auto okno = std::make_unique<sklavo::TFEtMenu>(i > 0 && i + 1 < argumenty.size()
                                                           ? argumenty[i + 1]
                                                           : QCoreApplication::applicationDirPath());
        // The unit is chosen once the message loop runs, so that the choice
        // window is a window of the running program.
        QTimer::singleShot(0, okno.get(), [w = okno.get()] {
            if (!w->Spust())
                w->close();
        });
        return okno;
    });
}
