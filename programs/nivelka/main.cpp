// Nivelka: the data manager; `--batch` runs one command without a window,
// otherwise the main window opens over the directories ODKUD KAM when given
// (else those of vzv.ini beside the program, confirmed or chosen).
#include "programs/nivelka/kopie/davka.h"
#include "programs/nivelka/okna/uvyber.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"
#include "platform/ui/qtinteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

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
        return platform::cli::RunReportingErrors([] {
            QTextStream out(stdout);
            QTextStream err(stderr);
            return nivelka::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int result = dialogs::uiscript::RunProgram([&] {
        const QStringList argumenty = QCoreApplication::arguments().mid(1);
        nivelka::TVolbyModulu volby;
        if (argumenty.size() >= 2) {
            volby.Odkud = QDir(argumenty[0]).absolutePath();
            volby.Kam = QDir(argumenty[1]).absolutePath();
        }
        nivelka::TFVyber okno(volby);
        ui.SetParent(&okno);
        okno.show();
        const int code = dialogs::uiscript::RunEventLoop();
        ui.SetParent(nullptr);
        return code;
    });
    platform::SetUi(nullptr);
    return result;
}
