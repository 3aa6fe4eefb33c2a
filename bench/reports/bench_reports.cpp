// Speed of the management-book reports on the sample unit repeated to
// 1,000 and 10,000 stands: the report computation with its 28 work tables
// beside the same walk with no sets (the baseline), and the 29 workbooks
// beside writing the same cells into fresh workbooks through TWorkbook
// alone.
#include "bench/common/velkycelek.h"
#include "forest/reports/registrace.h"
#include "platform/office/workbook.h"
#include "platform/ui/scriptedinteraction.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/sestavyexcel.h"
#include "unit/reports/vypocty.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

using bench::Nastaveni;

// The unit of `porostu` stands, written once.
QString Zdroj(int porostu)
{
    forest::RegisterForestReportClasses();
    return bench::ZdrojSPorosty(porostu);
}

bool Otevri(forest::TLesniCelek& celek, int porostu, benchmark::State& state)
{
    QString chyba;
    if (celek.Otevri(Zdroj(porostu), chyba))
        return true;
    state.SkipWithError(qPrintable(chyba));
    return false;
}

void Spocti(forest::TSestavyCelku& sestavy)
{
    QStringList zpravy;
    sestavy.ZrusSestavy();
    sestavy.ZapniVypocet();
    sestavy.ZpracujVsechnaOddeleniDoSestav(zpravy);
}

// The baseline: every compartment loaded, no report set.
void BM_WalkNoSets(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    Zdroj(porostu);
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, porostu, state))
            return;
        QStringList zpravy;
        long oddeleni = 0;
        for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
            ++oddeleni;
        benchmark::DoNotOptimize(oddeleni);
    }
    state.counters["stands"] = porostu;
}

// The same walk through all report sets, no table written (the part of
// the sets themselves).
void BM_SetsOnly(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    Zdroj(porostu);
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, porostu, state))
            return;
        forest::TSestavyCelku sestavy(celek);
        Spocti(sestavy);
    }
    state.counters["stands"] = porostu;
}

// The same walk through all report sets, then the 28 work tables.
void BM_ReportComputation(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    Zdroj(porostu);
    long radku = 0;
    for (auto _ : state) {
        forest::TLesniCelek celek(Nastaveni());
        if (!Otevri(celek, porostu, state))
            return;
        forest::TSestavyCelku sestavy(celek);
        Spocti(sestavy);
        radku = 0;
        for (const forest::TZapsanaTabulka& t : sestavy.UlozSestavyDoTabulek())
            radku += t.Radku;
    }
    state.counters["rows"] = double(radku);
    state.counters["stands"] = porostu;
}

// The 29 workbooks from the filled sets.
void BM_Workbooks(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    Zdroj(porostu);
    platform::ScriptedInteraction ui;
    forest::TLesniCelek celek(Nastaveni());
    if (!Otevri(celek, porostu, state))
        return;
    forest::TSestavyCelku sestavy(celek);
    Spocti(sestavy);
    long ulozenych = 0;
    for (auto _ : state) {
        forest::TExcelVystup excel;
        ulozenych = 0;
        for (const forest::TVysledekSestavy& v : forest::SestavyDoExcelu(celek, sestavy, excel, QStringLiteral(VARDO_SABLONY_DIR)))
            ulozenych += v.Chyba.isEmpty();
    }
    state.counters["workbooks"] = double(ulozenych);
    state.counters["stands"] = porostu;
}

// The baseline: the cells of the 29 finished workbooks written into fresh
// workbooks through TWorkbook alone and saved.
void BM_SameCellsFreshWorkbooks(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    Zdroj(porostu);
    const QString vypocty = QDir(Zdroj(porostu)).filePath(QStringLiteral("vypocty"));
    struct TBunka {
        int Radek, Sloupec;
        bool Cislo;
        double Hodnota;
        QString Text;
    };
    std::vector<std::pair<QString, std::vector<TBunka>>> sesity;
    for (const QString& jmeno : forest::JmenaSestav()) {
        const QString cesta = QDir(vypocty).filePath(jmeno + QStringLiteral(".xlsx"));
        if (!QFile::exists(cesta)) {
            state.SkipWithError("Run BM_Workbooks first.");
            return;
        }
        platform::office::TWorkbook kniha = platform::office::TWorkbook::Load(cesta);
        platform::office::TWorksheet& list = kniha.Sheet(1);
        std::vector<TBunka> bunky;
        for (const platform::office::TCellRef& c : list.UsedCells()) {
            const std::optional<double> cislo = list.Number(c.Row, c.Column);
            bunky.push_back({c.Row, c.Column, cislo.has_value(), cislo.value_or(0), list.Text(c.Row, c.Column)});
        }
        sesity.emplace_back(QDir(vypocty).filePath(jmeno + QStringLiteral("_zaklad.xlsx")), std::move(bunky));
    }
    for (auto _ : state) {
        for (const auto& [cesta, bunky] : sesity) {
            platform::office::TWorkbook kniha;
            platform::office::TWorksheet& list = kniha.Sheet(1);
            for (const TBunka& b : bunky) {
                if (b.Cislo)
                    list.SetNumber(b.Radek, b.Sloupec, b.Hodnota);
                else
                    list.SetText(b.Radek, b.Sloupec, b.Text);
            }
            kniha.Save(cesta);
        }
    }
}

BENCHMARK(BM_WalkNoSets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetsOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportComputation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Workbooks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SameCellsFreshWorkbooks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
