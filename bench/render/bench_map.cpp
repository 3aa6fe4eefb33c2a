// The map's own drawing on a generated block of 50,000 areas and 50,000
// poly-lines (the map of bench_render with GIS attributes): the GIS
// interpreters beside the plain interpreters of vrdrender, hatched areas
// beside their plain fill, dashed lines beside plain ones, texts in a
// stroke font beside the platform's TextOut, and the stand-group finder.
// Every figure has its baseline in the same run, each at half and whole size
// (the time an object shows whether it grows linearly); the maps are built
// before the timing.
#include "bench/common/benchmain.h"
#include "bench/render/rings.h"
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/forestfinders.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/scriptcreator.h"
#include "programs/quindar/map/model/hierarchy.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/interpret/interpret.h"
#include "framework/spatial/spatial.h"
#include "script/gis/brenkprops.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"
#include "tools/vrdrender/render.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>

using namespace framework;
using namespace quindar::map;

namespace {

constexpr int kObjects = 50000;
constexpr int kTexts = 10000;
constexpr int kGroupRows = 100; // of 100 stand groups each
constexpr int kWidth = 7000;
constexpr int kHeight = 5000;
constexpr double kPpm = 1000;

using benchrender::Point;
using benchrender::RandomWalk;
using benchrender::Ring;

// `objects` areas (kind `areaCode`, colour 11) and as many lines (kind
// `lineCode`, colour 13).
TRectEntity* BuildMap(int objects, bool areas, bool lines, qint16 areaCode, qint16 lineCode)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> x(20, kWidth - 20), y(20, kHeight - 20), d(-15, 15);
    auto* map = new TRectEntity;
    auto* areaLayer = new TAreaString;
    auto* lineLayer = new TPolyLineString;
    for (int i = 0; i < objects; ++i) {
        auto* area = Ring<TAreaElement>(x(random), y(random), 12, 40);
        if (i % 10 == 0)
            area->AddHole(Ring<TAreaElement>(area->GetCenterX(), area->GetCenterY(), 5, 12));
        auto* props = new script::gis::TBrenkAreaProps;
        props->Barva = 11;
        props->Znacka = areaCode;
        area->SetProperties(props);
        if (areas)
            areaLayer->AddElementAndInclude(area);
        else
            Free(area);
    }
    for (int i = 0; i < objects; ++i) {
        const double px = x(random), py = y(random);
        auto* line = RandomWalk<TPolyLineElement>(px, py, 10, random, d);
        auto* props = new script::gis::TBrenkLineProps;
        props->Barva = 13;
        props->Znacka = lineCode;
        line->SetProperties(props);
        if (lines)
            lineLayer->AddElementAndInclude(line);
        else
            Free(line);
    }
    map->AddElementAndInclude(areaLayer);
    map->AddElementAndInclude(lineLayer);
    return map;
}

struct TMaps {
    explicit TMaps(int n)
        : plain(BuildMap(n, true, true, 5, 1)), areasPlain(BuildMap(n, true, false, 5, 1)),
          areasHatched(BuildMap(n, true, false, 1100, 1)), linesPlain(BuildMap(n, false, true, 5, 1)),
          linesDashed(BuildMap(n, false, true, 5, 1500))
    {
    }
    TOwned<TRectEntity> plain, areasPlain, areasHatched, linesPlain, linesDashed;
};

// The maps of `objects` areas and lines, built once.
TMaps& Maps(int objects)
{
    static std::map<int, std::unique_ptr<TMaps>> maps;
    std::unique_ptr<TMaps>& m = maps[objects];
    if (!m)
        m = std::make_unique<TMaps>(objects);
    return *m;
}

// The time an object beside the whole time.
void CountPerObject(benchmark::State& state, int objects)
{
    state.counters["per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}


// The symbol files of the benchmarks: one hatching of a horizontal and a
// diagonal layer, one dash of two links.
QTemporaryDir& ServiceDir()
{
    static QTemporaryDir dir;
    return dir;
}

void WriteSymbolFiles()
{
    const QDir dir(ServiceDir().path());
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    write("Srafy.txt", "[PLOSNAZNACKA]\nKOD=1100\nPODKLAD=0\n[VRSTVASRAF]\nUHEL=0\n[SRAFA]\nSIRKA=0.2\nVZDALENOST=0.8\n"
                       "BARVA=2\n[END]\n[END]\n[VRSTVASRAF]\nUHEL=45\n[SRAFA]\nSIRKA=0.2\nVZDALENOST=0.8\nBARVA=4\n"
                       "[END]\n[END]\n[END]\n");
    write("linzn.txt", "[LINIOVAZNACKA]\nKOD=1500\n[RETEZ]\nSILA=0.2\n[CLANEK]\nVELIKOST=3\nVZDALENOST=1\n[END]\n"
                       "[CLANEK]\nVELIKOST=0.5\nVZDALENOST=1\n[END]\n[END]\n[END]\n");
    SetServiceDirectory(ServiceDir().path());
}

TBitmapDevice* Device()
{
    static TOwned<TBitmapDevice> device = [] {
        TOwned<TBitmapDevice> d(new TBitmapDevice());
        d->SetOwnsBitmap(true);
        d->SetBitmap(new QImage(kWidth, kHeight, QImage::Format_RGB32));
        d->Page()->SetResolution(kPpm, kPpm);
        d->Page()->SetBackgroundColor(0xFFFFFF);
        return d;
    }();
    return device.get();
}

void DrawGis(TElement* map)
{
    TBitmapDevice* device = Device();
    TPageProjection* p = device->Projection();
    p->SetVirtualScale(5000);
    p->Setup({kWidth / 2.0, kHeight / 2.0}, device->Page(), 1000);
    TOwned<TUniversalInterpret> interpret(new TUniversalInterpret);
    interpret->SetScript(CreateMapScript());
    interpret->SetInput(map);
    interpret->SetDevice(device);
    device->BeginOutput();
    interpret->DoIt();
    device->Flush();
}

// Draws `map` (one of the maps of state.range(0) objects) in every iteration.
void DrawEach(benchmark::State& state, TOwned<TRectEntity> TMaps::*map)
{
    const int n = int(state.range(0));
    TElement* m = (Maps(n).*map).get();
    for (auto _ : state)
        DrawGis(m);
    CountPerObject(state, n);
}

void BM_GisInterpreters(benchmark::State& state) { DrawEach(state, &TMaps::plain); }

// The baseline: the same map through the plain interpreters of vrdrender.
void BM_ImageDevice(benchmark::State& state)
{
    vrdrender::TRenderOptions options;
    options.Size = QSize(kWidth, kHeight);
    options.PixelsPerMetre = kPpm;
    options.Center = TWorldPoint{kWidth / 2.0, kHeight / 2.0};
    options.Scale = 1000;
    const int n = int(state.range(0));
    TElement* map = Maps(n).plain.get();
    for (auto _ : state) {
        vrdrender::RenderOnDevice(map, *Device(), options);
        Device()->Flush();
    }
    CountPerObject(state, n);
}

void BM_AreasHatched(benchmark::State& state) { DrawEach(state, &TMaps::areasHatched); }
void BM_AreasPlainFill(benchmark::State& state) { DrawEach(state, &TMaps::areasPlain); }
void BM_LinesDashed(benchmark::State& state) { DrawEach(state, &TMaps::linesDashed); }
void BM_LinesPlain(benchmark::State& state) { DrawEach(state, &TMaps::linesPlain); }

std::vector<TWorldPoint> TextPlaces(int count)
{
    std::mt19937 random(777);
    std::uniform_real_distribution<double> x(50, kWidth - 300), y(50, kHeight - 50);
    std::vector<TWorldPoint> places;
    for (int i = 0; i < count; ++i)
        places.push_back({x(random), y(random)});
    return places;
}

// Clears the picture outside the timing: a text costs as little as the
// clearing of the whole picture, and the figures are for the texts.
void ClearUntimed(benchmark::State& state, TBitmapDevice& device)
{
    state.PauseTiming();
    device.BeginOutput();
    state.ResumeTiming();
}

// The device at one world metre a pixel.
TBitmapDevice* TextDevice()
{
    TBitmapDevice* device = Device();
    device->Projection()->Setup({kWidth / 2.0, kHeight / 2.0}, device->Page(), 1000);
    return device;
}

void BM_StrokeTexts(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<TWorldPoint> places = TextPlaces(n);
    TBitmapDevice* device = TextDevice();
    TBGIFont font;
    TBGIText text;
    font.SetText(&text, false);
    font.SetDevice(device);
    text.Veta = QStringLiteral("Porost 12a3");
    text.Height = 20;
    text.WidthCoef = 1;
    text.TextMode = 1;
    text.TextAtrib = 8 | 4;
    for (auto _ : state) {
        ClearUntimed(state, *device);
        for (const TWorldPoint& p : places) {
            text.StartPoint()->SetX(p.X);
            text.StartPoint()->SetY(p.Y);
            font.DrawText();
        }
        device->Flush();
    }
    CountPerObject(state, n);
}

void BM_TextOutTexts(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<TWorldPoint> places = TextPlaces(n);
    TBitmapDevice* device = TextDevice();
    TDeviceFont f = *device->GetFont();
    f.Height = -20;
    device->SetFont(f);
    for (auto _ : state) {
        ClearUntimed(state, *device);
        for (const TWorldPoint& p : places)
            device->TextOut(QStringLiteral("Porost 12a3"), p.X, p.Y);
        device->Flush();
    }
    CountPerObject(state, n);
}

// `rows` × 100 stand groups of one square area each, under one unit,
// compartment, subcompartment and stand per 100 groups.
TRectEntity* BuildHierarchy(int rows)
{
    auto* root = new TRectEntity;
    auto* lhc = new nodes::TLHC;
    lhc->SetName(QStringLiteral("1"));
    for (int s = 0; s < rows; ++s) {
        auto* odd = new nodes::TOddeleni;
        auto* dil = new nodes::TDilec;
        auto* por = new nodes::TPorost;
        for (int g = 0; g < 100; ++g) {
            auto* group = new nodes::TPorostniSkupina;
            const double x0 = g * 10, y0 = s * 10;
            auto* area = new TAreaElement;
            for (auto [x, y] : {std::pair{x0, y0}, {x0 + 10, y0}, {x0 + 10, y0 + 10}, {x0, y0 + 10}})
                area->AddElementAndInclude(Point(x, y));
            group->GetGeometry()->AddElementAndInclude(area);
            group->AddElementAndInclude(group->GetGeometry());
            por->AddElementAndInclude(group);
        }
        dil->AddElementAndInclude(por);
        odd->AddElementAndInclude(dil);
        lhc->AddElementAndInclude(odd);
    }
    root->AddElementAndInclude(lhc);
    return root;
}

TRectEntity* Hierarchy(int rows)
{
    static std::map<int, TOwned<TRectEntity>> hierarchies;
    TOwned<TRectEntity>& h = hierarchies[rows];
    if (!h)
        h.reset(BuildHierarchy(rows));
    return h.get();
}

void BM_FinderQuickTest(benchmark::State& state)
{
    TOwned<TGordSkupina> finder(new TGordSkupina);
    finder->SetInput(Hierarchy(kGroupRows));
    finder->X = 555;
    finder->Y = 555;
    finder->DoIt();
    for (auto _ : state) {
        finder->X = 556;
        finder->Found = false;
        finder->DoIt();
        benchmark::DoNotOptimize(finder->Found);
    }
}

void BM_FinderWalk(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TOwned<TGordSkupina> finder(new TGordSkupina);
    finder->SetInput(Hierarchy(rows));
    bool corner = false;
    for (auto _ : state) {
        corner = !corner; // alternate far points, so the quick test fails each time
        finder->X = corner ? 5 : 995;
        finder->Y = corner ? rows * 10 - 5 : 5;
        finder->Found = false;
        finder->DoIt();
        benchmark::DoNotOptimize(finder->Found);
    }
    CountPerObject(state, rows * 100);
}

// The least of repetitions: on a shared machine other work only adds time.
double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Each drawing at half and whole size, three iterations, five repetitions.
#define MAP_BENCHMARK(name, whole)                                                              \
    BENCHMARK(name)                                                                             \
        ->Unit(benchmark::kMillisecond)                                                         \
        ->Iterations(3)                                                                         \
        ->Repetitions(5)                                                                        \
        ->ComputeStatistics("least", Least)                                                     \
        ->ReportAggregatesOnly(true)                                                            \
        ->Arg((whole) / 2)                                                                      \
        ->Arg(whole)
MAP_BENCHMARK(BM_ImageDevice, kObjects);
MAP_BENCHMARK(BM_GisInterpreters, kObjects);
MAP_BENCHMARK(BM_AreasPlainFill, kObjects);
MAP_BENCHMARK(BM_AreasHatched, kObjects);
MAP_BENCHMARK(BM_LinesPlain, kObjects);
MAP_BENCHMARK(BM_LinesDashed, kObjects);
MAP_BENCHMARK(BM_TextOutTexts, kTexts);
MAP_BENCHMARK(BM_StrokeTexts, kTexts);
BENCHMARK(BM_FinderQuickTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinderWalk)->Unit(benchmark::kMicrosecond)->Arg(kGroupRows / 2)->Arg(kGroupRows);

} // namespace

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky<QApplication>(
        argc, argv,
        [] {
            vrdrender::RegisterRenderClasses();
            RegisterSpatialClasses();
            script::RegisterPropertyClasses();
            script::gis::RegisterGisClasses();
            RegisterMapDrawClasses();
            nodes::RegisterMapNodeClasses();
            WriteSymbolFiles();
            // The picture's memory taken before the timing.
            Device()->BeginOutput();
            Device()->Flush();
        },
        [] { SetServiceDirectory({}); });
}
