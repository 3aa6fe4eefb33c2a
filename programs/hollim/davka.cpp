/*
 * Runs the whole job from a command line and answers with the exit code. The unit is opened and
 * its species rows are written to TGENKL.DB first; the RTF list and the PDF are then made from
 * that table, not from the unit in memory, so they must follow it. Messages go to `err` and the
 * result line to `out`, and a step that fails ends the run with 1.
 */
#include "programs/hollim/davka.h"

#include "programs/ctenidat/cteni.h"
#include "programs/hollim/seznam.h"
#include "programs/hollim/semenne.h"

#include "platform/cli/arguments.h"
#include "platform/print/report/report.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>

namespace hollim {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: hollim --batch [--nastaveni ADRESÁŘ] [--rtf] [--tisk SOUBOR.pdf] [ZDROJ]\n"
    "Uznané zdroje reprodukčního materiálu (dřeviny genetické klasifikace A a B) do tabulky TGENKL.DB\n"
    "v adresáři Tabulky dat; vypíše TGENKL<TAB>počet řádků.\n"
    "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu (i se sestavou hollim.pts,\n"
    "               jinak ta vedle programu)\n"
    "  --rtf        též seznam SHollim.rtf v adresáři Tabulky\n"
    "  --tisk       tisková sestava (hollim.pts) do PDF\n"
    "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n",
    0, 1};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}, {"--rtf"}, {"--tisk", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    // A missing report is told before anything is written.
    if (prikaz.Has("--tisk"))
        if (const QString chybi = ctenidat::ChybejiciSablona(adresarProgramu, {QStringLiteral("hollim.pts")}); !chybi.isEmpty()) {
            err << chybi << '\n';
            return 1;
        }
    ctenidat::TAdresareCteni adresare;
    QString chyba;
    // Without a positional argument value(0) is an empty string, the case in which the directory
    // comes from vzv.ini.
    const std::unique_ptr<forest::TLesniCelek> celek =
        ctenidat::OtevriCelek(adresarProgramu, prikaz.Positional().value(0), true, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    ctenidat::TCteniDat cteni;
    QStringList zpravy;
    const int radku = ZpracujCelek(*celek, adresare.Tabulky, cteni, zpravy);
    for (const QString& z : zpravy)
        err << z << '\n';
    // An empty list is a notice, not a failure: the outputs asked for are still made and the exit
    // code stays 0.
    if (radku == 0)
        err << PrazdnySeznam() << '\n';
    if (prikaz.Has("--rtf") && UlozRtf(adresare.Tabulky, QDate::currentDate(), chyba).isEmpty()) {
        err << chyba << '\n';
        return 1;
    }
    if (prikaz.Has("--tisk") &&
        !PouzijSestavu(adresarProgramu, adresare.Tabulky,
                       [&prikaz](platform::print::TReport& r) { r.SaveToPdf(prikaz.Value("--tisk")); }, chyba)) {
        err << chyba << '\n';
        return 1;
    }
    // Written last, so a failed RTF list or PDF leaves no result line, even though the table is
    // already in place.
    out << "TGENKL\t" << radku << '\n';
    return 0;
}

} // namespace hollim
