// Quindar: the national XML exchange of a forest management unit. With
// --export-xml or --import-xml it runs headless; otherwise the main block
// makes the main window and then the map's main tool (which makes the
// world), runs the tool and the message loop.
#include "programs/quindar/f_main.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/prikazy.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/fs/paths.h"
#include "script/mainblock/mainblock.h"

#include <QCoreApplication>

#include <memory>

int main(int argc, char** argv)
{
    if (quindar::JePrikaz(platform::cli::Arguments(argc, argv)) || platform::cli::HelpAsked(argc, argv)) {
        QCoreApplication app(argc, argv);
        return platform::cli::RunCommand([](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            return quindar::SpustPrikaz(arguments, QCoreApplication::applicationDirPath(), out, err);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    dialogs::uiscript::TProgramUi ui;
    std::unique_ptr<quindar::TMainForm> okno;
    script::TMainBlockParts casti;
    casti.MakeWindow = [&] {
        okno = std::make_unique<quindar::TMainForm>(platform::ProgramDir());
        return okno.get();
    };
    casti.MakeTool = [] { return new quindar::map::TMainTool; };
    const int result = dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app, casti); });
    okno.reset();
    return ui.End(result);
}
