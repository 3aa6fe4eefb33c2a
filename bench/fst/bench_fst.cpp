// Speed of the exchange-file side: the sample unit repeated to 10,000
// stands, exported once per run into a 2000 set of exchange files, then
// read line by line (baseline: the plain sequential read of the same
// bytes), imported whole through the unit object (index, then every
// compartment; baseline: the same unit walked from its second-generation
// set) and one compartment loaded by its number.
#include "bench/common/benchmain.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/text/numbers.h"
#include "storage/fst/fstreader.h"
#include "storage/paradox98/compartment.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/fstexport.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kPorostu = 10000;
const char* const kSoubory[] = {"PP.FST", "BZL.FST", "JP.FST"};

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

QString AdresarFST() { return Dir().filePath(QStringLiteral("PLAVA")); }

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    n.AdresarNastaveni = Dir().path();
    return n;
}

// The unit as a second-generation set, and exported from it into PLAVA.
bool Priprav(benchmark::State& state)
{
    static QString chyba;
    static bool hotovo = false;
    if (!hotovo) {
        hotovo = true;
        forest::RegisterForestEntityClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), Dir().path(),
                                 kPorostu / gensamples::kPorostuVzorku);
        forest::TLesniCelek celek(Nastaveni());
        if (celek.Otevri(Dir().filePath(QStringLiteral("ZDROJ")), chyba)) {
            forest::TExportCelkuFST vyvoz(AdresarFST(), QStringLiteral("2000"));
            if (vyvoz.Zacni(*celek.LHC(), celek.AdresarStandardu(), chyba)) {
                QStringList zpravy;
                while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
                    vyvoz.PridejOddeleni(*odd);
                vyvoz.Dokonci(chyba);
            }
        }
    }
    if (!chyba.isEmpty())
        state.SkipWithError(qPrintable(chyba));
    return chyba.isEmpty();
}

qint64 Bajtu()
{
    qint64 n = 0;
    for (const char* s : kSoubory)
        n += QFileInfo(QDir(AdresarFST()).filePath(QLatin1String(s))).size();
    return n;
}

// Runs `radkuSouboru` (the lines of one file) over PP, BZL and JP.
template <class Fn>
void CtiSoubory(benchmark::State& state, Fn radkuSouboru)
{
    if (!Priprav(state))
        return;
    long radku = 0;
    for (auto _ : state) {
        radku = 0;
        for (const char* s : kSoubory)
            radku += radkuSouboru(QDir(AdresarFST()).filePath(QLatin1String(s)));
    }
    state.counters["lines"] = double(radku);
    state.SetBytesProcessed(state.iterations() * Bajtu());
}

// The baseline of reading: the same bytes read in blocks of the reader's
// size, lines counted.
void BM_ReadBytesBaseline(benchmark::State& state)
{
    CtiSoubory(state, [](const QString& soubor) {
        QFile f(soubor);
        f.open(QIODevice::ReadOnly);
        QByteArray blok(storage::TPrenasecZeStandarduData::kVelikostBloku, Qt::Uninitialized);
        long radku = 0;
        for (qint64 n = f.read(blok.data(), blok.size()); n > 0; n = f.read(blok.data(), blok.size()))
            radku += long(std::count(blok.constData(), blok.constData() + n, '\n'));
        return radku;
    });
}

// Every data line of PP, BZL and JP through the reader, every column.
void BM_ReadFstLines(benchmark::State& state)
{
    CtiSoubory(state, [](const QString& soubor) {
        storage::TPrenasecZeStandarduData r(soubor);
        long radku = 0;
        for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek())
            ++radku;
        return radku;
    });
}

// Opens a source, loads every compartment into the tree and walks it.
void Projdi(benchmark::State& state, const QString& adresar)
{
    if (!Priprav(state))
        return;
    long prvku = 0;
    for (auto _ : state) {
        prvku = 0;
        forest::TLesniCelek celek(Nastaveni());
        QString chyba;
        if (!celek.Otevri(adresar, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek&) { ++prvku; });
    }
    state.counters["elements"] = double(prvku);
}

void BM_ImportFst(benchmark::State& state) { Projdi(state, AdresarFST()); }
void BM_WalkSecondGeneration(benchmark::State& state) { Projdi(state, Dir().filePath(QStringLiteral("ZDROJ"))); }

// One compartment by its number in an opened directory (the index built
// once, outside the timing); the compartments are taken in turn.
void BM_ImportOneCompartment(benchmark::State& state)
{
    if (!Priprav(state))
        return;
    forest::TLesniCelek celek(Nastaveni());
    QString chyba;
    if (!celek.Otevri(AdresarFST(), chyba)) {
        state.SkipWithError(qPrintable(chyba));
        return;
    }
    QStringList cisla;
    QStringList zpravy;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        cisla << QString::number(odd->ODD);
    qsizetype i = 0;
    for (auto _ : state) {
        const forest::TOddeleni* odd = celek.NactiOddeleniCislo(cisla[i++ % cisla.size()], zpravy);
        benchmark::DoNotOptimize(odd);
    }
    state.counters["compartments"] = double(cisla.size());
}

} // namespace

BENCHMARK(BM_ReadBytesBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadFstLines)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkSecondGeneration)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportFst)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportOneCompartment)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
