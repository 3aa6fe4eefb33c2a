// Ostrapa's transfers against the unit object's own work, measured in the
// same run on the generated unit of 2,500 and 10,000 stands (in process,
// both sides). Each round times the baseline and the conversion one after
// the other; the counters give their medians and the ratio.
//   znovu:   the re-save (built beside the target, swapped in) against the
//            walk of the unit and its whole save into an empty set;
//   98do97, 97do98: against the walk and the whole save into an empty set
//            of the target's generation;
//   porovnej: the comparison of the unit with its copy against two walks.
#include "bench/common/benchmain.h"
#include "bench/common/velkycelek.h"
#include "programs/ostrapa/prevody/davka.h"
#include "unit/core/ulozenicelku.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

// The program's directory of the runs: the template sets beside it.
QString Program()
{
    const QString p = bench::Dir().filePath(QStringLiteral("program"));
    if (!QFileInfo::exists(p)) {
        QDir().mkpath(p);
        QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), QDir(p).filePath(QStringLiteral("PRAZDDATA")));
    }
    return p;
}

// One headless conversion; false with its messages in `chyby`.
bool Ostrapa(const QStringList& argumenty, QString& chyby)
{
    QString vystup;
    QTextStream out(&vystup), err(&chyby);
    const int kod = ostrapa::SpustDavku(QStringList{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"),
                                                    QStringLiteral("--batch")} +
                                            argumenty,
                                        Program(), out, err);
    err.flush();
    return kod == 0;
}

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = Program();
    n.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
    return n;
}

// The unit object's walk of every compartment; with `cil` its whole save
// into an empty set of the template `sablona`.
bool Projdi(const QString& zdroj, const QString& cil, const QString& sablona, QString& chyba)
{
    forest::TLesniCelek celek(Nastaveni());
    if (!celek.Otevri(zdroj, chyba))
        return false;
    std::optional<forest::TUlozeniCelku> ulozeni;
    if (!cil.isEmpty()) {
        ulozeni.emplace(celek);
        if (!ulozeni->Zacni(cil, sablona, chyba, true))
            return false;
    }
    QStringList zpravy;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        if (ulozeni && !ulozeni->UlozOddeleni(*odd, chyba))
            return false;
    return !ulozeni || ulozeni->Dokonci(chyba);
}

QString Sablona(int generace)
{
    return kVzorky + (generace == 1 ? QStringLiteral("/PRAZDDATA/ZDROJ97") : QStringLiteral("/PRAZDDATA/ZDROJ"));
}

// The unit of `porostu` stands in the first generation, converted once.
QString Zdroj97(int porostu)
{
    const QString z97 = QFileInfo(bench::ZdrojSPorosty(porostu)).absolutePath() + QStringLiteral("/ZDROJ97");
    QString chyby;
    if (!QFileInfo::exists(z97) && !Ostrapa({QStringLiteral("98do97"), bench::ZdrojSPorosty(porostu), z97}, chyby))
        qFatal("%s", qPrintable(chyby));
    return z97;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(const std::function<bool(QString&)>& beh, QString& chyba)
{
    QElapsedTimer t;
    t.start();
    return beh(chyba) ? double(t.nsecsElapsed()) / 1e6 : -1;
}

// Each round: the baseline, then the conversion, into fresh targets.
void Dvojice(benchmark::State& state, const std::function<bool(const QString& cil, QString&)>& zaklad,
             const std::function<bool(const QString& cil, QString&)>& prevod)
{
    const QString cil = bench::Dir().filePath(QStringLiteral("cil"));
    std::vector<double> zaklady, prevody;
    for (auto _ : state) {
        QString chyba;
        QDir(cil).removeRecursively();
        const double z = Ms([&](QString& c) { return zaklad(cil + QStringLiteral("/Z"), c); }, chyba);
        const double p = Ms([&](QString& c) { return prevod(cil + QStringLiteral("/P"), c); }, chyba);
        if (z < 0 || p < 0) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        zaklady.push_back(z);
        prevody.push_back(p);
        state.SetIterationTime(p / 1000);
    }
    state.counters["baseline_ms"] = Median(zaklady);
    state.counters["conversion_ms"] = Median(prevody);
    state.counters["ratio"] = Median(prevody) / std::max(1e-3, Median(zaklady));
}

void BM_Znovu(benchmark::State& state)
{
    const QString zdroj = bench::ZdrojSPorosty(int(state.range(0)));
    Dvojice(
        state, [&](const QString& cil, QString& c) { return Projdi(zdroj, cil, Sablona(2), c); },
        [&](const QString& cil, QString& c) { return Ostrapa({QStringLiteral("znovu"), zdroj, cil}, c); });
}

void BM_98do97(benchmark::State& state)
{
    const QString zdroj = bench::ZdrojSPorosty(int(state.range(0)));
    Dvojice(
        state, [&](const QString& cil, QString& c) { return Projdi(zdroj, cil, Sablona(1), c); },
        [&](const QString& cil, QString& c) { return Ostrapa({QStringLiteral("98do97"), zdroj, cil}, c); });
}

void BM_97do98(benchmark::State& state)
{
    const QString zdroj = Zdroj97(int(state.range(0)));
    Dvojice(
        state, [&](const QString& cil, QString& c) { return Projdi(zdroj, cil, Sablona(2), c); },
        [&](const QString& cil, QString& c) {
            return Ostrapa({QStringLiteral("97do98"), zdroj, cil, QStringLiteral("--odpoved"), QStringLiteral("Dotaz na kůru v datech 97=Ne")},
                           c);
        });
}

void BM_Porovnej(benchmark::State& state)
{
    const QString zdroj = bench::ZdrojSPorosty(int(state.range(0)));
    const QString kopie = QFileInfo(zdroj).absolutePath() + QStringLiteral("/KOPIE");
    if (!QFileInfo::exists(kopie)) {
        QDir().mkpath(kopie);
        for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(kopie).filePath(f.fileName()));
    }
    Dvojice(
        state, [&](const QString&, QString& c) { return Projdi(zdroj, {}, {}, c) && Projdi(kopie, {}, {}, c); },
        [&](const QString&, QString& c) { return Ostrapa({QStringLiteral("porovnej"), zdroj, kopie}, c); });
}

BENCHMARK(BM_Znovu)->Arg(2500)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_98do97)->Arg(2500)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_97do98)->Arg(2500)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Porovnej)->Arg(2500)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
