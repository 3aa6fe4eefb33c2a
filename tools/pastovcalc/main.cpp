// pastovcalc: Pastov's computations without a window.
//
//   pastovcalc [--krivky DIR] tabzas SKUPINA D H
//   pastovcalc [--krivky DIR] krivka DRUH D H [X...]
//   pastovcalc vyska X0 D:H...
//   pastovcalc cti SOUBOR
//   pastovcalc [--krivky DIR] [--data DIR] vypocet SOUBOR [--plocha HA] [--uloz]
//   pastovcalc --data DIR nacti KLIC | uvolni KLIC
//   pastovcalc --data DIR [--sablony DIR] sestava KLIC|vse OUT.pdf [--koment]
//   pastovcalc --data DIR sesit KLIC OUT.xlsx
//   pastovcalc prumerka SOUBOR
//   pastovcalc [--mapovani INI] [--sirka W --prvni F] [--data DIR] import SOUBOR [--uloz]
//   pastovcalc dump|treelist SOUBOR [--vysky 0|1]
//   pastovcalc mantax --port DEV [--nastaveni INI] [--cekani S] [--vysky 0|1] [--vystup DIR]
//
// --data is the stand database, taken as a directory the user chose in
// Pastov: the tables created when it is empty, then upgraded; an
// incomplete set is refused and nothing of it dropped.
//
// Numbers are printed with "." and up to 10 significant digits; warnings go
// to stderr as "MSG: line / line". Exit 0, 1 on a failed operation (Czech
// message), 2 on bad use.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/mrizka.h"
#include "programs/pastov/core/strankovani.h"
#include "programs/pastov/core/krivky.h"
#include "programs/pastov/core/souhrn.h"
#include "programs/pastov/core/texty.h"
#include "programs/pastov/core/ukladani.h"
#include "programs/pastov/core/vypocet.h"
#include "programs/pastov/core/vyskovy.h"
#include "programs/pastov/core/zapisnik.h"
#include "programs/pastov/vystupy/sesit.h"
#include "programs/pastov/vystupy/sestava.h"
#include "programs/tabzasoba/tabzasoba.h"
#include "tools/pastovcalc/prumerky.h"
#include "tools/pastovcalc/vypis.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "platform/db/types.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <QStringConverter>
#include <QTextStream>

#include <optional>

namespace {

// Shown by EarlyExit and by each BadUse call. The option table in Run and the chain of commands
// below it are kept separately, so a new command or option has to be entered there and here.
const platform::cli::TUsage kUsage{
    "Použití: pastovcalc [--krivky ADRESÁŘ] [--data ADRESÁŘ] PŘÍKAZ …\n"
    "  tabzas SKUPINA D H        tabulková zásoba (ZT, P, V1, V2) skupiny při tloušťce D cm a výšce H m;\n"
    "                            SKUPINA je skupina (sm, bk, bo, ak, hb, jd, md, dg, tp, br, ol, js, db)\n"
    "                            nebo zkratka dřeviny (SM, JV, …), na velikosti písmen nezáleží\n"
    "  krivka DRUH D H [X…]      křivka Pastov dřeviny a objem jednoho stromu při tloušťkách X cm\n"
    "  vyska X0 D:H…             střední výška při tloušťce X0 cm z měřených stromů (D cm, H m)\n"
    "  cti SOUBOR                porost ze zápisníku *.Pastov\n"
    "  vypocet SOUBOR [--plocha HA] [--uloz]\n"
    "                            porost ze zápisníku s tloušťkou a zásobou každé dřeviny a souhrnem;\n"
    "                            s --uloz uložený do databáze (vypíše KLIC)\n"
    "  nacti KLIC                porost uložený v databázi pod klíčem\n"
    "  uvolni KLIC               zrušení porostu v databázi (klíč se použije znovu)\n"
    "  sestava KLIC|vse OUT.pdf [--koment]\n"
    "                            sestava zásoby porostu (vse: celé databáze) do PDF, s komentářem porostu\n"
    "  sesit KLIC OUT.xlsx       sešit se zápisníkem a souhrnem porostu\n"
    "  prumerka SOUBOR           formát a porosty souboru průměrky s jejich záznamy\n"
    "  import SOUBOR [--mapovani INI] [--sirka W --prvni F] [--uloz]\n"
    "                            porosty souboru průměrky do zápisníku; s --uloz do databáze\n"
    "  dump SOUBOR [--vysky 0|1]      záznamy výpisu paměti průměrky Mantax\n"
    "  treelist SOUBOR [--vysky 0|1]  záznamy souboru treelist\n"
    "  mantax --port ZAŘÍZENÍ [--nastaveni INI] [--cekani S] [--vysky 0|1] [--vystup ADRESÁŘ]\n"
    "                            výpis paměti průměrky ze sériového portu\n"
    "--krivky: adresář souborů Pastov.KRI a Pastov.HMO (výchozí adresář programu).\n"
    "--sablony: adresář sestav pastovrep.pts a pastovkom.pts (výchozí adresář programu).\n"
    "--data: adresář databáze porostů (prázdný se založí, neúplný nebo s jinými tabulkami se odmítne).\n",
    1, 1000};

// Messages and questions of the core on stderr as "MSG: text"; a question
// takes its default answer.
class TZpravyNaStderr final : public platform::Interaction {
public:
    // Registers itself as the interface of the platform for as long as it lives, so messages
    // raised deep in the core arrive here without being passed along. It holds a reference to the
    // stream, which must therefore outlive it.
    explicit TZpravyNaStderr(QTextStream& err) : err_(err) { platform::SetUi(this); }
    // Takes the registration back, so that the platform is not left with a pointer to a destroyed
    // object.
    ~TZpravyNaStderr() override { platform::SetUi(nullptr); }
    void Inform(const QString& text, const QString&) override { Zprava(text); }
    void Warn(const QString& text, const QString&) override { Zprava(text); }
    void Error(const QString& text, const QString&) override { Zprava(text); }
    platform::Answer Ask(const QString& text, platform::Buttons, platform::Answer vychozi, const QString&) override
    {
        Zprava(text);
        return vychozi;
    }
    // There is nobody to type a text or pick a file, so these three answer as if the user had
    // cancelled: false or an empty name.
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }

private:
    // Flushed at each message, so the text is visible while a long computation is still running
    // and is not lost in the buffer if the run breaks off.
    void Zprava(const QString& text) { err_ << "MSG: " << text << '\n' << Qt::flush; }
    QTextStream& err_;
};

using pastovcalc::Cislo;

// For messages which the core returns as lists of lines instead of showing them. The lines are
// joined into one, so one message stays one line of stderr: "a" and "b" become "MSG: a / b".
void VypisZpravu(const QStringList& radky, QTextStream& err)
{
    err << "MSG: " << radky.join(QStringLiteral(" / ")) << '\n';
}

std::optional<double> CtiCislo(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The numbers among `args`, or the bad one.
bool CtiCisla(const QStringList& args, std::vector<double>& cisla, QString& spatne)
{
    // Stops at the first text that is no number and hands it back for the message. The numbers
    // before it are already in `cisla` by then, so the list is to be used only after a true
    // result.
    for (const QString& a : args) {
        const std::optional<double> v = CtiCislo(a);
        if (!v) {
            spatne = a;
            return false;
        }
        cisla.push_back(*v);
    }
    return true;
}

// Checks the use first (exit 2), then whether the species has a table stock (exit 1). The diameter
// and height are rounded before the lookup, so 24.5 is looked up as 24 and 25.5 as 26.
int Tabzas(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 3)
        return platform::cli::BadUse(QStringLiteral("tabzas potřebuje SKUPINA D H"), kUsage, err);
    std::vector<double> dh;
    QString spatne;
    if (!CtiCisla(args.mid(1), dh, spatne))
        return platform::cli::BadUse(QStringLiteral("Neplatné číslo: ") + spatne, kUsage, err);
    // A group of the table stock, or a species abbreviation through its
    // table species; letter case ignored, as the code lists match codes.
    const QString kod = args[0].trimmed().toLower();
    const QString skupina = tabzasoba::JeSkupina(kod) ? kod : pastov::Hodnota(pastov::ETabulka::Tab, args[0]);
    // Asked again after the translation, because a species may have no table species; what Hodnota
    // gave is then no group and the command ends with the message.
    if (!tabzasoba::JeSkupina(skupina)) {
        err << "Pro " << args[0] << " není skupina tabulkové zásoby ani dřevina s tabulkovou zásobou.\n";
        return 1;
    }
    // Both callers give whole centimetres and metres, halves to even.
    const tabzasoba::TTabulkovaZasoba z = tabzasoba::TabulkovaZasoba(
        skupina, static_cast<int>(std::nearbyint(dh[0])), static_cast<int>(std::nearbyint(dh[1])));
    out << "ZT\t" << Cislo(z.ZT) << "\nP\t" << Cislo(z.P) << "\nV1\t" << Cislo(z.V1) << "\nV2\t" << Cislo(z.V2) << '\n';
    return 0;
}

// The first two numbers choose the curve and those after them are diameters for which a stem
// volume is printed. With "SM 30 25 20 40" the curve is sought for 30 and 25, and two volumes
// follow, for 20 and 40. Without further numbers only the curve is printed.
int Krivka(const QStringList& args, const QString& krivky, QTextStream& out, QTextStream& err)
{
    if (args.size() < 3)
        return platform::cli::BadUse(QStringLiteral("krivka potřebuje DRUH D H"), kUsage, err);
    std::vector<double> cisla;
    QString spatne;
    if (!CtiCisla(args.mid(1), cisla, spatne))
        return platform::cli::BadUse(QStringLiteral("Neplatné číslo: ") + spatne, kUsage, err);
    // An unknown species gives an empty text. The search is then skipped and an empty curve taken,
    // whose Cislo of 0 leads to the same message as a search that found nothing.
    const QString druh = pastov::Hodnota(pastov::ETabulka::Pastov, args[0]);
    const pastov::TKrivka k = druh.isEmpty() ? pastov::TKrivka{} : pastov::NajdiKrivku(krivky, druh, cisla[0], cisla[1]);
    if (k.Cislo == 0) {
        err << "Pro dřevinu " << args[0] << " nejsou v souborech Pastov křivky.\n";
        return 1;
    }
    // Warnings do not stop the command: they go to stderr, the curve is still printed and the exit
    // code stays 0.
    const QStringList varovani = pastov::VarovaniKrivky(k);
    if (!varovani.isEmpty())
        VypisZpravu(varovani, err);
    out << "Pastov\t" << k.Cislo << "\ntloustka\t" << k.MezTl << "\nvyska\t" << k.MezVysky << '\n';
    // Indexes 0 and 1 are the D and H of the search, so the diameters start at 2. The volume is
    // computed from the values carried by the found curve, not from the two numbers typed in.
    for (std::size_t i = 2; i < cisla.size(); ++i)
        out << "objem\t" << Cislo(cisla[i]) << '\t' << Cislo(pastov::ObjemKmene(k.D, k.V, cisla[i])) << '\n';
    return 0;
}

int Vyska(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty())
        return platform::cli::BadUse(QStringLiteral("vyska potřebuje X0"), kUsage, err);
    const std::optional<double> x0 = CtiCislo(args[0]);
    if (!x0)
        return platform::cli::BadUse(QStringLiteral("Neplatné číslo: ") + args[0], kUsage, err);
    std::vector<pastov::TMereni> mereni;
    for (const QString& a : args.mid(1)) {
        const QStringList dh = a.split(QLatin1Char(':'));
        // value() gives an empty text for a missing part where [] would run past the end, so both
        // parts can be read before their count is checked. "30" fails for its missing height, and
        // "30:25:1" for its three parts.
        const std::optional<double> d = CtiCislo(dh.value(0));
        const std::optional<double> h = CtiCislo(dh.value(1));
        if (dh.size() != 2 || !d || !h)
            return platform::cli::BadUse(QStringLiteral("Neplatná dvojice D:H: ") + a, kUsage, err);
        mereni.push_back({*d, *h});
    }
    const pastov::TStredniVyska v = pastov::StredniVyska(*x0, mereni);
    out << "model\t" << v.Model << "\nc0\t" << Cislo(v.C0) << "\nc1\t" << Cislo(v.C1) << "\nsse\t" << Cislo(v.SSE)
        << "\nvyska\t" << Cislo(v.Vyska) << '\n';
    return 0;
}

// The stand of a notebook file; none when nothing could be read of it (a
// damaged one still gives what was read before the damage).
std::optional<pastov::TManualy225> CtiZapisnik(const QString& soubor, QTextStream& err)
{
    pastov::TCteniZapisniku c = pastov::NactiSouborPastov(soubor);
    for (const QStringList& z : c.Zpravy)
        VypisZpravu(z, err);
    // Both conditions are needed. A notebook without species and without messages is a valid empty
    // stand and is returned; species together with messages are the readable part of a damaged
    // file and are returned too.
    if (c.Porost.Dreviny.empty() && !c.Zpravy.empty())
        return std::nullopt;
    // The stand is a member of a local object, which a plain return would copy; the move avoids
    // copying all its species. Nothing reads `c` afterwards.
    return std::move(c.Porost);
}

int Cti(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1)
        return platform::cli::BadUse(QStringLiteral("cti potřebuje SOUBOR"), kUsage, err);
    const std::optional<pastov::TManualy225> porost = CtiZapisnik(args[0], err);
    if (!porost)
        return 1;
    pastovcalc::VypisPorost(*porost, out);
    return 0;
}

// Every species as a user does it: "Tloušťka" when its mean diameter is 0
// or derived, "Výpočet ", "Záznam"; then the summary.
int Vypocet(const QStringList& args, const QString& krivky, const QString& plocha, pastov::TDatabaze* db,
            QTextStream& out, QTextStream& err)
{
    if (args.size() != 1)
        return platform::cli::BadUse(QStringLiteral("vypocet potřebuje SOUBOR"), kUsage, err);
    std::optional<pastov::TManualy225> porost = CtiZapisnik(args[0], err);
    if (!porost)
        return 1;
    // A null text means the option was not given, and the area of the notebook stays. The fallback
    // of -1 makes unreadable text fail the same test as 0 or a negative area. The new area is set
    // before the summary is computed and the stand stored, so both work with it.
    if (!plocha.isNull()) {
        const double ha = pastov::TextNaCislo(plocha, -1);
        if (ha <= 0)
            return platform::cli::BadUse(QStringLiteral("Chyba v zadání plochy"), kUsage, err);
        porost->Plocha = ha;
    }
    for (pastov::TManual225& d : porost->Dreviny) {
        // The mean diameter has to be ready before the stock is computed from the species. One
        // entered by hand, positive and not marked as derived, is left alone; a derived one is
        // worked out again.
        if (d.StredniTloustka <= 0 || d.TloustkaOdvozena)
            pastov::OdvodTloustku(d);
        // Messages about one species are printed and the loop goes on, so the other species still
        // get their stock and the summary is computed over the whole stand.
        for (const QStringList& z : pastov::VypocitejZasobu(krivky, d))
            VypisZpravu(z, err);
    }
    // The summary as "Výpočet a uložení do databáze" computes it; with a
    // database the stand is stored as a new one.
    const double zakm = pastov::VypocitejSouhrn(*porost);
    std::optional<int> klic;
    // `db` is null without --uloz, and the stand is then printed without a key. With it, storing
    // comes before printing: when storing fails the command returns 1 with nothing on stdout, and
    // when it succeeds the new key is taken from `drzeni`.
    if (db) {
        pastov::TDrzeniPorostu drzeni{0, false};
        if (!pastov::UlozPorostZapisniku(*db, *porost, drzeni, true))
            return 1;
        klic = drzeni.KlicZazn;
    }
    pastovcalc::VypisPorost(*porost, out, zakm, klic);
    return 0;
}

// Gives a key only for exactly one argument that is a whole number above 0. With another count
// `ok` stays false, so "5 6" gives none, just as "0", "-3", "x" and a number too large for int do.
// It prints nothing itself; the callers choose the message.
std::optional<int> CtiKlic(const QStringList& args)
{
    bool ok = false;
    const int klic = args.size() == 1 ? args[0].toInt(&ok) : 0;
    return ok && klic > 0 ? std::optional<int>(klic) : std::nullopt;
}

int Nacti(int klic, pastov::TDatabaze& db, QTextStream& out, QTextStream& err)
{
    const std::optional<pastov::TManualy225> porost = db.NactiPorost(klic);
    if (!porost) {
        err << "V databázi není porost s klíčem " << klic << ".\n";
        return 1;
    }
    pastovcalc::VypisPorost(*porost, out);
    return 0;
}

int Sestava(const QStringList& args, pastov::TDatabaze& db, const QString& sablony, bool koment, QTextStream& err)
{
    if (args.size() != 2)
        return platform::cli::BadUse(QStringLiteral("sestava potřebuje KLIC|vse OUT.pdf"), kUsage, err);
    const bool vse = args[0] == QLatin1String("vse");
    // The 0 for "vse" is no key, it just lets the test below pass. The range handed to
    // PripravSestavu comes from `vse` again: first to last key for the whole database, or the same
    // key at both ends for one stand.
    const std::optional<int> klic = vse ? std::optional<int>(0) : CtiKlic(args.mid(0, 1));
    if (!klic)
        return platform::cli::BadUse(QStringLiteral("sestava potřebuje KLIC (celé číslo nad 0) nebo vse"), kUsage, err);
    pastov::TRozvrhSestavy rozvrh;
    // A named copy, because the lambda below refers to it; it lives until PripravSestavu returns.
    // The lambda is what turns the prepared report into a file.
    const QString pdf = args[1];
    pastov::PripravSestavu(db, sablony, koment, vse ? pastov::kPrvniKlic : *klic, vse ? pastov::kPosledniKlic : *klic,
                           rozvrh, [&pdf](platform::print::TReport& r) { r.SaveToPdf(pdf); });
    return 0;
}

int Sesit(const QStringList& args, pastov::TDatabaze& db, QTextStream& err)
{
    // CtiKlic accepts a list of exactly one text, so the key is cut off from the file name. The
    // count of both arguments is checked separately on the next line.
    const std::optional<int> klic = CtiKlic(args.mid(0, 1));
    if (args.size() != 2 || !klic)
        return platform::cli::BadUse(QStringLiteral("sesit potřebuje KLIC OUT.xlsx"), kUsage, err);
    const std::optional<pastov::TManualy225> porost = db.NactiPorost(*klic);
    if (!porost) {
        err << "V databázi není porost s klíčem " << *klic << ".\n";
        return 1;
    }
    // The sheet holds the summary as well, so a stand stored without one is refused with exit 1
    // before any file is written.
    if (!porost->Souhrn) {
        err << "Nejdřív je potřeba vypočítat tabulku !\n";
        return 1;
    }
    // The notebook's layout follows the species loaded last.
    pastov::TObsahSesitu obsah;
    // Only a pointer is stored, so `porost` has to stay alive until the workbook has been filled
    // and saved.
    obsah.Porost = &*porost;
    // back() on an empty list is undefined, so a stand without species keeps the layout with which
    // TObsahSesitu starts. The number of classes is computed after this block because it depends
    // on both values.
    if (!porost->Dreviny.empty()) {
        obsah.SirkaTlSt = porost->Dreviny.back().SirkaTlSt;
        obsah.PrvniTlSt = porost->Dreviny.back().PrvniTlSt;
    }
    obsah.PocTlStForm = pastov::PocetTlStupnu(obsah.SirkaTlSt, obsah.PrvniTlSt);
    obsah.Plocha = platform::FormatFixedWidth(porost->Plocha, 8, 2);
    // The stocking is read from the first species, while the layout above comes from the last one.
    // A stand without species shows 0.
    const double zakm = porost->Dreviny.empty() ? 0 : porost->Dreviny.front().Souhrn.ZAKM;
    // The value is held as a fraction of full stocking and shown in tenths: 0.8 is written as 8.0.
    obsah.Zakmeneni = platform::FormatFixedWidth(10 * zakm, 5, 1);
    obsah.Mrizka = pastov::MrizkaSouhrnu(*porost, true);
    pastov::VyplnSesit(obsah).Save(args[1]);
    return 0;
}

// The database of --data; none (after the message) when it is refused.
std::optional<int> OtevriDatabazi(pastov::TDatabaze& db, const QString& slozka, QTextStream& err)
{
    // The result is an exit code or nothing: an accepted directory returns from inside the switch,
    // and the other outcomes print their reason and fall through to the 1 at the end. For an
    // incomplete set the text of the question is printed but no answer is asked for.
    switch (db.PrevezmiSlozku(slozka)) {
    case pastov::TDatabaze::EPrevzeti::Prevzata: return std::nullopt;
    case pastov::TDatabaze::EPrevzeti::Neexistuje: err << "Adresář databáze " << slozka << " neexistuje.\n"; break;
    case pastov::TDatabaze::EPrevzeti::Neuplna: err << slozka << ": " << pastov::OtazkaNeuplneDatabaze() << '\n'; break;
    case pastov::TDatabaze::EPrevzeti::Cizi: err << pastov::ZpravaCiziSlozky(slozka) << '\n'; break;
    }
    return 1;
}

// The caliper commands; none for another command.
std::optional<int> Prumerky(const QString& prikaz, const QStringList& zbytek, const platform::cli::TCommandLine& cmd,
                            pastov::TDatabaze* db, QTextStream& out, QTextStream& err)
{
    pastovcalc::TVolbyPrumerky v;
    // Storing is handed over as a function, so the caliper commands need not know the database.
    // Without a database it stays unset.
    if (db)
        v.Uloz = [db](const pastov::TManualy225& porost) { return db->UlozNovyPorost(porost); };
    v.Mapovani = cmd.Value("--mapovani", QCoreApplication::applicationDirPath() + QStringLiteral("/Pastov.INI"));
    bool ok = true;
    // Reads a whole number option or gives its default. A bad number clears `ok`, and a later good
    // one cannot set it again, so one check after all the options is enough. The 0 returned for a
    // bad text is not used by the caliper commands, since that check comes before them.
    const auto cele = [&](const char* volba, int vychozi) {
        if (!cmd.Has(volba))
            return vychozi;
        bool dobre = false;
        const int h = cmd.Value(volba).toInt(&dobre);
        ok = ok && dobre;
        return h;
    };
    v.Sirka = cele("--sirka", 4);
    // Has no default here, unlike the width: when the option is missing, Prvni keeps the state it
    // has in a new TVolbyPrumerky.
    if (cmd.Has("--prvni")) {
        bool dobre = false;
        v.Prvni = cmd.Value("--prvni").toDouble(&dobre);
        ok = ok && dobre;
    }
    v.Vysky = cele("--vysky", 1) != 0;
    v.Cekani = cele("--cekani", 3);
    v.Port = cmd.Value("--port");
    v.Nastaveni = cmd.Value("--nastaveni");
    v.Vystup = cmd.Value("--vystup", QCoreApplication::applicationDirPath());
    const QStringList prikazy{"prumerka", "import", "dump", "treelist", "mantax"};
    // Stands before the check of the numbers, so for a command that is not a caliper one the
    // answer is "not mine" and Run can report the unknown command, even if an option also holds a
    // bad number.
    if (!prikazy.contains(prikaz))
        return std::nullopt;
    // The class width and the waiting time have to be at least 1; --vysky is not limited, any
    // whole number other than 0 turns the heights on.
    if (!ok || v.Sirka < 1 || v.Cekani < 1)
        return platform::cli::BadUse(QStringLiteral("Neplatné číslo volby"), kUsage, err);
    if (prikaz == QLatin1String("prumerka"))
        return pastovcalc::Prumerka(zbytek, out, err);
    if (prikaz == QLatin1String("import"))
        return pastovcalc::Import(zbytek, v, out, err);
    if (prikaz == QLatin1String("dump"))
        return pastovcalc::Dump(zbytek, v, out, err);
    if (prikaz == QLatin1String("treelist"))
        return pastovcalc::Treelist(zbytek, v, out, err);
    // Only mantax is left at this point. It reads from a device, not from a file, so the port is
    // required and the remaining arguments are not passed on.
    if (v.Port.isEmpty())
        return platform::cli::BadUse(QStringLiteral("mantax potřebuje --port ZAŘÍZENÍ"), kUsage, err);
    return pastovcalc::Mantax(v, out, err);
}

// Works in a fixed order: options, early exit, the message interface, the options and key a
// command cannot do without, the database, and then the command itself. The checks before the
// database matter because opening an empty directory creates tables in it.
int Run(const QStringList& args)
{
    const platform::cli::TCommandLine cmd(
        args, {{"--krivky", true}, {"--plocha", true}, {"--data", true}, {"--sablony", true}, {"--uloz", false},
               {"--koment", false}, {"--mapovani", true}, {"--sirka", true}, {"--prvni", true}, {"--vysky", true},
               {"--port", true}, {"--nastaveni", true}, {"--cekani", true}, {"--vystup", true}});
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // Has to come before the command is read below: first() needs a list that is not empty.
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QString prikaz = cmd.Positional().first();
    const QStringList zbytek = cmd.Positional().mid(1);
    const QString krivky = cmd.Value("--krivky", QCoreApplication::applicationDirPath());
    // Declared before the database, so it is destroyed after it; messages raised while the
    // directory is taken over or the database is closed still find an interface.
    TZpravyNaStderr zpravy(err);
    const bool sKlicem = prikaz == QLatin1String("nacti") || prikaz == QLatin1String("uvolni");
    // vypocet and import need the database only when they are to store. A new command that uses
    // `db` has to be added here, otherwise it would get an object that has not been opened.
    const bool sDatabazi = sKlicem || prikaz == QLatin1String("sestava") || prikaz == QLatin1String("sesit")
                           || ((prikaz == QLatin1String("vypocet") || prikaz == QLatin1String("import")) && cmd.Has("--uloz"));
    if (sDatabazi && !cmd.Has("--data"))
        return platform::cli::BadUse(prikaz + QStringLiteral(" potřebuje --data ADRESÁŘ"), kUsage, err);
    // Tried for every command, but a missing key is an error just for nacti and uvolni. sestava
    // and sesit have a file name beside the key and read it themselves.
    const std::optional<int> klic = CtiKlic(zbytek);
    if (sKlicem && !klic)
        return platform::cli::BadUse(prikaz + QStringLiteral(" potřebuje KLIC (celé číslo nad 0)"), kUsage, err);
    pastov::TDatabaze db;
    // The object exists for every command, but the directory is taken over only for those that
    // need it. On refusal the reason has been printed and the returned value is the exit code.
    if (sDatabazi)
        if (const std::optional<int> chyba = OtevriDatabazi(db, cmd.Value("--data"), err))
            return *chyba;
    if (prikaz == QLatin1String("tabzas"))
        return Tabzas(zbytek, out, err);
    if (prikaz == QLatin1String("krivka"))
        return Krivka(zbytek, krivky, out, err);
    if (prikaz == QLatin1String("vyska"))
        return Vyska(zbytek, out, err);
    if (prikaz == QLatin1String("cti"))
        return Cti(zbytek, out, err);
    // A null text stands for a missing --plocha and a null pointer for a missing --uloz; Vypocet
    // tells the cases apart by them.
    if (prikaz == QLatin1String("vypocet"))
        return Vypocet(zbytek, krivky, cmd.Has("--plocha") ? cmd.Value("--plocha") : QString(),
                       cmd.Has("--uloz") ? &db : nullptr, out, err);
    // The key can be read without a test here and in uvolni, since both commands ended above when
    // it was missing.
    if (prikaz == QLatin1String("nacti"))
        return Nacti(*klic, db, out, err);
    if (prikaz == QLatin1String("uvolni")) {
        db.UvolniPorost(*klic);
        return 0;
    }
    if (prikaz == QLatin1String("sestava"))
        return Sestava(zbytek, db, cmd.Value("--sablony", QCoreApplication::applicationDirPath()), cmd.Has("--koment"), err);
    if (prikaz == QLatin1String("sesit"))
        return Sesit(zbytek, db, err);
    // Asked last: an empty result means that no command of the program has this name, which leads
    // to the message below.
    if (const std::optional<int> r = Prumerky(prikaz, zbytek, cmd, cmd.Has("--uloz") ? &db : nullptr, out, err))
        return *r;
    return platform::cli::BadUse(QStringLiteral("Neznámý příkaz: ") + prikaz, kUsage, err);
}

} // namespace

// The kind of application is decided from the raw arguments, because it has to exist before Qt can
// supply the arguments and the program's directory to Run. All arguments are searched, as the
// command may follow options, as in "--data DIR sestava vse OUT.pdf". An option value equal to
// "sestava" would just start the larger application.
int main(int argc, char** argv)
{
    // The report draws its pages (fonts, PDF) without a screen; the other
    // commands need no more than the core application.
    const bool sestava = std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "sestava") == 0; });
    // Must precede the construction of QGuiApplication, which loads its platform plugin at that
    // moment; a later choice would have no effect.
    if (sestava)
        platform::cli::ChooseWindowlessPlatform();
    const std::unique_ptr<QCoreApplication> app =
        sestava ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // The first argument is the program's own name and is dropped. `app` is still alive during the
    // whole run, so the report can use fonts and the PDF output until Run returns.
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
