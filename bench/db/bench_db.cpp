// Speed of the dataset layer on generated tables shaped like DREVINA.DB
// (species of a storey: 50 columns, keyed by VAZBA;ID) of 10,000, 100,000
// and 1,000,000 rows: appending the rows one post at a time (each on disk
// when Post returns), open and index against a plain sequential reader of
// the same blocks (the open reads the header and the index; a reader of
// every row, and the whole reading of before, beside it), the memory an
// open table holds, walk, FindKey, the range
// of one parent's children, the first post after an open, keyed posts one
// at a time, adding a column.
#include "bench/common/benchmain.h"
#include "platform/db/blockcache.h"
#include "platform/db/restructure.h"
#include "platform/db/store.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstring>
#include <optional>
#include <set>

#include <random>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::db;

namespace {

constexpr int kRows = 100000; // the table of the walks and look-ups
constexpr int kChildrenPerParent = 4; // species per storey

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

QString TablePath(int rows = kRows)
{
    return Dir().filePath(QStringLiteral("DR%1.DB").arg(rows));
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

// Appends `rows` rows in key order one post at a time; answers the seconds.
double Append(const QString& path, int rows)
{
    TTable t;
    t.SetTableName(path);
    DefineDrevina(t.FieldDefs());
    t.IndexDefs().Add("", "VAZBA;ID", ixPrimary);
    t.CreateTable();
    t.Open();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rows; ++i)
        Fill(t, i / kChildrenPerParent, i);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::set<int>& Generated()
{
    static std::set<int> done;
    return done;
}

void Generate(int rows = kRows)
{
    if (!Generated().insert(rows).second)
        return;
    Append(TablePath(rows), rows);
}

// The 1,000,000 rows appended one post at a time (the table of the other
// 1M benchmarks).
void BM_Append(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double seconds = Append(TablePath(rows), rows);
        Generated().insert(rows);
        state.SetIterationTime(seconds);
        state.counters["per_post_us"] = seconds * 1e6 / rows;
    }
}
BENCHMARK(BM_Append)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A plain reader of the same file: reads it whole, walks the block chain
// and decodes one field of every record (the floor of any open).
void BM_SequentialBlockReader(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Generate(rows);
    const QByteArray name = QFile::encodeName(TablePath(rows));
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        std::vector<char> bytes(static_cast<size_t>(size));
        if (::pread(fd, bytes.data(), bytes.size(), 0) != size)
            state.SkipWithError("short read");
        ::close(fd);
        auto u16 = [&](size_t at) { return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8); };
        const int recordSize = u16(0);
        const size_t headerSize = static_cast<size_t>(u16(2));
        const size_t blockSize = static_cast<size_t>(static_cast<unsigned char>(bytes[5])) * 1024;
        std::vector<std::vector<char>> records;
        records.reserve(static_cast<size_t>(rows));
        double sum = 0;
        for (int b = u16(0x0E); b != 0;) {
            const size_t at = headerSize + static_cast<size_t>(b - 1) * blockSize;
            const int count = static_cast<short>(u16(at + 4)) / recordSize + 1;
            for (int i = 0; i < count; ++i) {
                const char* rec = bytes.data() + at + 6 + static_cast<size_t>(i * recordSize);
                records.emplace_back(rec, rec + recordSize);
                sum += static_cast<unsigned char>(rec[9]);
            }
            b = u16(at);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SequentialBlockReader)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Opens the table of state.range(0) rows once an iteration and gives it to `use`.
template <typename Use>
void OpenEachIteration(benchmark::State& state, Use&& use)
{
    const int rows = static_cast<int>(state.range(0));
    Generate(rows);
    for (auto _ : state) {
        TTable t;
        t.SetTableName(TablePath(rows));
        t.Open();
        use(t);
    }
    state.counters["rows"] = rows;
}

void BM_OpenAndIndex(benchmark::State& state)
{
    OpenEachIteration(state, [](TTable& t) { benchmark::DoNotOptimize(t.RecordCount()); });
}
BENCHMARK(BM_OpenAndIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The open as it was: the file read whole, the rows held, the index built.
void BM_OpenWhole(benchmark::State& state)
{
    detail::SetOpenOnDemand(false);
    BM_OpenAndIndex(state);
    detail::SetOpenOnDemand(true);
}
BENCHMARK(BM_OpenWhole)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A reader of every row through an open on demand: each row in key order,
// its key (as a positioning makes it) and one field, every block read
// through the cache; the work the whole open did, against the plain reader.
void BM_OpenAndReadEveryRow(benchmark::State& state)
{
    OpenEachIteration(state, [](TTable& t) {
        const auto store = detail::TTableStore::FindOpen(t.FilePath());
        const detail::TKeyIndex& primary = *store->Primary();
        size_t sum = 0;
        for (size_t i = 0; i < primary.Size(); ++i) {
            const detail::TRowId row = primary.At(i);
            sum += primary.KeyOf(row).size() + (store->IsNull(row, 9) ? 0 : 1);
        }
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_OpenAndReadEveryRow)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

long StatusKb(const char* field)
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

// `bench_db --open-peak TABLE` (run by BM_OpenMemory in a process of its
// own): prints the peak memory an open of the table adds, in KB.
int OpenPeak(const QString& path)
{
    const long before = StatusKb("VmRSS:");
    TTable t;
    t.SetTableName(path);
    t.Open();
    std::printf("%ld\n", StatusKb("VmHWM:") - before);
    return 0;
}

// The memory an open of the table adds at its peak, against the file's size.
void BM_OpenMemory(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Generate(rows);
    for (auto _ : state) {
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-peak"), TablePath(rows)});
        probe.waitForFinished(-1);
        const double added = probe.readAllStandardOutput().trimmed().toDouble();
        const double fileKb = static_cast<double>(QFileInfo(TablePath(rows)).size()) / 1024.0;
        state.counters["peak_MB"] = added / 1024.0;
        state.counters["file_MB"] = fileKb / 1024.0;
        state.counters["ratio"] = added / fileKb;
    }
}
BENCHMARK(BM_OpenMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// A copy of the table of `rows` rows, opened.
struct CopyOpen {
    explicit CopyOpen(int rows)
    {
        Generate(rows);
        const QString copy = Dir().filePath("POSTS.DB");
        QFile::remove(copy);
        QFile::remove(Dir().filePath("POSTS.PX"));
        QFile::copy(TablePath(rows), copy);
        QFile::copy(Dir().filePath(QStringLiteral("DR%1.PX").arg(rows)), Dir().filePath("POSTS.PX"));
        // The copy on the disk first: its writeback is not the posts' cost
        // (a copy of the 1M table is 186 MB of dirty pages otherwise).
        for (const QString& file : {copy, Dir().filePath("POSTS.PX")}) {
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
            ::fsync(fd);
            ::close(fd);
        }
        t.SetTableName(copy);
        t.Open();
    }
    TTable t;
};

// The first post after an open: a new species of a storey inside the order.
void BM_FirstPostAfterOpen(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::mt19937 random(4);
    int next = rows;
    std::optional<CopyOpen> o;
    for (auto _ : state) {
        state.PauseTiming();
        o.reset(); // closing is not the post's
        o.emplace(rows);
        state.ResumeTiming();
        Fill(o->t, static_cast<int>(random() % static_cast<unsigned>(rows / kChildrenPerParent)), next++);
    }
}
BENCHMARK(BM_FirstPostAfterOpen)->Arg(100000)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMicrosecond);

// 2,000 posts one at a time into a copy of the table: new species of
// existing storeys, so they land inside the key order; the time is a post's.
void BM_KeyedPost(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CopyOpen o(rows);
    std::mt19937 random(3);
    int next = rows;
    for (auto _ : state)
        Fill(o.t, static_cast<int>(random() % static_cast<unsigned>(rows / kChildrenPerParent)), next++);
}
BENCHMARK(BM_KeyedPost)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A post right after another program's post (another process, one post
// each time): the post reads what the other changed first.
void BM_PostAfterAnotherProgramsPost(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    // the baseline (second argument 0) reads the whole file again
    detail::SetReadChangedBlocksOnly(state.range(1) != 0);
    CopyOpen o(rows);
    std::mt19937 random(5);
    int next = rows;
    for (auto _ : state) {
        state.PauseTiming();
        const int theirs = next++;
        const int parent = static_cast<int>(random() % static_cast<unsigned>(rows / kChildrenPerParent));
        const pid_t other = ::fork();
        if (other == 0) {
            TTable t;
            t.SetTableName(o.t.FilePath());
            t.Open();
            Fill(t, parent, theirs);
            ::_exit(0);
        }
        ::waitpid(other, nullptr, 0);
        state.ResumeTiming();
        Fill(o.t, static_cast<int>(random() % static_cast<unsigned>(rows / kChildrenPerParent)), next++);
    }
    detail::SetReadChangedBlocksOnly(true);
}
BENCHMARK(BM_PostAfterAnotherProgramsPost)
    ->Args({8000, 0})
    ->Args({8000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

void BM_AddColumn(benchmark::State& state)
{
    Generate();
    const QString copy = Dir().filePath("ALTER.DB");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(Dir().filePath("ALTER.PX"));
        QFile::copy(TablePath(), copy);
        QFile::copy(Dir().filePath(QStringLiteral("DR%1.PX").arg(kRows)), Dir().filePath("ALTER.PX"));
        state.ResumeTiming();
        AlterTable(copy, {TAlterOperation::Add({"TBH_P", TFieldType::ftFloat})});
    }
}
BENCHMARK(BM_AddColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--open-peak") == 0) {
        QCoreApplication app(argc, argv);
        return OpenPeak(QString::fromLocal8Bit(argv[2]));
    }
    return bench::SpustBenchmarky(argc, argv);
}
