// Ostrapa: transfers of a forest management unit between the stores of the
// suite. With --batch one conversion runs without a window (prevody/davka.h).
#include "programs/ostrapa/f_prev_hl.h"
#include "programs/ostrapa/prevody/davka.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Options are those of the headless command (--batch, --help, or a wrong
// one to be reported); the window takes none.
bool Davkove(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "-", 1) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (Davkove(argc, argv)) {
        QCoreApplication app(argc, argv);
        return platform::cli::RunCommand([](const QStringList& arguments, QTextStream& out, QTextStream& err) {
            return ostrapa::SpustDavku(arguments, QCoreApplication::applicationDirPath(), out, err);
        });
    }
    return dialogs::uiscript::RunMainWindow(
        argc, argv, [] { return std::make_unique<ostrapa::TFPrev_hl>(QCoreApplication::applicationDirPath()); });
}
