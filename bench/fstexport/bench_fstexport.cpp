// Speed of the whole-unit export into exchange files: the sample unit of
// the second-generation set repeated to 10,000 stands is loaded compartment
// by compartment and written as the 2000 set (record files with the column
// lists of zevlo.ini and the export list of UnivExp.ini, code lists, MAJ.FST,
// KATALOG.FST), beside the baseline: the same walk of the unit with no
// export.
#include "bench/common/velkycelek.h"
#include "forest/base/registrace.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "unit/core/fstexport.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/seznamystandardu.h"
#include "platform/text/numbers.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::Dir;
using bench::Nastaveni;
using bench::Otevri;
using bench::Zdroj;

// The export writes "." decimals, as the exchange files hold them.
void Priprav()
{
    platform::SetDecimalSeparator(QLatin1Char('.'));
    bench::Priprav();
}

// The baseline: every compartment loaded into the tree, nothing written.
void BM_WalkUnitNoExport(benchmark::State& state)
{
    Priprav();
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, state))
            return;
        QStringList zpravy;
        long oddeleni = 0;
        while (celek.NactiDalsiOddeleni(zpravy))
            ++oddeleni;
        benchmark::DoNotOptimize(oddeleni);
    }
}

// The same walk, each compartment also written into every file of the 2000
// set: one load of the store serves every record file.
void BM_Export2000(benchmark::State& state)
{
    Priprav();
    const QString programy = QStringLiteral(VARDO_SAMPLES_DIR);
    const QString cil = Dir().filePath(QStringLiteral("PLAVA"));
    long zaznamu = 0;
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, state))
            return;
        forest::TLHC& lhc = *celek.LHC();
        forest::TSeznamyStandarduFST seznamy(lhc, {celek.JakBylNacten(), QDir(programy).filePath(QStringLiteral("zevlo.ini")),
                                                   programy, celek.PHSNazev()});
        forest::TExportCelkuFST exportFST(cil, forest::TVerzeFST::Rok2000, &seznamy);
        exportFST.NastavCiselnik(dynamic_cast<forest::tciselnik*>(lhc.GetCiselnik()));
        QString chyba;
        if (!exportFST.Zacni(lhc, Zdroj(), chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            exportFST.PridejOddeleni(*odd);
        if (!exportFST.Dokonci(chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        zaznamu = QFileInfo(QDir(cil).filePath(QStringLiteral("PP.FST"))).size();
    }
    state.counters["PP.FST bytes"] = static_cast<double>(zaznamu);
}

BENCHMARK(BM_WalkUnitNoExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Export2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
