// Speed of the LHP database on the benchmark's own PostgreSQL cluster: the
// sample unit repeated to 1,000 and 10,000 stands is saved into lhp whole
// (one transaction, the unit's rules, one prepared statement per table)
// and loaded back compartment by compartment (one query per table and
// compartment), each beside its floor measured in the same run:
//   - saving: the same rows inserted through QPSQL prepared statements in
//     one transaction, values already in memory;
//   - loading: one SELECT per table of the same rows, every value fetched.
// Per stand, 1,000 and 10,000 stands show whether the work grows linearly.
#include "bench/common/benchmain.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/testing/pgcluster.h"
#include "platform/text/numbers.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/schema.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using storage::TParLHC;

// The cluster starts on the first call and is shared by all the benchmarks; a cluster that fails
// to start, or a database that cannot be created, ends the whole process through qFatal.
platform::db::pgtest::TPgCluster& Server()
{
    static platform::db::pgtest::TPgCluster server;
    if (!server.Running()) {
        QString chyba;
        if (!server.Start(chyba) || !server.CreateDatabase(QStringLiteral("bench"), chyba))
            qFatal("%s", qPrintable(chyba));
    }
    return server;
}

// Freed in main, before the application and Qt SQL's own statics.
std::unique_ptr<platform::db::TServerDatabase>& Spojeni()
{
    // The owning pointer itself is handed out, so that Db can fill it on first use and main can
    // reset it at a chosen moment instead of leaving it to static destruction.
    static std::unique_ptr<platform::db::TServerDatabase> db;
    return db;
}

// The one connection used by every save, load and raw query here. The first call connects and
// creates the schemas; later calls find it connected and return at once.
platform::db::TServerDatabase& Db()
{
    if (!Spojeni())
        Spojeni() = std::make_unique<platform::db::TServerDatabase>();
    platform::db::TServerDatabase& db = *Spojeni();
    if (!db.Connected()) {
        platform::db::TServerAlias a{QString(), Server().Host(), Server().Port(), QStringLiteral("bench"), Server().SuperUser(), {}};
        QString chyba;
        if (!db.Connect(a, {}, chyba) || !storage::ZalozSchemata(db, chyba))
            qFatal("%s", qPrintable(chyba));
    }
    return db;
}

// A unit of `porostu` stands held whole in memory: one header per
// compartment (a header holds one compartment at a time).
struct TCelekVPameti {
    // Hlavicky[i] is the header that Oddeleni[i] was loaded into. The compartments are plain
    // pointers that nothing here frees, so the headers must live as long as they are used.
    std::vector<framework::TOwned<forest::TLHC>> Hlavicky;
    std::vector<forest::TOddeleni*> Oddeleni;
    // The key under which the unit stays in the database. The loading benchmarks and the raw
    // insert read their rows by it, so it must not be deleted between runs.
    TParLHC Par;
};

std::map<int, std::unique_ptr<TCelekVPameti>>& Celky()
{
    static std::map<int, std::unique_ptr<TCelekVPameti>> celky;
    return celky;
}

// Builds the unit of one size on first request and keeps it: files are generated, opened as a
// unit, saved into lhp, then read back compartment by compartment. Benchmarks call it before their
// timed loop, so none of this is measured.
TCelekVPameti& Celek(int porostu)
{
    // A reference to the map's own slot, empty for a size not seen yet. Assigning to c further
    // down is what makes the next call return early.
    std::unique_ptr<TCelekVPameti>& c = Celky()[porostu];
    if (c)
        return *c;
    // Class registration and the decimal separator are global to the process, so they are set once
    // however many sizes are built.
    static bool registrovano = false;
    if (!registrovano) {
        registrovano = true;
        forest::RegisterForestBaseClasses();
        forest::RegisterForestCodelistClasses();
        forest::RegisterForestModelClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
    }
    static QTemporaryDir dir;
    const QString kam = dir.filePath(QString::number(porostu));
    // The division is in integers, so the number of repeats of the sample is rounded down.
    gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), kam, porostu / gensamples::kPorostuVzorku);
    // Into lhp once through the unit object, then read back into memory.
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    forest::TLesniCelek celek(n);
    QString chyba;
    if (!celek.Otevri(kam + QStringLiteral("/ZDROJ"), chyba))
        qFatal("%s", qPrintable(chyba));
    c = std::make_unique<TCelekVPameti>();
    // The size is added to the code so that two sizes do not share a key: a sample code K gives
    // K+1000 and K+10000. Id 0 marks the kept copy; the saving benchmarks write under ids 1 and 2
    // of the same code.
    c->Par = {celek.LHC()->LHC_KOD + porostu, 0};
    storage::TUlozeniLHP ulozeni(Db(), c->Par);
    if (!ulozeni.Zacni(*celek.LHC(), true, std::nullopt, chyba))
        qFatal("%s", qPrintable(chyba));
    QStringList zpravy;
    // Each compartment is saved before the next one is asked for, because the unit's header holds
    // one at a time. A null pointer ends the walk.
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        if (!ulozeni.UlozOddeleni(*odd, chyba))
            qFatal("%s", qPrintable(chyba));
    if (!ulozeni.Dokonci(chyba))
        qFatal("%s", qPrintable(chyba));
    storage::TCteniLHP cteni(Db(), c->Par);
    for (const auto& [odd, id] : cteni.Oddeleni()) {
        // A fresh header for each compartment; loading them all into one would not keep the
        // earlier ones.
        c->Hlavicky.emplace_back(new forest::TLHCMoje());
        qint32 verze = 0;
        cteni.NactiLHC(*c->Hlavicky.back(), verze, chyba);
        c->Oddeleni.push_back(cteni.NactiOddeleni(*c->Hlavicky.back(), odd, id, zpravy));
    }
    return *c;
}

// Removes a benchmark's copy by its full key, leaving the kept copy with id 0 alone. When no such
// row exists, as before the first save, the delete matches nothing.
void Smaz(const TParLHC& par)
{
    platform::db::TServerQuery q(Db());
    q.SQL() << "delete from lhp.lhc where lhc_kod = :kod and lhc_kod_id = :id";
    q.ParamByName(QStringLiteral("kod")).SetAsInteger(par.Kod);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(par.Id);
    q.ExecSQL();
}

// The unit's rows of every table, as the save wrote them.
std::vector<std::pair<const storage::TTabulkaSchematu*, std::vector<std::vector<QVariant>>>> Radky(const TParLHC& par)
{
    std::vector<std::pair<const storage::TTabulkaSchematu*, std::vector<std::vector<QVariant>>>> vse;
    for (const storage::TTabulkaSchematu& t : storage::TabulkySchematu(storage::TSchema::Lhp)) {
        // A table without this column cannot be narrowed down to one unit by its key, so it is
        // left out. BM_SelectSameRowsRaw applies the same test and so covers the same tables.
        if (!t.Sloupec(QStringLiteral("LHC_KOD_ID")))
            continue;
        QSqlQuery q(Db().Handle());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from %1 where lhc_kod = %2 and lhc_kod_id = %3").arg(t.Plne).arg(par.Kod).arg(par.Id));
        std::vector<std::vector<QVariant>> radky;
        while (q.next()) {
            std::vector<QVariant> r;
            // Values are taken by position, so the columns of select * must come in the order of
            // t.Sloupce; the raw insert pairs names and values by that order.
            for (int i = 0; i < int(t.Sloupce.size()); ++i)
                r.push_back(q.value(i));
            radky.push_back(std::move(r));
        }
        vse.emplace_back(&t, std::move(radky));
    }
    return vse;
}

void BM_SaveUnit(benchmark::State& state)
{
    TCelekVPameti& c = Celek(int(state.range(0)));
    const TParLHC par{c.Par.Kod, 1};
    QString chyba;
    for (auto _ : state) {
        // Deleting the copy left by the previous iteration is kept out of the measured time.
        state.PauseTiming();
        Smaz(par);
        state.ResumeTiming();
        storage::TUlozeniLHP u(Db(), par);
        bool ok = u.Zacni(*c.Hlavicky.front(), true, std::nullopt, chyba);
        // After the first failure the remaining compartments are skipped, so chyba still holds the
        // message of the one that failed.
        for (forest::TOddeleni* odd : c.Oddeleni)
            ok = ok && u.UlozOddeleni(*odd, chyba);
        if (!ok || !u.Dokonci(chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
    }
    // The counter is the time of one iteration divided by the stands, in seconds: 2 s for 1,000
    // stands gives 0.002.
    state.counters["per_stand_us"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InsertSameRowsRaw(benchmark::State& state)
{
    TCelekVPameti& c = Celek(int(state.range(0)));
    // The rows are fetched before the loop, so the timed part only binds and inserts them.
    const auto radky = Radky(c.Par);
    const TParLHC par{c.Par.Kod, 2};
    for (auto _ : state) {
        state.PauseTiming();
        Smaz(par);
        state.ResumeTiming();
        QSqlDatabase db = Db().Handle();
        db.transaction();
        for (const auto& [t, rows] : radky) {
            QStringList sloupce, otazniky;
            for (const storage::TSloupecSchematu& s : t->Sloupce) {
                sloupce << s.Jmeno.toLower();
                otazniky << QStringLiteral("?");
            }
            QSqlQuery q(db);
            q.prepare(QStringLiteral("insert into %1 (%2) values (%3)").arg(t->Plne, sloupce.join(QLatin1Char(',')), otazniky.join(QLatin1Char(','))));
            // In tables that begin with LHC_KOD, position 1 is replaced by this benchmark's id 2,
            // so the copies do not clash with the originals. With -1 no position matches and the
            // values go in unchanged.
            const int id = t->Sloupce[0].Jmeno == QLatin1String("LHC_KOD") ? 1 : -1;
            for (const std::vector<QVariant>& r : rows) {
                for (int i = 0; i < int(r.size()); ++i)
                    q.bindValue(i, i == id ? QVariant(par.Id) : r[size_t(i)]);
                if (!q.exec()) {
                    state.SkipWithError(qPrintable(q.lastError().text()));
                    // Ends the open transaction, since the connection is shared with the
                    // benchmarks that run later.
                    db.rollback();
                    return;
                }
            }
        }
        db.commit();
    }
    state.counters["per_stand_us"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadUnit(benchmark::State& state)
{
    TCelekVPameti& c = Celek(int(state.range(0)));
    QString chyba;
    for (auto _ : state) {
        // One header serves the whole iteration, each compartment being loaded into it in turn,
        // unlike in Celek, where all of them are kept.
        framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
        storage::TCteniLHP cteni(Db(), c.Par);
        qint32 verze = 0;
        if (!cteni.NactiLHC(*lhc, verze, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        QStringList zpravy;
        for (const auto& [odd, id] : cteni.Oddeleni())
            benchmark::DoNotOptimize(cteni.NactiOddeleni(*lhc, odd, id, zpravy));
    }
    state.counters["per_stand_us"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SelectSameRowsRaw(benchmark::State& state)
{
    TCelekVPameti& c = Celek(int(state.range(0)));
    for (auto _ : state) {
        // Counting the valid values makes the loop touch every column of every row; the sum goes
        // to DoNotOptimize so that the work is not dropped.
        long hodnot = 0;
        for (const storage::TTabulkaSchematu& t : storage::TabulkySchematu(storage::TSchema::Lhp)) {
            if (!t.Sloupec(QStringLiteral("LHC_KOD_ID")))
                continue;
            QSqlQuery q(Db().Handle());
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("select * from %1 where lhc_kod = ? and lhc_kod_id = ?").arg(t.Plne));
            q.bindValue(0, c.Par.Kod);
            q.bindValue(1, c.Par.Id);
            q.exec();
            const int n = q.record().count();
            while (q.next())
                for (int i = 0; i < n; ++i)
                    hodnot += q.value(i).isValid();
        }
        benchmark::DoNotOptimize(hodnot);
    }
    state.counters["per_stand_us"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// Real time is used because much of the work happens in the server's processes, which the
// processor time of this one would not show.
BENCHMARK(BM_SaveUnit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_InsertSameRowsRaw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadUnit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SelectSameRowsRaw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char** argv)
{
    // The trees, the connection and the cluster go before the application.
    return bench::SpustBenchmarky(argc, argv, {}, [] {
        // The order matters: the connection is closed while its server still runs, and the cluster
        // is stopped last.
        Celky().clear();
        Spojeni().reset();
        Server().Stop();
    });
}
