// "Proveď výpočty" of Brandul's main window on the sample unit repeated to
// 1,000 and 10,000 stands, against its baseline in the same run: the unit
// walking the same compartments with every report set off, plus the
// dataset layer posting the same rows into tables of the same layouts.
#include "bench/brandul/okno.h"
#include "bench/common/benchmain.h"
#include "bench/common/velkycelek.h"
#include "forest/reports/registrace.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/brandul/reports/prikazy.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// A work table as the command left it: its layout and its rows.
struct TTabulka {
    QString soubor;
    platform::db::TFieldDefs pole;
    platform::db::TIndexDefs indexy;
    std::vector<QVariantList> radky;
};

using benchbrandul::TOkno;

void ProvedVypocty(brandul::TFVybHkPt& okno) { brandul::RunMainCommand(okno, QStringLiteral("Provevpoty1")); }

// Takes up what the command has left in "vypocty" under the unit's directory, so the command must
// have run first. A missing or empty folder gives an empty vector.
std::vector<TTabulka> TabulkyVypoctu(int porostu)
{
    std::vector<TTabulka> tabulky;
    const QDir vypocty(QDir(bench::ZdrojSPorosty(porostu)).filePath(QStringLiteral("vypocty")));
    for (const QFileInfo& f : vypocty.entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
        platform::db::TTable t;
        t.SetTableName(f.absoluteFilePath());
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.Open();
        // Layout and file name are stored by value, so they stay usable after t is closed and
        // destroyed.
        TTabulka tabulka{f.fileName(), t.FieldDefs(), t.IndexDefs(), {}};
        for (t.First(); !t.Eof(); t.Next()) {
            // Values go in by field number, position i for field i; the posting loop of the
            // baseline puts them back by the same index.
            QVariantList radek;
            for (int i = 0; i < t.FieldCount(); ++i)
                radek << t.Fields(i).Value();
            tabulka.radky.push_back(std::move(radek));
        }
        t.Close();
        tabulky.push_back(std::move(tabulka));
    }
    return tabulky;
}

void BM_ProvedVypocty(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    platform::ScriptedInteraction ui;
    TOkno o(porostu, state);
    // When the data can't be opened, TOkno has already marked the run as skipped and reset okno,
    // so the benchmark leaves before its timed loop.
    if (!o.okno)
        return;
    for (auto _ : state)
        ProvedVypocty(*o.okno);
    state.counters["stands"] = porostu;
}

void BM_WalkAndPostSameRows(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    platform::ScriptedInteraction ui;
    TOkno o(porostu, state);
    if (!o.okno)
        return;
    // This must come before TabulkyVypoctu, which reads the files written by the command.
    ProvedVypocty(*o.okno);  // the rows to post, untimed
    const std::vector<TTabulka> tabulky = TabulkyVypoctu(porostu);
    // One directory serves the whole run, so every iteration creates its tables under the same
    // paths.
    QTemporaryDir cil;
    long radku = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchbrandul::ProjdiOddeleni(o));
        // Reset on each pass, so the counter shows the rows of one iteration: with 6 iterations of
        // 5,000 rows it reads 5,000, not 30,000.
        radku = 0;
        for (const TTabulka& tabulka : tabulky) {
            platform::db::TTable t;
            t.SetTableName(cil.filePath(tabulka.soubor));
            t.SetTableType(platform::db::TTableType::ttParadox);
            // Fields and indexes have to be in place before CreateTable, which builds the file
            // from them.
            t.FieldDefs() = tabulka.pole;
            t.IndexDefs() = tabulka.indexy;
            t.CreateTable();
            t.Open();
            for (const QVariantList& radek : tabulka.radky) {
                t.Append();
                // An invalid value is passed over, which leaves the field as Append set it up.
                for (int i = 0; i < radek.size(); ++i)
                    if (radek[i].isValid())
                        t.Fields(i).SetValue(radek[i]);
                t.Post();
                ++radku;
            }
            t.Close();
        }
    }
    state.counters["rows"] = double(radku);
    state.counters["stands"] = porostu;
}

// Both benchmarks get the same stand counts and fixed iterations, 6 for 1,000 stands and 2 for
// 10,000, so each command run has a baseline of equal size beside it.
BENCHMARK(BM_ProvedVypocty)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_WalkAndPostSameRows)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_ProvedVypocty)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WalkAndPostSameRows)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky<QApplication>(argc, argv, [] {
        forest::RegisterForestReportClasses();
        brandul::reports::RegisterReportCommands();
    });
}
