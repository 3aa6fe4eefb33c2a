/*
 * Runs the felling outlook from the command line. The options are checked before anything is
 * opened; then the unit and the growth tables are loaded, SpustVypocet does the work, and the
 * workbooks, the chart if asked for and the chart's points follow in this order. The points go to
 * the output stream and the messages to the error stream. A step that fails after the options were
 * accepted returns 1 at once, so points on the output mean that the steps before them succeeded.
 */
#include "programs/fendrik/davka.h"

#include "programs/fendrik/beh.h"
#include "programs/fendrik/graf.h"
#include "programs/fendrik/ladeni.h"
#include "programs/fendrik/nastaveni.h"
#include "programs/fendrik/sesity.h"

#include "platform/cli/arguments.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>

namespace fendrik {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: fendrik --batch [--nastaveni ADRESÁŘ] [--dekad N] [--bez-ochrannych] [--bez-zon]\n"
    "                 [--obnovni model|skut|etat] [--vychovna model|skut|etat] [--ladeni ADRESÁŘ]\n"
    "                 [--graf SOUBOR] [ZDROJ]\n"
    "Výhled těžeb lesního celku po decenniích; vypíše body grafu\n"
    "dekada<TAB>p<TAB>TezObn<TAB>TezVych<TAB>Celkem.\n"
    "  --nastaveni      adresář s vzv.ini a číselníky místo adresáře programu\n"
    "  --dekad          počet decennií 2 až 10 (4)\n"
    "  --bez-ochrannych bez lesů ochranných\n"
    "  --bez-zon        bez chráněných zón\n"
    "  --obnovni        obnovní těžba 1. decennia: model, skut (z porostů), etat\n"
    "  --vychovna       výchovná těžba 1. decennia: model, skut, etat\n"
    "  --ladeni         adresář ladicí tabulky pracdatT.db\n"
    "  --graf           soubor grafu (.png, .bmp nebo .pdf)\n"
    "  ZDROJ            adresář dat (jinak vzv.ini [Database] Data)\n"
    "Sešity VyhlJehl.xlsx, VyhlList.xlsx a VyhlCelk.xlsx vzniknou v adresáři Tabulky dat.\n",
    0, 1};

// An empty text counts as the model, the same as the word itself; an unknown word returns false
// and leaves zdroj as it was.
bool ZdrojTezby(const QString& text, TZdrojTezby& zdroj)
{
    if (text.isEmpty() || text == QLatin1String("model"))
        zdroj = TZdrojTezby::Model;
    else if (text == QLatin1String("skut"))
        zdroj = TZdrojTezby::Skut;
    else if (text == QLatin1String("etat"))
        zdroj = TZdrojTezby::Etat;
    else
        return false;
    return true;
}

QString Cislo(double x) { return QString::number(x, 'f', 2); }

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(
        argumenty, {{"--batch"}, {"--nastaveni", true}, {"--dekad", true}, {"--bez-ochrannych"}, {"--bez-zon"},
                    {"--obnovni", true}, {"--vychovna", true}, {"--ladeni", true}, {"--graf", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    TVolby volby;
    volby.Ochranne = !prikaz.Has("--bez-ochrannych");
    volby.Zony = !prikaz.Has("--bez-zon");
    bool cislo = true;
    // toInt clears the flag for a text that is no whole number, and the range check does the rest:
    // 2 and 10 pass, 1 and 11 are refused.
    volby.Dekad = prikaz.Value("--dekad", QStringLiteral("4")).toInt(&cislo);
    if (!cislo || volby.Dekad < 2 || volby.Dekad > 10)
        return platform::cli::BadUse(QStringLiteral("Počet decennií musí být celé číslo od 2 do 10."), kPouziti, err);
    if (!ZdrojTezby(prikaz.Value("--obnovni"), volby.Obnovni) || !ZdrojTezby(prikaz.Value("--vychovna"), volby.Vychovna))
        return platform::cli::BadUse(QStringLiteral("Těžba se počítá jen podle model, skut nebo etat."), kPouziti, err);

    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    // With no source named, value(0) gives an empty string, and OtevriCelek then takes the data
    // directory of the settings.
    const QString zdroj = prikaz.Positional().value(0);
    TAdresare adresare;
    QString chyba;
    const std::unique_ptr<forest::TLesniCelek> celek = OtevriCelek(adresarProgramu, zdroj, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    tezprocenta::TRustoveTabulky tabulky;
    if (!tezprocenta::NactiRustoveTabulky(adresare.Ciselnik, tabulky, chyba)) {
        err << chyba << '\n';
        return 1;
    }
    tezprocenta::TMapaDrevin mapa;
    TLadiciTabulka ladeni;
    const QString adresarLadeni = prikaz.Value("--ladeni");
    // The directory is created before the table is opened in it. mkpath gives no text of its own,
    // so an empty chyba is replaced by a message naming the directory.
    if (!adresarLadeni.isEmpty() && (!QDir().mkpath(adresarLadeni) || !ladeni.Otevri(adresarLadeni, chyba))) {
        err << (chyba.isEmpty() ? QStringLiteral("Nelze vytvořit adresář %1.").arg(adresarLadeni) : chyba) << '\n';
        return 1;
    }
    TVysledekBehu vysledek;
    QStringList zpravy;
    TSledovaniBehu sledovani;
    // The run calls this back row by row, so ladeni and mapa, both taken by reference, must live
    // until SpustVypocet returns.
    sledovani.PriDrevine = [&](const TVstupDreviny& r, const TVypocet& v) {
        ladeni.Pridej(r, mapa.TabulkaRadku(r.DrevZkr, r.DrevKod), v);
    };
    const bool hotovo = SpustVypocet(*celek, tabulky, mapa, volby, vysledek, zpravy, sledovani);
    // The debugging table is closed and the messages are written before the result is tested, so
    // both happen after a failed run too.
    ladeni.Zavri();
    for (const QString& z : zpravy)
        err << z << '\n';
    if (const QString nezname = tezprocenta::ZpravaONeznamych(mapa.Nezname()); !nezname.isEmpty())
        err << nezname << '\n';
    if (!hotovo)
        return 1;
    if (!UlozSesity(*vysledek.Vypocet, vysledek.LhcKod, vysledek.LhcNazev, adresare.Tabulky, chyba)) {
        err << chyba << '\n';
        return 1;
    }
    QStringList zapsane;
    for (const QString& sesit : SouborySesitu())
        zapsane << QDir(adresare.Tabulky).filePath(sesit);
    if (const QString graf = prikaz.Value("--graf"); !graf.isEmpty()) {
        try {
            // The workbooks are already on the disk here, so a chart that fails leaves them there,
            // but the program ends with 1 and prints no points.
            GrafVyhledu(*vysledek.Vypocet).SaveToFile(graf);
        } catch (const std::exception& e) {
            err << QStringLiteral("Graf nelze uložit: ") << QString::fromUtf8(e.what()) << '\n';
            return 1;
        }
        zapsane << graf;
    }
    if (!adresarLadeni.isEmpty())
        zapsane << QDir(adresarLadeni).filePath(QStringLiteral("pracdatT.db"));
    const std::vector<TBodGrafu> body = BodyGrafu(*vysledek.Vypocet);
    // With 4 decades this prints five lines, p from 0 to 4, the first with zeros. The total is
    // added before rounding, so it can differ from the sum of the printed numbers: 1.004 and 1.004
    // print as 1.00 and 1.00, their total as 2.01.
    for (size_t p = 0; p < body.size(); ++p)
        out << "dekada\t" << p << '\t' << Cislo(body[p].TezObn) << '\t' << Cislo(body[p].TezVych) << '\t'
            << Cislo(body[p].TezObn + body[p].TezVych) << '\n';
    // The points are the output; where the files went closes the messages.
    err << platform::JobDoneText(zapsane) << '\n';
    return 0;
}

} // namespace fendrik
