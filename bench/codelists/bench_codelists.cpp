// Speed of the code-list names of the entities on a large code list: the
// name of a stand group's cadastral area (NazevKatastru, a code above
// 10000000, so the unit's cadastral table) with a 13,000-row table, read
// through the property as every caller reads it, and the table look-up
// alone; against the row-by-row search of the same table from its first
// row, measured in the same run.
#include "bench/common/benchmain.h"
#include "bench/model/modelbench.h"
#include "dialogs/tables/sekvenfind.h"
#include "forest/base/registrace.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace platform::db;

namespace {

constexpr int kRows = 13000;
constexpr int kFirstCode = 60000001; // eight-digit codes: the unit's table

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

void CreateCadastralTable()
{
    TTable t;
    t.SetTableName(Dir().filePath(QStringLiteral("KATASTRY.DB")));
    t.SetTableType(TTableType::ttParadox);
    t.FieldDefs().Add(QStringLiteral("Kod"), TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("POPIS"), TFieldType::ftString, 20);
    t.FieldDefs().Add(QStringLiteral("ORP"), TFieldType::ftInteger);
    t.IndexDefs().Add(QString(), QStringLiteral("Kod"), ixPrimary);
    t.CreateTable();
    t.Open();
    for (int i = 0; i < kRows; ++i) {
        t.Append();
        t.Fields(0).SetAsFloat(kFirstCode + i);
        t.Fields(1).SetAsString(QStringLiteral("Katastr %1").arg(i));
        t.Fields(2).SetAsInteger(206108);
        t.Post();
    }
    t.Close();
}

// A unit with the code-list object, the table attached, and one stand group.
struct TUnit {
    framework::TOwned<forest::TLHC> lhc{new forest::TLHCMoje()};
    framework::TOwned<forest::TTabulka> katastry{
        new forest::TTabulka(Dir().path(), QStringLiteral("KATASTRY.DB"))};
    forest::TPorostniSkupina* skupina = nullptr;

    TUnit()
    {
        auto* ciselnik = new forest::tciselnik();
        lhc->SetNextElement(ciselnik);
        ciselnik->PripojTabulku(forest::TCis::tb_Katastry, katastry.get());
        auto novy = [](forest::TLesniMnozina* m, const char* key) {
            m->SetPropertyAsString(QStringLiteral("NovyPrvek"), QString::fromLatin1(key));
            return m->AktualniPrvek();
        };
        auto* odd = dynamic_cast<forest::TOddeleni*>(novy(lhc->GetOddeleniMN(), "1"));
        auto* dil = dynamic_cast<forest::TDilec*>(novy(odd->DilecMN(), "a"));
        auto* por = dynamic_cast<forest::TPorost*>(novy(dil->GetPorostMN(), "1"));
        skupina = dynamic_cast<forest::TPorostniSkupina*>(novy(por->GetPorostniSkupinaMN(), "1"));
    }
};

std::vector<int> RandomCodes()
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> pick(0, kRows - 1);
    std::vector<int> codes(1024);
    for (int& c : codes)
        c = kFirstCode + pick(rng);
    return codes;
}

void BM_NazevKatastruKeyed(benchmark::State& state)
{
    TUnit unit;
    const std::vector<int> codes = RandomCodes();
    const QString ku = QStringLiteral("KU_KOD"), nazev = QStringLiteral("NazevKatastru");
    size_t i = 0;
    unit.skupina->SetPropertyAsInteger(ku, codes[0]);
    if (unit.skupina->GetPropertyAsString(nazev) != QStringLiteral("Katastr %1").arg(codes[0] - kFirstCode))
        state.SkipWithError("wrong name");
    for (auto _ : state) {
        unit.skupina->StoredKU_KOD = codes[i++ & 1023]; // the code as stored, not a look-up
        benchmark::DoNotOptimize(unit.skupina->GetPropertyAsString(nazev));
    }
}
BENCHMARK(BM_NazevKatastruKeyed)->Unit(benchmark::kMicrosecond);

// The look-up alone: the code list's table searched for the code.
void BM_HodnotaZCiselnikuKeyed(benchmark::State& state)
{
    TUnit unit;
    const std::vector<int> codes = RandomCodes();
    const QString kod = QStringLiteral("Kod"), popis = QStringLiteral("POPIS");
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(forest::tciselnik::HodnotaZCiselniku(
            unit.katastry.get(), kod, QString::number(codes[i++ & 1023]), false, popis));
}
BENCHMARK(BM_HodnotaZCiselnikuKeyed)->Unit(benchmark::kMicrosecond);

// The baseline: the same look-up as a row-by-row search from the first row.
void BM_NazevKatastruScanned(benchmark::State& state)
{
    TUnit unit;
    const std::vector<int> codes = RandomCodes();
    TTable& t = unit.katastry->Table();
    t.Open();
    TDataSource zdroj(&t);
    dialogs::TKSekvenFind hledani;
    hledani.SetDataSource(&zdroj);
    hledani.SetDataField(QStringLiteral("Kod"));
    hledani.SetFindStyle(dialogs::TFindStyle::FromTop);
    size_t i = 0;
    for (auto _ : state) {
        const QString kod = QString::number(codes[i++ & 1023]);
        if (hledani.Find(kod, false))
            benchmark::DoNotOptimize(t.FieldByName(QStringLiteral("POPIS")).AsString());
    }
}
BENCHMARK(BM_NazevKatastruScanned)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::SpustBenchmarky(argc, argv, [] {
        modelbench::RegistrujTridy();
        CreateCadastralTable();
    });
}
