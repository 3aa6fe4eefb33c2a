// Zitmar: the information panel that the suite's programs start with their
// own path to show their version data.
#include "programs/zitmar/f_info.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"
#include "platform/ui/qtinteraction.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (platform::cli::HelpAsked(argc, argv)) {
        std::fputs("Použití: zitmar [PROGRAM [ZŮSTAŇ]]\n"
                   "Ukáže údaje o verzi souboru PROGRAM; s druhým parametrem zůstane panel otevřený.\n",
                   stdout);
        return 0;
    }
    dialogs::uiscript::TApplication app(argc, argv);
    platform::QtInteraction ui;
    platform::SetUi(&ui);
    const int result = dialogs::uiscript::RunProgram([&] {
        zitmar::TForm1 form(QCoreApplication::arguments().mid(1));
        ui.SetParent(&form);
        form.show();
        const int code = dialogs::uiscript::RunEventLoop();
        ui.SetParent(nullptr);
        return code;
    });
    platform::SetUi(nullptr);
    return result;
}
