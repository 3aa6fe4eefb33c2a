// The data-entry grid over a large set: the first fill, a refresh with
// nothing changed, and one paint of a screen, against a plain QTableWidget
// filled with the same texts (the baseline).
#include "forest/ui/stringgridmuj.h"

#include "framework/kernel/propaccess.h"

#include "bench/common/benchmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One row of the grid: thirty integer properties whose names all start with K, the mark by which
// Pripoj tells them from columns of inherited properties. Each default equals the number in the
// name, so K07 shows 7 unless something sets it.
class TBenchPrvek : public forest::TObecnyLesniPrvek {
    VARDO_CLASS(TBenchPrvek, TObecnyLesniPrvek)
public:
    qint32 K00 = 0;
    qint32 K01 = 1;
    qint32 K02 = 2;
    qint32 K03 = 3;
    qint32 K04 = 4;
    qint32 K05 = 5;
    qint32 K06 = 6;
    qint32 K07 = 7;
    qint32 K08 = 8;
    qint32 K09 = 9;
    qint32 K10 = 10;
    qint32 K11 = 11;
    qint32 K12 = 12;
    qint32 K13 = 13;
    qint32 K14 = 14;
    qint32 K15 = 15;
    qint32 K16 = 16;
    qint32 K17 = 17;
    qint32 K18 = 18;
    qint32 K19 = 19;
    qint32 K20 = 20;
    qint32 K21 = 21;
    qint32 K22 = 22;
    qint32 K23 = 23;
    qint32 K24 = 24;
    qint32 K25 = 25;
    qint32 K26 = 26;
    qint32 K27 = 27;
    qint32 K28 = 28;
    qint32 K29 = 29;
};

class TBenchMnozina : public forest::TLesniMnozina {
    VARDO_CLASS(TBenchMnozina, TLesniMnozina)
public:
    TBenchMnozina() { SetTridaPrvku(&TBenchPrvek::StaticClass()); SetPredponaName("B"); }
};

} // namespace

VARDO_DESCRIBE(TBenchPrvek)
{
    // These names are looked up as text later: the baseline builds "K%1" padded to two digits, so
    // c = 7 asks for "K07". A renamed or unpadded entry would no longer be found there.
    c.Integer("K00", &Self::K00);
    c.Integer("K01", &Self::K01);
    c.Integer("K02", &Self::K02);
    c.Integer("K03", &Self::K03);
    c.Integer("K04", &Self::K04);
    c.Integer("K05", &Self::K05);
    c.Integer("K06", &Self::K06);
    c.Integer("K07", &Self::K07);
    c.Integer("K08", &Self::K08);
    c.Integer("K09", &Self::K09);
    c.Integer("K10", &Self::K10);
    c.Integer("K11", &Self::K11);
    c.Integer("K12", &Self::K12);
    c.Integer("K13", &Self::K13);
    c.Integer("K14", &Self::K14);
    c.Integer("K15", &Self::K15);
    c.Integer("K16", &Self::K16);
    c.Integer("K17", &Self::K17);
    c.Integer("K18", &Self::K18);
    c.Integer("K19", &Self::K19);
    c.Integer("K20", &Self::K20);
    c.Integer("K21", &Self::K21);
    c.Integer("K22", &Self::K22);
    c.Integer("K23", &Self::K23);
    c.Integer("K24", &Self::K24);
    c.Integer("K25", &Self::K25);
    c.Integer("K26", &Self::K26);
    c.Integer("K27", &Self::K27);
    c.Integer("K28", &Self::K28);
    c.Integer("K29", &Self::K29);
}

VARDO_DESCRIBE(TBenchMnozina) {}

namespace {

// With 30 columns this makes 10,000 x 30 = 300,000 cells per fill, in the baseline and in the grid
// alike.
constexpr int kPrvku = 10000;

// Builds the data that the benchmarks share in form. Only K00 differs between rows (row 42 holds
// 42); K01 to K29 keep their defaults. The caller owns the result and must keep it alive as long
// as a grid points to it.
framework::TOwned<TBenchMnozina> Mnozina()
{
    framework::TOwned<TBenchMnozina> m(new TBenchMnozina);
    for (int i = 0; i < kPrvku; ++i) {
        m->SetNovyPrvekVzdy(QString::number(i));
        // Relies on the element just added being the current one.
        m->Aktualni<TBenchPrvek>()->K00 = i;
    }
    // The set is handed over with no current element, not with the last added one.
    m->SetAktualniPrvek(nullptr);
    return m;
}

// A grid showing exactly the 30 columns of the class.
void Pripoj(forest::ui::TStringGridMuj& g, TBenchMnozina* m)
{
    // The order matters: the set must be attached before columns are made from it, and the
    // visibility flags go in after VytvorSloupce has made the columns and before NastavSloupce
    // applies them.
    g.NastavVzhledEditace();
    g.SetObLesMN(m);
    g.VytvorSloupce();
    auto* s = g.SloupceMN();
    for (int i = 0; i < s->GetCount(); ++i)
        s->Sloupec(i)->Viditelny = s->Sloupec(i)->JmenoProperty.startsWith('K');
    g.NastavSloupce();
}

void BM_PlainTableWidgetFill(benchmark::State& state)
{
    // The set and the property indexes are prepared outside the timed loop, so the baseline pays
    // for reading texts and making items, not for finding properties by name.
    auto m = Mnozina();
    std::vector<int> indexy;
    for (int c = 0; c < 30; ++c)
        indexy.push_back(framework::FindPropIndex(m->GetElement(0), QStringLiteral("K%1").arg(c, 2, 10, QLatin1Char('0'))));
    for (auto _ : state) {
        // A new table each time, so no iteration reuses items. The table owns the items given to
        // setItem and deletes them with itself at the end of the iteration.
        QTableWidget t;
        t.setColumnCount(30);
        t.setRowCount(kPrvku);
        for (int r = 0; r < kPrvku; ++r)
            for (int c = 0; c < 30; ++c)
                t.setItem(r, c, new QTableWidgetItem(framework::GetPropTextByIndex(m->GetElement(r), indexy[c])));
    }
}
BENCHMARK(BM_PlainTableWidgetFill)->Unit(benchmark::kMillisecond);

void BM_GridFill(benchmark::State& state)
{
    auto m = Mnozina();
    for (auto _ : state) {
        // Building the grid and its columns is part of the measured fill, as building the table is
        // in the baseline.
        forest::ui::TStringGridMuj g;
        Pripoj(g, m.get());
        g.NactiData();
        benchmark::DoNotOptimize(g.RowCount());
    }
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

void BM_GridRefreshUnchanged(benchmark::State& state)
{
    auto m = Mnozina();
    forest::ui::TStringGridMuj g;
    Pripoj(g, m.get());
    // The first load happens before timing starts, so the loop measures only repeated loads over
    // data that nobody touched.
    g.NactiData();
    for (auto _ : state)
        g.NactiData();
}
BENCHMARK(BM_GridRefreshUnchanged)->Unit(benchmark::kMillisecond);

void BM_GridPaintOneScreen(benchmark::State& state)
{
    auto m = Mnozina();
    forest::ui::TStringGridMuj g;
    Pripoj(g, m.get());
    g.NactiData();
    // Size and data are fixed before the loop; grab() then renders the widget into a pixmap
    // without it having to be shown.
    g.resize(1280, 800);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.grab());
}
BENCHMARK(BM_GridPaintOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky<QApplication>(argc, argv); }
