// Drawing a large map through the universal interpreter onto an image and
// a PDF page, and the point-in-polygon test of areas; each beside a
// baseline measured in the same run.
#include "bench/common/benchmain.h"
#include "bench/render/rings.h"
#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/canvasdevices/printdevice.h"
#include "framework/spatial/spatial.h"
#include "platform/print/canvas.h"
#include "tools/vrdrender/render.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace framework;

namespace {
// Times three jobs: rendering a generated map onto a bitmap device, rendering it onto a PDF
// device, and testing a million points against one ring. The map and the points are function-local
// statics, built on first use and then shared, so a baseline gets the same input as the code it is
// compared with. The image and polygon baselines first unpack the framework objects into plain
// vectors, outside the timed loop, and then do the same work on those.
constexpr int kAreas = 50000;
constexpr int kLines = 50000;
constexpr int kWidth = 7000;
constexpr int kHeight = 5000;
constexpr double kPpm = 1000; // with scale 1000: one world metre a pixel

using benchrender::RandomWalk;
using benchrender::Ring;

// 50,000 areas of 40 vertices (one in ten with a hole) and 50,000
// polylines of 10 vertices over 7000 x 5000 world metres.
TOwnerEntity* BuildMap()
{
    // The fixed seed makes repeated runs of one build draw the same map, so their times can be
    // compared.
    std::mt19937 random(12345);
    // Centres stay 20 m from the edge, so rings of radius 12 fit inside the map. A line may leave
    // it: nine steps of up to 15 m can carry it 135 m along an axis.
    std::uniform_real_distribution<double> x(20, kWidth - 20), y(20, kHeight - 20), d(-15, 15);
    auto* map = new TAreaString();
    for (int i = 0; i < kAreas; ++i) {
        auto* area = Ring<TAreaElement>(x(random), y(random), 12, 40);
        // Areas 0, 10, 20 and so on get the hole, 5,000 in all. Its radius of 5 lies well within
        // the outer 12.
        if (i % 10 == 0)
            area->AddHole(Ring<TAreaElement>(area->GetCenterX(), area->GetCenterY(), 5, 12));
        map->AddElementAndInclude(area);
    }
    for (int i = 0; i < kLines; ++i) {
        const double px = x(random), py = y(random);
        auto* line = RandomWalk<TPolyLineElement>(px, py, 10, random, d);
        map->AddElementAndInclude(line);
    }
    return map;
}

TOwnerEntity* Map()
{
    // Callers fetch the map before their timed loop, so the cost of building it on the first call
    // is not measured.
    static TOwned<TOwnerEntity> map(BuildMap());
    return map.get();
}

vrdrender::TRenderOptions Options()
{
    // The view is centred on (3500, 2500). At 1000 pixels a metre and scale 1000, the 7000 x 5000
    // pixels cover the map exactly once.
    vrdrender::TRenderOptions options;
    options.Size = QSize(kWidth, kHeight);
    options.PixelsPerMetre = kPpm;
    options.Center = TWorldPoint{kWidth / 2.0, kHeight / 2.0};
    options.Scale = 1000;
    return options;
}

void BM_ImageDevice(benchmark::State& state)
{
    TOwnerEntity* map = Map();
    TOwned<TBitmapDevice> device(new TBitmapDevice());
    device->SetOwnsBitmap(true);
    device->SetBitmap(new QImage(kWidth, kHeight, QImage::Format_RGB32));
    device->Page()->SetResolution(kPpm, kPpm);
    for (auto _ : state) {
        vrdrender::RenderOnDevice(map, *device, Options());
        // Flush belongs to the timed work, as Suspend does in the canvas baseline.
        device->Flush();
    }
}

// The baseline: the same rings and lines, converted once beforehand,
// painted straight onto the platform canvas.
void BM_ImageCanvasBaseline(benchmark::State& state)
{
    TOwnerEntity* map = Map();
    std::vector<std::vector<std::vector<QPoint>>> areas;
    std::vector<std::vector<QPoint>> lines;
    // Turns a ring or line into pixels. World y grows upwards and image y downwards, hence the
    // flip: y = 4980 lands on row 20. No scaling is needed at one metre a pixel. The cast relies
    // on Ring and RandomWalk adding nothing but coordinates.
    auto toPoints = [](TEntity* e) {
        std::vector<QPoint> points;
        for (int i = 0; i < e->GetCount(); ++i) {
            auto* c = static_cast<T2DCoordinate*>(e->GetElement(i));
            points.emplace_back(int(std::lround(c->GetX())), int(std::lround(kHeight - c->GetY())));
        }
        return points;
    };
    for (int i = 0; i < map->GetCount(); ++i) {
        // BuildMap adds just areas and polylines, so whatever is not an area is taken as a line.
        if (auto* area = dynamic_cast<TAreaElement*>(map->GetElement(i))) {
            std::vector<std::vector<QPoint>> rings{toPoints(area)};
            // Element 0 is enough because BuildMap gives an area at most one hole.
            if (area->GetHoles())
                rings.push_back(toPoints(static_cast<TEntity*>(area->GetHoles()->GetElement(0))));
            areas.push_back(std::move(rings));
        } else {
            lines.push_back(toPoints(static_cast<TEntity*>(map->GetElement(i))));
        }
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    platform::print::TCanvas canvas(&image, 96, image.size(), &image);
    for (auto _ : state) {
        // The canvas outlives the pass and still has the black brush and solid pen of the previous
        // one, so each pass sets them again before using them.
        canvas.Brush() = {platform::print::clWhite, platform::print::TBrushStyle::bsSolid};
        canvas.FillRect({0, 0, kWidth, kHeight});
        canvas.Brush().Color = platform::print::clBlack;
        // Areas are filled without an outline; the solid pen comes back before the lines.
        canvas.Pen().Style = platform::print::TPenStyle::psClear;
        for (const auto& rings : areas)
            if (rings.size() == 1)
                canvas.Polygon(rings[0]);
            else
                canvas.PolyPolygon(rings);
        canvas.Pen() = {platform::print::clBlack, 1, platform::print::TPenStyle::psSolid};
        for (const auto& line : lines)
            canvas.Polyline(line);
        canvas.Suspend();
    }
}

void BM_PdfPage(benchmark::State& state)
{
    TOwnerEntity* map = Map();
    QTemporaryDir dir;
    for (auto _ : state) {
        // Device, rendering and EndJob are all inside the loop, so the time covers a whole
        // document from creation to finish.
        TOwned<TPrintDevice> device(new TPrintDevice(dir.filePath(QStringLiteral("mapa.pdf"))));
        vrdrender::TRenderOptions options;
        options.Scale.reset(); // the whole map on the page
        vrdrender::RenderOnDevice(map, *device, options);
        device->EndJob();
    }
}

// A million points around the ring of radius 100.
const std::vector<TWorldPoint>& TestPoints()
{
    static const std::vector<TWorldPoint> points = [] {
        std::mt19937 random(7);
        // The square of side 240 is wider than the ring, so about 54.5 % of the points fall inside
        // (31,400 of 57,600) and both answers are well represented.
        std::uniform_real_distribution<double> c(-120, 120);
        std::vector<TWorldPoint> out(1000000);
        for (TWorldPoint& p : out)
            p = {c(random), c(random)};
        return out;
    }();
    return points;
}

void BM_PointInPolygon(benchmark::State& state)
{
    TOwned<TAreaElement> ring(Ring<TAreaElement>(0, 0, 100, 100));
    const std::vector<TWorldPoint>& points = TestPoints();
    for (auto _ : state) {
        int inside = 0;
        for (const TWorldPoint& p : points)
            inside += ring->IsPointInside(p.X, p.Y);
        benchmark::DoNotOptimize(inside);
    }
}

// The baseline: the textbook crossing test over a plain vector of the same ring.
void BM_PointInPolygonBaseline(benchmark::State& state)
{
    TOwned<TAreaElement> ring(Ring<TAreaElement>(0, 0, 100, 100));
    std::vector<TWorldPoint> vertices;
    for (int i = 0; i < ring->GetCount(); ++i)
        vertices.push_back({ring->GetCoordX(i), ring->GetCoordY(i)});
    const std::vector<TWorldPoint>& points = TestPoints();
    for (auto _ : state) {
        int inside = 0;
        for (const TWorldPoint& p : points) {
            bool in = false;
            // Each edge runs from j to i, and j starts at the last vertex, so the closing edge is
            // tested too. An edge counts when its ends lie on different sides of p.Y, which also
            // rules out horizontal edges and with them a division by zero. For the edge
            // (0,0)-(10,10) and the point (3,5) the crossing is at x = 5; 3 < 5, so the state
            // flips.
            for (size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++)
                if ((vertices[i].Y > p.Y) != (vertices[j].Y > p.Y) &&
                    p.X < (vertices[j].X - vertices[i].X) * (p.Y - vertices[i].Y) / (vertices[j].Y - vertices[i].Y) +
                              vertices[i].X)
                    in = !in;
            inside += in;
        }
        benchmark::DoNotOptimize(inside);
    }
}

BENCHMARK(BM_ImageDevice)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImageCanvasBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PointInPolygon)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PointInPolygonBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky<QApplication>(argc, argv, [] { vrdrender::RegisterRenderClasses(); });
}
