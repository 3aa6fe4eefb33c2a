// Ostrapa: transfers of a forest management unit between the stores of the
// suite. With --batch one conversion runs without a window (prevody/davka.h).
#include "programs/ostrapa/f_prev_hl.h"
#include "programs/ostrapa/prevody/davka.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/guard.h"
#include "platform/ui/qtinteraction.h"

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
        return platform::cli::RunReportingErrors([] {
            QTextStream out(stdout);
            QTextStream err(stderr);
            return ostrapa::SpustDavku(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), out,
                                       err);
        });
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int vysledek = dialogs::uiscript::RunProgram([&] {
        ostrapa::TFPrev_hl okno(QCoreApplication::applicationDirPath());
        ui.SetParent(&okno);
        okno.show();
        const int kod = dialogs::uiscript::RunEventLoop();
        ui.SetParent(nullptr);
        return kod;
    });
    platform::SetUi(nullptr);
    return vysledek;
}
