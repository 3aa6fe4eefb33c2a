// Jastrel: the management-set rule editor; `--batch` works without a window,
// otherwise the editor opens over the unit of ZDROJ when given (else the
// directory is chosen).
#include "programs/jastrel/okna/sp_phsw.h"
#include "programs/jastrel/phs/davka.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"
#include "platform/fs/paths.h"
#include "platform/ui/qtinteraction.h"

#include <QCoreApplication>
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
            return jastrel::SpustDavku(QCoreApplication::arguments().mid(1), out, err);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int result = dialogs::uiscript::RunProgram([&] {
        const QStringList argumenty = QCoreApplication::arguments().mid(1);
        jastrel::TFSp_PHSW okno(argumenty.value(0), platform::ProgramDir());
        ui.SetParent(&okno);
        okno.show();
        const int code = dialogs::uiscript::RunEventLoop();
        ui.SetParent(nullptr);
        return code;
    });
    platform::SetUi(nullptr);
    return result;
}
