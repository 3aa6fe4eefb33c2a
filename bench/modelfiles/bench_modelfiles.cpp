// Speed of model files on a generated tree of 100,000 and 1,000,000
// elements: saving (each file on disk when the save returns), loading from
// the page cache and freeing the loaded tree; and, as the floors, writing
// the same bytes with an fsync and reading them back from the page cache.
#include "bench/common/benchmain.h"
#include "framework/geometry/coordinate.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/typedvalues.h"
#include "framework/model/loader.h"
#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <map>
#include <memory>

using namespace framework;

namespace {

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// A unit's tree: groups of 100 elements (stands of a compartment): points
// with three coordinates, named texts and named integers, every group
// named, 100 groups to a block, the blocks under one root; about 85 bytes
// of file an element.
TOwnerEntity* MakeTree(int elements)
{
    auto* root = new TOwnerEntity();
    root->SetName(QStringLiteral("jednotka"));
    TOwnerEntity* block = nullptr;
    TOwnerEntity* group = nullptr;
    for (int i = 0; i < elements; ++i) {
        if (i % 10000 == 0) {
            block = new TOwnerEntity();
            block->SetName(QStringLiteral("blok %1").arg(i / 10000));
            root->SetNextElement(block);
        }
        if (i % 100 == 0) {
            group = new TOwnerEntity();
            group->SetName(QStringLiteral("dílec %1").arg(i / 100));
            block->SetNextElement(group);
            continue;
        }
        switch (i % 3) {
        case 0: {
            auto* point = new T3DCoordinate();
            point->SetX(-600000.25 - i);
            point->SetY(-1100000.5 - i);
            point->SetZ(400 + i % 300);
            group->SetNextElement(point);
            break;
        }
        case 1:
            group->SetNextElement(new TStringElement(QStringLiteral("porost %1 dílce %2").arg(i).arg(i / 100),
                                                     QStringLiteral("smrk ztepilý %1 let, zakmenění %2, bonita %3")
                                                         .arg(i % 140).arg(i % 11).arg(i % 7)));
            break;
        default: {
            auto* number = new TIntegerElement();
            number->SetName(QStringLiteral("výměra porostu %1 v arech").arg(i));
            number->SetAsInteger(i);
            group->SetNextElement(number);
        }
        }
    }
    return root;
}

void Register()
{
    static const bool done = [] {
        RegisterKernelClasses();
        RegisterGeometryClasses();
        RegisterRecursorClasses();
        RegisterModelClasses();
        return true;
    }();
    (void)done;
}

struct TSample {
    TOwned<TOwnerEntity> tree;
    QString path;
    QByteArray bytes;
};

// The tree of that size and its file, made once.
TSample& Sample(int elements)
{
    static std::map<int, std::unique_ptr<TSample>> samples;
    auto& sample = samples[elements];
    if (!sample) {
        Register();
        sample = std::make_unique<TSample>();
        sample->tree.reset(MakeTree(elements));
        sample->path = Dir().filePath(QStringLiteral("model%1.vrd").arg(elements));
        TOwned<TSave> saver(new TSave(sample->path));
        saver->SetInput(sample->tree.get());
        saver->DoIt();
        QFile file(sample->path);
        file.open(QIODevice::ReadOnly);
        sample->bytes = file.readAll();
    }
    return *sample;
}

void Report(benchmark::State& state, const TSample& sample)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * sample.bytes.size());
    state.counters["MB"] = double(sample.bytes.size()) / 1e6;
}

void BM_ModelSave(benchmark::State& state)
{
    TSample& sample = Sample(int(state.range(0)));
    const QString path = Dir().filePath(QStringLiteral("saved.vrd"));
    for (auto _ : state) {
        TOwned<TSave> saver(new TSave(path));
        saver->SetInput(sample.tree.get());
        saver->DoIt();
    }
    Report(state, sample);
}

// The floor of a save: the same bytes written to a new file and flushed to
// the disk, then renamed over the old one.
void BM_FloorWriteAndFsync(benchmark::State& state)
{
    TSample& sample = Sample(int(state.range(0)));
    const QByteArray path = Dir().filePath(QStringLiteral("floor.vrd")).toLocal8Bit();
    const QByteArray temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        qsizetype done = 0;
        while (done < sample.bytes.size()) {
            const ssize_t n = ::write(fd, sample.bytes.constData() + done, size_t(sample.bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
    Report(state, sample);
}

void BM_ModelLoad(benchmark::State& state)
{
    TSample& sample = Sample(int(state.range(0)));
    for (auto _ : state) {
        TOwned<TLoad> loader(new TLoad(sample.path));
        loader->DoIt();
        state.PauseTiming();
        Free(loader->Output());
        state.ResumeTiming();
    }
    Report(state, sample);
}

// The floor of a load: the same file read whole from the page cache.
void BM_FloorRead(benchmark::State& state)
{
    TSample& sample = Sample(int(state.range(0)));
    for (auto _ : state) {
        QFile file(sample.path);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, sample);
}

void BM_FreeLoadedTree(benchmark::State& state)
{
    TSample& sample = Sample(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TOwned<TLoad> loader(new TLoad(sample.path));
        loader->DoIt();
        TElement* root = loader->Output();
        state.ResumeTiming();
        Free(root);
    }
    Report(state, sample);
}

constexpr int kSmall = 100000;
constexpr int kLarge = 1000000;

// On a shared machine the fastest of the repetitions is the one least
// disturbed by others: it is reported beside the median.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void Configure(benchmark::internal::Benchmark* b)
{
    b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest);
}

BENCHMARK(BM_ModelSave)->Apply(Configure);
BENCHMARK(BM_FloorWriteAndFsync)->Apply(Configure);
BENCHMARK(BM_ModelLoad)->Apply(Configure);
BENCHMARK(BM_FloorRead)->Apply(Configure);
BENCHMARK(BM_FreeLoadedTree)->Apply(Configure);

} // namespace

int main(int argc, char** argv)
{
    platform::ScriptedInteraction ui;
    return bench::SpustBenchmarky(argc, argv);
}
