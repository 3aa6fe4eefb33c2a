// The bulk assignment walk of the presentation row over one compartment of
// 1,000 stands (20 subcompartments of 50), each stand with 2 stand groups
// (one storey in the first, two in the second), 3 species a storey, one
// damage row a species, and one non-forest, other-land and remaining-land
// row: 13 positions a stand, 13,000 in all.
//
// BM_WalkPositionsOnly (the baseline): the same walk with a step that does
// nothing. BM_WalkWithCondition: the walk evaluating a condition of three
// comparisons on every position and setting a storey value where it holds.
#include "bench/model/modelbench.h"
#include "forest/base/registrace.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace forest;

using modelbench::Novy;

framework::TOwned<TLHC> Jednotka()
{
    static const QString dreviny[] = {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("DB")};
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    auto* odd = Novy<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("1"));
    odd->SetODD(1);
    for (int d = 0; d < 20; ++d) {
        auto* dil = Novy<TDilec>(odd->DilecMN(), QString(QChar(u'A' + d)));
        dil->DIL = QString(QChar(u'A' + d));
        for (int p = 1; p <= 50; ++p) {
            auto* por = Novy<TPorost>(dil->GetPorostMN(), QString::number(p));
            por->POR = QString::number(p);
            for (int s = 1; s <= 2; ++s) {
                auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QString::number(s));
                psk->PSK = QStringLiteral(" %1a").arg(s);
                for (int e = 1; e <= s; ++e) {
                    auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QString::number(e));
                    etaz->ETAZ = QStringLiteral(" %1 ").arg(e);
                    etaz->SetPropertyAsString(QStringLiteral("VEK"), QString::number(20 + 10 * p % 90));
                    for (const QString& kod : dreviny) {
                        auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), kod);
                        dr->SetPropertyAsString(QStringLiteral("DR_ZKR"), kod);
                        dr->ZAST = 30 + p % 5;
                        Novy<TPoskozeni>(dr->PoskozeniMN(), QStringLiteral("1"));
                    }
                }
            }
            Novy<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
            Novy<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"));
            Novy<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
        }
    }
    return lhc;
}

void BM_WalkPositionsOnly(benchmark::State& state)
{
    framework::TOwned<TLHC> lhc = Jednotka();
    TLHCPrezCele radek;
    radek.LHC = lhc.get();
    int pozic = 0;
    for (auto _ : state) {
        pozic = 0;
        radek.ProjdiPozice([&] { ++pozic; });
        benchmark::DoNotOptimize(pozic);
    }
    state.counters["positions"] = pozic;
}
BENCHMARK(BM_WalkPositionsOnly)->Unit(benchmark::kMillisecond);

void BM_WalkWithCondition(benchmark::State& state)
{
    framework::TOwned<TLHC> lhc = Jednotka();
    TLHCPrezCele radek;
    radek.LHC = lhc.get();
    for (auto _ : state)
        radek.NastavVlastnostDlePodminky(QStringLiteral("VEK > 40 AND ZAST > 31 AND POSKOZ_D = 0"),
                                         QStringLiteral("HS"), QStringLiteral("45"));
}
BENCHMARK(BM_WalkWithCondition)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return modelbench::RunBenchmarks(argc, argv); }
