// Reading a generated GIS block: the five layers against a loop that decodes
// the same records into plain arrays, areas as rings against chains, the
// forest hierarchy of its areas, rows found through the .IND index, and a
// quarter of the block against the whole.
#include "programs/quindar/gisimport/blockreader.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/protocol.h"
#include "programs/quindar/gisimport/tests/blockwriter.h"
#include "programs/quindar/map/model/hierarchy.h"

#include "bench/common/benchmain.h"
#include "framework/kernel/stringlist.h"
#include "framework/kernel/world.h"
#include "framework/registers/registers.h"
#include "script/gis/brenkdbf.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace framework;
using namespace quindar::gis;

namespace {

// Must be at least 2, since Ring divides by one less than this. With two lines to a ring, every
// area costs twelve coordinate records.
constexpr int kVerticesPerLine = 6;

// The directory is created on first use, shared by every block and table here, and removed with
// its contents when the process ends.
QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A square ring of two lines of kVerticesPerLine vertices; `left` inside, `right` outside.
void Ring(blockwriter::TBlock& b, double x, double y, double side, qint32 left, qint32 right)
{
    // Lines are numbered from 1 in the order they are appended, so both pushes below must keep
    // this order. The caller takes the same number for the area's lineNo before it calls Ring.
    const qint32 a = qint32(b.lines.size()) + 1, c = a + 1;
    blockwriter::TLine first, second;
    first.cislo = a;
    second.cislo = c;
    for (int i = 0; i < kVerticesPerLine; ++i) {
        // t runs from 0 to 1 in fifths, the first three vertices on one side and the last three on
        // the next. For side 80 the first line has x offsets 0, 32, 64 on the bottom, then y
        // offsets 16, 48, 80 on the right. The second line starts where the first ends and comes
        // back to (x, y), which closes the ring.
        const double t = double(i) / (kVerticesPerLine - 1);
        first.vertices.push_back(t < 0.5 ? blockwriter::TPoint2{x + side * 2 * t, y}
                                         : blockwriter::TPoint2{x + side, y + side * (2 * t - 1)});
        second.vertices.push_back(t < 0.5 ? blockwriter::TPoint2{x + side - side * 2 * t, y + side}
                                          : blockwriter::TPoint2{x, y + side - side * (2 * t - 1)});
    }
    for (auto* l : {&first, &second}) {
        l->leftArea = left;
        l->rightArea = right;
    }
    // The two lines name each other in both directions, so following the links from either one
    // returns to it after two steps.
    first.nextForward = {c, 1};
    second.nextForward = {a, 1};
    first.nextBackward = {c, 0};
    second.nextBackward = {a, 0};
    b.lines.push_back(first);
    b.lines.push_back(second);
}

// A block of `areas` areas (one in ten holding an island), two lines each,
// as many points and a fifth as many texts; its areas' attribute table
// P0110.DBF for the hierarchy.
QString MakeBlock(const QString& name, int areas)
{
    const QString dir = Scratch().path() + QLatin1Char('/') + name;
    // A directory that exists is reused as it stands, whatever `areas` says, so a name must stand
    // for one size only. The benchmark library may call a function several times while it settles
    // the iteration count, and only the first call pays for the writing.
    if (QDir(dir).exists())
        return dir;
    blockwriter::TBlock b;
    const int perRow = 250;
    std::vector<std::vector<QVariant>> rows;
    for (int n = 1; n <= areas; ++n) {
        blockwriter::TArea a;
        a.cislo = n;
        a.druh = 110;
        a.lineNo = qint32(b.lines.size()) + 1;
        // Area 10 is an island in the cell of area 9: the cell starts at (1900, 1000) and the
        // island's ring at (1930, 1030) with side 20, well inside the outer side of 80. Cell 10
        // itself stays empty. Cells lie 100 apart, so neighbouring areas share no line.
        const bool island = n % 10 == 0;
        const int cell = island ? n - 1 : n;
        const double x = 1000 + 100.0 * (cell % perRow), y = 1000 + 100.0 * (cell / perRow);
        if (island) {
            Ring(b, x + 30, y + 30, 20, n, n - 1);
            // The island is tied to its outer area in two ways, by this number and by the right
            // side of its lines. The outer ring's own links don't mention it.
            a.paterNo = n - 1;
            a.reference = {x + 40, y + 40};
        } else {
            Ring(b, x, y, 80, n, 0);
            a.reference = {x + 5, y + 5};
        }
        // Marks the area just before each island. This holds for the last area too only if `areas`
        // doesn't end in 9; the sizes used here are multiples of ten.
        a.hasChildren = (n + 1) % 10 == 0;
        b.areas.push_back(a);
        // The keys repeat on purpose of the arithmetic: n % 7 and n % 3 give 21 combinations, and
        // ODDELENI rises every 2,000 areas. 50,000 areas thus fall into 526 distinct keys, about
        // 95 areas to each in a full ODDELENI.
        rows.push_back({n, QStringLiteral("1"), QString::number(1 + n / 2000), QStringLiteral("a"),
                        QString::number(1 + n % 7), QString::number(1 + n % 3)});
        b.points.push_back({n, 1, 0, 0, 0, 0, {x + 50, y + 50}, 0});
    }
    // Text record 0 is a blank one and counts towards the fifth: 12,500 areas give 2,500 records,
    // 2,499 of them with text.
    blockwriter::TTextRec header;
    b.texts.push_back(header);
    for (int n = 1; n < areas / 5; ++n) {
        blockwriter::TTextRec t;
        t.start = {1000 + 10.0 * n, 1000};
        t.height = 3;
        t.text = "Text " + QByteArray::number(n);
        b.texts.push_back(t);
    }
    b.info = "CODEPAGE=1250\r\n";
    b.Write(dir);
    blockwriter::WriteTable(dir, QStringLiteral("P0110.DBF"),
                            {{QStringLiteral("CISLO"), platform::db::TFieldType::ftInteger},
                             {QStringLiteral("LHC"), platform::db::TFieldType::ftString, 6},
                             {QStringLiteral("ODDELENI"), platform::db::TFieldType::ftString, 3},
                             {QStringLiteral("DILEC"), platform::db::TFieldType::ftString, 1},
                             {QStringLiteral("POROST"), platform::db::TFieldType::ftString, 1},
                             {QStringLiteral("SKUPINA"), platform::db::TFieldType::ftString, 2}},
                            rows);
    return dir;
}

// Built on the first call and kept for the whole process. All benchmarks share its object model,
// so each must take out what it put in.
TWorld* World()
{
    static TOwned<TWorld> world = [] {
        TOwned<TWorld> w(new TWorld);
        w->InstallApplicationHooks();
        w->SetMainTool(new TProtocolTool);
        return w;
    }();
    return world.get();
}

// Removes the register a previous read left in the shared object model, so that the next pass
// doesn't start with its entries. Does nothing when there is none.
void ForgetRegister()
{
    TEntity* model = World()->GetObjectModel();
    if (TElement* reg = model->FindElementOfClass<TRegister>())
        model->FreeElement(reg);
}

// The records of the five files decoded into plain arrays.
struct TPlainBlock {
    std::vector<TLineRecord> lines;
    // Two numbers to a vertex, so vertex k is at 2k and 2k + 1.
    std::vector<double> vertices;
    std::vector<TAreaRecord> areas;
    std::vector<TPointRecord> points;
    std::vector<TTextRecord> texts;
    std::vector<QByteArray> textLines;
};

// Opens and reads the files anew on each call, as the layer benchmark does with its reader. The
// sum returned counts every coordinate number as well, so it isn't the object count; it only gives
// the caller a result that depends on the arrays.
size_t DecodePlain(const QString& dir)
{
    TPlainBlock p;
    // Shared by all five record kinds, so it must be at least as long as the largest record size.
    char buffer[128];
    TRecordFile crd(dir + QStringLiteral("/TN.CRD"), kCoordRecordSize);
    p.vertices.reserve(size_t(crd.RecordCount()) * 2);
    // Coordinates are read from record 0, while lines, areas and points below start at record 1.
    // Each loop ends at the first record that can't be read.
    for (qint32 i = 0; crd.ReadAt(i, buffer); ++i) {
        double a = 0, b = 0;
        DecodeCoord(buffer, a, b);
        p.vertices.push_back(-a);
        p.vertices.push_back(-b);
    }
    TRecordFile lin(dir + QStringLiteral("/TN.LIN"), kLineRecordSize);
    for (qint32 i = 1; lin.ReadAt(i, buffer); ++i) {
        p.lines.emplace_back();
        DecodeLine(buffer, p.lines.back());
    }
    TRecordFile are(dir + QStringLiteral("/TN.ARE"), kAreaRecordSize);
    for (qint32 i = 1; are.ReadAt(i, buffer); ++i) {
        p.areas.emplace_back();
        DecodeArea(buffer, p.areas.back());
    }
    TRecordFile pnt(dir + QStringLiteral("/TN.PNT"), kPointRecordSize);
    for (qint32 i = 1; pnt.ReadAt(i, buffer); ++i) {
        p.points.emplace_back();
        DecodePoint(buffer, p.points.back());
    }
    TRecordFile tbx(dir + QStringLiteral("/TN.TBX"), kTextRecordSize);
    QFile ttx(dir + QStringLiteral("/TN.TTX"));
    ttx.open(QIODevice::ReadOnly);
    // Starts at 0, so the blank first record is included. One line of TN.TTX is taken for each
    // record, which keeps texts and textLines in step.
    for (qint32 i = 0; tbx.ReadAt(i, buffer); ++i) {
        p.texts.emplace_back();
        DecodeText(buffer, p.texts.back());
        p.textLines.push_back(ttx.readLine());
    }
    return p.lines.size() + p.areas.size() + p.points.size() + p.texts.size() + p.vertices.size();
}

// The five layers of the block (freed by the caller, with the register).
std::vector<TOwned<TEntity>> ReadLayers(const QString& dir)
{
    // The layers outlive the reader, which is destroyed on return.
    ForgetRegister();
    TOwned<TBrenKBlokReader> reader(new TBrenKBlokReader);
    reader->Create(dir);
    std::vector<TOwned<TEntity>> layers;
    layers.emplace_back(reader->ReadLines());
    layers.emplace_back(reader->ReadAreas());
    layers.emplace_back(reader->ReadPoints());
    layers.emplace_back(reader->ReadTexts());
    layers.emplace_back(reader->ReadLineSymbols());
    return layers;
}

size_t CountObjects(const std::vector<TOwned<TEntity>>& layers)
{
    size_t objects = 0;
    for (const auto& layer : layers)
        objects += layer ? size_t(layer->GetCount()) : 0;
    return objects;
}

void BM_DecodePlain(benchmark::State& state)
{
    const QString dir = MakeBlock(QStringLiteral("B%1.BLK").arg(state.range(0)), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodePlain(dir));
}
BENCHMARK(BM_DecodePlain)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ReadFiveLayers(benchmark::State& state)
{
    const QString dir = MakeBlock(QStringLiteral("B%1.BLK").arg(state.range(0)), int(state.range(0)));
    size_t objects = 0;
    for (auto _ : state) {
        // Opening the files and destroying the reader are timed with the reading; counting and
        // freeing the layers are not.
        auto layers = ReadLayers(dir);
        state.PauseTiming();
        objects = CountObjects(layers);
        layers.clear();
        ForgetRegister();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
    // The total over all passes is divided by the time and inverted, which gives seconds per
    // object: 100,000 objects in 0.2 s come out as 0.000002, or 2 microseconds.
    state.counters["per_object_us"] =
        benchmark::Counter(double(objects) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadFiveLayers)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Areas(benchmark::State& state)
{
    // The same name and size as the larger block of the benchmarks above, so the files are shared
    // with them. The argument chooses the form of the areas, not the size.
    const QString dir = MakeBlock(QStringLiteral("B50000.BLK"), 50000);
    for (auto _ : state) {
        ForgetRegister();
        TOwned<TBrenKBlokReader> reader(new TBrenKBlokReader);
        reader->Create(dir);
        // Has to be set before ReadAreas, which does the work being compared.
        reader->ReadAreaAsBoundary = state.range(0) == 1;
        TOwned<TEntity> areas(reader->ReadAreas());
        benchmark::DoNotOptimize(areas->GetCount());
        state.PauseTiming();
        areas.reset();
        reader.reset();
        ForgetRegister();
        state.ResumeTiming();
    }
}
// 0: chains of the line elements, 1: rings of coordinates.
BENCHMARK(BM_Areas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Hierarchy(benchmark::State& state)
{
    const QString dir = MakeBlock(QStringLiteral("DET.BLK"), 50000);
    for (auto _ : state) {
        state.PauseTiming();
        ForgetRegister();
        // The tool below is given only a directory, no pointer to these entities, so the tree is
        // set up in the world's object model under fixed names. It is built afresh, untimed, so
        // that each pass fills an empty HIERARCHY.
        TEntity* objects = World()->GetObjectModel();
        auto* data = new TOwnerEntity;
        data->SetName(QStringLiteral("DATA"));
        objects->SetNextElement(data);
        auto* layers = new TRectEntity;
        layers->SetName(QStringLiteral("LAYERS"));
        data->SetNextElement(layers);
        auto* hierarchy = new TRectEntity;
        hierarchy->SetName(QStringLiteral("HIERARCHY"));
        data->SetNextElement(hierarchy);
        auto* script = new TStringListElement;
        script->SetName(QStringLiteral("DATAMODEL"));
        script->AddItem(QStringLiteral("ARE"), dir);
        objects->SetNextElement(script);
        state.ResumeTiming();
        {
            // The inner block ends the tool's life within the timing and before the entities are
            // freed.
            quindar::map::TGordNacti reader;
            reader.Directory = Scratch().path();
            reader.DoIt();
            benchmark::DoNotOptimize(hierarchy->GetCount());
        }
        state.PauseTiming();
        objects->FreeElement(script);
        // LAYERS and HIERARCHY hang under DATA and go with it, so `hierarchy` must not be used
        // after this.
        objects->FreeElement(data);
        ForgetRegister();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Hierarchy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexLookup(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString dir = Scratch().path() + QStringLiteral("/IND%1").arg(rows);
    const QString table = dir + QStringLiteral("/P0001.DBF");
    // Written once for each row count, which is part of the directory name; later calls reuse it.
    if (!QFile::exists(table)) {
        std::vector<std::vector<QVariant>> values;
        values.reserve(size_t(rows));
        for (int n = 1; n <= rows; ++n)
            values.push_back({n, n % 97});
        blockwriter::WriteTable(dir, QStringLiteral("P0001.DBF"),
                                {{QStringLiteral("CISLO"), platform::db::TFieldType::ftInteger},
                                 {QStringLiteral("V"), platform::db::TFieldType::ftInteger}},
                                values);
    }
    script::gis::TBrenkDBFTable t;
    t.OpenAndLocate(table, 1);
    // The fixed seed repeats the same order of lookups in every run. bounded(rows) gives 0 to rows
    // - 1, so the numbers asked for are 1 to rows and each one is in the table.
    QRandomGenerator random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.LocateCislo(1 + random.bounded(rows)));
}
BENCHMARK(BM_IndexLookup)->Arg(10000)->Arg(500000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky(argc, argv, [] {
        quindar::gis::RegisterGisImportClasses();
        quindar::map::RegisterMapHierarchyTools();
        quindar::map::nodes::RegisterMapNodeClasses();
        // Builds the world during setup. Otherwise its cost would fall into the first
        // ForgetRegister, which ReadLayers calls while the clock is running.
        World();
    });
}
