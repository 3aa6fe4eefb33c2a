// Zitmar: the information panel that the suite's programs start with their
// own path to show their version data.
#include "programs/zitmar/f_info.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"

namespace {

const platform::cli::TUsage kUsage{"Použití: zitmar [PROGRAM [ZŮSTAŇ]]\n"
                                   "Ukáže údaje o verzi souboru PROGRAM; s druhým parametrem zůstane panel otevřený.\n",
                                   0, 2};

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> code = platform::cli::EarlyExit(argc, argv, {}, kUsage))
        return *code;
    return dialogs::uiscript::RunMainWindow(
        argc, argv, [] { return std::make_unique<zitmar::TForm1>(QCoreApplication::arguments().mid(1)); });
}
