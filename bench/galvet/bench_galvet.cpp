// Speed of Galvet's run: the sample unit repeated to 2,500 and 10,000 stands,
// the run with every check (the error table written, the GIS step over an
// empty GIS directory) beside the baseline of the same run: the unit opened
// and every compartment loaded, nothing checked. A third measure posts as
// many rows as the run found into a new error table, nothing else.
#include "programs/galvet/kontroly/beh.h"
#include "programs/galvet/kontroly/chyby.h"

#include "bench/common/velkycelek.h"
#include "forest/model/registration.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/ui/scriptedinteraction.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

using bench::Dir;

// The unit of about `porostu` stands, written once, and an empty GIS directory.
QString Jednotka(int porostu)
{
    forest::RegisterForestEntityClasses();
    QDir().mkpath(Dir().filePath(QStringLiteral("brenk")));
    return bench::ZdrojSPorosty(porostu);
}

void BM_RunEveryCheck(benchmark::State& state)
{
    const QString data = Jednotka(int(state.range(0)));
    platform::ScriptedInteraction ui;
    for (auto _ : state) {
        galvet::TBeh beh;
        beh.Povolene = [] { return galvet::EnabledChecks::Vychozi(); };
        QString chyba;
        const galvet::TVysledekBehu v = galvet::SpustKontroly(
            {data, Dir().path(), QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), Dir().filePath(QStringLiteral("brenk"))},
            beh, chyba);
        if (v != galvet::TVysledekBehu::Provedeny) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        ui.Clear();
    }
    state.counters["stands"] = double(state.range(0));
}

// The unit opened and every compartment loaded, as the run loads them.
void BM_PlainWalk(benchmark::State& state)
{
    const QString data = Jednotka(int(state.range(0)));
    platform::ScriptedInteraction ui;
    int oddeleni = 0;
    for (auto _ : state) {
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = Dir().path();
        n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        forest::TLesniCelek celek(n);
        QString chyba;
        if (!celek.Otevri(data, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        while (!celek.JeKonecOddeleni()) {
            QStringList zpravy;
            if (!celek.NactiDalsiOddeleni(zpravy))
                break;
            ++oddeleni;
        }
    }
    benchmark::DoNotOptimize(oddeleni);
    state.counters["stands"] = double(state.range(0));
}

// The rows of the run's error table (the run of that size went first)
// posted anew, one by one, into an error table of their own, in one write
// batch as the run posts them.
void BM_PostingTheFindings(benchmark::State& state)
{
    const QString data = Jednotka(int(state.range(0)));
    platform::db::TTable vysledek;
    galvet::OtevriTabulkuChyb(vysledek, data);
    const int pocet = vysledek.RecordCount();
    vysledek.Close();
    const QString adresar = Dir().filePath(QStringLiteral("zapis"));
    QDir().mkpath(adresar);
    for (auto _ : state) {
        platform::db::TTable t;
        galvet::VytvorTabulkuChyb(t, adresar);
        platform::db::TWriteBatch davka(t.FilePath());
        for (int i = 0; i < pocet; ++i)
            galvet::ZapisChybu(t, {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1a1"),
                                   QStringLiteral(" 1")},
                               56, 4, QStringLiteral("Věk etáže 38 neodpovídá označení skupiny."));
        davka.Commit();
    }
    state.counters["stands"] = double(state.range(0));
    state.counters["rows"] = double(pocet);
}

} // namespace

BENCHMARK(BM_PlainWalk)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RunEveryCheck)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PostingTheFindings)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
