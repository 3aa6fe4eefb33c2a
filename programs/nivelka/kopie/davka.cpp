/*
 * Runs one copy or delete command between two sets of tables without a window and turns its
 * outcome into an exit code. SpustDavku checks the whole call first, then the two directories, and
 * only then opens the tables through OtevriModuly. The chosen command is wrapped in a function and
 * handed to SpustPrikaz together with TRozhodovaniDavky, which holds the answers given on the
 * command line. The result for the copied row is kept apart from the command's own result and is
 * looked at last.
 */
#include "programs/nivelka/kopie/davka.h"

#include "programs/nivelka/kopie/davkoverozhodovani.h"
#include "programs/nivelka/kopie/kopirovani.h"
#include "programs/nivelka/kopie/mazani.h"
#include "programs/nivelka/kopie/moduly.h"
#include "programs/nivelka/kopie/prikaz.h"
#include "programs/nivelka/kopie/seznam.h"

#include "platform/cli/arguments.h"
#include "platform/db/sql/query.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>

#include <exception>

namespace nivelka {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: nivelka --batch [--nastaveni ADRESÁŘ] [--ciselnik ADRESÁŘ] [--odpoved KÓD]… PŘÍKAZ ODKUD KAM\n"
    "Kopírování dat mezi dvěma sadami tabulek bez okna.\n"
    "  PŘÍKAZ       vse                          \"Všechna data\"\n"
    "               radek ODD [DIL [POR [PSK]]]  \"Řádek\" na tomto řádku\n"
    "               tabulka SEZNAM               \"Celou tabulku\" ze zvolené tabulky\n"
    "               smaz ODD [DIL [POR [PSK]]]   \"Smaž řádek\" v cílové databázi\n"
    "  ODKUD, KAM   adresáře dat, ze kterého se načítá a do kterého\n"
    "  --nastaveni  adresář s vzv.ini (výchozí adresář programu)\n"
    "  --ciselnik   adresář číselníků\n"
    "  --odpoved    odpovědi na střety a dotazy v pořadí: N, P, S, D:OZNAČENÍ, Ano, Ne;\n"
    "               poslední platí pro všechny další, bez odpovědi první střet příkaz zastaví\n"
    "Návratový kód 0 hotovo; 1 chybný vstup nebo příkaz selhal; 2 chybné volání; 4 dotaz bez odpovědi.\n",
    3, 7};

// Code 2 does not arise here, because a wrong call has already been turned away through BadUse.
// The last return covers a value outside the enumerators.
int KodVysledku(TVysledekPrikazu v)
{
    switch (v) {
    case TVysledekPrikazu::Hotovo: return 0;
    case TVysledekPrikazu::ChybnaOdpoved: return 1;
    case TVysledekPrikazu::BezOdpovedi: return 4;
    case TVysledekPrikazu::Ukonceno:
    case TVysledekPrikazu::Chyba: return 1;
    }
    return 1;
}

// Fills the marks from the left: "12 a" sets Odd and Dil and leaves Por and Psk without a value,
// which is not the same as an empty text. There are four slots, so the caller must have limited
// the count to 4.
TRadekSeznamu RadekZArgumentu(const QStringList& oznaceni)
{
    TRadekSeznamu r;
    std::optional<QString>* pole[] = {&r.Odd, &r.Dil, &r.Por, &r.Psk};
    for (qsizetype i = 0; i < oznaceni.size(); ++i)
        *pole[i] = oznaceni[i];
    return r;
}

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine cmd(
        argumenty, {{"--batch"}, {"--nastaveni", true}, {"--ciselnik", true}, {"--odpoved", true}});
    if (const auto konec = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *konec;
    const QStringList p = cmd.Positional();
    const QString prikaz = p.first();
    // The last two arguments are the directories and the first is the command, so "radek 12 a X Y"
    // has 5 and leaves mid(1, 2), that is 12 and a. The shortest call, vse with two directories,
    // has 3.
    const QStringList argumentyPrikazu = p.mid(1, p.size() - 3);
    const qsizetype pocet = argumentyPrikazu.size();
    const bool radkovy = prikaz == QLatin1String("radek") || prikaz == QLatin1String("smaz");
    if (!((prikaz == QLatin1String("vse") && pocet == 0) || (prikaz == QLatin1String("tabulka") && pocet == 1) ||
          (radkovy && pocet >= 1 && pocet <= 4)))
        return platform::cli::BadUse(QStringLiteral("Chybný příkaz: %1").arg(p.mid(0, p.size() - 2).join(QLatin1Char(' '))),
                                     kPouziti, err);
    // Answers are checked before anything is opened, so a mistyped one ends with code 2 and leaves
    // the data untouched.
    for (const QString& o : cmd.Values("--odpoved"))
        if (!JeOdpoved(o))
            return platform::cli::BadUse(QStringLiteral("Neznámá odpověď: %1").arg(o), kPouziti, err);

    TRozhodovaniDavky rozhodovani(cmd.Values("--odpoved"), err);
    TVolbyModulu volby;
    volby.AdresarNastaveni = cmd.Value("--nastaveni");
    volby.AdresarCiselniku = cmd.Value("--ciselnik");
    volby.Odkud = QDir(p[p.size() - 2]).absolutePath();
    volby.Kam = QDir(p.last()).absolutePath();
    // Both directories have to exist already, the target too; a missing one is bad input with code
    // 1, not a wrong call.
    for (const QString& adresar : {volby.Odkud, volby.Kam})
        if (!QDir(adresar).exists()) {
            rozhodovani.Zprava(QStringLiteral("Adresář %1 neexistuje.").arg(adresar));
            return 1;
        }
    TModuly moduly;
    QString chyba;
    if (!OtevriModuly(volby, moduly, chyba)) {
        rozhodovani.Zprava(chyba);
        return 1;
    }
    storage::TOvr98& kam = *moduly.Kam;
    // Deleting works on the target alone and leaves before the check for the LHC row, which only
    // the copying commands require.
    if (radkovy && prikaz == QLatin1String("smaz")) {
        const TRadekSeznamu radek = RadekZArgumentu(argumentyPrikazu);
        return KodVysledku(SpustPrikaz(kam, rozhodovani, [&](TRozhodovani& r) { SmazRadek(kam, radek, r); }));
    }
    if (!TKopirovani::MaRadekLHC(kam)) {
        rozhodovani.Zprava(QStringLiteral("V cílové databázi chybí řádek LHC."));
        return 1;
    }
    // The command vse never sets this, so it has to start as Nahrano for the test at the end.
    int vysledekRadku = Nahrano;
    std::function<void(TRozhodovani&)> beh;
    // Declared out here because beh refers to it and runs only after the branch has ended. For the
    // same reason the radek branch copies its local row into the function.
    platform::db::TQuery seznam;
    if (prikaz == QLatin1String("vse")) {
        beh = [&](TRozhodovani& r) { TKopirovani(*moduly.Odkud, kam, r).NahrajVsechnaData(); };
    } else if (prikaz == QLatin1String("radek")) {
        const TRadekSeznamu radek = RadekZArgumentu(argumentyPrikazu);
        beh = [&, radek](TRozhodovani& r) { vysledekRadku = TKopirovani(*moduly.Odkud, kam, r).NahrajRadek(radek, true); };
    } else {
        try {
            OtevriVybranouTabulku(seznam, argumentyPrikazu.first());
        } catch (const std::exception& e) {
            rozhodovani.Zprava(QString::fromUtf8(e.what()));
            return 1;
        }
        beh = [&](TRozhodovani& r) {
            TKopirovani kopirovani(*moduly.Odkud, kam, r);
            // The loop condition reads this before the first row, so it is set afresh here. Only
            // ChybiSloupecOdd stops the list; after any other result the next row is tried.
            vysledekRadku = Nahrano;
            for (seznam.First(); !seznam.Eof() && vysledekRadku != ChybiSloupecOdd; seznam.Next())
                vysledekRadku = kopirovani.NahrajRadek(RadekDotazu(seznam), true);
        };
    }
    const int kod = KodVysledku(SpustPrikaz(kam, rozhodovani, beh));
    // A failed or unanswered command keeps its own code, 1 or 4; the row result matters only when
    // the command finished.
    if (kod != 0)
        return kod;
    // A listed row naming nothing in the source is bad input for a single row;
    // a whole list skips such rows, but a list without ODD is refused.
    const bool spatnyVstup = prikaz == QLatin1String("radek") ? vysledekRadku != Nahrano : vysledekRadku == ChybiSloupecOdd;
    return spatnyVstup ? 1 : 0;
}

} // namespace nivelka
