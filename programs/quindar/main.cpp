// Quindar: the national XML exchange of a forest management unit. With
// --export-xml or --import-xml it runs headless; otherwise the shell's main
// tool opens its window.
#include "programs/quindar/f_main.h"
#include "programs/quindar/prikazy.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/fs/paths.h"
#include "platform/ui/qtinteraction.h"
#include "script/mainblock/mainblock.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    if (quindar::JePrikaz(argumenty) || platform::cli::HelpAsked(argc, argv)) {
        QCoreApplication app(argc, argv);
        return platform::cli::RunCommand([](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            return quindar::SpustPrikaz(arguments, QCoreApplication::applicationDirPath(), out, err);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    quindar::InstallMainForm();
    const int result = dialogs::uiscript::RunProgram([&] { return script::RunMainBlock(app); });
    platform::SetUi(nullptr);
    return result;
}
