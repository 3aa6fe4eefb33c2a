/*
 * Loads a forest unit and prints a tab-separated summary of it, or does one of the smaller jobs
 * that end earlier: a server command, a search in an area table, or naming the kind of a source.
 * Spust chooses the job, opens the unit and starts the requested targets (a saved copy, a server
 * database, exchange files, reports). It then loads one compartment after another and passes each
 * to the counters and the targets before the next replaces it. Targets are finished after the
 * loop, and the summary is printed once they have succeeded. Messages go to `err`, results to
 * `out`.
 */
#include "tools/lhcinfo/lhcinfo.h"
#include "tools/lhcinfo/unitoptions.h"
#include "tools/lhcinfo/reportoptions.h"
#include "tools/lhcinfo/serveroptions.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "forest/model/landrows.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "forest/codelists/ciselnik.h"
#include "unit/core/fstexport.h"
#include "unit/core/seznamystandardu.h"
#include "unit/core/ulozenicelku.h"
#include "unit/reports/vypocty.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/compartment.h"

#include "platform/cli/arguments.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/gis/brenk.h"

#include <QCoreApplication>
#include <QDir>

#include <map>
#include <optional>

namespace lhcinfo {

namespace {

// The exit codes promised in this text are the values returned by Spust and HledejVymery, so a
// change to one has to be carried into the other.
const platform::cli::TUsage kPouziti{
    "Použití: lhcinfo [--nastaveni ADRESÁŘ] [--ciselnik ADRESÁŘ] [--barvy] [--strom] [--uloz CÍL]\n"
    "                 [--fst CÍL|97|1999|2000 [--gmb]] [--rozpoznej] [--pocty] [--phsini] [--majitele] ZDROJ\n"
    "         lhcinfo --p0110 SOUBOR ODD [DIL POR SKUPINA] | --p0135 SOUBOR ODD\n"
    "Rozpozná a načte lesní celek v adresáři ZDROJ a vypíše jeho souhrn (řádky název<TAB>hodnota).\n"
    "  --nastaveni  adresář s vzv.ini (výchozí adresář programu)\n"
    "  --ciselnik   adresář číselníků\n"
    "  --barvy      načte i barvy buněk\n"
    "  --strom      přidá řádek za každý prvek\n"
    "  --uloz CÍL   uloží celek celý do CÍL (prázdný CÍL se naplní ze šablony PRAZDDATA/ZDROJ)\n"
    "  --fst CÍL    zapíše celek jako výměnné soubory do CÍL; 97, 1999 nebo 2000 do adresáře celku\n"
    "  --gmb        s --fst podle GMB.INI do PLAVAGMB\n"
    "  --rozpoznej  jen druh zdroje, nic neotevře ani nezapíše\n"
    "  --pocty      po souhrnu počty řádků celku pro výměnné soubory\n"
    "  --phsini     po souhrnu nastavení tisku hospodářské knihy z PHS.ini\n"
    "  --majitele   po souhrnu seznam majitelů s jejich porosty\n"
    "  --p0110, --p0135  vyhledá oddělení v tabulce ploch SOUBOR bez okna\n"
    "  --vypocty   spočte sestavy hospodářské knihy do tabulek ZDROJ/vypocty (řádky tabulka<TAB>počet řádků)\n"
    "  --excel     s --vypocty i sešity sestav ze šablon (řádky sešit<TAB>ok); --sablony ADRESÁŘ šablon\n"
    "  --uznane KRAJ AB|C FILTR  uznané porosty kraje (0 všechny), tříd A,B nebo C a dřeviny (* všechny)\n"
    "              do čtyř sešitů (řádky sešit<TAB>ok)\n"
    "  --plan-pece 1|2|3  plán péče: jen probírky; probírky, těžby, zalesnění; dle vyhlášky\n"
    "  --dotace ROKY [--parcely SOUBOR]  sešity dotací (věk + ROKY, parcely z tabulky SOUBOR)\n"
    "Návratový kód 0; 1 s hlášením; 2 když tabulka ploch oddělení nemá; 3 když nic nebylo rozpoznáno.\n"
    "Server (aliasy v aliases.ini v adresáři --nastaveni):\n"
    "         lhcinfo --zaloz-schema ALIAS | --lhp ALIAS seznam|smaz|precisluj|kopiruj ...\n"
    "         --uloz-lhp ALIAS [--lhc-kod-id N] [--prepis], --uloz-gmb ALIAS [--prepis], --z-lhp|--z-gmb ALIAS KOD/ID\n",
    0, 5};

// The rows of counts in the summary, in printing order. The names have to match what Trida
// returns; a class missing here is still counted but gets no row.
const char* const kTridy[] = {"TOddeleni", "TDilec", "TPorost", "TPorostniSkupina", "TEtaz", "TDrevina", "TZalesneni",
                              "TPoskozeni", "TBezlesi", "TJinyPozemek", "TOstatni", "TKategorie1", "TZvlSt"};

QString Trida(forest::TObecnyLesniPrvek& e)
{
    // The class as published, without the "Moje" of the unit's own subclasses.
    QString jmeno = e.ClassName();
    // "TPorostMoje" becomes "TPorost", so a unit's own subclass is counted under the same key as
    // its base class.
    if (jmeno.endsWith(QLatin1String("Moje")))
        jmeno.chop(4);
    return jmeno;
}

QString Radek(forest::TObecnyLesniPrvek& e)
{
    // The label is the full designation, or the element's name where that is empty. The header is
    // the exception: it is labelled with its LHC_KOD, even if that is empty.
    QString oznaceni = e.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
    if (e.Is<forest::TLHC>())
        oznaceni = e.GetPropertyAsString(QStringLiteral("LHC_KOD"));
    else if (oznaceni.isEmpty())
        oznaceni = e.Name();
    QStringList casti{Trida(e), oznaceni.trimmed()};
    casti << storage::UlozeneVlastnosti(e);
    return casti.join(QLatin1Char('\t'));
}

// --p0110 FILE ODD [DIL POR SKUPINA] and --p0135 FILE ODD: the area table
// FILE searched without a window, the status and row count, then the rows.
int HledejVymery(bool p0135, const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    // argumenty: FILE ODD [DIL POR SKUPINA]
    if (argumenty.size() != 2 && (p0135 || argumenty.size() != 5))
        return platform::cli::BadUse({}, kPouziti, err);
    // No window: the table FILE itself, whatever its name; one that does
    // not serve is not looked for elsewhere.
    platform::ScriptedInteraction bezOken;
    // One refusal is queued for the question asked when the table does not serve; the question's
    // text is read back below and reported on `err`.
    bezOken.QueueAnswer(platform::Answer::No);
    storage::tBrenkNacti brenk;
    brenk.SetTabulka(QFileInfo(argumenty[0]).absoluteFilePath());
    const int odd = argumenty[1].toInt();
    // Points at a query inside `brenk`, so it is valid no longer than that object.
    platform::db::TQuery* q = nullptr;
    if (p0135) {
        brenk.VyhledejP0135(odd, false);
        q = &brenk.Q_P0135();
    } else {
        const bool cast = argumenty.size() == 5;
        // With five arguments the search is narrowed by DIL, POR and SKUPINA and the last
        // parameter is 3; with two, those parts are empty and it is 0.
        brenk.VyhledejP0110(odd, cast ? argumenty[2] : QString(), cast ? argumenty[3] : QString(),
                            cast ? argumenty[4] : QString(), false, cast ? 3 : 0);
        q = &brenk.Q_P0110();
    }
    // Just the first line of a question is reported, which keeps one line of `err` for each.
    for (const QString& otazka : bezOken.Texts(QStringLiteral("ask")))
        err << otazka.section(QLatin1Char('\n'), 0, 0) << '\n';
    // An inactive query has no rows to count or walk, so 0 is printed as the count. The exit code
    // does not depend on this but on the status: 0 for Nalezena, otherwise 2.
    const bool radky = q->Active();
    out << int(brenk.Stav()) << '\t' << (radky ? q->RecordCount() : 0) << '\n';
    if (!radky)
        return brenk.Stav() == storage::tBrenkNacti::Nalezena ? 0 : 2;
    // Rows are printed whatever the status is, so a caller has to look at the exit code or the
    // first line before using them.
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList hodnoty;
        for (int i = 0; i < q->FieldCount(); ++i)
            hodnoty << q->Fields(i).AsString().trimmed();
        out << hodnoty.join(QLatin1Char('\t')) << '\n';
    }
    return brenk.Stav() == storage::tBrenkNacti::Nalezena ? 0 : 2;
}

} // namespace

namespace {

// "97", "1999" or "2000": the layout of an export into the unit's exchange
// directory; anything else is a target directory of the 1999 layout.
std::optional<forest::TVerzeFST> VerzeFST(const QString& argument)
{
    // An empty argument ends in nullopt as well, just like a directory, so the caller has to test
    // for empty before it takes the text as a target.
    if (argument == QLatin1String("97"))
        return forest::TVerzeFST::Plava97;
    if (argument == QLatin1String("1999"))
        return forest::TVerzeFST::Rok1999;
    if (argument == QLatin1String("2000"))
        return forest::TVerzeFST::Rok2000;
    return std::nullopt;
}

} // namespace

int Spust(const QStringList& vsechnyArgumenty, QTextStream& out, QTextStream& err)
{
    const QStringList& argumenty = vsechnyArgumenty;
    // Server commands are tried before the option table below is applied. A returned value is the
    // exit code of a finished command; no value means that the arguments are for the rest of this
    // function.
    if (const std::optional<int> kod = SpustPrikazServeru(argumenty, out, err))
        return *kod;
    // An entry with `true` takes the next argument as its value. --p0110 and --p0135 do not, so
    // their operands arrive as positional ones: "--p0110 T.DB 4" leaves T.DB and 4 for
    // HledejVymery.
    const platform::cli::TCommandLine prikaz(argumenty, {{"--nastaveni", true},
                                                         {"--ciselnik", true},
                                                         {"--barvy"},
                                                         {"--strom"},
                                                         {"--rozpoznej"},
                                                         {"--uloz", true},
                                                         {"--fst", true},
                                                         {"--gmb"},
                                                         {"--p0110"},
                                                         {"--p0135"},
                                                         kVolbaPocty, kVolbaPhsIni, kVolbaMajitele,
                                                         LHCINFO_SERVEROVE_VOLBY,
                                                         LHCINFO_SESTAVOVE_VOLBY});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const TVolbySestav sestavy(prikaz);
    if (!sestavy.Chyba().isEmpty())
        return platform::cli::BadUse(sestavy.Chyba(), kPouziti, err);
    const QStringList& pozicni = prikaz.Positional();
    if (prikaz.Has("--p0110") && prikaz.Has("--p0135"))
        return platform::cli::BadUse(QStringLiteral("Parametry --p0110 a --p0135 nelze zadat spolu."), kPouziti, err);
    // Has to come before the check for a single positional argument, since the search takes two or
    // five and counts them itself.
    if (prikaz.Has("--p0110") || prikaz.Has("--p0135"))
        return HledejVymery(prikaz.Has("--p0135"), pozicni, out, err);
    const bool zeServeru = ZdrojZeServeru(prikaz);
    // One positional argument is required whether or not the unit comes from a server. With two,
    // the message names the second.
    if (pozicni.size() != 1)
        return platform::cli::BadUse(
            pozicni.isEmpty() ? QString() : QStringLiteral("Nadbytečný parametr: %1").arg(pozicni[1]), kPouziti, err);
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = prikaz.Value("--nastaveni");
    nastaveni.AdresarCiselniku = prikaz.Value("--ciselnik");
    // The option asks for colours while the setting switches them off, hence the negation: without
    // --barvy the unit loads with no cell colours.
    nastaveni.BezBarev = !prikaz.Has("--barvy");
    const bool strom = prikaz.Has("--strom");
    const bool rozpoznej = prikaz.Has("--rozpoznej");
    const QString cil = prikaz.Value("--uloz");
    const QString cilFST = prikaz.Value("--fst");
    const bool gmb = prikaz.Has("--gmb");
    const QString zdroj = pozicni.first();
    // Ends before the classes are registered and before a target is started, so options such as
    // --uloz have no effect together with --rozpoznej.
    if (rozpoznej) {
        // The kind of any source, nothing opened or written.
        const forest::TRozpoznani r = forest::RozpoznejZdrojDat(zdroj);
        for (const QString& z : r.Zpravy)
            err << z << '\n';
        if (!r.Chyba.isEmpty()) {
            err << r.Chyba << '\n';
            return 1;
        }
        out << "DruhZdrojeDat\t" << r.Druh << '\n';
        out << "LHC_KOD\t" << r.LHC_KOD << '\n';
        out << "AdresarStandardu\t" << r.AdresarStandardu << '\n';
        // Being unable to tell the kind is not an error here: the three rows are printed and 3 is
        // returned, while an error above gives 1 and no rows.
        return r.Druh == forest::kZdrojNerozpoznan ? 3 : 0;
    }
    forest::RegisterForestEntityClasses();
    // Set before the unit opens, so that it is in force for the areas parsed in the loop below.
    platform::SetDecimalSeparator(QLatin1Char('.'));
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    if (!(zeServeru ? OtevriZeServeru(prikaz, celek, chyba) : celek.Otevri(zdroj, chyba))) {
        err << chyba << '\n';
        // Code 3 is kept for a directory whose kind was not recognised; a known kind that fails to
        // open gives 1, and so does a failure with a server source.
        return !zeServeru && celek.DruhZdrojeDat() == forest::kZdrojNerozpoznan ? 3 : 1;
    }
    // A whole save: written beside CIL and swapped in when complete.
    std::optional<forest::TUlozeniCelku> ulozeni;
    if (!cil.isEmpty()) {
        // The template is looked for beside the source: for /d/ZDROJ it is /d/PRAZDDATA/ZDROJ.
        QDir zdrojovy(zdroj);
        zdrojovy.cdUp();
        const QString sablona = QDir(zdrojovy.filePath(QStringLiteral("PRAZDDATA"))).filePath(QStringLiteral("ZDROJ"));
        ulozeni.emplace(celek);
        // Started before the first compartment is loaded, so that an unusable target ends the run
        // early and the loop can hand over compartments from the first one on.
        if (!ulozeni->Zacni(cil, sablona, chyba)) {
            err << chyba << '\n';
            return 1;
        }
    }
    // The pointer may be null for two reasons, told apart by `chyba`: with a message the target
    // could not be made, without one none was asked for. This relies on `chyba` being empty here,
    // which holds because the failures above have returned.
    std::unique_ptr<TCilNaServeru> naServer = CilNaServeru(prikaz, chyba);
    if (!chyba.isEmpty() || (naServer && !naServer->Zacni(celek, chyba))) {
        err << chyba << '\n';
        return 1;
    }
    forest::TLHC& lhc = *celek.LHC();
    std::unique_ptr<forest::TExportCelkuFST> exportFST;
    std::unique_ptr<forest::TSeznamyStandarduFST> seznamyFST;
    if (std::optional<forest::TVerzeFST> verze = VerzeFST(cilFST)) {
        // A unit loaded from Zevlo97-Paradox has its own variant of the 1999 layout; "97" and
        // "2000" are taken as given.
        if (*verze == forest::TVerzeFST::Rok1999 && celek.JakBylNacten() == QLatin1String("Zevlo97-Paradox"))
            verze = forest::TVerzeFST::Rok1999Z97;
        // A layout: the set goes into the unit's exchange directory, with
        // the column lists of the INI files beside the program (--nastaveni).
        const QString adresarProgramu =
            nastaveni.AdresarNastaveni.isEmpty() ? QCoreApplication::applicationDirPath() : nastaveni.AdresarNastaveni;
        // --gmb changes the INI file, and through it both the column lists and the directory that
        // AdresarPlavau returns.
        const QString ini = QDir(adresarProgramu).filePath(gmb ? QStringLiteral("GMB.INI") : QStringLiteral("zevlo.ini"));
        seznamyFST = std::make_unique<forest::TSeznamyStandarduFST>(
            lhc, forest::TNastaveniSeznamuFST{celek.JakBylNacten(), ini, adresarProgramu, celek.PHSNazev()});
        // A Paradox set is its own standard directory.
        const QString standard = celek.AdresarStandardu().isEmpty() ? zdroj : celek.AdresarStandardu();
        exportFST = std::make_unique<forest::TExportCelkuFST>(forest::AdresarPlavau(standard, ini), *verze, seznamyFST.get());
        // Given before Zacni, so the code lists are in place when the export starts. The cast
        // yields null if the unit's code lists are of another class.
        exportFST->NastavCiselnik(dynamic_cast<forest::tciselnik*>(lhc.GetCiselnik()));
        if (!exportFST->Zacni(lhc, standard, chyba)) {
            err << chyba << '\n';
            return 1;
        }
    } else if (!cilFST.isEmpty()) {
        // A target directory is written in the 1999 layout without column lists from an INI file,
        // so --gmb makes no difference in this branch.
        exportFST = std::make_unique<forest::TExportCelkuFST>(cilFST, QStringLiteral("1999"));
        if (!exportFST->Zacni(lhc, celek.AdresarStandardu(), chyba)) {
            err << chyba << '\n';
            return 1;
        }
    }
    // Null unless reports are to be computed, so it is tested before use in the loop and passed on
    // as it is to Proved.
    const std::unique_ptr<forest::TSestavyCelku> vypocty = sestavy.ZacniVypocty(celek);
    std::map<QString, int> pocty;
    double plocha = 0;
    // The header belongs to no compartment and is not met in the walk, so its row is put in first,
    // ahead of the rows that --strom adds.
    QStringList radky{Radek(lhc)};
    QStringList zpravy;
    // The unit holds one compartment at a time: each is counted, printed
    // and saved as it loads.
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy)) {
        storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
            // A key met for the first time starts at 0, so the first element of a class makes it
            // 1.
            ++pocty[Trida(e)];
            // The area is summed over stand groups alone; adding the property of other elements
            // would change what the PSK_P row means.
            if (e.Is<forest::TPorostniSkupina>())
                plocha += platform::ParseNumber(e.GetPropertyAsString(QStringLiteral("PSK_P")));
            if (strom)
                radky << Radek(e);
        });
        // The call takes no compartment, so it has to be made while `odd` is still the one the
        // unit holds.
        if (vypocty)
            vypocty->ZpracujOddeleniDoSestav();
        // Returning here leaves out Dokonci, and with it the swap, so the target directory is not
        // replaced by a half-written copy.
        if (ulozeni && !ulozeni->UlozOddeleni(*odd, chyba)) {
            err << chyba << '\n';
            return 1;
        }
        if (exportFST)
            exportFST->PridejOddeleni(*odd);
        if (naServer && !naServer->UlozOddeleni(*odd, chyba)) {
            err << chyba << '\n';
            return 1;
        }
    }
    // A unit that did not load whole is saved nowhere: the rows and
    // compartments left out are named and the target stays as it was.
    if ((ulozeni || naServer) && celek.PocetNenactenychOddeleni() > 0) {
        // The messages have to be printed here because this path returns before the place where
        // they are otherwise written.
        for (const QString& z : zpravy)
            err << z << '\n';
        err << (ulozeni ? QStringLiteral("Celek se nenačetl celý, do %1 nebyl uložen; %1 zůstal beze změny.").arg(cil)
                        : QStringLiteral("Celek se nenačetl celý, do databáze nebyl uložen; databáze zůstala beze změny."))
            << '\n';
        return 1;
    }
    // The targets are finished one after another, server, saved copy, exchange files, and a
    // failure returns at once. If the server refuses, the copy is not swapped in and the export is
    // not completed; if the copy fails, the server has already been finished.
    if (naServer && !naServer->Dokonci(chyba)) {
        err << chyba << '\n';
        return 1;
    }
    if (ulozeni && !ulozeni->Dokonci(chyba)) {
        err << chyba << '\n';
        return 1;
    }
    if (exportFST && !exportFST->Dokonci(chyba)) {
        err << chyba << '\n';
        return 1;
    }
    // Warnings do not stop an export; they are reported after it is complete and leave the exit
    // code alone.
    if (exportFST)
        for (const QString& z : exportFST->Upozorneni())
            err << z << '\n';
    for (const QString& z : zpravy)
        err << z << '\n';
    out << "DruhZdrojeDat\t" << celek.DruhZdrojeDat() << '\n';
    out << "JakBylNacten\t" << celek.JakBylNacten() << '\n';
    out << "LHC_KOD\t" << lhc.GetPropertyAsString(QStringLiteral("LHC_KOD")) << '\n';
    out << "LHC_NAZ\t" << lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")) << '\n';
    // A class that never occurred is printed with 0, because the lookup adds the missing key, so
    // the summary has the same rows for any unit.
    for (const char* t : kTridy)
        out << t << '\t' << pocty[QLatin1String(t)] << '\n';
    // Rounded to two decimals for printing alone, so 12.5 reads 12.50; the sum itself is kept in
    // full.
    out << "PSK_P\t" << QString::number(plocha, 'f', 2) << '\n';
    if (strom)
        for (const QString& r : radky)
            out << r << '\n';
    VypisSluzbyCelku(prikaz, celek, out, err);
    // The code of the reports is returned if the whole unit was loaded. With one compartment
    // missing the result is 1 even when the reports gave 0, although the summary has been printed.
    const int kodSestav = sestavy.Proved(celek, vypocty.get(), out, err);
    if (exportFST)
        err << exportFST->Zapsano() << '\n'; // where the exchange files went
    // A compartment that could not be loaded is missing from all of this.
    return celek.PocetNenactenychOddeleni() > 0 ? 1 : kodSestav;
}

} // namespace lhcinfo
