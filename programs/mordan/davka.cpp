/*
 * Runs the recapitulation from the command line by filling in a program description and handing it
 * to the shared batch runner. The description names the result table and its columns, makes the
 * hooks that collect the sums, and gives a report step to run on those hooks. That step writes the
 * workbook first and then prints the tending table as tab-separated text.
 */
#include "programs/mordan/davka.h"

#include "programs/ctenidat/davka.h"
#include "programs/mordan/rekapitulace.h"
#include "programs/mordan/sesit.h"

#include "forest/model/unittree.h"

namespace mordan {

namespace {

// Indexed by the row of the tending table, so the order must stay that of TVychova, with the total
// at 0.
const char* const kKategorie[] = {"celkem", "les hospodářský", "les ochranný", "les zvl. určení"};

void VypisVychovy(const TVychova& vychova, QTextStream& out)
{
    for (int r = 0; r < kRadkuVychovy; ++r) {
        out << r << '\t' << QString::fromUtf8(kKategorie[r]);
        for (int b = 0; b < kBlokuVychovy; ++b) {
            const TSumaVychovy& s = vychova.Suma(r, b);
            for (double x : {s.Plocha, s.NasobnaPlocha, s.NalehavaPlocha})
                out << '\t' << QString::number(x, 'f', 2);
        }
        out << '\n';
    }
}

} // namespace

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    ctenidat::TProgramCteni program;
    program.Pouziti =
        "Použití: mordan --batch [--nastaveni ADRESÁŘ] [ZDROJ]\n"
        "Rekapitulace lesního celku do tabulky TMORDAN.DB a sešitu TMordan.xlsx v adresáři Tabulky dat;\n"
        "vypíše tabulku výchovy:\n"
        "radek<TAB>kategorie<TAB>plochy prořezávek (plocha, násobná, naléhavá), probírek a probírek do 40 let.\n"
        "  --nastaveni  adresář s vzv.ini a číselníky místo adresáře programu\n"
        "  ZDROJ        adresář dat (jinak vzv.ini [Database] Data)\n";
    program.Tabulka = QStringLiteral("TMORDAN.DB");
    program.Pole = PoleTabulky;
    program.Haky = [](platform::db::TTable& t, forest::TLHC& lhc) {
        return std::make_unique<THakyMordan>(t, lhc.LHC_KOD, lhc.LHC_NAZ);
    };
    // The cast relies on Haky above making a THakyMordan. ZapisSestavy must run before the
    // printing because it adds the categories into row 0.
    program.Vypis = [](ctenidat::THaky& haky, QTextStream& o) {
        auto& mordan = static_cast<THakyMordan&>(haky);
        ZapisSestavy(mordan);
        VypisVychovy(mordan.Vychova(), o);
    };
    return ctenidat::SpustDavku(program, argumenty, out, err);
}

} // namespace mordan
