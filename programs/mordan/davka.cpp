#include "programs/mordan/davka.h"

#include "programs/ctenidat/cteni.h"
#include "programs/mordan/rekapitulace.h"

#include "forest/model/unittree.h"
#include "platform/cli/arguments.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>

namespace mordan {

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: mordan --batch [--nastaveni ADRESÁŘ] [ZDROJ]\n"
    "Rekapitulace lesního celku do tabulky TMORDAN.DB v adresáři Tabulky dat; vypíše tabulku výchovy:\n"
    "radek<TAB>kategorie<TAB>plochy prořezávek (plocha, násobná, naléhavá), probírek a probírek do 40 let.\n"
    "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu\n"
    "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n",
    0, 1, 1};

const char* const kKategorie[] = {"celkem", "les hospodářský", "les ochranný", "les zvl. určení"};

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--batch"}, {"--nastaveni", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QString adresarProgramu = prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath());
    ctenidat::TAdresareCteni adresare;
    QString chyba;
    const std::unique_ptr<forest::TLesniCelek> celek =
        ctenidat::OtevriCelek(adresarProgramu, prikaz.Positional().value(0), true, adresare, chyba);
    if (!celek) {
        err << chyba << '\n';
        return 1;
    }
    ctenidat::TVysledkovaTabulka tabulka(adresare.Tabulky, QStringLiteral("TMORDAN.DB"), PoleTabulky);
    THakyMordan haky(tabulka.Tabulka(), celek->LHC()->LHC_KOD, celek->LHC()->LHC_NAZ);
    ctenidat::TCteniDat cteni;
    QStringList zpravy;
    cteni.ProjdiCelek(*celek, haky, zpravy);
    for (const QString& z : zpravy)
        err << z << '\n';
    tabulka.Dokonci();
    haky.Vychova().Secti();
    for (int r = 0; r < kRadkuVychovy; ++r) {
        out << r << '\t' << QString::fromUtf8(kKategorie[r]);
        for (int b = 0; b < kBlokuVychovy; ++b) {
            const TSumaVychovy& s = haky.Vychova().Suma(r, b);
            for (double x : {s.Plocha, s.NasobnaPlocha, s.NalehavaPlocha})
                out << '\t' << QString::number(x, 'f', 2);
        }
        out << '\n';
    }
    return 0;
}

} // namespace mordan
