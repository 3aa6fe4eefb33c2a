// gensablonybrandul ADRESÁŘ: writes the workbook templates of Brandul's
// commands into ADRESÁŘ/sablony and ADRESÁŘ/sablonyKnih.
#include "tools/gensablonybrandul/sablony.h"

#include "platform/cli/arguments.h"

#include <QCoreApplication>
#include <QTextStream>

// Passes the one directory argument on to ZapisSablony and turns its answer into the exit code: 0
// when the templates were written, 1 with the message on stderr when one failed. EarlyExit has to
// run before Positional().first(), because first() needs a list that is not empty.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const platform::cli::TUsage pouziti{"Použití: gensablonybrandul ADRESÁŘ\n"
                                        "Zapíše šablony sešitů Brandulu (Prazdny, ProcMZD do sablony, PlochTab,\n"
                                        "HK_NPD, HK_NPDo, HK_NPD2008B a HK_NPD2008E do sablonyKnih) pod ADRESÁŘ.\n",
                                        1, 1};
    const platform::cli::TCommandLine prikaz(app.arguments().mid(1), {});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, pouziti, out, err))
        return *konec;
    QString chyba;
    if (!gensablonybrandul::ZapisSablony(prikaz.Positional().first(), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    return 0;
}
