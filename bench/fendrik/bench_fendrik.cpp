// Speed of Fendrik's command on the sample unit repeated to 1,000 and
// 10,000 stands (4 decades, the first decade's fellings from the model
// percentages, or both from the unit's etat, which walks the unit twice;
// the three workbooks written) beside the baseline of the same sizes: the
// unit opened and walked once, each species row read through the same
// getters into its input row, nothing computed.
#include "programs/fendrik/beh.h"
#include "programs/fendrik/davka.h"
#include "programs/fendrik/nastaveni.h"
#include "programs/fendrik/pruchod.h"

#include "bench/common/adresarprogramu.h"
#include "bench/common/benchmain.h"

#include <QGuiApplication>

namespace {

void BM_Fendrik(benchmark::State& state)
{
    const QStringList volby = state.range(1) ? QStringList{QStringLiteral("--obnovni"), QStringLiteral("etat"),
                                                           QStringLiteral("--vychovna"), QStringLiteral("etat")}
                                             : QStringList{};
    bench::BehPrikazu(state, fendrik::SpustDavku, QStringList{QStringLiteral("--dekad"), QStringLiteral("4")} + volby);
}

void BM_WalkReadingRows(benchmark::State& state)
{
    const QString adresar = bench::AdresarProgramu(int(state.range(0)));
    int radku = 0;
    for (auto _ : state) {
        fendrik::TAdresare adresare;
        QString chyba;
        const std::unique_ptr<forest::TLesniCelek> celek = fendrik::OtevriCelek(adresar, {}, adresare, chyba);
        if (!celek) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        fendrik::ProjdiCelek(*celek, zpravy, [&radku](const fendrik::TVstupDreviny& r) { radku += r.Zast > 0; });
    }
    benchmark::DoNotOptimize(radku);
    state.counters["stands"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_WalkReadingRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Fendrik)->Args({1000, 0})->Args({10000, 0})->Args({1000, 1})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
