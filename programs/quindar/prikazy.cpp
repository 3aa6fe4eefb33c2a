/*
 * Runs the program's command line without a window: export of a forest unit to XML, or import of
 * an XML file into one. JePrikaz decides whether the arguments are a command; SpustPrikaz parses
 * them, registers the element classes and calls Export or Import. Both check their arguments and
 * then pass their work to SCelkem, which installs an interface that answers questions by itself,
 * opens the unit and runs the work on it. Export can also build a map world from block files for
 * the length of the run. Results go to out, messages to err, and the number returned is the code
 * listed in the usage text.
 */
#include "programs/quindar/prikazy.h"

#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "platform/cli/arguments.h"
#include "platform/fs/paths.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "programs/quindar/lesnimapa.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/xml/importxml.h"
#include "programs/quindar/xml/mapa.h"
#include "programs/quindar/xml/spustexport.h"
#include "script/shell/maintool.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace quindar {

namespace {

// Passed to EarlyExit and to the BadUse calls. Options are listed here by hand, so a new one has
// to be added to this text, to the table in SpustPrikaz and to the place that reads it. The
// defaults named here for the type and the date come from TVolbyVarianty and have to agree with
// it.
const platform::cli::TUsage kPouziti{
    "Použití: quindar --export-xml ADRESÁŘ_CELKU CÍL [--varianta numerika|mapa|ostatni] [--gmb] [--typ ROK]\n"
    "                 [--ku-datum TEXT] [--s-kurou] [--32e] [--bez-mzd-pod-80] [--zachovat-zrusene]\n"
    "                 [--sablona SOUBOR.dtd] [--bloky ADRESÁŘ] [--ciselnik ADRESÁŘ]\n"
    "         quindar --import-xml SOUBOR ADRESÁŘ_CELKU [--vymazat] [--s-kurou]\n"
    "         quindar [VOLBY.INI] [SKRIPT.KEM]   (okno programu s jeho volbami a startovním skriptem)\n"
    "Export celku do výměnného formátu XML do CÍL/PLAVAXML (soubor <kód>.xml, kopie šablony <kód>.dtd\n"
    "a error.txt) nebo import souboru XML do sady Paradox 98 celku.\n"
    "  --varianta      numerika (výchozí), mapa, ostatni (s mapou a ostatními pozemky)\n"
    "  --gmb           export pro státní podnik\n"
    "  --typ           rok typu PLAVA (2001 až 2010, výchozí 2010)\n"
    "  --ku-datum      datum vydání číselníku KÚ (výchozí 30.6.2009; \"Dle Zevlu\" ponechá datum dat)\n"
    "  --s-kurou       zásoby a objemy těžeb s kůrou (export je tak zapíše, import je tak v souboru čte;\n"
    "                  bez volby odkorněné, jako v okně \"V XML odkorněno\")\n"
    "  --32e           kateg. 32e zahrnout do induktivního etátu\n"
    "  --bez-mzd-pod-80  neexportovat MZD pod 80 let\n"
    "  --zachovat-zrusene  exportovat i zrušené statuty ochrany přírody\n"
    "  --sablona       jiná šablona DTD než šablona varianty\n"
    "  --bloky         adresář bloků mapy (DET.BLK): varianty s mapou zapíší geometrii porostních skupin\n"
    "  --ciselnik      adresář číselníků (výchozí CISELNIK vedle celku, jinak programu)\n"
    "  --vymazat       sadu celku před importem vyprázdní\n"
    "Návratový kód 0; 1 s hlášením; 2 chybné použití; 4 export proveden s chybami.\n",
    0, 3};

// Messages and the questions of a headless run: messages to stderr, every
// question answered as the command line says.
class TBezOken final : public platform::Interaction {
public:
    // The stream is kept by reference and must outlive this object.
    TBezOken(QTextStream& err, platform::Answer odpoved) : err_(err), odpoved_(odpoved) {}
    void Inform(const QString& text, const QString&) override { err_ << text << '\n'; }
    void Warn(const QString& text, const QString&) override { err_ << text << '\n'; }
    void Error(const QString& text, const QString&) override { err_ << text << '\n'; }
    // The offered buttons and the default answer are ignored, so one run cannot say yes to one
    // question and no to another.
    platform::Answer Ask(const QString&, platform::Buttons, platform::Answer, const QString&) override { return odpoved_; }
    // Nobody can type or choose here: a text question reports false and leaves the caller's text
    // as it was, and the two choosers below return an empty path.
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }

private:
    QTextStream& err_;
    platform::Answer odpoved_;
};

// An empty text, as when the option is missing, means the default. The comparison is
// case-sensitive, so Mapa with a capital is unknown and gives nullopt, which Export reports as bad
// use.
std::optional<TVarianta> Varianta(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("numerika"))
        return TVarianta::Numerika;
    if (text == QLatin1String("mapa"))
        return TVarianta::Mapa;
    if (text == QLatin1String("ostatni"))
        return TVarianta::Ostatni;
    return std::nullopt;
}

// --ciselnik, else CISELNIK beside the unit, else the program's.
QString AdresarCiselniku(const QString& zadany, const QString& adresarCelku)
{
    // A directory given on the command line is taken as it is, without a check that it exists.
    if (!zadany.isEmpty())
        return zadany;
    // The search is in the unit's parent directory: for the unit /data/LHC1 it looks for CISELNIK
    // in /data. If there is none, the setting stays empty.
    const QString vedle = platform::ResolveInDir(QFileInfo(adresarCelku).absolutePath(), QStringLiteral("CISELNIK"));
    return QFileInfo(vedle).isDir() ? vedle : QString();
}

// A missing directory is reported apart from one that does not open. When Otevri fails without a
// text in chyba, the message says that the directory holds no LHP data.
bool OtevriCelek(forest::TLesniCelek& celek, const QString& adresar, QTextStream& err)
{
    if (!QFileInfo(adresar).isDir()) {
        err << QStringLiteral("Adresář celku \"%1\" neexistuje.").arg(adresar) << '\n';
        return false;
    }
    QString chyba;
    if (!celek.Otevri(adresar, chyba)) {
        err << (chyba.isEmpty() ? QStringLiteral("V adresáři \"%1\" nejsou data LHP").arg(adresar) : chyba) << '\n';
        return false;
    }
    return true;
}

// The unit of `adresar` opened headless, every question answered
// `odpoved`, and `prace` run on it; 1 when it does not open.
int SCelkem(const platform::cli::TCommandLine& prikaz, const QString& adresar, platform::Answer odpoved,
            QTextStream& err, const std::function<int(forest::TLesniCelek&)>& prace, bool bezHlavicky = false)
{
    TBezOken bezOken(err, odpoved);
    // Set before the unit is created, so that questions raised while it opens are already answered
    // here. The platform gets a pointer to a local, which has to be withdrawn before this function
    // returns.
    platform::SetUi(&bezOken);
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = AdresarCiselniku(prikaz.Value("--ciselnik"), adresar);
    nastaveni.BezHlavicky = bezHlavicky;
    // Stays 1 unless the unit opens and prace gives its own code.
    int kod = 1;
    {
        // The inner block ends the unit's life while bezOken is still installed, so messages from
        // its closing also reach err.
        forest::TLesniCelek celek(nastaveni);
        if (OtevriCelek(celek, adresar, err))
            kod = prace(celek);
    }
    // Comes after the unit is gone and before bezOken goes out of scope. No earlier interface is
    // put back.
    platform::SetUi(nullptr);
    return kod;
}

// The map of a headless export: the world with the map's main tool, the
// start scripts of the program's folder and the forest hierarchy of the
// blocks, as the window's forest map panel makes them. Without a hierarchy
// it says "Mapa nebude exportována." and the export goes on without a map.
class TMapaZBloku {
public:
    // The order matters: the map's classes are registered before the tool and its world are made,
    // the start scripts run before the hierarchy is read, and the export map is created last. If
    // the hierarchy is missing, the constructor returns with export_ empty, and the world stays
    // until the destructor.
    TMapaZBloku(const QString& bloky, const QString& adresarProgramu)
    {
        map::RegisterForestMapClasses();
        auto* nastroj = new map::TMapovyNastrojBezOken;
        // Creating the tool creates the world, which svet_ now owns and the destructor frees.
        svet_.reset(script::World());
        nastroj->DoIt();
        lesniMapa_.RunStartScripts(adresarProgramu);
        lesniMapa_.SetLHCDir(bloky);
        if (!map::ReadHierarchy(lesniMapa_)) {
            platform::Ui().Inform(QStringLiteral("Mapa nebude exportována."));
            return;
        }
        // Runs after the hierarchy has been read and before the export map is built from it;
        // without a hierarchy it is skipped.
        lesniMapa_.RunScript(QDir(adresarProgramu).filePath(QStringLiteral("Model_Uprava.Kem")));
        export_.emplace(lesniMapa_);
    }
    // The world goes; the forest model's classes take their names back
    // from the map's node classes.
    ~TMapaZBloku()
    {
        // The world goes while the map's classes are still registered, and the forest classes
        // follow. The members lesniMapa_ and export_ are destroyed after this body, so their
        // destructors must not rely on the world.
        svet_.reset();
        forest::RegisterForestEntityClasses();
    }
    // The map for the writer; nullptr without a hierarchy.
    TMapaExportu* Export() { return export_ ? &*export_ : nullptr; }

private:
    framework::TOwned<framework::TWorld> svet_;
    map::TLesniMapa lesniMapa_;
    std::optional<TMapaLesa> export_;
};

// Checks the variant and the block directory before the unit is opened, so a mistyped option costs
// no work. Bad use and a missing directory return different codes: the first comes from BadUse,
// the second is 1.
int Export(const platform::cli::TCommandLine& prikaz, const QString& adresarProgramu, QTextStream& out,
           QTextStream& err)
{
    const QStringList& pozicni = prikaz.Positional();
    if (pozicni.size() != 2)
        return platform::cli::BadUse(QStringLiteral("--export-xml chce ADRESÁŘ_CELKU a CÍL."), kPouziti, err);
    const std::optional<TVarianta> varianta = Varianta(prikaz.Value("--varianta"));
    if (!varianta)
        return platform::cli::BadUse(QStringLiteral("Neznámá varianta: %1").arg(prikaz.Value("--varianta")), kPouziti, err);
    const QString bloky = prikaz.Value("--bloky");
    // The option's presence is tested apart from its value, so --bloky with an empty value is
    // refused here and does not pass as an export without a map.
    if (prikaz.Has("--bloky") && !QFileInfo(bloky).isDir()) {
        err << QStringLiteral("Adresář bloků \"%1\" neexistuje.").arg(bloky) << '\n';
        return 1;
    }
    // Questions raised during opening and export are answered Yes.
    return SCelkem(prikaz, pozicni[0], platform::Answer::Yes, err, [&](forest::TLesniCelek& celek) {
        // volby.Mapa points at one of these two objects, so both are declared outside the options
        // and live until SpustExport has returned.
        TBezMapy bezMapy;
        std::optional<TMapaZBloku> mapa;
        // Built inside the callback, when the headless interface is installed, so the notice about
        // a missing hierarchy goes to err. The object ends with the callback, which gives the
        // class names back to the forest model before the unit is closed.
        if (prikaz.Has("--bloky"))
            mapa.emplace(bloky, adresarProgramu);
        TVolbyVarianty volby;
        volby.Varianta = *varianta;
        volby.ProGMB = prikaz.Has("--gmb");
        // The current field value serves as the default, so a missing option leaves what
        // TVolbyVarianty set.
        volby.TypPlava = prikaz.Value("--typ", volby.TypPlava);
        volby.KU_DATUM = prikaz.Value("--ku-datum", volby.KU_DATUM);
        // These three options switch something off, hence the negation: with none of them given,
        // Odkorneno, MzdPod80 and SmazZruseneZvlSt are all true.
        volby.Odkorneno = !prikaz.Has("--s-kurou");
        volby.MzdPod80 = !prikaz.Has("--bez-mzd-pod-80");
        volby.SmazZruseneZvlSt = !prikaz.Has("--zachovat-zrusene");
        volby.Sablona = prikaz.Value("--sablona");
        volby.Mapa = mapa && mapa->Export() ? mapa->Export() : static_cast<TMapaExportu*>(&bezMapy);
        volby.AdresarProgramu = adresarProgramu;
        volby.Hlaseni = [&](const QString& h) { err << h << '\n'; };
        const TVysledekExportu vysledek = SpustExport(celek, pozicni[1], volby);
        // Code 0 prints just the path, code 1 just the message, and code 4 both, as the file was
        // then written but with errors. Scripts can thus read the path from out alone.
        if (vysledek.Kod != 1)
            out << vysledek.SouborXml << '\n';
        if (vysledek.Kod != 0)
            err << vysledek.Zprava << '\n';
        return vysledek.Kod;
    });
}

int Import(const platform::cli::TCommandLine& prikaz, const QString& adresarProgramu, QTextStream& out,
           QTextStream& err)
{
    const QStringList& pozicni = prikaz.Positional();
    if (pozicni.size() != 2)
        return platform::cli::BadUse(QStringLiteral("--import-xml chce SOUBOR a ADRESÁŘ_CELKU."), kPouziti, err);
    // The order is the reverse of the export's: here the file comes first and the unit second.
    const QString& soubor = pozicni[0];
    // Tested before SCelkem, so a wrong file name is reported without opening the unit.
    if (!QFileInfo(soubor).isFile()) {
        err << QStringLiteral("Soubor \"%1\" neexistuje!").arg(soubor) << '\n';
        return 1;
    }
    // This answer goes to whatever is asked during the run, including while the unit opens.
    // Without --vymazat it is No.
    const platform::Answer vymazat = prikaz.Has("--vymazat") ? platform::Answer::Yes : platform::Answer::No;
    // As the window's "V XML odkorněno", checked unless told otherwise: the
    // file's stocks and felling volumes are under bark and stored over bark.
    const bool odkorneno = !prikaz.Has("--s-kurou");
    return SCelkem(prikaz, pozicni[1], vymazat, err, [&](forest::TLesniCelek& celek) {
        // A named local, so that the switch lives through the whole ImportujXML call; an unnamed
        // temporary would be gone before it starts.
        const forest::TPrepinacKury kura(odkorneno);
        const TVysledekImportu vysledek =
            ImportujXML(celek, soubor, adresarProgramu, [&](const QString& h) { err << h << '\n'; });
        // A failed import returns 1 with its message in err; out gets text after a finished import
        // alone, including a note on how the bark was treated.
        if (!vysledek.Hotovo) {
            err << vysledek.Zprava << '\n';
            return 1;
        }
        out << vysledek.Zprava
            << (odkorneno ? QStringLiteral(" Zásoby a objemy těžeb souboru vzaty jako odkorněné (bez kůry).")
                          : QStringLiteral(" Zásoby a objemy těžeb souboru vzaty jako s kůrou."))
            << '\n';
        return 0;
    }, true); // a template set without its header row is imported into as it is
}

} // namespace

// An empty list gives false and so opens the window, as do VOLBY.INI and start.kem together. An
// option such as --export-xml has no suffix and gives true at once, whatever follows it.
bool JePrikaz(const QStringList& argumenty)
{
    // The window takes only its options file (.INI) and its start script
    // (.KEM); any other argument is a command (or a fault of one).
    for (const QString& a : argumenty) {
        // Upper case makes .ini and .INI equal.
        const QString pripona = QFileInfo(a).suffix().toUpper();
        if (pripona != QLatin1String("INI") && pripona != QLatin1String("KEM"))
            return true;
    }
    return false;
}

int SpustPrikaz(const QStringList& argumenty, const QString& adresarProgramu, QTextStream& out, QTextStream& err)
{
    // The flag true marks options that take a value from the command line; the others are switches
    // read with Has.
    const platform::cli::TCommandLine prikaz(argumenty, {{"--export-xml"},
                                                         {"--import-xml"},
                                                         {"--varianta", true},
                                                         {"--gmb"},
                                                         {"--typ", true},
                                                         {"--ku-datum", true},
                                                         {"--s-kurou"},
                                                         {"--32e"},
                                                         {"--bez-mzd-pod-80"},
                                                         {"--zachovat-zrusene"},
                                                         {"--sablona", true},
                                                         {"--bloky", true},
                                                         {"--ciselnik", true},
                                                         {"--vymazat"}});
    // Comes before the classes are registered, so a run that ends here has changed no process-wide
    // state.
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    // Equal answers mean both options or neither: true with true and false with false are refused
    // alike.
    if (prikaz.Has("--export-xml") == prikaz.Has("--import-xml"))
        return platform::cli::BadUse(QStringLiteral("Zadej právě jedno z --export-xml a --import-xml."), kPouziti, err);
    // Both registrations come before a unit is opened, since Export and Import work with elements
    // of these classes.
    forest::RegisterForestEntityClasses();
    RegisterQuindarClasses();
    // Applies to the whole process and is set before numbers are read or written, so that 12.5 has
    // a point whatever the system's settings.
    platform::SetDecimalSeparator(QLatin1Char('.'));
    if (prikaz.Has("--export-xml"))
        return Export(prikaz, adresarProgramu, out, err);
    // Exactly one of the two options is present by now, so what is not an export is an import.
    return Import(prikaz, adresarProgramu, out, err);
}

} // namespace quindar
