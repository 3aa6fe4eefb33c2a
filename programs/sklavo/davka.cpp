/*
 * Turns one command line into one computation over a unit and gives back the process's exit code:
 * 0 when all was done, 1 when the settings, the unit, the tables or a print failed. The entry
 * lines go to `out` and the messages to `err`, so the list can be piped on its own. The settings
 * are opened first, then the unit is chosen, then the computation runs, because the list, the
 * workbook path and the heading printed afterwards are all read from the same session object.
 */
#include "programs/sklavo/davka.h"

#include "programs/sklavo/beh.h"
#include "programs/sklavo/seznam.h"

#include "programs/sklavo/tisk.h"

#include "platform/cli/arguments.h"
#include "platform/ui/jobdone.h"
#include "platform/print/printer.h"

#include <QCoreApplication>

namespace sklavo {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: sklavo --batch [--nastaveni ADRESÁŘ] [--lhc ID] [--induktivni 0|1] [--nemecky]\n"
    "                [--seznam SOUBOR.pdf] [--soubory SOUBOR.pdf]\n"
    "Těžební procenta podle hospodářských souborů; sešit Sklavo.xlsx v adresáři Tabulky dat;\n"
    "vypíše řádek za každý hospodářský soubor: hs<TAB>a sloupce seznamu oddělené tabulátorem.\n"
    "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu\n"
    "  --lhc        ID lesního hospodářského celku z LHC.DB (jinak první řádek)\n"
    "  --induktivni 1 započítat induktivní etát (výchozí), 0 bez něj\n"
    "  --nemecky    tiskové sestavy německy\n"
    "  --seznam     tisk seznamu do PDF\n"
    "  --soubory    tisk všech hospodářských souborů do PDF\n",
    0, 0};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}, {"--lhc", true},
                                                         {"--induktivni", true}, {"--nemecky"}, {"--seznam", true},
                                                         {"--soubory", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QString induktivni = prikaz.Value("--induktivni", QStringLiteral("1"));
    // Compared as text, so "01" or "true" is refused as well, before any setting or table is read.
    if (induktivni != QLatin1String("0") && induktivni != QLatin1String("1"))
        return platform::cli::BadUse(QStringLiteral("Volba --induktivni je 0 nebo 1."), kPouziti, err);

    TBehSklava beh;
    QString chyba;
    if (!beh.Otevri(prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()), chyba)) {
        err << chyba << '\n';
        return 1;
    }
    // Comes after Otevri, which reads the settings. The switch can turn German on but not off:
    // without it the language of vzv.ini stands.
    if (prikaz.Has("--nemecky"))
        beh.NastavNemecky(true);
    if (prikaz.Has("--lhc")) {
        bool cislo = false;
        const qint64 id = prikaz.Value("--lhc").toLongLong(&cislo);
        // Text that is no number is stopped here and never reaches Zvol; toLongLong would have
        // turned it into ID 0.
        if (!cislo || !beh.Zvol(id)) {
            err << QStringLiteral("Lesní hospodářský celek s ID %1 v LHC.DB není.").arg(prikaz.Value("--lhc")) << '\n';
            return 1;
        }
    }
    QStringList zpravy;
    const bool hotovo = beh.SpoctiProcenta(induktivni == QLatin1String("1"), {}, zpravy, chyba);
    // Written before the result is looked at, so messages about left-out rows appear even when the
    // computation fails.
    for (const QString& z : zpravy)
        err << z << '\n';
    if (!hotovo) {
        err << chyba << '\n';
        return 1;
    }
    const TSeznamHS& seznam = beh.Seznam();
    for (size_t i = 0; i < seznam.size(); ++i) {
        QStringList sloupce = RadekSeznamu(seznam, i);
        // The columns come padded for a fixed-width list: "   12.50" becomes "12.50". Blank
        // columns stay as empty fields, so a line keeps the same number of tabs.
        for (QString& s : sloupce)
            s = s.trimmed();
        out << "hs\t" << sloupce.join(QLatin1Char('\t')) << '\n';
    }
    const TSestava sestava{beh.Identita(), beh.Nastaveni().Nemecky};
    platform::print::TPrinter& tiskarna = platform::print::Printer();
    QStringList zapsane;
    if (!beh.ZapsanySesit().isEmpty())
        zapsane << beh.ZapsanySesit();
    // The list is printed before the entry pages, whatever the order of the options on the command
    // line.
    for (const char* volba : {"--seznam", "--soubory"}) {
        if (!prikaz.Has(volba))
            continue;
        tiskarna.SetOutputFile(prikaz.Value(volba));
        const bool vytisteno = volba == QLatin1String("--seznam")
                                   ? TiskniCelySeznam(tiskarna, seznam, sestava, {}, chyba)
                                   : TiskniVsechnySoubory(tiskarna, seznam, sestava, {}, chyba);
        // Reset before the result is tested, so a failed print does not leave the printer directed
        // to the file either.
        tiskarna.SetOutputFile({});
        if (!vytisteno) {
            err << chyba << '\n';
            return 1;
        }
        zapsane << prikaz.Value(volba);
    }
    // The list is the output; where the files went closes the messages.
    if (!zapsane.isEmpty())
        err << platform::JobDoneText(zapsane) << '\n';
    return 0;
}

} // namespace sklavo
