/*
 * Runs one conversion named on the command line, from parsing the arguments to the exit code,
 * without a window. SpustDavku looks the name up and checks the number of arguments; exports,
 * cadastre changes, checks and the comparison then have branches of their own that return at once.
 * The other conversions fill one TPrevod block by block and run it at the end. Results go to the
 * output stream, messages and questions to the error stream through TDavkovyUzivatel, which stands
 * in as the user interface while it lives. A question without a prepared answer throws
 * TBezOdpovedi, which the final step turns into an exit code.
 */
#include "programs/ostrapa/prevody/davka.h"

#include "programs/ostrapa/prevody/katalog.h"
#include "programs/ostrapa/prevody/ramec.h"
#include "programs/ostrapa/prevody/hodnoty.h"
#include "programs/ostrapa/prevody/katastry.h"
#include "programs/ostrapa/prevody/kontrola.h"
#include "programs/ostrapa/prevody/lhp160.h"
#include "programs/ostrapa/prevody/porovnani.h"
#include "programs/ostrapa/prevody/pruchody.h"
#include "programs/ostrapa/prevody/rozdeleni.h"
#include "programs/ostrapa/prevody/server.h"
#include "programs/ostrapa/prevody/tlh.h"
#include "programs/ostrapa/prevody/upravy.h"
#include "programs/ostrapa/prevody/vycisteni.h"
#include "programs/ostrapa/prevody/vybery.h"
#include "storage/paradox98/podkurou.h"
#include "programs/ostrapa/prevody/adresare.h"
#include "platform/cli/arguments.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <optional>

namespace ostrapa {

namespace {

// The names listed here are only text: NajdiPrevod decides which conversions exist, so a new one
// needs its line here as well. The same holds for the exit codes, which are returned as constants
// such as kHotovo and kBezOdpovedi.
const platform::cli::TUsage kPouziti{
    "Použití: ostrapa --batch PŘEVOD [--nastaveni ADRESÁŘ] [--ciselnik ADRESÁŘ] [--odpoved \"TITULEK=TLAČÍTKO\"]...\n"
    "                 [--selhat-po N] ARGUMENTY\n"
    "  97do98 ZDROJ97 CÍL        Z ZEVLU 97 do ZEVLU 98\n"
    "  98do97 ZDROJ CÍL97        Z ZEVLU 98 do ZEVLU 97\n"
    "  znovu ZDROJ CÍL           Načti další LT\n"
    "  tlh ZDROJ CÍL SOUBOR.tlh… Načtení textu popisu porostů ze souborů TLH\n"
    "  porovnej ZDROJ1 ZDROJ2    Zjištění odlišností (Rozdily.DB v adresáři programu, řádky na výstup)\n"
    "  lhp160-97 CÍL97 SOUBOR…, lhp160-98 CÍL SOUBOR… [--p0110 P0110.DBF]   Z věty LHP 160 do ZEVLU 97, 98\n"
    "  hodnoty ZDROJ CÍL TABULKA  Načtení hodnot z tabulky\n"
    "  rozdeleni|rozdeleni-porostu ZDROJ CÍL TABULKA   Změna rozdělení (skupin, resp. celých porostů)\n"
    "  katastr6 TABULKA, katastr6-p0110 P0110.DBF   6-timíst. katastr do tabulky db, dbf, resp. do P0110\n"
    "  rzm-98 KOD ID CÍL         Z RZM do zevlu98 (alias LHP v aliases.ini adresáře programu)\n"
    "  97-rzm ZDROJ97, plava97-rzm PLAVA, plava98-rzm PLAVA, lhp160-rzm SOUBOR…   do RZM (alias LHP)\n"
    "  plava2000-gmb PLAVA       do GMB (alias GMB)\n"
    "  kontrola-plava PLAVA, kontrola-lhp160 SOUBOR…   Kontroluj PLAVA, LHP 160 proti RZM (alias LHP; tabulky\n"
    "                            NeniVRzm.DB a NeniVPlava.DB v adresáři programu, jejich řádky na výstup)\n"
    "  vyber ZDROJ CÍL [--kriterium JMÉNO=TEXT]… [--revir-tabulka TABULKA]   Výběry (JMÉNO ovládací prvek S_UrOkr)\n"
    "  p0110|p0135 ZDROJ CÍL TABULKA.DBF   načtení ploch, resp. těžeb z tabulky GIS (CÍL smí být ZDROJ)\n"
    "  p0110-upravy ZDROJ CÍL P0110.DBF --upravy Ch_…   načtení ploch a provedení úprav\n"
    "  podminka ZDROJ CÍL (--podminka T --vlastnost N --hodnota T | --nahradit T --cim T)   úpravy podle podmínky\n"
    "  mzd|probirky|hs ZDROJ CÍL  Doplň % MZD, modelové probírky, načtení HS\n"
    "  texty ZDROJ CÍL TABULKA   TV dle Tamsay (tabulka ODD, DIL, POR, POR_TEXT_string)\n"
    "  vyber-mzd ZDROJ CÍL TŘÍDA, vyber-dreviny ZDROJ CÍL TŘÍDA   výběry dle třídy MZD, dle dřevin\n"
    "  upravy ZDROJ CÍL --upravy Ch_…,Ch_…   vyčištění a provedení úprav (CÍL smí být ZDROJ;\n"
    "                            dotaz \"Dotaz na zálohování\" se odpovídá BEZZAL, ZAL1 nebo ZALX)\n"
    "  export97|export98z97 ZDROJ97, export98|export2000|export-gmb ZDROJ   do PLAVA (PLAVAGMB) zdroje\n"
    "  plava97 PLAVA CÍL97, plava98 PLAVA CÍL, plava2000 PLAVA CÍL   z PLAVA do zevlu\n"
    "Prázdný nebo chybějící CÍL se naplní ze šablony PRAZDDATA vedle programu. Dotazy jdou na chybový výstup\n"
    "jako \"DOTAZ titulek | řádky | odpověď\"; dotaz bez odpovědi ukončí převod (kód 4).\n"
    "Kódy: 0 hotovo, 1 chybné zadání nebo převod selhal, 2 chybné volání, 3 ve zdroji není celek, 4 dotaz bez odpovědi.\n",
    0, 1000};

// A question the arguments do not answer ends the run.
struct TBezOdpovedi {};

// The user of the headless run: messages and questions on the error
// stream, the answers from --odpoved by the question's caption.
class TDavkovyUzivatel final : public platform::Interaction {
public:
    // Registers the object as the user interface for as long as it lives. The destructor sets the
    // interface to null and does not bring back an earlier one, so two of these objects must not
    // overlap.
    TDavkovyUzivatel(QTextStream& err, std::map<QString, QString> odpovedi) : err_(err), odpovedi_(std::move(odpovedi))
    {
        platform::SetUi(this);
    }
    ~TDavkovyUzivatel() override { platform::SetUi(nullptr); }
    // Copying is forbidden because the registered pointer is the address of this very object; the
    // destruction of a copy would also unregister the original.
    TDavkovyUzivatel(const TDavkovyUzivatel&) = delete;
    TDavkovyUzivatel& operator=(const TDavkovyUzivatel&) = delete;

    // Information, warnings and errors all come here and look alike on the stream; their captions
    // are dropped. The flush makes a message visible even while the conversion still runs.
    void Zprava(const QString& text) { err_ << "ZPRAVA " << Radky(text) << '\n' << Qt::flush; }
    void Inform(const QString& text, const QString&) override { Zprava(text); }
    void Warn(const QString& text, const QString&) override { Zprava(text); }
    void Error(const QString& text, const QString&) override { Zprava(text); }
    // Looks the answer up by the caption alone and translates the button's text. The default
    // answer offered by the caller is not used: a question without a usable reply ends the run
    // instead of being decided silently.
    platform::Answer Ask(const QString& text, platform::Buttons, platform::Answer, const QString& caption) override
    {
        const QString odpoved = Odpoved(caption, text);
        // The keys are in lower case because the reply is lowered before the search, so "ANO" and
        // "Ano" both find "ano". Two captions, "ukončit" and "zrušit", mean the same Cancel.
        static const std::map<QString, platform::Answer> kTlacitka{
            {QStringLiteral("ano"), platform::Answer::Yes},       {QStringLiteral("ne"), platform::Answer::No},
            {QStringLiteral("ano všem"), platform::Answer::YesToAll}, {QStringLiteral("ne všem"), platform::Answer::NoToAll},
            {QStringLiteral("ukončit"), platform::Answer::Cancel}, {QStringLiteral("zrušit"), platform::Answer::Cancel},
            {QStringLiteral("ok"), platform::Answer::Ok}};
        const auto a = kTlacitka.find(odpoved.toLower());
        // A reply that is no known button, an empty one included, is treated like a missing one.
        if (a == kTlacitka.end())
            throw TBezOdpovedi{};
        return a->second;
    }
    // Takes the reply as it was given, even an empty one, and reports the entry as confirmed.
    // Cancelling has no counterpart here; without a reply Odpoved throws.
    bool AskText(const QString& prompt, QString& value, const QString& caption) override
    {
        value = Odpoved(caption, prompt);
        return true;
    }
    // The reply is the path itself. It is not checked here, and the logged question has an empty
    // text part.
    QString ChooseFile(const QString& caption, const QString&, const QString&, bool) override
    {
        return Odpoved(caption, {});
    }
    QString ChooseDirectory(const QString& caption, const QString&) override { return Odpoved(caption, {}); }

    // The backup question: its answer must name one of its buttons.
    QString Zaloha(const TTextyZalohy& t)
    {
        // The text rebuilds the choices of the backup question for the log. ZALX is listed only
        // when there is a name for it.
        QString text = QStringLiteral("Převedená data jsou v adresáři:\n") + t.Adresar + QStringLiteral("\nBEZZAL: Původní zdroj smazat\nZAL1: ") + t.Zal1;
        if (!t.ZalX.isEmpty())
            text += QStringLiteral("\nZALX: ") + t.ZalX;
        // Upper case makes "zal1" as good as "ZAL1". The result is one of the three constants
        // compared below, so the caller can hand it on without another check.
        const QString odpoved = Odpoved(kDotazZaloha, text).toUpper();
        // ZALX is also the close box's answer, when its button is hidden.
        if (odpoved != kBezZalohy && odpoved != kZaloha1 && odpoved != kZalohaX)
            throw TBezOdpovedi{};
        return odpoved;
    }

private:
    // Keeps a message on a single line of the stream: "a\nb" comes out as "a / b".
    static QString Radky(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / ")); }
    // The one place where replies are looked up, used for buttons, texts, files and the backup
    // question. A reply is not used up, so a question repeated under the same caption gets the
    // same reply again.
    QString Odpoved(const QString& titulek, const QString& text)
    {
        const auto o = odpovedi_.find(titulek);
        // Logged before the throw below, so that the question that stopped the run can be read
        // from the output, with "?" in place of the reply.
        err_ << "DOTAZ " << titulek << " | " << Radky(text) << " | " << (o == odpovedi_.end() ? QStringLiteral("?") : o->second)
             << '\n'
             << Qt::flush;
        if (o == odpovedi_.end())
            throw TBezOdpovedi{};
        return o->second;
    }
    QTextStream& err_;
    std::map<QString, QString> odpovedi_;
};

// The messages of a finished run and its closing text; answers its code.
int Dokonci(const TVysledek& v, const QString& konec, TDavkovyUzivatel& uzivatel, QTextStream& out)
{
    // The messages are written whatever the result, before the error text, so that warnings
    // gathered by a failed run are not lost.
    for (const QString& z : v.Zpravy)
        uzivatel.Zprava(z);
    // On a failure the closing text is replaced by a fixed sentence and the code of the result
    // becomes the exit code.
    if (v.Kod != kHotovo) {
        uzivatel.Zprava(v.Chyba);
        out << "Převod nebyl proveden.\n";
        return v.Kod;
    }
    out << konec << '\n';
    return kHotovo;
}

// The conversion's own closing text; without one, the last progress text.
int Dokonci(const TVysledek& v, const TDruhPrevodu& d, TDavkovyUzivatel& uzivatel, QTextStream& out,
            const QString& posledni = {})
{
    // Konec must point to a text, as its first character is read to see whether it is empty. An
    // empty one selects `posledni`, which is itself empty unless the caller passes something.
    return Dokonci(v, *d.Konec ? QString::fromUtf8(d.Konec) : posledni, uzivatel, out);
}

// The comparison of two sets: Rozdily.DB in the program's directory, its
// rows on the output before the closing text.
int Porovnej(const QString& zdroj1, const QString& zdroj2, const QString& adresarProgramu, const QString& ciselnik,
             const TDruhPrevodu& d, TDavkovyUzivatel& uzivatel, QTextStream& out)
{
    TNastaveniPorovnani nastaveni;
    for (const QString& c : nastaveni.Chyby)
        uzivatel.Zprava(c);
    const QString ini = QDir(adresarProgramu).filePath(QStringLiteral("Porovnavat.ini"));
    // The settings are read and written straight back, so Porovnavat.ini exists after the first
    // comparison and can be edited for the next one.
    nastaveni.Nacti(ini);
    nastaveni.Uloz(ini);
    TTabulkaRozdilu rozdily;
    QString chyba, nazev1, nazev2;
    // The table must be created before the comparison, which fills it through the reference. A
    // failure here is reported in the same way as a failed comparison.
    if (!rozdily.Vytvor(adresarProgramu, chyba))
        return Dokonci(Neuspech(kSelhalo, chyba), d, uzivatel, out);
    const TVysledek v = PorovnejZdroje({zdroj1, zdroj2, adresarProgramu, ciselnik}, nastaveni, rozdily, nazev1, nazev2);
    // Rows are printed only after a complete comparison, one line for a row with its fields parted
    // by tabs.
    if (v.Kod == kHotovo)
        for (const TRadekRozdilu& r : rozdily.Radky)
            out << QStringList(r.begin(), r.end()).join(QLatin1Char('\t')) << '\n';
    return Dokonci(v, d, uzivatel, out);
}

} // namespace

int SpustDavku(const QStringList& argumenty, const QString& adresarProgramu, QTextStream& out, QTextStream& err)
{
    // --batch names the conversion by the argument after it, whatever
    // options stand between ("--batch --nastaveni D 97do98 …").
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"},
                                                         {"--nastaveni", true},
                                                         {"--ciselnik", true},
                                                         {"--odpoved", true},
                                                         {"--selhat-po", true},
                                                         {"--upravy", true},
                                                         {"--kriterium", true},
                                                         {"--revir-tabulka", true},
                                                         {"--p0110", true},
                                                         {"--podminka", true},
                                                         {"--vlastnost", true},
                                                         {"--hodnota", true},
                                                         {"--nahradit", true},
                                                         {"--cim", true}});
    // Ends the call when the command line itself already decides the result; the value carried is
    // then the exit code.
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    QStringList pozicni = prikaz.Positional();
    // The index counts positional arguments only. In "ZDROJ --batch 97do98 CÍL" it is 1, and
    // taking that item out leaves ZDROJ and CÍL in their order. Without --batch, or with nothing
    // after it, the index falls outside the list.
    const qsizetype poradiNazvu = prikaz.PositionalBefore("--batch");
    if (poradiNazvu < 0 || poradiNazvu >= pozicni.size())
        return platform::cli::BadUse(QStringLiteral("Chybí parametr --batch PŘEVOD."), kPouziti, err);
    const QString nazev = pozicni.takeAt(poradiNazvu);
    const TDruhPrevodu* druh = NajdiPrevod(nazev);
    if (!druh)
        return platform::cli::BadUse(QStringLiteral("Neznámý převod: %1").arg(nazev), kPouziti, err);
    const TDruhPrevodu& d = *druh;
    // Argumentu is the exact number, or the least one when Vice allows more. The fixed indexes
    // into `pozicni` further down rely on this check, so an entry of the catalogue must not ask
    // for fewer arguments than its block reads.
    if (pozicni.size() < d.Argumentu || (!d.Vice && pozicni.size() > d.Argumentu))
        return platform::cli::BadUse(QStringLiteral("Převod %1 potřebuje %2 parametry.").arg(nazev).arg(d.Argumentu),
                                     kPouziti, err);
    // An export has a source but no target argument. ProvedExport reports through `zapsano` what
    // it wrote, and KonecExportu works that into the closing text.
    if (d.Export) {
        TDavkovyUzivatel uzivatel(err, {});
        QString zapsano;
        const TVysledek v =
            ProvedExport({pozicni[0], prikaz.Value("--nastaveni", adresarProgramu), prikaz.Value("--ciselnik"), *d.Export}, {}, &zapsano);
        return Dokonci(v, KonecExportu(QString::fromUtf8(d.Konec), zapsano), uzivatel, out);
    }
    if (nazev.startsWith(QLatin1String("katastr6"))) {
        TDavkovyUzivatel uzivatel(err, {});
        const QString programu = prikaz.Value("--nastaveni", adresarProgramu);
        TKatastry6 k;
        k.Tabulka = QFileInfo(pozicni[0]).absoluteFilePath();
        k.P0110 = nazev == QLatin1String("katastr6-p0110");
        // This branch falls back to the directory "ciselnik" below the program's directory; the
        // other conversions pass the option on without a default.
        k.AdresarCiselniku = prikaz.Value("--ciselnik", QDir(programu).filePath(QStringLiteral("ciselnik")));
        // The path is remembered before the conversion runs, so it is stored even when the
        // conversion fails. The two kinds of table have separate keys.
        platform::IniFile(QDir(programu).filePath(QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), k.P0110 ? QStringLiteral("BRENK") : QStringLiteral("TABProOprKuNa6"), k.Tabulka);
        return Dokonci(PrevedKatastry6(k), d, uzivatel, out, KatastryDoplneny(k.Tabulka));
    }
    if (nazev.startsWith(QLatin1String("kontrola-"))) {
        TDavkovyUzivatel uzivatel(err, {});
        TKontrola k;
        k.AdresarProgramu = prikaz.Value("--nastaveni", adresarProgramu);
        // Either the directory or the list of files is filled, never both; the titles printed
        // below are made from the same object.
        if (nazev == QLatin1String("kontrola-plava"))
            k.Plava = pozicni[0];
        else
            k.Soubory = pozicni;
        TPrunik prunik;
        const TVysledek v = KontrolaPrunikuSRzm(k, prunik);
        // Each window of the result: its caption, then its rows.
        if (v.Kod == kHotovo)
            for (const auto& [titulek, radky] : {std::pair{TitulekNeniVRzm(k), &prunik.NeniVRzm},
                                                 std::pair{TitulekNeniVeZdroji(k), &prunik.NeniVeZdroji}}) {
                // The caption is printed even when its list is empty, so a reader of the output
                // finds both parts in a fixed order. The pairs hold pointers to spare a copy of
                // the lists.
                out << titulek << '\n';
                for (const TKlicDreviny& r : *radky)
                    out << r.Pole().join(QLatin1Char('\t')) << '\n';
            }
        return Dokonci(v, d, uzivatel, out);
    }
    if (nazev == QLatin1String("porovnej")) {
        TDavkovyUzivatel uzivatel(err, {});
        return Porovnej(pozicni[0], pozicni[1], prikaz.Value("--nastaveni", adresarProgramu), prikaz.Value("--ciselnik"), d,
                        uzivatel, out);
    }
    std::map<QString, QString> odpovedi;
    for (const QString& o : prikaz.Values("--odpoved")) {
        // The last "=" divides, because a caption may contain one: "A=B=ano" is the caption "A=B"
        // with the answer "ano". A missing "=" or an empty caption is refused. When a caption is
        // given twice, the later answer holds.
        const qsizetype rovna = o.lastIndexOf(QLatin1Char('='));
        if (rovna <= 0)
            return platform::cli::BadUse(QStringLiteral("Odpověď \"%1\" není ve tvaru TITULEK=TLAČÍTKO.").arg(o), kPouziti, err);
        odpovedi[o.left(rovna)] = o.mid(rovna + 1);
    }
    // Starts from what the catalogue entry prescribes; the blocks below add to it or overwrite it,
    // and nothing runs until the end of the function.
    TPrevod p = PripravPrevod(d);
    p.Zdroj = pozicni[0];
    // The first two arguments are taken as source and target for now; rzm-98 and the lhp160
    // conversions have another order and set the target again below. value(1) gives an empty text
    // when there is no second argument.
    p.Cil = pozicni.value(1);
    p.AdresarProgramu = prikaz.Value("--nastaveni", adresarProgramu);
    p.AdresarCiselniku = prikaz.Value("--ciselnik");
    if (prikaz.Has("--selhat-po")) {
        bool cislo = false;
        p.SelhatPo = prikaz.Value("--selhat-po").toInt(&cislo);
        // toInt gives 0 for a text that is no number, so the flag is needed to tell "abc" from a
        // real 0, which is allowed.
        if (!cislo || p.SelhatPo < 0)
            return platform::cli::BadUse(QStringLiteral("--selhat-po potřebuje nezáporné celé číslo."), kPouziti, err);
    }
    // From here on the answers belong to this object and `odpovedi` must not be read again.
    TDavkovyUzivatel uzivatel(err, std::move(odpovedi));

    // The stand descriptions of the TLH files, read whole before the run.
    TPopisyTLH popisy;
    if (nazev == QLatin1String("tlh")) {
        QStringList zpravy;
        QString chyba;
        // The files follow source and target, hence mid(2). The messages are shown before the
        // result is examined, so they appear for a failed reading too.
        const bool ok = popisy.Nacti(pozicni.mid(2), zpravy, chyba);
        for (const QString& z : zpravy)
            uzivatel.Zprava(z);
        if (!ok) {
            uzivatel.Zprava(chyba);
            return kSpatnyVstup;
        }
        p.Krok = popisy.Krok();
    }

    // The unit KOD ID of the LHP database.
    if (nazev == QLatin1String("rzm-98")) {
        bool kod = false, id = false;
        const qint32 k = pozicni[0].toInt(&kod);
        const qint32 i = pozicni[1].toInt(&id);
        if (!kod || !id)
            return platform::cli::BadUse(QStringLiteral("KOD a ID jsou celá čísla."), kPouziti, err);
        // The arguments are KOD, ID and CÍL, so the target is the third one and replaces the ID
        // stored above.
        p.Cil = pozicni[2];
        NastavZdrojRZM(p, k, i);
    }

    // The record files of LHP 160 follow the target; every one must exist.
    if (nazev.startsWith(QLatin1String("lhp160-"))) {
        // With a server target all arguments are files. Otherwise the first is the target: "CÍL A
        // B" gives the target CÍL and the files A and B.
        const int od = d.Server ? 0 : 1; // the server has no CIL
        p.Cil = d.Server ? QString() : pozicni[0];
        const QStringList soubory = pozicni.mid(od);
        QString chyba;
        if (!ZkontrolujSouboryLHP160(soubory, chyba)) {
            uzivatel.Zprava(chyba);
            out << "Převod nebyl proveden.\n";
            return kSpatnyVstup;
        }
        NastavPrevodLHP160(p, soubory);
    }

    // The change of the subdivision: the table read and planned first.
    std::shared_ptr<TPlanRozdeleni> plan;
    // The prefix covers both variants; the exact comparison in the call tells whether whole stands
    // are changed. `plan` is declared outside the block so that it lives until the run.
    if (nazev.startsWith(QLatin1String("rozdeleni"))) {
        QString chyba;
        if (!PripravRozdeleni(p, pozicni[2], nazev == QLatin1String("rozdeleni-porostu"), plan, chyba)) {
            uzivatel.Zprava(chyba);
            out << "Převod nebyl proveden.\n";
            return kSpatnyVstup;
        }
        // Stored only after the table was accepted. The absolute path keeps its meaning when the
        // program is next started from another directory.
        platform::IniFile(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), QStringLiteral("SouborRozdeleniNoveStare"), QFileInfo(pozicni[2]).absoluteFilePath());
    }

    // The values of a table: its structure checked before anything is read.
    TNacteniHodnot hodnoty;
    if (nazev == QLatin1String("hodnoty")) {
        QStringList zpravy;
        QString chyba;
        // Only reads and checks the table; PripojHodnoty below joins it to the conversion.
        // `hodnoty` lives outside this block because it must last until the run.
        const bool ok = hodnoty.Priprav(pozicni[2], zpravy, chyba);
        for (const QString& z : zpravy)
            uzivatel.Zprava(z);
        if (!ok) {
            uzivatel.Zprava(chyba);
            out << "Převod nebyl proveden.\n";
            return kSpatnyVstup;
        }
        platform::IniFile(QDir(p.AdresarProgramu).filePath(QStringLiteral("vzv.ini")))
            .WriteString(QStringLiteral("DATABASE"), QStringLiteral("SouborNacteniHodnot"), QFileInfo(pozicni[2]).absoluteFilePath());
        PripojHodnoty(p, hodnoty);
    }

    // The selections: the criteria checked before anything is read.
    TVyberDleKriterii vyber;
    if (nazev == QLatin1String("vyber")) {
        TKriteria kriteria;
        for (const QString& k : prikaz.Values("--kriterium")) {
            // The first "=" divides here, unlike in the answers: the name of a control has none,
            // but the text may, so "X=a=b" sets X to "a=b". An empty text after it is accepted.
            const qsizetype rovna = k.indexOf(QLatin1Char('='));
            if (rovna <= 0)
                return platform::cli::BadUse(QStringLiteral("Kritérium \"%1\" není ve tvaru JMÉNO=TEXT.").arg(k), kPouziti, err);
            kriteria.Hodnoty[k.left(rovna)] = k.mid(rovna + 1);
        }
        QString chyba;
        if (!vyber.Priprav(kriteria, prikaz.Value("--revir-tabulka"), chyba)) {
            uzivatel.Zprava(chyba);
            out << "Převod nebyl proveden.\n";
            return kSpatnyVstup;
        }
        // The step refers to `vyber` and does not copy it, so `vyber` has to stay declared in the
        // function's scope until the conversion has ended.
        p.Krok = [&vyber](forest::TOddeleni& odd, QString& chyba) { return vyber(odd, chyba); };
    } else if (nazev.startsWith(QLatin1String("vyber-"))) {
        bool cislo = false;
        const int trida = pozicni[2].toInt(&cislo);
        if (!cislo || trida < 0 || trida > 4)
            return platform::cli::BadUse(QStringLiteral("TŘÍDA je číslo 0 až 4."), kPouziti, err);
        const bool mzd = nazev == QLatin1String("vyber-mzd");
        // Class and kind are captured by value, as both are local to this block and the step is
        // called long after it.
        p.Krok = [trida, mzd](forest::TOddeleni& odd, QString&) {
            return mzd ? VyberDleTridyMZD(odd, trida) : VyberDleDrevin(odd, trida);
        };
    }

    TVysledek v;
    QString posledni; // the last progress text, the closing text of a selection
    // Each progress text overwrites the one before. What is left at the end closes the run when
    // the catalogue entry has no text of its own.
    const TPrubeh prubeh = [&posledni](const QString& t) { posledni = t; };

    // The passes: their table or texts checked before anything is read.
    if (nazev == QLatin1String("lhp160-97") && prikaz.Has("--p0110"))
        return platform::cli::BadUse(QStringLiteral("--p0110 patří jen k převodu lhp160-98."), kPouziti, err);
    TParametryKroku parametry;
    // Not each conversion has a third argument; value(2) then gives an empty text where an index
    // would be out of range.
    parametry.Tabulka = pozicni.value(2);
    parametry.P0110 = prikaz.Value("--p0110");
    parametry.Podminka = {prikaz.Value("--podminka"), prikaz.Value("--vlastnost"), prikaz.Value("--hodnota"),
                          prikaz.Value("--nahradit"), prikaz.Value("--cim")};
    // Filled by NastavKrok and declared here, outside its block, so that it is still alive when
    // the steps run.
    TStavKroku stav;
    {
        QString chyba;
        // Called for all conversions that get this far, after the blocks above have set their
        // steps. A refusal returns before the conversion has started.
        if (!NastavKrok(nazev, parametry, p, stav, prubeh, chyba)) {
            uzivatel.Zprava(chyba);
            out << "Převod nebyl proveden.\n";
            return kSpatnyVstup;
        }
    }
    try {
        // Conversions that may write into their own source take the longer way with restoring and
        // backup; the others go straight to ProvedPrevod.
        if (PiseDoSebe(nazev)) {
            const QStringList upravy = prikaz.Value("--upravy").split(QLatin1Char(','), Qt::SkipEmptyParts);
            // Unknown names are all reported together and stop the run before anything is switched
            // on. Empty parts are skipped, so a stray comma does no harm.
            if (const QStringList nezname = Nezname(upravy); !nezname.isEmpty()) {
                uzivatel.Zprava(QStringLiteral("Neznámé úpravy: %1").arg(nezname.join(QStringLiteral(", "))));
                out << "Převod nebyl proveden.\n";
                return kSpatnyVstup;
            }
            // The set of changes is shared state outside this function. It is emptied first so
            // that exactly the changes named on the command line are on.
            ZapnuteUpravy().clear();
            for (const QString& u : upravy)
                Zapni(u, true);
            TVycisteni c;
            // The conversion is copied here, so `p` must be complete by now; later changes to it
            // would not reach the run.
            c.Prevod = p;
            c.Upravy = SUpravami(nazev);
            c.PoPlochach = nazev == QLatin1String("p0110-upravy");
            c.Memo = [&out](const QString& radek) { out << radek << '\n'; };
            // The backup question is answered before anything is written,
            // after what a stopped run left out of place is put back.
            QStringList vracene;
            QString chyba;
            // Has to come before the comparison of directories, which looks at the disk: a
            // directory still moved aside would be missing there and would be compared by its
            // spelling only.
            const bool vraceno = VratPrerusenePresuny({p.Zdroj, p.Cil}, vracene, chyba);
            for (const QString& z : vracene)
                uzivatel.Zprava(z);
            if (!vraceno)
                return Dokonci(Neuspech(kSelhalo, chyba), d, uzivatel, out);
            // Only a run that writes into its source replaces the original data, so only then is
            // the backup question asked.
            if (StejnyAdresar(p.Zdroj, p.Cil)) {
                const QString zaloha =
                    uzivatel.Zaloha(TextyZalohy(p.Zdroj, VolnySourozenec(QFileInfo(p.Zdroj).absoluteFilePath())));
                // The answer is already known and is simply handed over when the run asks, so a
                // missing answer ends the run above, not in the middle of the replacement.
                c.Zaloha = [zaloha](const TTextyZalohy&) { return zaloha; };
            }
            v = ProvedVycisteni(c, prubeh);
            storage::UkladatBezKury() = false; // the run's choice holds for this run only
        } else {
            v = ProvedPrevod(p, prubeh);
        }
    } catch (const TBezOdpovedi&) {
        // Reached from however deep the question was asked. The code differs from that of a
        // failure, so a script can tell that it has to add an --odpoved.
        uzivatel.Zprava(QStringLiteral("Dotaz zůstal bez odpovědi; převod nebyl proveden."));
        out << "Převod nebyl proveden.\n";
        return kBezOdpovedi;
    }
    // Both ways end here with the same report; `posledni` matters only for a conversion without a
    // closing text.
    return Dokonci(v, d, uzivatel, out, posledni);
}

} // namespace ostrapa
