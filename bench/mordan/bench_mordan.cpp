// Speed of Mordan's command on the sample unit repeated to 1,000 and 10,000
// stands (TMORDAN.DB, the tending table and TMordan.xlsx) beside the
// baseline of the same sizes: the frame's walk with empty hooks and the
// run's rows appended with the same columns.
#include "programs/mordan/davka.h"
#include "programs/mordan/rekapitulace.h"
#include "programs/mordan/sesit.h"

#include "bench/common/benchmain.h"
#include "bench/common/cteniprazdne.h"

#include <QGuiApplication>

namespace {

void BM_Mordan(benchmark::State& state) { bench::BehPrikazu(state, mordan::SpustDavku); }

void BM_WalkAndAppend(benchmark::State& state)
{
    bench::ZakladCteni(state, mordan::SpustDavku, QStringLiteral("TMORDAN.DB"), true, mordan::PoleTabulky);
}

// The workbook alone from the run's TMORDAN.DB: built and saved.
void BM_Workbook(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!bench::SpustPrikaz(state, mordan::SpustDavku, porostu))
        return;
    const QString tabulky = QDir(bench::ZdrojSPorosty(porostu)).filePath(QStringLiteral("Tabulky"));
    for (auto _ : state)
        mordan::SestavSesit(tabulky, mordan::TVychova(), 1, QString()).Save(QDir(tabulky).filePath(QStringLiteral("bench.xlsx")));
    state.counters["stands"] = double(porostu);
}

} // namespace

BENCHMARK(BM_Workbook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkAndAppend)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mordan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
