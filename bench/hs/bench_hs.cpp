// The management set by the unit's rules for one compartment of 10,000
// storeys (20 subcompartments of 250 stands, 2 stand groups a stand, one
// storey a group, 3 species a storey) against 2,000 rule rows, 200 of them
// with a condition evaluated on the presentation row.
//
// BM_StoredHS (the baseline): the same storeys' stored HS read by name.
// BM_HSdleJastrelNas: the set by the current rules (the vote of the three
// species, main and supporting lookups). BM_HSdleJastrelNasStary: the set
// by the older rules with their tries of category-and-status texts.
#include "bench/model/modelbench.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/model/hospsoubor.h"
#include "forest/model/members.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"

namespace {

using namespace forest;

// Both the rules and the storeys index this list modulo 12, so its length and the moduli have to
// change together.
const QString kDreviny[] = {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("DB"), QStringLiteral("JD"),
                            QStringLiteral("BO"), QStringLiteral("MD"), QStringLiteral("HB"), QStringLiteral("LP"),
                            QStringLiteral("JV"), QStringLiteral("KL"), QStringLiteral("BR"), QStringLiteral("OL")};
const QString kKategorie[] = {QStringLiteral("10"), QStringLiteral("21a"), QStringLiteral("32a"), QStringLiteral("32b")};
// The empty entry means no status: a rule then names the category alone, and a stand gets no
// TZvlSt element.
const QString kStatusy[] = {QString(), QStringLiteral("3"), QStringLiteral("55")};
const QString kTypy[] = {QStringLiteral("5K1"), QStringLiteral("5S"), QStringLiteral("3B2"), QStringLiteral("4I")};

using modelbench::Novy;

// Supplies the rows on which rule conditions are evaluated. Each new row points back to the unit
// it was requested for, and the caller owns it.
class TRadky : public TTovarnaRadkuPodminek {
public:
    framework::TOwned<framework::TElement> NovyRadek(TLHC& lhc) override
    {
        auto* radek = new TLHCPrezCele();
        radek->LHC = &lhc;
        return framework::TOwned<framework::TElement>(radek);
    }
};

void Pravidla(TCiselVardo& kontejner)
{
    auto* lt = Novy<TLesTypPhs>(kontejner.LesTypPhs(), QStringLiteral("1"));
    // The rule side holds the first two characters of the types the stand groups carry: "5K1"
    // becomes "5K", while "5S" stays as it is.
    for (int s = 0; s < 4; ++s)
        lt->SlLesTyp[size_t(s)] = kTypy[s].left(2);
    for (int r = 1; r <= 100; ++r) {
        auto* m = new THospSoubPhs();
        m->CisRad1 = r;
        // The values stay within 10 to 79; row 1 gets 17, 20, 23 and 26.
        for (int s = 0; s < 4; ++s)
            m->SlHospSoub[size_t(s)] = QString::number(10 + (r * 7 + s * 3) % 70);
        kontejner.HospSoubPhs()->SetNextElement(m);
    }
    // 2,000 rows: every tenth with a condition; each names a category (with
    // a status) out of 12 combinations, 3 main and 2 supporting species out
    // of 12, so that every combination has rows for every species.
    for (int r = 0; r < 2000; ++r) {
        auto* p = new TDrKtgPhs();
        // Runs from 1 to 100, the same numbers given to CisRad1 above, so no rule names a row that
        // was not created.
        p->CisRadku = 1 + r % 100;
        const QString& k = kKategorie[r % 4];
        // The status moves on once the four categories have passed, so 12 consecutive rows cover
        // all 4 x 3 pairs. Row 4 gives "10:3".
        const QString& z = kStatusy[(r / 4) % 3];
        p->Ktg_ZvlSt = z.isEmpty() ? k : k + QLatin1Char(':') + z;
        // Rows of one combination lie 12 apart, and d grows by one from each to the next, which
        // rotates the species. Row 25 has d = 3: main JD, JV, BR and supporting BO, HB. The
        // offsets 0, 5, 7 and 1, 3 differ, so no species is in both lists of a row.
        const int d = r / 12 + r % 12;
        p->ZkrDrev = QStringList{kDreviny[d % 12], kDreviny[(d + 5) % 12], kDreviny[(d + 7) % 12]}.join(QLatin1Char(','));
        p->DrevPodpur = QStringList{kDreviny[(d + 1) % 12], kDreviny[(d + 3) % 12]}.join(QLatin1Char(','));
        // These rows are odd, so the conditions fall on categories "21a" and "32b" alone. The age
        // limits run from 29 to 99 in tens, inside the 10 to 129 that the storeys' ages span.
        if (r % 10 == 9)
            p->SpecPodminka = QStringLiteral("VEK > %1 AND ZAST > 30").arg(20 + r % 80);
        kontejner.DrKtgPhs()->SetNextElement(p);
    }
}

framework::TOwned<TLHC> Jednotka()
{
    framework::TOwned<TLHC> lhc(new TLHCMoje());
    auto* kontejner = new TCiselVardo();
    kontejner->SetName(QStringLiteral("CiselVardo"));
    lhc->SetNextElement(kontejner);
    Pravidla(*kontejner);
    auto* odd = Novy<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("1"));
    odd->SetODD(1);
    // Counts stands across the whole unit and does not restart with a subcompartment, so the
    // patterns derived from it run on from 0 to 4,999.
    int n = 0;
    for (int d = 0; d < 20; ++d) {
        auto* dil = Novy<TDilec>(odd->DilecMN(), QString(QChar(u'A' + d)));
        dil->DIL = QString(QChar(u'A' + d));
        for (int p = 1; p <= 250; ++p, ++n) {
            auto* por = Novy<TPorost>(dil->GetPorostMN(), QString::number(p));
            por->POR = QString::number(p);
            // 4 and 3 share no factor, so any 12 consecutive stands carry all 12 pairs of category
            // and status. Stand 5 gets "21a" with "55".
            Novy<TKategorie1>(por->GetKategorie1MN(), kKategorie[n % 4])->KATEGORIE = kKategorie[n % 4];
            if (!kStatusy[n % 3].isEmpty())
                Novy<TZvlSt>(por->GetZvlStMN(), kStatusy[n % 3])->ZVL_STATUT = kStatusy[n % 3];
            for (int s = 1; s <= 2; ++s) {
                auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QString::number(s));
                psk->PSK = QStringLiteral(" %1a").arg(s);
                psk->LT = kTypy[(n + s) % 4];
                auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QStringLiteral("1"));
                etaz->ETAZ = QStringLiteral(" 1 ");
                etaz->VEK = 10 + (n * 13 + s) % 120;
                etaz->HS = 25;
                etaz->ChybaHSDlePhs = QStringLiteral("ZAPIS CHYBU");
                for (int k = 0; k < 3; ++k) {
                    // Steps of 4 modulo 12 keep the three species of a storey distinct: n = 0, s =
                    // 1 gives BK, MD and KL.
                    const QString& kod = kDreviny[(n + s + 4 * k) % 12];
                    auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), kod);
                    dr->SetPropertyAsString(QStringLiteral("DR_ZKR"), kod);
                    // The shares add up to 100, with the first species the largest.
                    dr->ZAST = k == 0 ? 40 : 30;
                }
            }
        }
    }
    return lhc;
}

// Gathers the storeys once, so that the timed loop doesn't include the walk down the tree. The
// pointers are not owned and hold only while the unit lives.
std::vector<TEtaz*> Etaze(TLHC& lhc)
{
    std::vector<TEtaz*> etaze;
    auto* odd = lhc.GetOddeleniMN()->Aktualni<TOddeleni>();
    for (TDilec* d : Cleny<TDilec>(odd->DilecMN()))
        for (TPorost* p : Cleny<TPorost>(d->GetPorostMN()))
            for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(p->GetPorostniSkupinaMN()))
                for (TEtaz* e : Cleny<TEtaz>(s->GetEtazMN()))
                    etaze.push_back(e);
    return etaze;
}

// Shared body of the three benchmarks. Building the unit and its rules comes before the timed loop
// and isn't measured. Every variant reads through the same access by property name, so the
// difference from the baseline is the cost of finding the set.
void Cti(benchmark::State& state, const QString& vlastnost, bool postaru)
{
    NastavTovarnuRadkuPodminek(std::make_unique<TRadky>());
    NastaveniModelu().PocitatHSdleJastrelPostaru = postaru;
    framework::TOwned<TLHC> lhc = Jednotka();
    const std::vector<TEtaz*> etaze = Etaze(*lhc);
    qint64 soucet = 0;
    int nalezeno = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counters describe one pass over the storeys however many
        // iterations run.
        soucet = 0;
        nalezeno = 0;
        for (TEtaz* e : etaze) {
            const qint64 hs = e->GetPropertyAsInteger(vlastnost);
            soucet += hs;
            nalezeno += hs > 0;
        }
        // Keeps the compiler from dropping the reads as unused.
        benchmark::DoNotOptimize(soucet);
    }
    state.counters["storeys"] = double(etaze.size());
    state.counters["with_a_set"] = nalezeno;
    // The setting is shared by the whole process; it is left at true whichever variant ran.
    NastaveniModelu().PocitatHSdleJastrelPostaru = true;
}

void BM_StoredHS(benchmark::State& state) { Cti(state, QStringLiteral("HS"), false); }
BENCHMARK(BM_StoredHS)->Unit(benchmark::kMillisecond);

void BM_HSdleJastrelNas(benchmark::State& state) { Cti(state, QStringLiteral("HSdleJastrelNas"), false); }
BENCHMARK(BM_HSdleJastrelNas)->Unit(benchmark::kMillisecond);

// Reads the same property as the benchmark above; the flag alone selects the older rules.
void BM_HSdleJastrelNasStary(benchmark::State& state) { Cti(state, QStringLiteral("HSdleJastrelNas"), true); }
BENCHMARK(BM_HSdleJastrelNasStary)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return modelbench::RunBenchmarks(argc, argv); }
