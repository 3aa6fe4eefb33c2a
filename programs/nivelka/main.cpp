// Nivelka: the data manager; `--batch` runs one command without a window,
// otherwise the main window opens over the directories ODKUD KAM when given
// (else those of vzv.ini beside the program, confirmed or chosen).
#include "programs/nivelka/kopie/davka.h"
#include "programs/nivelka/okna/uvyber.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace {

// Any option (--batch, --help, an unknown one) goes to the batch command.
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
        QCoreApplication app(argc, argv);
        return platform::cli::RunCommand(nivelka::SpustDavku);
    }
    return dialogs::uiscript::RunMainWindow(argc, argv, [] {
        nivelka::NastavTitulekAplikace();
        const QStringList argumenty = QCoreApplication::arguments().mid(1);
        nivelka::TVolbyModulu volby;
        if (argumenty.size() >= 2) {
            volby.Odkud = QDir(argumenty[0]).absolutePath();
            volby.Kam = QDir(argumenty[1]).absolutePath();
        }
        return std::make_unique<nivelka::TFVyber>(volby);
    });
}
