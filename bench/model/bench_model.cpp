// The computed values of the entity model on a generated unit of 10,000
// stands: 200 compartments of 50 stands (5 subcompartments of 10), each
// stand with 2 stand groups, 1.5 storeys a group (one in the first, two in
// the second), 3 species a storey and one damage row a species. The unit
// keeps one compartment in memory at a time, as the programs load it.
//
// BM_ReadStoredValues (the baseline): builds every compartment and reads
// every stored value of every element by name. BM_ReadComputedValues:
// builds every compartment the same way and reads, on every element, every
// readable computed property of the catalogue (the accessors excepted) by
// name. The difference of the two is the cost of the computed values.
#include "bench/model/modelbench.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/propertytable.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

using namespace forest;
using framework::TElement;
using framework::TPropInfo;

constexpr int kOddeleni = 200;
constexpr int kDilcu = 5;
constexpr int kPorostuVDilci = 10;

using modelbench::Novy;

// One compartment of the generated unit, made current in the unit (the
// compartment before it is freed).
void VytvorOddeleni(TLHC& lhc, int cislo)
{
    static const QString dreviny[] = {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("DB")};
    auto* odd = Novy<TOddeleni>(lhc.GetOddeleniMN(), QString::number(cislo));
    odd->SetODD(cislo);
    for (int d = 0; d < kDilcu; ++d) {
        auto* dil = Novy<TDilec>(odd->DilecMN(), QString(QChar(u'a' + d)));
        dil->SetDIL(QString(QChar(u'a' + d)));
        for (int p = 1; p <= kPorostuVDilci; ++p) {
            auto* por = Novy<TPorost>(dil->GetPorostMN(), QString::number(p));
            por->SetPOR(QString::number(p));
            por->MAJ_KOD = 1;
            for (int s = 1; s <= 2; ++s) {
                auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QString::number(s));
                psk->SetPSK(QString::number(s));
                psk->StoredPlocha = 1.25 + 0.01 * p;
                psk->Vymera = psk->StoredPlocha;
                psk->SetLT(QStringLiteral("5K1"));
                for (int e = 1; e <= s; ++e) {
                    auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QString::number(e));
                    etaz->SetETAZ(QString::number(e));
                    etaz->HS = 53;
                    etaz->VEK = 40 + 10 * p;
                    etaz->OBMYTI = 110;
                    etaz->OBN_DOBA = 30;
                    etaz->ZAKM = 9;
                    etaz->ETAZ_PP = psk->StoredPlocha / s;
                    etaz->TV_P = 0.5;
                    for (int r = 0; r < 3; ++r) {
                        auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), dreviny[r]);
                        dr->SetDR_ZKR(dreviny[r]);
                        dr->ZAST = r == 0 ? 50 : 25;
                        dr->TLOUSTKA = 20 + p;
                        dr->VYSKA = 18 + p;
                        dr->BON_A = 26;
                        dr->StoredZAS_TAB_HA = 400;
                        dr->StoredDR_ZAS_HA = 300;
                        dr->StoredDR_ZAS_CEL = 120 * (r + 1);
                        dr->StoredDR_TV = 5;
                        dr->StoredDR_TO = 3;
                        auto* posk = Novy<TPoskozeni>(dr->PoskozeniMN(), QStringLiteral("1"));
                        posk->POSKOZ_D = 1;
                        posk->POSKOZ_R = 10;
                    }
                }
            }
        }
    }
}

// The properties to read, by class: the stored values, or every readable
// computed property outside the accessors (with those of the ancestors).
using TVyber = bool (*)(const TPropertyNote&);
bool Ulozena(const TPropertyNote& n) { return n.Origin == TOrigin::Field; }
bool Vypoctena(const TPropertyNote& n)
{
    return n.Origin == TOrigin::Computed && !n.InstalledHere && n.Topic != QLatin1String("accessors");
}

const std::vector<const TPropInfo*>& Vlastnosti(framework::TClassRef trida, TVyber vyber)
{
    static std::map<std::pair<framework::TClassRef, TVyber>, std::vector<const TPropInfo*>> cache;
    auto it = cache.find({trida, vyber});
    if (it != cache.end())
        return it->second;
    std::vector<const TPropInfo*> vlastnosti;
    for (framework::TClassRef t = trida; t; t = t->Parent())
        for (const TPropertyNote* n : PropertyNotes(t))
            if (vyber(*n))
                if (const TPropInfo* info = trida->FindPropInfo(n->Name); info && info->CanRead())
                    vlastnosti.push_back(info);
    return cache.emplace(std::pair{trida, vyber}, std::move(vlastnosti)).first->second;
}

qint64 CtiPodstrom(TElement* prvek, TVyber vyber)
{
    qint64 precteno = 0;
    for (const TPropInfo* info : Vlastnosti(&prvek->ClassInfo(), vyber)) {
        benchmark::DoNotOptimize(framework::GetPropValue(*prvek, *info));
        ++precteno;
    }
    if (auto* entita = dynamic_cast<framework::TEntity*>(prvek))
        for (int i = 0; i < entita->GetCount(); ++i)
            if (TElement* dite = entita->GetElement(i))
                precteno += CtiPodstrom(dite, vyber);
    return precteno;
}

void Projdi(benchmark::State& state, TVyber vyber)
{
    qint64 precteno = 0;
    for (auto _ : state) {
        framework::TOwned<TLHC> lhc(new TLHCMoje());
        lhc->LHC_KOD = 601;
        precteno = 0;
        for (int o = 1; o <= kOddeleni; ++o) {
            VytvorOddeleni(*lhc, o);
            precteno += CtiPodstrom(lhc->GetOddeleni(), vyber);
        }
    }
    state.counters["reads"] = double(precteno);
}

void BM_ReadStoredValues(benchmark::State& state) { Projdi(state, Ulozena); }
void BM_ReadComputedValues(benchmark::State& state) { Projdi(state, Vypoctena); }

BENCHMARK(BM_ReadStoredValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadComputedValues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return modelbench::RunBenchmarks(argc, argv); }
