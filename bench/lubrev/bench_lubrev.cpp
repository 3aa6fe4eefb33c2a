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

void BM_Lubrev(benchmark::State& state) { bench::BehPrikazu(state, lubrev::SpustDavku); }

void BM_WalkAndAppend(benchmark::State& state)
{
    bench::ZakladCteni(state, lubrev::SpustDavku, QStringLiteral("Lubrev.DB"), false, lubrev::PoleTabulky);
}

} // namespace

BENCHMARK(BM_WalkAndAppend)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lubrev)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
