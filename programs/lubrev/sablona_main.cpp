// lubrev_sablona SOUBOR: writes the field notebook's Word template.
#include "programs/lubrev/sablona.h"

#include "platform/cli/arguments.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const platform::cli::TUsage pouziti{"Použití: lubrev_sablona SOUBOR\n"
                                        "Zapíše šablonu dokumentu Word venkovního zápisníku do SOUBORU.\n",
                                        1, 1};
    // mid(1) drops the program's own name from the arguments.
    const platform::cli::TCommandLine prikaz(app.arguments().mid(1), {});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, pouziti, out, err))
        return *konec;
    try {
        // first() must not be called on an empty list, so this stays behind the EarlyExit call.
        // Errors from writing the template arrive as exceptions and end the program with code 1.
        lubrev::ZapisSablonu(prikaz.Positional().first());
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}
