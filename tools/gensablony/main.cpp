// gensablony ADRESÁŘ: writes the workbook templates of the management-book
// reports into ADRESÁŘ.
#include "tools/gensablony/sablony.h"

#include "platform/cli/arguments.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const platform::cli::TUsage pouziti{"Použití: gensablony ADRESÁŘ\n"
                                        "Zapíše šablony sestav hospodářské knihy (*.xltx) do ADRESÁŘE.\n",
                                        1, 1};
    // mid(1) drops the program name, and the empty list declares no named options.
    const platform::cli::TCommandLine prikaz(app.arguments().mid(1), {});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, pouziti, out, err))
        return *konec;
    QString chyba;
    // first() needs a non-empty list, so this line must stay below the EarlyExit check. On failure
    // chyba holds the message for stderr and the exit code is 1.
    if (!gensablony::ZapisSablony(prikaz.Positional().first(), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    return 0;
}
