// gensorvek ADRESÁŘ: writes the templates of Sorvek's output (the report
// templates of the title sheet and table 6) into ADRESÁŘ.
#include "tools/gensorvek/sablony.h"

#include "platform/cli/arguments.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const platform::cli::TUsage pouziti{"Použití: gensorvek ADRESÁŘ\n"
                                        "Zapíše šablony výstupů programu Sorvek (ssorvek0.pts, ssorvek0_d.pts,\n"
                                        "ssorvek6.pts, ssorvek6_d.pts, šablony seznamů meldr.pts … stvych_d.pts) a šablony dokumentů Word\n"
                                        "ftab0.docx … ftab7.docx, fMelDr.docx … fVychova.docx do ADRESÁŘE.\n",
                                        1, 1};
    const platform::cli::TCommandLine prikaz(app.arguments().mid(1), {});
    // The test is whether a value is present, not what it is, so an exit code of 0 ends the run
    // here as well.
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, pouziti, out, err))
        return *konec;
    QString chyba;
    // first() needs a non-empty list, so this call relies on EarlyExit having returned already
    // when no directory is given. The exit code is 1 on failure, and the templates written before
    // it stay in the directory.
    if (!gensorvek::ZapisSablony(prikaz.Positional().first(), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    return 0;
}
