#include "programs/hollim/davka.h"

#include "programs/ctenidat/cteni.h"
#include "programs/hollim/semenne.h"

#include "forest/model/unittree.h"
#include "platform/cli/arguments.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>

namespace hollim {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: hollim --batch [--nastaveni ADRESÁŘ] [ZDROJ]\n"
    "Uznané zdroje reprodukčního materiálu (dřeviny genetické klasifikace A a B) do tabulky TGENKL.DB\n"
    "v adresáři Tabulky dat; vypíše počet řádků.\n"
    "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu\n"
    "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n",
    0, 1, 1};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    ctenidat::TAdresareCteni adresare;
    QString chyba;
    const std::unique_ptr<forest::TLesniCelek> celek =
        ctenidat::OtevriCelek(adresarProgramu, prikaz.Positional().value(0), true, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    ctenidat::TVysledkovaTabulka tabulka(adresare.Tabulky, QStringLiteral("TGENKL.DB"), PoleTabulky);
    THakyHollim haky(tabulka.Tabulka(), *celek->LHC());
    ctenidat::TCteniDat cteni;
    QStringList zpravy;
    cteni.ProjdiCelek(*celek, haky, zpravy);
    for (const QString& z : zpravy)
        err << z << '\n';
    tabulka.Dokonci();
    out << "TGENKL\t" << haky.Radku() << '\n';
    return 0;
}

} // namespace hollim
