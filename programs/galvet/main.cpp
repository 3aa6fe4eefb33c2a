// Galvet: the numbered data checks; `--batch` runs them without a window,
// otherwise the check board opens over the unit of ZDROJ (default vzv.ini
// [DATABASE] DATA).
#include "programs/galvet/kontroly/davka.h"
#include "programs/galvet/okna/sp_kont.h"
#include "programs/galvet/sestava/seznamchyb.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/qtinteraction.h"

#include <QGuiApplication>
#include <QDir>

#include <cstring>

namespace {

// The window takes only the data directory; any option (--batch, --help,
// an unknown one) goes to the command line of the batch command.
bool JeDavka(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && std::strcmp(argv[i], "-") != 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (JeDavka(argc, argv)) {
        // The printed list needs fonts: a window-less platform by default.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return platform::cli::RunReportingErrors([] {
            QTextStream out(stdout);
            QTextStream err(stderr);
            return galvet::SpustDavku(QCoreApplication::arguments().mid(1), out, err, galvet::TiskniSeznamChybDoPdf);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int result = dialogs::uiscript::RunProgram([&] {
        const QStringList argumenty = QCoreApplication::arguments().mid(1);
        const QString nastaveni = platform::ProgramDir();
        const QString zdroj = !argumenty.isEmpty()
                                  ? QDir(argumenty.first()).absolutePath()
                                  : platform::MapPath(platform::IniFile(QDir(nastaveni).filePath("vzv.ini"))
                                                          .ReadString("DATABASE", "DATA"));
        galvet::TSPX_Kont okno(zdroj, nastaveni);
        ui.SetParent(&okno);
        okno.show();
        const int code = dialogs::uiscript::RunEventLoop();
        ui.SetParent(nullptr);
        return code;
    });
    platform::SetUi(nullptr);
    return result;
}
