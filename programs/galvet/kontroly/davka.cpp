/*
 * Runs the checks from the command line, without a window. Arguments are tested first, then the
 * enabled set is chosen and, if asked, saved; with a data directory the checks follow, and their
 * error table is printed and optionally handed to the print callback. Findings go to the output
 * stream, messages and the last status to the error stream. The exit code tells a finished run
 * from bad input, a wrong call and a missing unit; findings alone do not change it.
 */
#include "programs/galvet/kontroly/davka.h"
#include "programs/galvet/kontroly/beh.h"
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/davkoveokno.h"
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/nastaveni.h"
#include "programs/galvet/kontroly/prepinace.h"

#include "platform/cli/arguments.h"
#include "platform/db/dbasestream.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace galvet {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: galvet --batch [--nastaveni ADRESÁŘ] [--ciselnik ADRESÁŘ] [--brenk ADRESÁŘ]\n"
    "                [--kontroly SEZNAM | --vbk SOUBOR] [--uloz-vbk SOUBOR] [--tisk VÝSTUP.pdf] [ZDROJ]\n"
    "Kontroly dat lesního celku bez okna.\n"
    "  --nastaveni  adresář s vzv.ini (výchozí adresář programu)\n"
    "  --ciselnik   adresář číselníků\n"
    "  --brenk      adresář tabulek ploch P0110 a P0135 (výchozí vzv.ini [DATABASE] BRENK)\n"
    "  --kontroly   zapnuté kontroly, čísla a rozsahy, např. \"1,2,42-47\"\n"
    "  --vbk        zapnuté kontroly ze souboru nastavení .VBK\n"
    "  --uloz-vbk   uloží zapnuté kontroly do souboru nastavení\n"
    "  --tisk       vytiskne seznam chyb do PDF\n"
    "  ZDROJ        adresář dat celku: kontroly zapíší TB_CHyby.DBF a každé zjištění jako řádek\n"
    "Bez --kontroly a --vbk jsou zapnuté všechny kontroly. Bez ZDROJ jen uloží --uloz-vbk.\n"
    "Soubor nastavení má příponu .VBK; adresář dostane soubor Galvet.VBK.\n"
    "Návratový kód 0 hotovo; 1 chybný vstup nebo kontroly skončily chybou; 2 chybné volání; 3 žádný celek.\n",
    0, 1};

// The default set: every switch of the program's table counts as on, so a switch added there is
// enabled in batch runs without a change here.
QList<int> VsechnyPrepinace()
{
    QList<int> kody;
    for (const TPrepinac& p : Prepinace())
        kody << p.Kod;
    return kody;
}

// Prints the error table's rows, one line each, in row order.
void VypisChyby(const QString& adresar, QTextStream& out)
{
    // Read a block at a time: a run of a large unit finds many rows. A line
    // is the row's texts joined by tabs, as RadekTextuChyby makes it.
    platform::db::ReadDBaseLines(platform::ResolveInDir(adresar, QLatin1String(kTabulkaChyb)), '\t',
                                 [&](const QString& radek) { out << radek << '\n'; });
}

// A wrong call the option table cannot tell: an option of the run without
// --batch (the window takes only the data directory), nothing to do, a
// settings file that is neither a .VBK file nor a directory.
QString ChybneVolani(const platform::cli::TCommandLine& cmd, const QStringList& argumenty)
{
    // Without --batch a plain path is accepted, but the first argument starting with a dash is
    // refused by name.
    if (!cmd.Has("--batch")) {
        for (const QString& a : argumenty)
            if (a.startsWith(QLatin1Char('-')))
                return QStringLiteral("Parametr %1 platí jen s --batch; okno bere jen adresář dat celku.").arg(a);
    }
    // Without a data directory, saving the settings is the one job left. --tisk is refused even
    // beside --uloz-vbk, since there would be no findings to print.
    if (cmd.Positional().isEmpty()) {
        if (cmd.Has("--tisk"))
            return QStringLiteral("Parametr --tisk tiskne seznam chyb kontroly a potřebuje ZDROJ, adresář dat celku.");
        if (!cmd.Has("--uloz-vbk"))
            return QStringLiteral("Chybí ZDROJ, adresář dat celku.");
    }
    if (cmd.Has("--uloz-vbk")) {
        const QString zvoleno = cmd.Value("--uloz-vbk");
        // A name that already has the extension comes back unchanged and passes without a look at
        // the disk. A changed name is accepted only when the given path is an existing directory.
        if (DoplnSouborNastaveni(zvoleno) != zvoleno && !QFileInfo(platform::MapPath(zvoleno)).isDir())
            return QStringLiteral("Soubor nastavení „%1“ nemá příponu .VBK a není adresářem.").arg(zvoleno);
    }
    return {};
}

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err, const TTiskSeznamu& tisk)
{
    const platform::cli::TCommandLine cmd(argumenty, {{"--batch"},
                                                      {"--nastaveni", true},
                                                      {"--ciselnik", true},
                                                      {"--brenk", true},
                                                      {"--kontroly", true},
                                                      {"--vbk", true},
                                                      {"--uloz-vbk", true},
                                                      {"--tisk", true}});
    if (const auto konec = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *konec;
    if (const QString chyba = ChybneVolani(cmd, argumenty); !chyba.isEmpty())
        return platform::cli::BadUse(chyba, kPouziti, err);
    // Created before the settings are saved and the checks run, because their messages go through
    // it to the error stream.
    TDavkoveOkno okno(err);
    const QString nastaveni = cmd.Value("--nastaveni", platform::ProgramDir());
    EnabledChecks povolene = SeberPovolene(VsechnyPrepinace());
    // One of the two options decides; the sets are not merged. With neither given, the full set
    // from above stays.
    const QString volba = cmd.LastOf({"--kontroly", "--vbk"});
    if (volba == QLatin1String("--kontroly")) {
        QString chyba;
        const auto kody = CtiSeznamKontrol(cmd.Value("--kontroly"), chyba);
        // A list that cannot be read is a wrong call, not an empty set: the usage is shown and
        // nothing is run or saved.
        if (!kody)
            return platform::cli::BadUse(chyba, kPouziti, err);
        povolene = SeberPovolene(*kody);
    } else if (volba == QLatin1String("--vbk")) {
        povolene = CtiNastaveni(cmd.Value("--vbk"));
    }
    try {
        if (cmd.Has("--uloz-vbk")) {
            TStavNastaveni stav{DoplnSouborNastaveni(cmd.Value("--uloz-vbk")), true};
            // This is the directory part of the file's path: "/data/x.VBK" gives "/data". It is
            // tested before saving so that the message can name the directory that does not exist.
            const QString adresar = QFileInfo(platform::MapPath(stav.Cesta)).absolutePath();
            if (!QFileInfo(adresar).isDir()) {
                okno.Zprava(QStringLiteral("Adresář „%1“ neexistuje; nastavení kontrol nebylo uloženo.")
                                .arg(QDir::toNativeSeparators(adresar)));
                return 1;
            }
            okno.Zprava(UlozNastaveni(povolene, stav, nastaveni));
        }
    } catch (const std::exception& e) {
        okno.Zprava(QString::fromUtf8(e.what()));
        return 1;
    }
    // Reached without a data directory only when --uloz-vbk was given, as ChybneVolani refuses the
    // other cases; the settings are saved by now.
    if (cmd.Positional().isEmpty())
        return 0;

    // The values follow the field order of TVolbyBehu; reordering its fields would mix up the
    // directories without an error, as they are all strings.
    TVolbyBehu volby{QDir(cmd.Positional().first()).absolutePath(), nastaveni, cmd.Value("--ciselnik"),
                     cmd.Value("--brenk")};
    // The reader's question for the GIS directory takes the one given (else
    // the stored one). With neither there is no table to look in: said once,
    // and the reader's question is left without a directory.
    if (!JeZnamAdresarGIS(volby.AdresarNastaveni, volby.AdresarBrenku)) {
        volby.BezTabulekGIS = true;
        // The notice appears only if an enabled check uses these tables; otherwise the missing
        // directory does not matter to the run.
        if (povolene.Obsahuje(72) || povolene.Obsahuje(103) || povolene.Obsahuje(116))
            okno.Zprava(QStringLiteral("Adresář tabulek výměr P0110 a P0135 není znám (vzv.ini [DATABASE] BRENK je "
                                       "prázdný): zadejte --brenk ADRESÁŘ. Oddělení se v nich nehledají."));
    } else {
        okno.NastavAdresar(AdresarGIS(volby.AdresarNastaveni, volby.AdresarBrenku));
    }
    QString posledniStav;
    TBeh beh;
    // The last text that is not empty is kept for the end of the run, so clearing the status line
    // does not lose it.
    beh.Stav = [&](const QString& text) {
        if (!text.isEmpty())
            posledniStav = text;
    };
    // The set cannot change during a batch run, so each collection gets the same one. Preruseni
    // stays null: there is no button to interrupt the run.
    beh.Povolene = [&] { return povolene; };
    QString chyba;
    const TVysledekBehu vysledek = SpustKontroly(volby, beh, chyba);
    // No unit was opened, so there are no rows of this run to print, and an error table already in
    // the directory must not be listed as its result.
    if (vysledek == TVysledekBehu::ZadnyCelek) {
        okno.Zprava(chyba);
        return 3;
    }
    bool vypsano = true;
    // Also done after a run that ended with an error, since the rows written before it remain. A
    // failure to list or print them makes the exit code 1 even when the checks themselves
    // finished.
    try {
        VypisChyby(volby.Zdroj, out);
        if (cmd.Has("--tisk") && tisk)
            tisk(volby.Zdroj, cmd.Value("--tisk"));
    } catch (const std::exception& e) {
        okno.Zprava(QString::fromUtf8(e.what()));
        vypsano = false;
    }
    // Flushed before the closing messages, so that the rows come before them when both streams go
    // to the same terminal.
    out.flush();
    if (vysledek == TVysledekBehu::ChybaBehu)
        okno.Zprava(chyba);
    err << posledniStav << '\n';
    return vysledek == TVysledekBehu::ChybaBehu || !vypsano ? 1 : 0;
}

} // namespace galvet
