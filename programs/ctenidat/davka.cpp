/*
 * Turns the parts supplied by TProgramCteni into one run and an exit code. A command line that
 * EarlyExit settles returns its code, and a unit that cannot be opened gives 1 before any table is
 * created.
 */
#include "programs/ctenidat/davka.h"

#include "forest/model/unittree.h"
#include "platform/cli/arguments.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>

namespace ctenidat {

int SpustDavku(const TProgramCteni& program, const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TUsage pouziti{program.Pouziti, 0, 1};
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, pouziti, out, err))
        return *konec;
    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    TAdresareCteni adresare;
    QString chyba;
    const std::unique_ptr<forest::TLesniCelek> celek =
        OtevriCelek(adresarProgramu, prikaz.Positional().value(0), program.BezKury, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    // Declared before the hooks, which may keep the reference to its table that they are given, so
    // that they are destroyed first. Dokonci below closes the table, so the hooks must have
    // finished writing by then.
    TVysledkovaTabulka tabulka(adresare.Tabulky, program.Tabulka, program.Pole);
    const std::unique_ptr<THaky> haky = program.Haky(tabulka.Tabulka(), *celek->LHC());
    TCteniDat cteni;
    QStringList zpravy;
    cteni.ProjdiCelek(*celek, *haky, zpravy);
    for (const QString& z : zpravy)
        err << z << '\n';
    tabulka.Dokonci();
    program.Vypis(*haky, out);
    return 0;
}

} // namespace ctenidat
