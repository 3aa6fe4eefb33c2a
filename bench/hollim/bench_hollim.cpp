// Speed of Hollim's command on the sample unit repeated to 1,000 and 10,000
// stands (TGENKL.DB; every third species row of the generated unit is
// made genetic class A first, once) beside the
// baseline of the same sizes: the frame's walk with empty hooks and the
// run's rows appended with the same columns.
#include "programs/hollim/davka.h"
#include "programs/hollim/semenne.h"

#include "bench/common/benchmain.h"
#include "bench/common/cteniprazdne.h"

#include <QGuiApplication>

namespace {

// Every third species row of the unit of `porostu` stands of class A, once.
void Pripravit(int porostu)
{
    static std::map<int, bool> hotovo;
    if (!hotovo[porostu]) {
        hotovo[porostu] = true;
        platform::db::TTable dr;
        dr.SetDatabaseName(bench::ZdrojSPorosty(porostu));
        dr.SetTableName(QStringLiteral("DREVINA.DB"));
        dr.Open();
        int i = 0;
        for (dr.First(); !dr.Eof(); dr.Next())
            if (i++ % 3 == 0) {
                dr.Edit();
                dr.FieldByName(QStringLiteral("GEN_KLAS")).SetAsString(QStringLiteral("A"));
                dr.Post();
            }
    }
}

void BM_Hollim(benchmark::State& state)
{
    Pripravit(int(state.range(0)));
    bench::BehPrikazu(state, hollim::SpustDavku);
}

void BM_WalkAndAppend(benchmark::State& state)
{
    Pripravit(int(state.range(0)));
    bench::ZakladCteni(state, hollim::SpustDavku, QStringLiteral("TGENKL.DB"), true, hollim::PoleTabulky);
}

} // namespace

BENCHMARK(BM_WalkAndAppend)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Hollim)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
