// Jastrel: the management-set rule editor; `--batch` works without a window,
// otherwise the editor opens over the unit of ZDROJ when given (else the
// directory is chosen).
#include "programs/jastrel/okna/sp_phsw.h"
#include "programs/jastrel/phs/davka.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"
#include "platform/fs/paths.h"

#include <QCoreApplication>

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
        return platform::cli::RunCommand(jastrel::SpustDavku);
    }
    return dialogs::uiscript::RunMainWindow(argc, argv, [] {
        return std::make_unique<jastrel::TFSp_PHSW>(QCoreApplication::arguments().value(1), platform::ProgramDir());
    });
}
