// Speed of the older stores: the sample unit repeated to 10,000 stands
// walked as a first-generation set beside the same unit as a
// second-generation set (the baseline), and 100,000 LHP 160 records
// (written from the species rows of that unit) walked into the tree.
#include "bench/common/benchmain.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/lhp160/reader.h"
#include "storage/paradox98/compartment.h"
#include "tools/gensamples/unitgenerator.h"
#include "tools/gensamples/unitgenerator97.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Divided by the size of the sample unit, this gives how many times both generators repeat it, so
// the two Paradox sets hold the same stands.
constexpr int kPorostu = 10000;
constexpr int kZaznamuLHP = 100000;

// Created on first use and deleted with its contents when the program ends. All three stores and
// the settings directory live here, so the walks share one generated copy.
QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// One LHP 160 record a species row: compartment, subcompartment, owner,
// group, age and the species code at their positions.
QByteArray Zaznam(int odd, char dil, int skupina, int drevina)
{
    QByteArray r(160, ' ');
    // Positions count from 1, hence `od - 1`. The value is padded with zeros on the left, or cut
    // to its first `sirka` characters, so each replacement is as long as what it covers and the
    // record stays 160 bytes.
    auto pole = [&r](int n, const QByteArray& v) {
        const auto [od, sirka] = storage::TUnivStareLHP::Pozice(n);
        r.replace(od - 1, sirka, v.rightJustified(sirka, '0', true));
    };
    pole(2, "6");
    pole(3, "12");
    pole(4, "40");
    pole(5, "3");
    pole(7, QByteArray::number(odd));
    // Index 16 counts from 0: the letter is the record's 17th character.
    r[16] = dil;
    pole(10, "205");
    pole(31, "012");
    pole(16, QByteArray::number(skupina));
    pole(17, "0400");
    pole(18, "050");
    pole(23, QByteArray(drevina % 2 ? "SM " : "BK "));
    pole(24, "050");
    return r;
}

// Runs before the timing loop, so generating the data is not measured; the flag makes later calls
// return at once.
void Priprav()
{
    static bool hotovo = false;
    if (hotovo)
        return;
    hotovo = true;
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    const QString zdroje = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit");
    gensamples::GenerateUnit(zdroje, Dir().path(), kPorostu / gensamples::kPorostuVzorku);
    gensamples::GenerateUnit97(zdroje, Dir().path(), kPorostu / gensamples::kPorostuVzorku);
    // Five species rows a group, five groups a subcompartment, five
    // subcompartments a compartment: 800 compartments.
    QDir().mkpath(Dir().filePath(QStringLiteral("LHP")));
    QFile f(Dir().filePath(QStringLiteral("LHP/612403.01V")));
    f.open(QIODevice::WriteOnly);
    // Integer division nests the levels: i = 137 gives compartment 2, subcompartment a, group 3
    // and species number 2, an even one, so BK. The last record, i = 99999, falls in compartment
    // 800.
    for (int i = 0; i < kZaznamuLHP; ++i)
        f.write(Zaznam(1 + i / 125, char('a' + (i / 25) % 5), 1 + (i / 5) % 5, i % 5) + "\r\n");
}

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    n.AdresarNastaveni = Dir().path();
    return n;
}

// One timed pass covers constructing the unit, opening it, reading compartments until none is
// left, and destroying it.
void Projdi(benchmark::State& state, const QString& podadresar)
{
    Priprav();
    long prvku = 0;
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        QString chyba;
        if (!celek.Otevri(Dir().filePath(podadresar), chyba)) {
            // The benchmark library requires leaving the loop after an error is reported, hence
            // the return.
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek&) { ++prvku; });
    }
    // `prvku` is not reset between passes, so the sum is divided by their number to give the
    // elements of one walk.
    state.counters["elements"] = benchmark::Counter(double(prvku) / double(state.iterations()));
}

void BM_WalkFirstGeneration(benchmark::State& state) { Projdi(state, QStringLiteral("ZDROJ97")); }
void BM_WalkSecondGeneration(benchmark::State& state) { Projdi(state, QStringLiteral("ZDROJ")); }
void BM_WalkLhp160Records(benchmark::State& state) { Projdi(state, QStringLiteral("LHP")); }

} // namespace

// The pass count is fixed at three, so the library does not repeat these long walks to reach its
// minimum time.
BENCHMARK(BM_WalkSecondGeneration)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkFirstGeneration)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkLhp160Records)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
