// Speed of Pastov's stand database: a database of 100 or 10,000 stands of
// 5 species with 20 classes each, written by the benchmark; storing one
// stand and loading one stand (no growth with the database), and the
// paging of "Celá databáze" beside its baseline: the dataset layer alone
// walking pastovpor and pastovses and posting STRANKA.
#include "programs/pastov/core/databaze.h"
#include "programs/pastov/core/strankovani.h"

#include "bench/common/benchmain.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kDrevin = 5;
constexpr int kTrid = 20;
const char* const kDruhy[kDrevin] = {"SM", "BO", "JD", "BK", "DB"};

// A stand of the benchmark: five species of 20 classes, a summary.
pastov::TManualy225 Porost(int klic)
{
    pastov::TManualy225 p;
    p.NazevLhc = QStringLiteral("Lesy");
    p.Odd = klic / 10;
    p.Por = QStringLiteral("a");
    p.Psk = QString::number(klic % 10);
    p.KodPorostu = p.Klic();
    p.Souhrn = true;
    for (int i = 0; i < kDrevin; ++i) {
        pastov::TManual225 d;
        d.KodDreviny = QLatin1String(kDruhy[i]);
        d.Vypocteno = true;
        d.Stupne.resize(kTrid + 1);
        for (int k = 1; k <= kTrid; ++k)
            d.Stupne[std::size_t(k)] = {10 + 4.0 * (k - 1), double(k), k / 100.0, k * k / 100.0};
        d.Souhrn.DR_ZAS_CEL = 28.7;
        p.Dreviny.push_back(std::move(d));
    }
    return p;
}

// The rows of `porostu` stands written straight through the dataset layer
// in one write batch.
void ZapisDatabazi(const QString& adresar, int porostu)
{
    pastov::TDatabaze db;
    db.PrevezmiSlozku(adresar);
    platform::db::TWriteBatch davka(adresar);
    platform::db::TTable& por = db.Tabulka(pastov::ETabulkaDb::Por);
    platform::db::TTable& dre = db.Tabulka(pastov::ETabulkaDb::Dre);
    platform::db::TTable& tlo = db.Tabulka(pastov::ETabulkaDb::Tlo);
    platform::db::TTable& ses = db.Tabulka(pastov::ETabulkaDb::Ses);
    auto nastav = [](platform::db::TTable& t, const char* sloupec, const QVariant& v) {
        t.FieldByName(QLatin1String(sloupec)).SetValue(v);
    };
    for (int klic = 1; klic <= porostu; ++klic) {
        const pastov::TManualy225 p = Porost(klic);
        por.Append();
        nastav(por, "KLIC", klic);
        nastav(por, "USED", true);
        nastav(por, "ODD", p.Odd);
        nastav(por, "POR", p.Por);
        nastav(por, "PSK", p.Psk);
        nastav(por, "PLOCHA", 1.0);
        nastav(por, "KODPOROSTU", p.KodPorostu);
        nastav(por, "VYPOCTENO", true);
        nastav(por, "SOUHRN", true);
        nastav(por, "POC_DREV", kDrevin);
        por.Post();
        for (int i = 0; i < kDrevin; ++i) {
            dre.Append();
            nastav(dre, "KLIC", klic);
            nastav(dre, "DR_ZKR", QLatin1String(kDruhy[i]));
            nastav(dre, "VYPOCTENO", true);
            nastav(dre, "TL_INTERVAL", 4);
            nastav(dre, "TL_MIN", 10.0);
            nastav(dre, "POCET_TL", kTrid + 1);
            dre.Post();
            for (int k = 1; k <= kTrid; ++k) {
                tlo.Append();
                nastav(tlo, "KLIC", klic);
                nastav(tlo, "DR_ZKR", QLatin1String(kDruhy[i]));
                nastav(tlo, "TLOUSTKA", 10 + 4.0 * (k - 1));
                nastav(tlo, "CETNOST", double(k));
                nastav(tlo, "OBJEMC", k * k / 100.0);
                tlo.Post();
            }
            ses.Append();
            nastav(ses, "KLIC", klic);
            nastav(ses, "DR_ZKR", QLatin1String(kDruhy[i]));
            nastav(ses, "POR_V_ZAP", i + 1);
            nastav(ses, "DR_ZAS_CEL", 28.7);
            ses.Post();
        }
    }
    davka.Commit();
}

QTemporaryDir& Adresar()
{
    static QTemporaryDir dir;
    return dir;
}

// The database of `porostu` stands, written once, and open as the program
// holds it (its tables opened and indexed by a first load).
pastov::TDatabaze& Databaze(int porostu)
{
    static std::map<int, std::unique_ptr<pastov::TDatabaze>> databaze;
    std::unique_ptr<pastov::TDatabaze>& db = databaze[porostu];
    if (!db) {
        const QString adresar = Adresar().filePath(QString::number(porostu));
        QDir().mkpath(adresar);
        ZapisDatabazi(adresar, porostu);
        db = std::make_unique<pastov::TDatabaze>();
        db->PrevezmiSlozku(adresar);
        db->NactiPorost(1);
    }
    return *db;
}

void BM_UlozPorost(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    pastov::TDatabaze& db = Databaze(porostu);
    const pastov::TManualy225 p = Porost(porostu / 2);
    for (auto _ : state)
        if (!db.UlozPorost(p, porostu / 2)) {
            state.SkipWithError("stand not stored");
            return;
        }
    state.counters["stands"] = porostu;
}

void BM_NactiPorost(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    pastov::TDatabaze& db = Databaze(porostu);
    std::size_t trid = 0;
    for (auto _ : state) {
        const std::optional<pastov::TManualy225> p = db.NactiPorost(porostu / 2 + 1);
        if (!p) {
            state.SkipWithError("stand not found");
            return;
        }
        trid += p->Dreviny.size();
    }
    benchmark::DoNotOptimize(trid);
    state.counters["stands"] = porostu;
}

pastov::TRozvrhSestavy Rozvrh()
{
    pastov::TRozvrhSestavy r;
    pastov::CtiRozvrhZTextu(QStringLiteral("I,2,9,0,2970,2100,100,100,100,100\nI,3,0,1,130\nI,3,1,1,110\n"
                                           "I,3,2,1,45\nI,3,4,1,60\nI,4,1,KLIC,1,60,1,60\n"),
                            r);
    return r;
}

// The paging of "Celá databáze": every computed stand numbered, STRANKA
// posted (alternately 1 and 2 pages ahead, so that every row changes).
void BM_Strankovani(benchmark::State& state)
{
    pastov::TDatabaze& db = Databaze(int(state.range(0)));
    pastov::TRozvrhSestavy r = Rozvrh();
    const int vyska = r.VyskaStranky;
    int i = 0;
    for (auto _ : state) {
        r.VyskaStranky = vyska + (i++ % 2) * 7;
        pastov::PrecislujStranky(db, r, QStringLiteral("pastovrep.pts"));
    }
    state.counters["stands"] = double(state.range(0));
}

// The baseline: pastovpor walked, the summary rows of each stand walked and
// STRANKA posted in one write batch, by the dataset layer alone.
void BM_StrankyVrstvou(benchmark::State& state)
{
    pastov::TDatabaze& db = Databaze(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        platform::db::TWriteBatch davka(db.Slozka());
        platform::db::TTable& por = db.Tabulka(pastov::ETabulkaDb::Por);
        platform::db::TTable& ses = db.Tabulka(pastov::ETabulkaDb::Ses);
        int strana = 1 + (i++ % 2);
        for (por.First(); !por.Eof(); por.Next()) {
            const qint64 klic = por.FieldByName(QStringLiteral("KLIC")).AsInteger();
            ses.SetRange({klic}, {klic});
            for (ses.First(); !ses.Eof(); ses.Next()) {
                ses.Edit();
                ses.FieldByName(QStringLiteral("STRANKA")).SetValue(strana);
                ses.Post();
            }
            strana += 2;
        }
        ses.CancelRange();
        davka.Commit();
    }
    state.counters["stands"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_UlozPorost)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NactiPorost)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strankovani)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StrankyVrstvou)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    platform::ScriptedInteraction ui;
    return bench::SpustBenchmarky(argc, argv);
}
