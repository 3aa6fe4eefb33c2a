// Speed of Lubrev's command on the sample unit repeated to 1,000 and 10,000
// stands (Lubrev.DB of every compartment, volumes over bark) beside the
// baseline of the same sizes: the frame's walk with empty hooks and the
// run's rows appended with the same columns.
#include "programs/lubrev/davka.h"
#include "programs/lubrev/zapisnik.h"

#include "bench/common/benchmain.h"
#include "bench/common/cteniprazdne.h"

#include <QGuiApplication>

namespace {

void BM_Lubrev(benchmark::State& state)
{
    for (auto _ : state)
        if (!bench::SpustPrikaz(state, lubrev::SpustDavku, int(state.range(0))))
            return;
    state.counters["stands"] = double(state.range(0));
}

void BM_WalkAndAppend(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    if (!bench::SpustPrikaz(state, lubrev::SpustDavku, porostu))
        return;
    const int radku = bench::RadkuVysledku(porostu, QStringLiteral("Lubrev.DB"));
    for (auto _ : state)
        bench::CteniAZapis(state, porostu, false, radku, lubrev::PoleTabulky);
    state.counters["stands"] = double(porostu);
    state.counters["rows"] = double(radku);
}

} // namespace

BENCHMARK(BM_WalkAndAppend)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lubrev)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
