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
#include "platform/cli/headless.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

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
        platform::cli::ChooseWindowlessPlatform();
        QGuiApplication app(argc, argv);
        return platform::cli::RunCommand([](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            return galvet::SpustDavku(arguments, out, err, galvet::TiskniSeznamChybDoPdf);
        });
    }
    return dialogs::uiscript::RunMainWindow(argc, argv, [] {
        const QStringList argumenty = QCoreApplication::arguments().mid(1);
        const QString nastaveni = platform::ProgramDir();
        const QString zdroj = !argumenty.isEmpty()
                                  ? QDir(argumenty.first()).absolutePath()
                                  : platform::DataPathSetting(platform::IniFile(QDir(nastaveni).filePath("vzv.ini"))
                                                                  .ReadString("DATABASE", "DATA"));
        return std::make_unique<galvet::TSPX_Kont>(zdroj, nastaveni);
    });
}
