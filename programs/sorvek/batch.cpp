/*
 * Runs the program from the command line without a window. SpustDavku first takes --tisk, --etat
 * and --word out of a copy of the arguments, because their values do not fit the general parser,
 * which then reads the rest. After the checks it opens the unit and does the calculation, the
 * felling limits, the prints and the Word documents in this order, whatever order the options came
 * in. All steps share one TRelace, so each works on the state the earlier ones left. The first
 * step that fails ends the run with its exit code.
 */
#include "programs/sorvek/batch.h"

#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/documents/spreadsheet.h"
#include "programs/sorvek/documents/word.h"
#include "programs/sorvek/lists/reports.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/fellingdialogs.h"
#include "programs/sorvek/printouts/printjob.h"
#include "programs/sorvek/session.h"

#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "platform/cli/arguments.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace sorvek {
namespace {

// The names listed under --tisk must agree with what NajdiTiskovouSestavu and JeSeznamNeboPlochy
// accept, the range 0-17 with kPocetVystupu, and the exit codes with the returns below; nothing
// ties this text to them.
const platform::cli::TUsage kPouziti{
    "Použití: sorvek [--program ADRESAR] [DATA]\n"
    "        sorvek --batch DATA [--program ADRESAR] [--vypocet [--s-kurou] [--32e ano|ne] [--bez-xls] [--bez-rtf]]\n"
    "               [--etat TO TV] [--plochy|--vymery] [--tisk SESTAVA VYSTUP.pdf]...\n"
    "               [--word [N,N,...] [--jeden-dokument]]\n"
    "  --batch DATA   otevře jednotku v adresáři DATA bez okna\n"
    "  --program DIR  adresář programu (vzv.ini, Ciselnik, prumzakm)\n"
    "  --vypocet      spustí \"Výpočet pro všechny sestavy\"\n"
    "  --s-kurou      zásoby a těžby s kůrou\n"
    "  --32e ano|ne   induktivní etát u subkategorie 32e (jinak podle Sorvek.ini)\n"
    "  --bez-xls      bez souboru Tabulky.xlsx\n"
    "  --bez-rtf      bez dokumentů RTF\n"
    "  --etat TO TV   maximální mýtní a předmýtní těžba jako OK dialogu maximální výše těžeb\n"
    "  --tisk SESTAVA VYSTUP.pdf  vytiskne sestavu do souboru PDF (lze opakovat); SESTAVA je\n"
    "                 0 titulní list, 1, 2, 3 (SLHP), 3p (podrobné), 4, 5, 6, 7 těžební ukazatelé,\n"
    "                 hromadne, hromadne-p (hromadný tisk s tabulkou 3 SLHP / podrobnou),\n"
    "                 seznamy meldr, duvto, duvto-n, zalesneni, holiny, vylepseni, ztezby,\n"
    "                 podrevinach, genkl, vychova a plochové tabulky plochy-l, plochy-p,\n"
    "                 plochy-s, verze-a\n"
    "  --plochy, --vymery  plochové tabulky podle ploch nebo výměr (výchozí výměry)\n"
    "  --word [N,...] \"Dokumenty Word\": výstupy N (0-17; jinak podle Sorvek.ini) do Tabulky/*.docx\n"
    "  --jeden-dokument  výstupy také spojí do Tabulky.docx\n"
    "Vypíše řádek NAZEV<TAB>řádků za každý zapsaný soubor, zprávy jako MSG: text na stderr.\n"
    "Návratový kód: 0 hotovo, 1 chyba, 2 chybné volání, 3 sestava nebyla spočtena.\n",
    0, 1};

// One option of two values ("--tisk SESTAVA VYSTUP.pdf", "--etat TO TV").
struct TDvojice {
    QString Prvni, Druha;
};

// Takes every `volba` with its two values out of the arguments, in order;
// false with `chyba` when one lacks its values.
bool VyberDvojice(QStringList& argumenty, const QString& volba, std::vector<TDvojice>& dvojice, QString& chyba,
                  const QString& chybiHodnoty)
{
    // The loop header has no step, because removing three arguments moves the next one to index i.
    // With "--tisk 4 a.pdf --word" the first pass removes indexes 0 to 2 and the second looks at
    // "--word", again at index 0.
    for (qsizetype i = 0; i < argumenty.size();) {
        if (argumenty[i] != volba) {
            ++i;
            continue;
        }
        // Both i + 1 and i + 2 must be valid indexes: "--tisk 4" at the end has size 2 and i = 0,
        // so 2 >= 2 reports the missing value. The two values are taken whatever they look like,
        // even with a leading dash.
        if (i + 2 >= argumenty.size()) {
            chyba = chybiHodnoty;
            return false;
        }
        dvojice.push_back({argumenty[i + 1], argumenty[i + 2]});
        argumenty.remove(i, 3);
    }
    return true;
}

using TTisk = TDvojice;

// Takes "--word" and the list of outputs after it, when one follows, out of
// the arguments; false with `chyba` for a number outside 0-17.
bool VyberWord(QStringList& argumenty, bool& word, std::optional<std::vector<int>>& vystupy, QString& chyba)
{
    const qsizetype i = argumenty.indexOf(QStringLiteral("--word"));
    if (i < 0)
        return true;
    word = true;
    argumenty.remove(i);
    static const QRegularExpression seznam(QStringLiteral("^\\d+(,\\d+)*$"));
    // The list is optional, so the next argument counts as one only when it consists of numbers
    // parted by single commas. "3,5,12" is taken; "--vypocet" or "3,,5" stays among the arguments
    // for the parser.
    if (i < argumenty.size() && seznam.match(argumenty[i]).hasMatch()) {
        std::vector<int> v;
        for (const QString& n : argumenty[i].split(QLatin1Char(','))) {
            if (n.toInt() >= kPocetVystupu) {
                chyba = QStringLiteral("Výstup %1 neexistuje (0 až 17).").arg(n);
                return false;
            }
            v.push_back(n.toInt());
        }
        // Set only when a list was given. Without one it stays nullopt, which Word reads as
        // keeping the selection from Sorvek.ini, so "no list" must not become an empty vector.
        vystupy = v;
        argumenty.remove(i);
    }
    return true;
}

// "Dokumenty Word" with the outputs given (else as Sorvek.ini holds them).
int Word(TRelace& relace, const std::optional<std::vector<int>>& vystupy, bool jeden,
         const std::function<void(const QString&)>& zprava)
{
    TSestavy& s = relace.Sestavy();
    s.Zprava = zprava;
    TNastaveniWordu n;
    n.Nacti(s.SorvekIni());
    if (vystupy) {
        // The list replaces the stored selection instead of adding to it: with outputs 0 and 4
        // ticked in the file, "--word 7" writes only output 7. The indexes below rely on the range
        // check in VyberWord.
        n.Zaskrtnute.fill(false);
        for (const int i : *vystupy)
            n.Zaskrtnute[size_t(i)] = true;
    }
    // The option can only switch the joined document on; when Sorvek.ini already asks for it,
    // leaving the option out does not switch it off.
    n.JedenDokument = n.JedenDokument || jeden;
    // A [Word seznam] whose keys name no output leaves nothing to write.
    if (std::none_of(n.Zaskrtnute.begin(), n.Zaskrtnute.end(), [](bool b) { return b; })) {
        zprava(QStringLiteral("Není vybrán žádný výstup do dokumentů Word (Sorvek.ini [Word seznam])."));
        return 1;
    }
    // The closing message names the documents written and their folder,
    // also those written before a failure.
    QStringList zapsane;
    TUdalostiWordu u;
    // The callback holds zapsane by reference, so the list has to outlive every call made through
    // u.
    u.Zapsano = [&zapsane](const QString& soubor) { zapsane << soubor; };
    const auto hlasZapsane = [&] {
        if (!zapsane.isEmpty())
            zprava(platform::JobDoneText(zapsane));
    };
    try {
        // A false result means that something was not computed and gives 3, while an exception
        // gives 1. The written documents are announced in both cases, after the error text when
        // there is one.
        const bool hotovo = ZapisDoWordu(s, n, u);
        hlasZapsane();
        return hotovo ? 0 : 3;
    } catch (const std::exception& e) {
        zprava(QString::fromUtf8(e.what()));
        hlasZapsane();
        return 1;
    }
}

// A list of the plan or an area report by its name.
bool JeSeznamNeboPlochy(const QString& nazev)
{
    // Used both for checking the names before the run and for choosing the way of printing in
    // Tiskni, so the two cannot disagree about which names are lists.
    return SestavySeznamu().contains(nazev) || SestavyPloch().contains(nazev);
}

// Prints a list or an area report into its PDF: 0 done, 3 not computed, 1 failed.
int TiskniSeznamDavky(TRelace& relace, const TTisk& tisk, bool vymery, const std::function<void(const QString&)>& zprava)
{
    QString chyba;
    if (TiskniSeznam(tisk.Prvni, tisk.Druha, ParametrySestav(relace.Sestavy(), vymery), chyba))
        return 0;
    zprava(chyba);
    // The exit code is told from the message itself: only the exact text kNespocteno gives 3.
    // Adding anything to chyba before this comparison would turn that case into 1.
    return chyba == kNespocteno ? 3 : 1;
}

// Prints one entry into one PDF: 0 done, 3 not computed (no file).
int Tiskni(TRelace& relace, const TTisk& tisk, bool vymery, const std::function<void(const QString&)>& zprava)
{
    // Lists and area reports go first because they write their PDF through TiskniSeznam and need
    // no print target in TSestavy.
    if (JeSeznamNeboPlochy(tisk.Prvni))
        return TiskniSeznamDavky(relace, tisk, vymery, zprava);
    const TTiskSestavy* sestava = NajdiTiskovouSestavu(tisk.Prvni);
    if (!sestava) {
        zprava(QStringLiteral("Neznámá sestava: %1").arg(tisk.Prvni));
        return 1;
    }
    TSestavy& s = relace.Sestavy();
    s.Zprava = zprava;
    auto sber = std::make_unique<TSberPdf>(tisk.Druha);
    // The collector is about to move into s, so the reference has to be taken before the move. It
    // may be used only until konec() removes the target, which is why Zahod comes before konec on
    // the failing paths.
    TSberPdf& pdf = *sber;
    s.NastavCil(std::move(sber));
    // Called on every way out after the target was set; otherwise the next step would still find
    // this PDF as the target of s.
    const auto konec = [&s] { s.NastavCil(nullptr); };
    try {
        if (!sestava->Tiskni(s)) {
            pdf.Zahod();
            konec();
            return 3;
        }
        // A report without pages is announced but still counts as done, so the following prints go
        // on. An exception thrown while finishing the file is handled below like one from the
        // printing itself.
        if (!pdf.Dokonci())
            zprava(QStringLiteral("Sestava %1 nemá žádnou stránku.").arg(tisk.Prvni));
    } catch (const std::exception& e) {
        pdf.Zahod();
        konec();
        zprava(QStringLiteral("Sestavu %1 nelze vytisknout: %2").arg(tisk.Prvni, QString::fromUtf8(e.what())));
        return 1;
    }
    konec();
    return 0;
}

// Turns the options into TVolby, lets relace complete them into the settings, and runs the
// calculation on the open unit. The settings are built once, before the run starts.
bool Vypocitej(TRelace& relace, const platform::cli::TCommandLine& cmd, QTextStream& out,
               const std::function<void(const QString&)>& zprava)
{
    const QString e32 = cmd.Value("--32e");
    TVolby volby;
    volby.SKurou = cmd.Has("--s-kurou");
    volby.DoExcelu = !cmd.Has("--bez-xls");
    volby.DoRTF = !cmd.Has("--bez-rtf");
    // The field is touched only when the option was given, so that its default can stand for "not
    // decided here". SpustDavku has already refused values other than "ano" and "ne", so anything
    // but "ano" means "ne".
    if (cmd.Has("--32e"))
        volby.Induktivni32e = e32 == QLatin1String("ano") ? 1 : 0;
    const TNastaveniVypoctu n = relace.Nastaveni(volby);

    TUdalostiVypoctu u;
    u.Zprava = zprava;
    u.Zapsano = [&out](const QString& soubor, int radku) {
        // A negative row count leaves the field after the tab empty, so the line keeps its two
        // columns. The flush after each line lets a program reading the output follow the
        // progress.
        out << soubor << '\t' << (radku >= 0 ? QString::number(radku) : QString()) << '\n' << Qt::flush;
    };
    TSesitTabulek sesit;
    TVypocet vypocet(n, u, nullptr, &sesit);
    QString chyba;
    // A failure may come without a text; then no empty message is printed, but the caller still
    // ends with 1.
    if (!vypocet.VypocetVsechSestav(relace.Celek(), chyba)) {
        if (!chyba.isEmpty())
            zprava(chyba);
        return false;
    }
    return true;
}

// The first option of the arguments that only the run without a window
// takes (the window takes --program and the data directory).
QString PrvniVolbaDavky(const QStringList& argumenty)
{
    // Skips --program together with its value, so a value with a leading dash is not mistaken for
    // an option. For "--program X --vypocet" it returns "--vypocet"; a lone "-" does not count.
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        if (argumenty[i] == QLatin1String("--program")) {
            ++i;
            continue;
        }
        if (argumenty[i].size() > 1 && argumenty[i].startsWith(QLatin1Char('-')))
            return argumenty[i];
    }
    return {};
}

} // namespace

int SpustDavku(const QStringList& zadane, QTextStream& out, QTextStream& err)
{
    // The original list is kept whole, because PrvniVolbaDavky later names an option from it that
    // may already have been taken out of this copy.
    QStringList argumenty = zadane;
    std::vector<TTisk> tisky;
    std::vector<TDvojice> etaty;
    QString spatne;
    if (!VyberDvojice(argumenty, QStringLiteral("--tisk"), tisky, spatne,
                      QStringLiteral("Parametr --tisk potřebuje sestavu a soubor PDF.")) ||
        !VyberDvojice(argumenty, QStringLiteral("--etat"), etaty, spatne,
                      QStringLiteral("Parametr --etat potřebuje mýtní a předmýtní těžbu.")))
        return platform::cli::BadUse(spatne, kPouziti, err);
    bool word = false;
    std::optional<std::vector<int>> vystupy;
    if (!VyberWord(argumenty, word, vystupy, spatne))
        return platform::cli::BadUse(spatne, kPouziti, err);
    // Every report name is checked before the unit is opened, so a mistyped last --tisk does not
    // surface only after a long calculation.
    for (const TTisk& t : tisky)
        if (!NajdiTiskovouSestavu(t.Prvni) && !JeSeznamNeboPlochy(t.Prvni))
            return platform::cli::BadUse(QStringLiteral("Neznámá sestava: %1").arg(t.Prvni), kPouziti, err);
    const platform::cli::TCommandLine cmd(argumenty, {{"--batch", true},
                                                      {"--program", true},
                                                      {"--vypocet"},
                                                      {"--s-kurou"},
                                                      {"--32e", true},
                                                      {"--bez-xls"},
                                                      {"--bez-rtf"},
                                                      {"--jeden-dokument"},
                                                      {"--plochy"},
                                                      {"--vymery"}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *konec;
    const QString e32 = cmd.Value("--32e");
    if (cmd.Has("--32e") && e32 != QLatin1String("ano") && e32 != QLatin1String("ne"))
        return platform::cli::BadUse(QStringLiteral("Parametr --32e má hodnotu ano nebo ne."), kPouziti, err);
    if (!cmd.Has("--batch"))
        return platform::cli::BadUse(
            QStringLiteral("Parametr %1 platí jen s --batch DATA; okno bere jen --program a DATA.").arg(PrvniVolbaDavky(zadane)),
            kPouziti, err);
    // A declared option takes the next argument whatever it is: a data or
    // program directory that looks like an option is another option left
    // without its value.
    for (const char* volba : {"--batch", "--program"})
        if (const QString hodnota = cmd.Value(volba); cmd.Has(volba) && hodnota.size() > 1 && hodnota.startsWith(QLatin1Char('-')))
            return platform::cli::BadUse(
                QStringLiteral("Parametr %1 potřebuje adresář, ne „%2“.").arg(QLatin1String(volba), hodnota), kPouziti, err);
    const auto zprava = [&err](const QString& text) { err << "MSG: " << text << '\n' << Qt::flush; };
    TRelace relace(cmd.Value("--program", QCoreApplication::applicationDirPath()));
    QString chyba;
    // The code list has to be found before the unit is opened; the short circuit leaves the unit
    // alone when it is not, and chyba holds the text of the call that failed.
    if (!relace.NajdiCiselnik(chyba) || !relace.Otevri(cmd.Value("--batch"), chyba)) {
        zprava(chyba);
        return 1;
    }
    // A notice about validity is only passed on; it does not stop the run.
    if (!relace.HlaseniPlatnosti().isEmpty())
        zprava(relace.HlaseniPlatnosti());
    if (cmd.Has("--vypocet") && !Vypocitej(relace, cmd, out, zprava))
        return 1;
    // "--etat TO TV": the maximum-felling dialog's OK with these texts.
    for (const TDvojice& e : etaty)
        if (!UlozMaximalniTezby(relace.Celek(), e.Prvni, e.Druha, chyba)) {
            zprava(chyba);
            return 1;
        }
    // The last of --plochy and --vymery wins, and with neither the reports go by vymery. The first
    // print with a code other than 0 ends the run, so later prints and the Word documents are
    // skipped.
    for (const TTisk& t : tisky)
        if (const int kod = Tiskni(relace, t, cmd.LastOf({"--plochy", "--vymery"}) != QLatin1String("--plochy"), zprava);
            kod != 0)
            return kod;
    if (word)
        return Word(relace, vystupy, cmd.Has("--jeden-dokument"), zprava);
    return 0;
}

} // namespace sorvek
