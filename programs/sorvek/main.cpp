// Sorvek: the output tables of a forest management unit.
#include "programs/sorvek/batch.h"
#include "programs/sorvek/mainwindow.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"

#include <QApplication>

#include <cstring>

namespace {

const std::initializer_list<platform::cli::TOption> kVolbyOkna = {{"--program", true}};

// --batch, --help and a wrong call of the window (which the command names
// with the usage) go to the command without a window.
bool Davka(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0)
            return true;
    const platform::cli::TCommandLine cmd(platform::cli::Arguments(argc, argv), kVolbyOkna);
    return cmd.HelpAsked() || !cmd.Ok() || cmd.Positional().size() > 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (Davka(argc, argv)) {
        // The headless run needs no screen; the spreadsheet still measures
        // its texts with the fonts.
        platform::cli::ChooseWindowlessPlatform();
        QApplication app(argc, argv);
        return platform::cli::RunCommand(sorvek::SpustDavku);
    }
    const platform::cli::TCommandLine cmd(platform::cli::Arguments(argc, argv), kVolbyOkna);
    dialogs::uiscript::TApplication app(argc, argv);
    dialogs::uiscript::TProgramUi ui;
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
        ui.SetParent(nullptr);
        return otevreno ? kod : 1;
    });
    return ui.End(vysledek);
}
