// Speed of loading a forest management unit of the second-generation set:
// the sample unit repeated to 10,000 stands (1,600 compartments) is opened
// (recognition, header, code lists and the first compartment) and walked
// compartment by compartment into the tree, beside the raw walk of the same
// tables through the dataset layer alone (every field of every row).
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/unit/lesnicelek.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/tableset.h"
#include "forest/model/unittree.h"
#include "tools/gensamples/unitgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPorostu = 10000;

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

QString Zdroj() { return Dir().filePath(QStringLiteral("ZDROJ")); }

void Priprav()
{
    static bool hotovo = false;
    if (hotovo)
        return;
    hotovo = true;
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
    gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), Dir().path(), kPorostu / gensamples::kPorostuVzorku);
}

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    return n;
}

bool Otevri(forest::TLesniCelek& celek, benchmark::State& state)
{
    QString chyba;
    if (celek.Otevri(Zdroj(), chyba))
        return true;
    state.SkipWithError(qPrintable(chyba));
    return false;
}

void BM_OpenUnit(benchmark::State& state)
{
    Priprav();
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, state))
            return;
        QStringList zpravy;
        benchmark::DoNotOptimize(celek.NactiDalsiOddeleni(zpravy));
    }
}

void BM_WalkUnitIntoTree(benchmark::State& state)
{
    Priprav();
    long prvku = 0;
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, state))
            return;
        QStringList zpravy;
        prvku = 0;
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek&) { ++prvku; });
    }
    state.counters["elements"] = static_cast<double>(prvku);
}

// The baseline: the unit's tables of the set read whole, every field of
// every row as text, through the dataset layer alone.
void BM_RawWalkSameTables(benchmark::State& state)
{
    Priprav();
    long radku = 0;
    for (auto _ : state) {
        radku = 0;
        for (const storage::TTabulkaSady& decl : storage::TabulkySady()) {
            if (decl.Skupina != storage::TSkupinaTabulek::Data)
                continue;
            platform::db::TTable t;
            t.SetDatabaseName(Zdroj());
            t.SetTableName(decl.Soubor);
            t.SetReadOnly(true);
            t.Open();
            for (t.First(); !t.Eof(); t.Next()) {
                for (int i = 0; i < t.FieldCount(); ++i)
                    benchmark::DoNotOptimize(t.Fields(i).AsString());
                ++radku;
            }
        }
    }
    state.counters["rows"] = static_cast<double>(radku);
}

BENCHMARK(BM_OpenUnit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkUnitIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWalkSameTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
