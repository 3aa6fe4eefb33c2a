// The recomputation of storey stocks on 10,000 storeys of 3 species (100
// stands of 10 stand groups of 10 storeys), every other storey typed in per
// hectare and the rest from the shares.
//
// BM_WalkStoreys (the baseline): the same walk over the storeys, summing
// the shares of their rows. BM_VypoctiZasoby: TEtaz.VypoctiZasoby on every
// storey (stocks, shares and stocking from the reduced areas, thinning and
// felling).
//
// The computation writes into the rows it reads, so every repetition of
// both gets a unit of its own, built and freed outside the timing: each
// walks the same tree as the first.
#include "bench/model/modelbench.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/members.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/stockentry.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace forest;

using modelbench::Novy;

struct TJednotka {
    framework::TOwned<TLHC> Lhc{new TLHCMoje()};
    std::vector<TEtaz*> Etaze;

    TJednotka()
    {
        static const QString dreviny[] = {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("DB")};
        auto* odd = Novy<TOddeleni>(Lhc->GetOddeleniMN(), QStringLiteral("1"));
        auto* dil = Novy<TDilec>(odd->DilecMN(), QStringLiteral("a"));
        for (int p = 1; p <= 100; ++p) {
            auto* por = Novy<TPorost>(dil->GetPorostMN(), QString::number(p));
            for (int s = 1; s <= 10; ++s) {
                auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QString::number(s));
                psk->StoredPlocha = 2 + 0.01 * s;
                for (int e = 1; e <= 10; ++e) {
                    auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QString::number(e));
                    etaz->ZAKM = 8;
                    etaz->ETAZ_PP = psk->StoredPlocha;
                    etaz->TV_P = 0.5;
                    for (int r = 0; r < 3; ++r) {
                        auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), dreviny[r]);
                        dr->SetDR_ZKR(dreviny[r]);
                        dr->ZAST = r == 0 ? 50 : 25;
                        dr->TLOUSTKA = 20 + e;
                        dr->VYSKA = 18 + e;
                        dr->StoredZAS_TAB_HA = 400;
                        dr->StoredDR_ZAS_HA = 100 + 10 * r;
                        dr->ZPZADZAS = e % 2 ? QStringLiteral("1") : QStringLiteral("0");
                        dr->N_ProcentoTV = 10;
                    }
                    Etaze.push_back(etaz);
                }
            }
        }
    }
};

// Runs the walk once per repetition on a newly built unit.
template <class Walk>
void NaNoveJednotce(benchmark::State& state, Walk walk)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto jednotka = std::make_unique<TJednotka>();
        state.ResumeTiming();
        walk(*jednotka);
        state.PauseTiming();
        jednotka.reset();
        state.ResumeTiming();
    }
}

void BM_WalkStoreys(benchmark::State& state)
{
    NaNoveJednotce(state, [](TJednotka& jednotka) {
        qint64 soucet = 0;
        for (TEtaz* e : jednotka.Etaze)
            soucet += SoucetZastoupeni(Cleny<TDrevina>(e->GetDrevinaMN()));
        benchmark::DoNotOptimize(soucet);
    });
}

void BM_VypoctiZasoby(benchmark::State& state)
{
    NaNoveJednotce(state, [](TJednotka& jednotka) {
        for (TEtaz* e : jednotka.Etaze)
            VypoctiZasoby(*e);
    });
}

BENCHMARK(BM_WalkStoreys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VypoctiZasoby)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return modelbench::RunBenchmarks(argc, argv); }
