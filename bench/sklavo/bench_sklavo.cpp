// Speed of Sklavo's command on the sample unit repeated to 1,000 and 10,000
// stands (the tables read, the entries computed, Sklavo.xlsx written)
// beside the baseline of the same sizes: the dataset layer reading the same
// tables and columns, row by row, into nothing.
#include "programs/sklavo/davka.h"

#include "bench/common/adresarprogramu.h"
#include "bench/common/benchmain.h"
#include "platform/db/table.h"

#include <QGuiApplication>

namespace {

struct TCtenaTabulka {
    const char* Soubor;
    std::vector<const char*> Sloupce;
};

// The unit's tables and the columns the computation reads (the optional
// STAV_ZPRAC and LHO included: the generated unit has them).
const TCtenaTabulka kTabulky[] = {
    {"LHC.DB", {"ID", "LHC_KOD", "LHC_NAZ", "LHP_OD", "LHP_DO", "LHO"}},
    {"ODDELENI.DB", {"VAZBA", "ID", "ODD"}},
    {"DILEC.DB", {"VAZBA", "ID", "DIL"}},
    {"POROST.DB", {"VAZBA", "ID", "POR", "KATEGORIE", "ZVL_STATUS"}},
    {"PREKRYV.DB", {"VAZBA", "Ktg_str"}},
    {"ZvlSt.DB", {"VAZBA", "ZVL_STATUT"}},
    {"PS.DB", {"VAZBA", "ID", "PSK", "PSK_P"}},
    {"ETAZ.DB", {"VAZBA", "ID", "ETAZ", "ETAZ_PP", "ZAKM", "HS", "Obmyti", "OBN_DOBA", "Vek"}},
    {"DREVINA.DB", {"VAZBA", "DR_ZKR", "ZAST", "BON_A", "DR_ZAS_CELK", "STAV_ZPRAC"}},
    {"NAVRH.DB", {"Vazba", "N_Druh_Vykonu", "N_Zkratka_dreviny", "N_Objem", "STAV_ZPRAC"}},
};

void BM_Sklavo(benchmark::State& state) { bench::BehPrikazu(state, sklavo::SpustDavku); }

void BM_LayerReadingTheColumns(benchmark::State& state)
{
    const QString zdroj = bench::ZdrojSPorosty(int(state.range(0)));
    qint64 hodnot = 0;
    for (auto _ : state) {
        for (const TCtenaTabulka& c : kTabulky) {
            platform::db::TTable t;
            t.SetDatabaseName(zdroj);
            t.SetTableName(QLatin1String(c.Soubor));
            t.SetReadOnly(true);
            t.Open();
            std::vector<platform::db::TField*> pole;
            for (const char* s : c.Sloupce)
                pole.push_back(&t.FieldByName(QLatin1String(s)));
            for (t.First(); !t.Eof(); t.Next())
                for (platform::db::TField* f : pole)
                    hodnot += f->Value().isValid();
            t.Close();
        }
        platform::db::TTable cis;
        cis.SetDatabaseName(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"));
        cis.SetTableName(QStringLiteral("CIS_DREV.DB"));
        cis.SetReadOnly(true);
        cis.Open();
        for (cis.First(); !cis.Eof(); cis.Next())
            hodnot += cis.FieldByName(QStringLiteral("CKOD")).Value().isValid() + cis.FieldByName(QStringLiteral("NKOD")).Value().isValid();
    }
    benchmark::DoNotOptimize(hodnot);
    state.counters["stands"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_LayerReadingTheColumns)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Sklavo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
