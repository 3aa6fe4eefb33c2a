// Speed of the dataset layer on a generated table shaped like DREVINA.DB
// (species of a storey: about 50 columns, keyed by VAZBA;ID): open and index,
// walk, FindKey, the range of one parent's children, keyed posts one at a
// time (each on disk when Post returns), adding a column; and reading the
// same file through pxlib alone for comparison.
#include "platform/db/restructure.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

extern "C" {
#include <paradox.h>
}

#include <random>

using namespace platform::db;

namespace {

constexpr int kRows = 100000;
constexpr int kChildrenPerParent = 4; // species per storey

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

QString TablePath()
{
    return Dir().filePath("DREVINA.DB");
}

void DefineDrevina(TFieldDefs& d)
{
    d.Add("VAZBA", TFieldType::ftFloat);
    d.Add("ID", TFieldType::ftFloat);
    d.Add("DR_ZKR", TFieldType::ftString, 3);
    for (const char* s : {"ZAST", "TLOUSTKA", "VYSKA", "BON_A", "BON_R", "ZAS_TAB_HA", "DR_ZAS_HA", "PROC_SOUS", "DR_KVAL",
                          "METODA_ZJISTENI_PRIRUSTU", "DR_CBP", "STAV_ZPRAC", "POC_JEHL"})
        d.Add(s, TFieldType::ftSmallint);
    d.Add("POCET_KMENU", TFieldType::ftInteger);
    for (const char* s : {"DR_ZAS_CELK", "VYCETNI_ZAKLADNA", "Vi", "PLOCHA_DREVINY"})
        d.Add(s, TFieldType::ftFloat);
    for (const char* s : {"GEN_KLAS", "VYB_STR", "PUVOD_DR", "ZPZADZAS"})
        d.Add(s, TFieldType::ftString, 1);
    d.Add("IMISE", TFieldType::ftString, 2);
    for (const char* s : {"DR_ZKR_br", "ZAST_br", "VYSKA_br", "TLOUSTKA_br", "Vi_br", "ZAS_TAB_HA_br", "DR_ZAS_HA_br",
                          "DR_ZAS_CELK_br", "POCET_KMENU_br", "VYCETNI_ZAKLADNA_br", "BON_A_br", "BON_R_br", "GEN_KLAS_br",
                          "PLOCHA_DREVINY_br", "IMISE_br", "DR_KVAL_br", "PROC_SOUS_br", "VYB_STR_br", "PUVOD_DR_br",
                          "POC_JEHL_br", "STAV_ZPRAC_br", "GEN_PUVOD", "RS_KLON"})
        d.Add(s, TFieldType::ftInteger);
    d.Add("GEN_PUVOD_OBLAST", TFieldType::ftString, 10);
}

void Fill(TTable& t, int parent, int id)
{
    static const char* species[] = {"SM", "BO", "BK", "DB", "MD", "JD", "BR", "OL"};
    t.Append();
    t.Fields(0).SetAsInteger(parent);
    t.Fields(1).SetAsInteger(id);
    t.Fields(2).SetAsString(species[id % 8]);
    for (int c = 3; c < 16; ++c)
        t.Fields(c).SetAsInteger((id * 7 + c) % 300);
    t.Fields(16).SetAsInteger(id % 5000);
    for (int c = 17; c < 21; ++c)
        t.Fields(c).SetAsFloat((id % 1000) / 7.0 + c);
    t.Fields(21).SetAsString("A");
    for (int c = 26; c < 49; ++c)
        t.Fields(c).SetAsInteger(c % 3);
    t.Post();
}

void Generate()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TTable t;
    t.SetTableName(TablePath());
    DefineDrevina(t.FieldDefs());
    t.IndexDefs().Add("", "VAZBA;ID", ixPrimary);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < kRows; ++i)
        Fill(t, i / kChildrenPerParent, i);
    t.Close();
}

void BM_OpenAndIndex(benchmark::State& state)
{
    Generate();
    for (auto _ : state) {
        TTable t;
        t.SetTableName(TablePath());
        t.Open();
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_OpenAndIndex)->Unit(benchmark::kMillisecond);

void BM_ReadWithPxlibAlone(benchmark::State& state)
{
    Generate();
    PX_boot();
    for (auto _ : state) {
        pxdoc_t* doc = PX_new();
        PX_open_file(doc, QFile::encodeName(TablePath()).constData());
        std::vector<char> rec(static_cast<size_t>(PX_get_recordsize(doc)));
        double sum = 0;
        for (int i = 0; i < PX_get_num_records(doc); ++i) {
            PX_get_record(doc, i, rec.data());
            double v;
            PX_get_data_double(doc, rec.data() + 8, 8, &v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
        PX_close(doc);
        PX_delete(doc);
    }
}
BENCHMARK(BM_ReadWithPxlibAlone)->Unit(benchmark::kMillisecond);

struct OpenTable {
    OpenTable()
    {
        Generate();
        t.SetTableName(TablePath());
        t.Open();
    }
    TTable t;
};

void BM_Walk(benchmark::State& state)
{
    OpenTable o;
    for (auto _ : state) {
        double sum = 0;
        for (o.t.First(); !o.t.Eof(); o.t.Next())
            sum += o.t.Fields(1).AsFloat() + static_cast<double>(o.t.Fields(3).AsInteger());
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

void BM_FindKey(benchmark::State& state)
{
    OpenTable o;
    std::mt19937 random(1);
    for (auto _ : state) {
        const int id = static_cast<int>(random() % kRows);
        benchmark::DoNotOptimize(o.t.FindKey({id / kChildrenPerParent, id}));
    }
}
BENCHMARK(BM_FindKey)->Unit(benchmark::kMicrosecond);

void BM_RangeOfOneParent(benchmark::State& state)
{
    OpenTable o;
    o.t.SetIndexFieldNames("VAZBA");
    std::mt19937 random(2);
    for (auto _ : state) {
        const int parent = static_cast<int>(random() % (kRows / kChildrenPerParent));
        o.t.SetRange({parent}, {parent});
        int n = 0;
        for (o.t.First(); !o.t.Eof(); o.t.Next())
            n += static_cast<int>(o.t.Fields(3).AsInteger());
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RangeOfOneParent)->Unit(benchmark::kMicrosecond);

// 10,000 posts one at a time into a copy of the 100,000-row table: new
// species of existing storeys, so most land inside the key order.
void BM_KeyedPosts(benchmark::State& state)
{
    Generate();
    const QString copy = Dir().filePath("POSTS.DB");
    std::mt19937 random(3);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(Dir().filePath("POSTS.PX"));
        QFile::copy(TablePath(), copy);
        QFile::copy(Dir().filePath("DREVINA.PX"), Dir().filePath("POSTS.PX"));
        TTable t;
        t.SetTableName(copy);
        t.Open();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            Fill(t, static_cast<int>(random() % (kRows / kChildrenPerParent)), kRows + i);
    }
    state.counters["per_post_us"] =
        benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyedPosts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddColumn(benchmark::State& state)
{
    Generate();
    const QString copy = Dir().filePath("ALTER.DB");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(Dir().filePath("ALTER.PX"));
        QFile::copy(TablePath(), copy);
        QFile::copy(Dir().filePath("DREVINA.PX"), Dir().filePath("ALTER.PX"));
        state.ResumeTiming();
        AlterTable(copy, {TAlterOperation::Add({"TBH_P", TFieldType::ftFloat})});
    }
}
BENCHMARK(BM_AddColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
