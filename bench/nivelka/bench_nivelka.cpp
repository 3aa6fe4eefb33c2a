// Speed of the data manager's "Všechna data" into an empty set of the
// sample unit repeated to 2,500 and 10,000 stands, against the dataset layer
// alone copying the same rows with new IDs (each counter posted once a
// table, one write batch, the links mapped in memory) measured in the same
// run; and Jastrel's save of the sample rules.
#include "bench/common/benchmain.h"
#include "programs/jastrel/phs/celekphs.h"
#include "programs/jastrel/phs/kontrola.h"
#include "programs/jastrel/phs/ulozeni.h"
#include "programs/nivelka/kopie/davkoverozhodovani.h"
#include "programs/nivelka/kopie/kopirovani.h"
#include "programs/nivelka/kopie/moduly.h"
#include "programs/nivelka/kopie/prikaz.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "tools/gensamples/unitgenerator.h"

#include "forest/model/registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <unordered_map>

namespace {

// Created on first use and removed with everything in it when the program exits. The generated
// units, the target set and the settings of these benchmarks live under it, so a unit generated
// for one benchmark is reused by the next.
QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// Copies the files directly in `zdroj`; subdirectories are not followed.
void Kopiruj(const QString& zdroj, const QString& cil)
{
    // QFile::copy does not overwrite an existing file, so the old target has to go first;
    // otherwise rows written by the previous iteration would remain.
    QDir(cil).removeRecursively();
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// The unit of `porostu` stands (generated once) and the empty template.
QString Zdroj(int porostu)
{
    const QString koren = Dir().filePath(QStringLiteral("u%1").arg(porostu));
    // An existing directory counts as a finished unit, so only the first call for a size pays for
    // the generation. The size passed on is the number of whole repetitions of the sample, by
    // integer division.
    if (!QDir(koren).exists())
        gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), koren,
                                 porostu / gensamples::kPorostuVzorku);
    return QDir(koren).filePath(QStringLiteral("ZDROJ"));
}

// A fresh empty target with its LHC row.
QString PrazdnyCil(int porostu)
{
    // Both copying benchmarks use this one path, and each call discards the set left there before.
    const QString cil = Dir().filePath(QStringLiteral("kam/ZDROJ"));
    Kopiruj(QDir(Zdroj(porostu)).filePath(QStringLiteral("../PRAZDDATA/ZDROJ")), cil);
    platform::db::TTable lhc;
    lhc.SetTableName(QDir(cil).filePath(QStringLiteral("LHC.DB")));
    lhc.Open();
    lhc.Append();
    // KopieVrstvou relies on this ID: it links the children of the source's LHC row to 1.
    lhc.FieldByName(QStringLiteral("ID")).SetValue(1);
    lhc.Post();
    return cil;
}

// Generating the unit, emptying the target and opening the modules happen with the timer stopped.
// The timed part is the command and the destruction of the loop's locals.
void BM_NivelkaVse(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        nivelka::TVolbyModulu volby;
        volby.AdresarNastaveni = Dir().path();
        volby.Odkud = Zdroj(porostu);
        volby.Kam = PrazdnyCil(porostu);
        nivelka::TModuly moduly;
        QString chyba;
        if (!nivelka::OtevriModuly(volby, moduly, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QString zpravy;
        // The messages are collected in `zpravy`, which becomes the error text when the command
        // does not finish.
        QTextStream err(&zpravy);
        nivelka::TRozhodovaniDavky rozhodovani({}, err);
        state.ResumeTiming();
        const auto vysledek = nivelka::SpustPrikaz(*moduly.Kam, rozhodovani, [&](nivelka::TRozhodovani& r) {
            nivelka::TKopirovani(*moduly.Odkud, *moduly.Kam, r).NahrajVsechnaData();
        });
        if (vysledek != nivelka::TVysledekPrikazu::Hotovo)
            state.SkipWithError(qPrintable(zpravy));
    }
}

// The rows of every table below LHC.DB, parents first, with new IDs from
// one reservation a counter and VAZBA mapped to the new parent IDs.
void KopieVrstvou(const QString& zdroj, const QString& cil)
{
    platform::db::TWriteBatch davka(cil);
    // For each table file, old ID to new ID. A child looks up its parent's map, so the parent
    // table must be copied before it.
    std::map<QString, std::unordered_map<qint64, qint64>> noveId; // by table file
    noveId[QStringLiteral("LHC.DB")][1] = 1;
    {
        platform::db::TTable lhc;
        lhc.SetTableName(QDir(zdroj).filePath(QStringLiteral("LHC.DB")));
        lhc.Open();
        lhc.First();
        noveId[QStringLiteral("LHC.DB")][lhc.FieldByName(QStringLiteral("ID")).AsInteger()] = 1;
    }
    platform::db::TTable citace;
    citace.SetTableName(QDir(cil).filePath(QStringLiteral("ID.DB")));
    citace.Open();
    for (const storage::TTabulkaSady& decl : storage::TabulkySady()) {
        if (decl.Skupina != storage::TSkupinaTabulek::Data || decl.Rodic.isEmpty())
            continue;
        platform::db::TTable z, c;
        z.SetTableName(QDir(zdroj).filePath(decl.Soubor));
        z.Open();
        c.SetTableName(QDir(cil).filePath(decl.Soubor));
        c.Open();
        // Indexed by source column: the position of the field of that name in the target, or -1
        // where the target has none and the value is dropped.
        std::vector<int> sloupce;
        for (int i = 0; i < z.FieldCount(); ++i) {
            const platform::db::TField* f = c.FindField(z.Fields(i).FieldName());
            sloupce.push_back(f ? f->Index() : -1);
        }
        qint64 dalsi = 0;
        if (!decl.Citac.isEmpty()) {
            const qint64 pocet = z.RecordCount();
            if (!citace.Locate(QStringLiteral("TABULKA"), {decl.Citac})) {
                citace.Append();
                citace.FieldByName(QStringLiteral("TABULKA")).SetValue(decl.Citac);
                citace.FieldByName(QStringLiteral("ID")).SetValue(0);
                citace.Post();
            }
            // Reserves the whole range with one post. With the counter at 40 and 5 rows, `dalsi`
            // is 41, the counter becomes 45 and the rows get 41 to 45; with no rows it stays at
            // 40. A counter row just created starts from 0, so its first ID is 1.
            citace.Edit();
            dalsi = citace.FieldByName(QStringLiteral("ID")).AsInteger() + 1;
            citace.FieldByName(QStringLiteral("ID")).SetValue(double(dalsi + pocet - 1));
            citace.Post();
        }
        // Both references stay valid even if the second lookup inserts an entry, because std::map
        // does not move its elements.
        const auto& rodice = noveId[decl.Rodic];
        auto& moje = noveId[decl.Soubor];
        const platform::db::TField* id = z.FindField(QStringLiteral("ID"));
        const int vazba = z.FieldByName(QStringLiteral("VAZBA")).Index();
        for (z.First(); !z.Eof(); z.Next()) {
            c.Append();
            // Copies the old ID and VAZBA as well, so the new values must be set after this loop.
            for (int i = 0; i < z.FieldCount(); ++i)
                if (sloupce[size_t(i)] >= 0)
                    c.Fields(sloupce[size_t(i)]).SetValue(z.Fields(i).Value());
            // A row whose parent is not in the map gets VAZBA 0.
            const auto r = rodice.find(z.Fields(vazba).AsInteger());
            c.Fields(sloupce[size_t(vazba)]).SetValue(r == rodice.end() ? 0 : r->second);
            // Without a counter the row keeps its source ID and nothing is recorded in `moje`.
            if (id && !decl.Citac.isEmpty()) {
                moje[id->AsInteger()] = dalsi;
                c.FieldByName(QStringLiteral("ID")).SetValue(dalsi++);
            }
            c.Post();
        }
    }
    davka.Commit();
}

void BM_KopieVrstvou(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const QString cil = PrazdnyCil(porostu);
        state.ResumeTiming();
        // Zdroj only finds the existing directory here, since PrazdnyCil has already generated the
        // unit outside the timing.
        KopieVrstvou(Zdroj(porostu), cil);
    }
}

// Each iteration saves from newly copied sample directories; copying and opening them is not
// timed.
void BM_JastrelUlozeni(benchmark::State& state)
{
    platform::ScriptedInteraction ui;
    for (auto _ : state) {
        state.PauseTiming();
        const QString koren = Dir().filePath(QStringLiteral("jastrel"));
        Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ"), koren + QStringLiteral("/ZDROJ"));
        Kopiruj(QStringLiteral(VARDO_SAMPLES_DIR "/PHS"), koren + QStringLiteral("/PHS"));
        jastrel::TCelekPHS celek;
        QString chyba;
        if (!jastrel::OtevriCelekPHS(koren + QStringLiteral("/ZDROJ"), Dir().path(),
                                     QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), celek, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        state.ResumeTiming();
        // The call to CiselnikyZAdresare is an argument of the save, so its time is included.
        if (!jastrel::UlozPHS({*celek.Kontejner, celek.AdresarPHS, celek.Popis,
                               jastrel::CiselnikyZAdresare(celek.AdresarCiselniku), {}}))
            state.SkipWithError("uložení selhalo");
    }
}

// A fixed iteration count keeps the library from repeating the costly untimed preparation while it
// searches for a count of its own.
BENCHMARK(BM_NivelkaVse)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KopieVrstvou)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JastrelUlozeni)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return bench::SpustBenchmarky(argc, argv, [] { forest::RegisterForestEntityClasses(); }); }
