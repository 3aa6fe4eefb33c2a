// The caliper file of 200 stands × 500 trees: converting it into "$"
// records against reading its lines alone, and taking every stand into
// tally records.
#include "bench/common/benchmain.h"
#include "programs/pastov/prumerky/formaty.h"
#include "programs/pastov/prumerky/import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace pastov::prumerky;

// A stand takes 525 lines: 4 of heading, 500 "$1", 20 "$2" and the closing "$9". The whole file
// has 105,000.
constexpr int kPorostu = 200;
constexpr int kStromu = 500;

const QString& Soubor()
{
    // Written at the first call and reused by later ones. dir comes before cesta because the
    // lambda needs it; the file is flushed and closed when f goes out of scope, before a caller
    // gets the path.
    static QTemporaryDir dir;
    static const QString cesta = [] {
        const QString c = dir.filePath(QStringLiteral("prumerka.txt"));
        QByteArray text;
        const char* const druhy[] = {"smrk", "buk", "jedle", "borovice", "modrin"};
        for (int p = 0; p < kPorostu; ++p) {
            text += "$A Lhc\r\n$B " + QByteArray::number(100 + p) + " a 1\r\n$d 1.5.2026\r\n$P 250\r\n";
            for (int s = 0; s < kStromu; ++s) {
                const QByteArray druh = druhy[(p + s) % 5];
                // Whole parts run from 8 to 87 and the decimal follows s: tree 3 of stand 0 is
                // "borovice 39,3", as 3 * 37 % 80 is 31.
                const QByteArray tloustka = QByteArray::number(8 + (s * 37 + p) % 80) + "," + QByteArray::number(s % 10);
                if (s % 25 == 0)
                    text += "$2 " + druh + " " + tloustka + " " + QByteArray::number(150 + s % 200) + "\r\n";
                text += "$1 " + druh + " " + tloustka + "\r\n";
            }
            text += "$9\r\n";
        }
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return c;
    }();
    return cesta;
}

void BM_ReadLinesAlone(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList radky;
        NactiRadky(Soubor(), radky);
        benchmark::DoNotOptimize(radky);
    }
}

void BM_ConvertEveryStand(benchmark::State& state)
{
    for (auto _ : state) {
        // A new converter on each pass starts from the raw lines, not from records already
        // converted. Loading is timed too, so conversion alone is the difference from
        // BM_ReadLinesAlone.
        TPrevodnik p;
        NactiRadky(Soubor(), p.Soubor);
        p.PrevedPorosty();
        benchmark::DoNotOptimize(p.Soubor);
    }
}

void BM_ImportEveryStand(benchmark::State& state)
{
    const QStringList zkratky{"SM", "BK", "JD", "BO", "MD"};
    for (auto _ : state) {
        TPrevodnik p;
        NactiRadky(Soubor(), p.Soubor);
        p.PrevedPorosty();
        size_t stromu = 0;
        for (const TInfoData& s : p.Porosty) {
            // Prvni and Posledni are both inclusive, hence the + 1: 10 to 14 is five records. They
            // index Soubor as PrevedPorosty leaves it, so the slice can't be taken earlier.
            const QStringList zaznamy = p.Soubor.mid(s.Prvni, s.Posledni - s.Prvni + 1);
            const pastov::TManualy225 porost = CtiZaznamy(zaznamy, JmenaDrevin(zaznamy, false), zkratky, {4, 10});
            for (const pastov::TManual225& d : porost.Dreviny)
                stromu += static_cast<size_t>(d.Stupne[0].Cetnost);
        }
        benchmark::DoNotOptimize(stromu);
    }
}

} // namespace

BENCHMARK(BM_ReadLinesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertEveryStand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportEveryStand)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky(argc, argv);
}
