// Sorvek: the output tables of a forest management unit.
#include "programs/sorvek/batch.h"
#include "programs/sorvek/mainwindow.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "platform/ui/qtinteraction.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

bool Davka(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (Davka(argc, argv) || platform::cli::HelpAsked(argc, argv)) {
        // The headless run needs no screen; the spreadsheet still measures
        // its texts with the fonts.
        platform::cli::ChooseWindowlessPlatform();
        QApplication app(argc, argv);
        return platform::cli::RunCommand(sorvek::SpustDavku);
    }
    // A wrong call is refused before any window.
    const platform::cli::TCommandLine cmd(platform::cli::Arguments(argc, argv), {{"--program", true}});
    if (!cmd.Ok() || cmd.Positional().size() > 1) {
        std::fprintf(stderr, "%s\n", qPrintable(cmd.Ok() ? QStringLiteral("Nadbytečný parametr.") : cmd.Error()));
        return 2;
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int vysledek = dialogs::uiscript::RunProgram([&] {
        sorvek::TRelace relace(cmd.Value("--program", QCoreApplication::applicationDirPath()));
        sorvek::TFSorvekMn okno(relace);
        ui.SetParent(&okno);
        okno.show();
        // The unit is opened when the window is first shown; after
        // "Nebyla vybrána žádná databáze." the start goes no further.
        bool otevreno = true;
        QMetaObject::invokeMethod(
            &okno,
            [&] {
                otevreno = okno.OtevriLHC(cmd.Positional().value(0));
                if (!otevreno)
                    QCoreApplication::exit(1);
            },
            Qt::QueuedConnection);
        const int kod = dialogs::uiscript::RunEventLoop();
        if (!otevreno)
            return 1;
        ui.SetParent(nullptr);
        return kod;
    });
    platform::SetUi(nullptr);
    return vysledek;
}
