// Speed of loading and saving a forest management unit of the
// second-generation set: the sample unit repeated to 10,000 stands (1,600
// compartments) is opened (recognition, header, code lists and the first
// compartment) and walked compartment by compartment into the tree, beside
// the raw walk of the same tables through the dataset layer alone (every
// field of every row).
//
// Saving: every compartment saved whole into an empty set (loading it is
// not timed), beside the layer alone posting the same rows into an empty
// set one post a row, table by table and in the order of the save; and the
// incremental save of a compartment in which
// one value changed.
#include "bench/common/benchmain.h"
#include "bench/common/velkycelek.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "tools/gensamples/unitgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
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
        {
            // As a whole save does; it ends (and gives the counters back)
            // before the set is closed.
            storage::TUkladaniCelku ukladani(*cil);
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
    int SloupecId = -1;    // of the ID column; -1 without one
    int SloupecVazby = -1; // of the link to the parent row; -1 without one
};

const std::vector<TRadkyTabulky>& RadkyJednotky()
{
    static const std::vector<TRadkyTabulky> radky = [] {
        std::vector<TRadkyTabulky> v;
        ProjdiTabulkyJednotky([&](const storage::TTabulkaSady& decl, platform::db::TTable& t) {
            TRadkyTabulky tabulka{decl.Soubor, {}};
            const auto sloupec = [&t](const char* jmeno) {
                const platform::db::TField* pole = t.FindField(QLatin1String(jmeno));
                return pole ? pole->Index() : -1;
            };
            tabulka.SloupecId = sloupec("ID");
            tabulka.SloupecVazby = sloupec("VAZBA");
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

// The unit's tables of a new empty set (a copy of the template) opened
// through the dataset layer alone, without the data module's handlers, in
// the order of RadkyJednotky().
std::vector<std::unique_ptr<platform::db::TTable>> PrazdneTabulky(const QTemporaryDir& dir, benchmark::State& state)
{
    std::vector<std::unique_ptr<platform::db::TTable>> tabulky;
    if (!PrazdnaSada(dir, state))
        return tabulky;
    for (const TRadkyTabulky& tabulka : RadkyJednotky()) {
        auto t = std::make_unique<platform::db::TTable>();
        t->SetDatabaseName(dir.filePath(QStringLiteral("CIL")));
        t->SetTableName(tabulka.Soubor);
        t->Open();
        tabulky.push_back(std::move(t));
    }
    return tabulky;
}

void PosliRadek(platform::db::TTable& t, const std::vector<QVariant>& radek)
{
    t.Append();
    for (int i = 0; i < t.FieldCount() && i < int(radek.size()); ++i)
        t.Fields(i).SetValue(radek[size_t(i)]);
    t.Post();
}

// Posts the unit's rows in the order `poradi` (pairs of table and row of
// RadkyJednotky()) into the tables of an empty set through the dataset
// layer alone, one post a row.
void PosliVPoradi(benchmark::State& state, const std::vector<std::pair<size_t, size_t>>& poradi)
{
    const std::vector<TRadkyTabulky>& radky = RadkyJednotky();
    long poslano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        std::vector<std::unique_ptr<platform::db::TTable>> tabulky = PrazdneTabulky(dir, state);
        if (tabulky.empty())
            return;
        state.ResumeTiming();
        poslano = 0;
        for (const auto& [ti, r] : poradi) {
            PosliRadek(*tabulky[ti], radky[ti].Radky[r]);
            ++poslano;
        }
        state.PauseTiming();
        tabulky.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(poslano);
}

// The baseline of the whole save: the same rows table by table, each
// table's in file order.
void BM_PostSameRowsLayerAlone(benchmark::State& state)
{
    Priprav();
    std::vector<std::pair<size_t, size_t>> poradi;
    const std::vector<TRadkyTabulky>& radky = RadkyJednotky();
    for (size_t ti = 0; ti < radky.size(); ++ti)
        for (size_t r = 0; r < radky[ti].Radky.size(); ++r)
            poradi.emplace_back(ti, r);
    PosliVPoradi(state, poradi);
}

// The same rows in the order a whole save posts them: compartment by
// compartment, each row followed by its children table by table (a
// storey's proposal rows after its species), found by their link to the
// parent's ID. Pairs of (table, row) into RadkyJednotky().
const std::vector<std::pair<size_t, size_t>>& PoradiUkladani()
{
    static const std::vector<std::pair<size_t, size_t>> poradi = [] {
        const std::vector<TRadkyTabulky>& radky = RadkyJednotky();
        std::map<QString, size_t> tabulka;
        for (size_t i = 0; i < radky.size(); ++i)
            tabulka[radky[i].Soubor] = i;
        // Per table, the rows below each parent ID, in file order.
        std::vector<std::map<qint64, std::vector<size_t>>> deti(radky.size());
        for (size_t i = 0; i < radky.size(); ++i)
            if (const int vazba = radky[i].SloupecVazby; vazba >= 0)
                for (size_t r = 0; r < radky[i].Radky.size(); ++r)
                    deti[i][radky[i].Radky[r][size_t(vazba)].toLongLong()].push_back(r);
        std::vector<std::pair<size_t, size_t>> v;
        std::function<void(size_t, size_t)> posli = [&](size_t ti, size_t r) {
            v.emplace_back(ti, r);
            if (radky[ti].SloupecId < 0)
                return;
            const qint64 id = radky[ti].Radky[r][size_t(radky[ti].SloupecId)].toLongLong();
            std::vector<const storage::TTabulkaSady*> podrizene = storage::PodrizeneTabulky(radky[ti].Soubor);
            std::stable_partition(podrizene.begin(), podrizene.end(),
                                  [](const storage::TTabulkaSady* d) { return d->Soubor != QLatin1String("NAVRH.DB"); });
            for (const storage::TTabulkaSady* d : podrizene) {
                const auto it = tabulka.find(d->Soubor);
                if (it == tabulka.end())
                    continue;
                const auto radkyRodice = deti[it->second].find(id);
                if (radkyRodice != deti[it->second].end())
                    for (size_t dite : radkyRodice->second)
                        posli(it->second, dite);
            }
        };
        const size_t lhc = tabulka.at(QStringLiteral("LHC.DB"));
        for (size_t r = 0; r < radky[lhc].Radky.size(); ++r)
            posli(lhc, r);
        return v;
    }();
    return poradi;
}

// The same rows posted by the layer alone in the order of a whole save:
// what the save's posts cost without its own work.
void BM_PostSameRowsInSaveOrder(benchmark::State& state)
{
    Priprav();
    PosliVPoradi(state, PoradiUkladani());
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
BENCHMARK(BM_PostSameRowsInSaveOrder)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveOneChangedValue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv); }
