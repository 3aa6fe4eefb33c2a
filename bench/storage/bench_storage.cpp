// Speed of loading and saving a forest management unit of the
// second-generation set: the sample unit repeated to 10,000 stands (1,600
// compartments) is opened (recognition, header, code lists and the first
// compartment) and walked compartment by compartment into the tree, beside
// the raw walk of the same tables through the dataset layer alone (every
// field of every row).
//
// Saving: every compartment saved whole into an empty set (loading it is
// not timed), beside the layer alone posting the same rows into an empty
// set one post a row; and the incremental save of a compartment in which
// one value changed.
#include "bench/common/velkycelek.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "forest/model/unittree.h"
#include "tools/gensamples/unitgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using bench::Dir;
using bench::kPorostu;
using bench::Nastaveni;
using bench::Otevri;
using bench::Priprav;
using bench::Zdroj;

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

// Calls `f` with each of the unit's data tables of the set, opened
// read-only through the dataset layer alone.
template <class F>
void ProjdiTabulkyJednotky(F&& f)
{
    for (const storage::TTabulkaSady& decl : storage::TabulkySady()) {
        if (decl.Skupina != storage::TSkupinaTabulek::Data)
            continue;
        platform::db::TTable t;
        t.SetDatabaseName(Zdroj());
        t.SetTableName(decl.Soubor);
        t.SetReadOnly(true);
        t.Open();
        f(decl, t);
    }
}

// The baseline: the unit's tables of the set read whole, every field of
// every row as text, through the dataset layer alone.
void BM_RawWalkSameTables(benchmark::State& state)
{
    Priprav();
    long radku = 0;
    for (auto _ : state) {
        radku = 0;
        ProjdiTabulkyJednotky([&](const storage::TTabulkaSady&, platform::db::TTable& t) {
            for (t.First(); !t.Eof(); t.Next()) {
                for (int i = 0; i < t.FieldCount(); ++i)
                    benchmark::DoNotOptimize(t.Fields(i).AsString());
                ++radku;
            }
        });
    }
    state.counters["rows"] = static_cast<double>(radku);
}

QString Sablona() { return QStringLiteral(VARDO_SAMPLES_DIR "/PRAZDDATA/ZDROJ"); }

// A new empty set (a copy of the template) in a directory of its own.
std::unique_ptr<storage::TOvr98> PrazdnaSada(const QTemporaryDir& dir, benchmark::State& state)
{
    QString chyba;
    auto ovr = forest::TLesniCelek::OtevriCil(dir.filePath(QStringLiteral("CIL")), Sablona(), chyba);
    if (!ovr)
        state.SkipWithError(qPrintable(chyba));
    return ovr;
}

// The rows in the data tables of a set (what a whole save wrote there).
long RadkyDatovychTabulek(storage::TOvr98& ovr)
{
    long radku = 0;
    for (const storage::TTabulkaSady& decl : storage::TabulkySady())
        if (decl.Skupina == storage::TSkupinaTabulek::Data)
            radku += ovr.Tabulka(decl.Soubor).RecordCount();
    return radku;
}

void BM_SaveUnitWhole(benchmark::State& state)
{
    Priprav();
    long oddeleni = 0;
    long radku = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        forest::TLesniCelek celek(Nastaveni());
        std::unique_ptr<storage::TOvr98> cil = PrazdnaSada(dir, state);
        if (!cil || !Otevri(celek, state))
            return;
        QString chyba;
        state.ResumeTiming();
        if (!celek.UlozHlavickuDo(*cil, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        oddeleni = 0;
        storage::TUkladaniCelku ukladani(*cil); // as a whole save does
        for (;;) {
            state.PauseTiming();
            forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
            state.ResumeTiming();
            if (!odd)
                break;
            if (!celek.UlozOddeleniDo(*odd, *cil, chyba)) {
                state.SkipWithError(qPrintable(chyba));
                return;
            }
            ++oddeleni;
        }
        state.PauseTiming();
        radku = RadkyDatovychTabulek(*cil);
        cil.reset();
        state.ResumeTiming();
    }
    state.counters["compartments"] = static_cast<double>(oddeleni);
    state.counters["rows"] = static_cast<double>(radku);
}

// The rows of the unit's tables, every field's value, by table.
struct TRadkyTabulky {
    QString Soubor;
    std::vector<std::vector<QVariant>> Radky;
};

const std::vector<TRadkyTabulky>& RadkyJednotky()
{
    static const std::vector<TRadkyTabulky> radky = [] {
        std::vector<TRadkyTabulky> v;
        ProjdiTabulkyJednotky([&](const storage::TTabulkaSady& decl, platform::db::TTable& t) {
            TRadkyTabulky tabulka{decl.Soubor, {}};
            for (t.First(); !t.Eof(); t.Next()) {
                std::vector<QVariant> radek;
                for (int i = 0; i < t.FieldCount(); ++i)
                    radek.push_back(t.Fields(i).Value());
                tabulka.Radky.push_back(std::move(radek));
            }
            v.push_back(std::move(tabulka));
        });
        return v;
    }();
    return radky;
}

// The baseline of the whole save: the same rows posted into the tables of
// an empty set through the dataset layer alone, one post a row.
void BM_PostSameRowsLayerAlone(benchmark::State& state)
{
    Priprav();
    const std::vector<TRadkyTabulky>& radky = RadkyJednotky();
    long poslano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        std::unique_ptr<storage::TOvr98> cil = PrazdnaSada(dir, state);
        if (!cil)
            return;
        state.ResumeTiming();
        poslano = 0;
        for (const TRadkyTabulky& tabulka : radky) {
            platform::db::TTable& t = cil->Tabulka(tabulka.Soubor);
            for (const std::vector<QVariant>& radek : tabulka.Radky) {
                t.Append();
                for (int i = 0; i < t.FieldCount() && i < int(radek.size()); ++i)
                    t.Fields(i).SetValue(radek[size_t(i)]);
                t.Post();
                ++poslano;
            }
        }
        state.PauseTiming();
        cil.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(poslano);
}

// A writable copy of the generated unit, for the incremental save.
QString KopieZdroje()
{
    static QTemporaryDir dir;
    static const QString kopie = [] {
        const QString cil = dir.filePath(QStringLiteral("ZDROJ"));
        QDir().mkpath(cil);
        const QDir zdroj(Zdroj());
        for (const QString& soubor : zdroj.entryList(QDir::Files))
            QFile::copy(zdroj.filePath(soubor), QDir(cil).filePath(soubor));
        return cil;
    }();
    return kopie;
}

void BM_SaveOneChangedValue(benchmark::State& state)
{
    Priprav();
    forest::TLesniCelek celek(Nastaveni());
    QString chyba;
    if (!celek.Otevri(KopieZdroje(), chyba)) {
        state.SkipWithError(qPrintable(chyba));
        return;
    }
    QStringList zpravy;
    forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
    forest::TObecnyLesniPrvek* drevina = nullptr;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (!drevina && e.HasProperty(QStringLiteral("DR_ZKR")) && e.HasProperty(QStringLiteral("VYSKA")))
            drevina = &e;
    });
    if (!drevina) {
        state.SkipWithError("no species row in the first compartment");
        return;
    }
    int vyska = 20;
    for (auto _ : state) {
        drevina->SetPropertyAsString(QStringLiteral("VYSKA"), QString::number(vyska = vyska == 20 ? 21 : 20));
        drevina->SetBylEditovan(true); // as the editor marks what it changed
        if (!storage::UlozZmenyOddeleni_DB98(*odd, *celek.GetOvr98(), true, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
    }
    // The last value is in the file.
    platform::db::TTable t;
    t.SetDatabaseName(KopieZdroje());
    t.SetTableName(QStringLiteral("DREVINA.DB"));
    t.SetReadOnly(true);
    t.Open();
    if (!t.Locate(QStringLiteral("ID"), {QVariant(drevina->RId())}, 0) || t.FieldByName(QStringLiteral("VYSKA")).AsInteger() != vyska)
        state.SkipWithError("the changed value did not reach the file");
}

BENCHMARK(BM_OpenUnit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkUnitIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWalkSameTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveUnitWhole)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PostSameRowsLayerAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveOneChangedValue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
