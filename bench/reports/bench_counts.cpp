// Speed of the unit-wide counts of lhcinfo --pocty: every count from one
// walk over the 10,000-stand unit, against the same walk loading every
// compartment and counting nothing (baseline, same run), and the eight
// counts asked one by one (a walk each) for comparison.
#include "bench/common/benchmain.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"
#include "unit/services/poctyjednotky.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times three ways of going through one generated forest unit: a bare walk over its compartments,
// one walk that makes all the counts, and eight separate count calls. Celek generates and opens
// the unit on its first call and hands the same object to each benchmark afterwards, so generation
// stays out of the timed loops. An error from opening is kept as well and skips each benchmark
// that asks for the unit.
constexpr int kPorostu = 10000;

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

forest::TLesniCelek& Celek(benchmark::State& state)
{
    static std::unique_ptr<forest::TLesniCelek> celek;
    static QString chyba;
    if (!celek) {
        forest::RegisterForestEntityClasses();
        // Set before the unit is generated and opened, so that writing and reading happen under
        // the same separator.
        platform::SetDecimalSeparator(QLatin1Char('.'));
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), Dir().path(),
                                 kPorostu / gensamples::kPorostuVzorku);
        forest::TNastaveniCelku n;
        n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        n.AdresarNastaveni = Dir().path();
        celek = std::make_unique<forest::TLesniCelek>(n);
        celek->Otevri(Dir().filePath(QStringLiteral("ZDROJ")), chyba);
    }
    // The text is static, so a failed opening is reported to later benchmarks too, although they
    // do not try again. After SkipWithError the caller's timed loop makes no pass, which is why
    // callers need no check of their own.
    if (!chyba.isEmpty())
        state.SkipWithError(qPrintable(chyba));
    return *celek;
}

void BM_WalkAlone(benchmark::State& state)
{
    forest::TLesniCelek& celek = Celek(state);
    int oddeleni = 0;
    for (auto _ : state) {
        QStringList zpravy;
        // Reset in each pass, so the counter reports the compartments of one walk and not the sum
        // of five.
        oddeleni = 0;
        // The walk loads compartments one after another and ends at the first null.
        for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
            ++oddeleni;
        benchmark::DoNotOptimize(oddeleni);
    }
    state.counters["compartments"] = oddeleni;
}

void BM_AllCountsOneWalk(benchmark::State& state)
{
    forest::TLesniCelek& celek = Celek(state);
    // Declared outside the loop because the counters below read the result of the last pass.
    forest::TPoctyJednotky pocty;
    for (auto _ : state) {
        QStringList zpravy;
        pocty = forest::SpoctiPoctyJednotky(celek, zpravy);
        benchmark::DoNotOptimize(pocty);
    }
    state.counters["species_lines"] = pocty.Radky.DrevinyAHoliny;
    state.counters["owners"] = pocty.Majitelu;
}

void BM_EachCountItsOwnWalk(benchmark::State& state)
{
    forest::TLesniCelek& celek = Celek(state);
    for (auto _ : state) {
        // The sum has no meaning of its own; it gives DoNotOptimize one value that depends on all
        // eight results.
        qint64 soucet = forest::PocetDrevinAHolin(celek) + forest::PocetBezlesi(celek) +
                        forest::PocetJinychPozemku(celek) + forest::PocetOstatnich(celek) +
                        forest::PocetCastiParcelSkupin(celek) + forest::PocetCastiParcelBezlesi(celek) +
                        forest::PocetCastiParcelJinychPozemku(celek) + forest::PocetMajitelu(celek);
        benchmark::DoNotOptimize(soucet);
    }
}

} // namespace

// The walk and the counts alternate, so that both see the same load.
BENCHMARK(BM_WalkAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AllCountsOneWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AllCountsOneWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EachCountItsOwnWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

// No registration callback is passed, since Celek registers the entity classes itself.
int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
