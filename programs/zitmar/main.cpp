// Zitmar: the information panel that the suite's programs start with their
// own path to show their version data.
#include "programs/zitmar/f_info.h"

#include "dialogs/uiscript/application.h"
#include "dialogs/uiscript/uiscript.h"
#include "platform/cli/arguments.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (platform::cli::HelpAsked(argc, argv)) {
        std::fputs("Použití: zitmar [PROGRAM [ZŮSTAŇ]]\n"
                   "Ukáže údaje o verzi souboru PROGRAM; s druhým parametrem zůstane panel otevřený.\n",
                   stdout);
        return 0;
    }
    return dialogs::uiscript::RunMainWindow(
        argc, argv, [] { return std::make_unique<zitmar::TForm1>(QCoreApplication::arguments().mid(1)); });
}
