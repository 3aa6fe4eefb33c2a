// Work of the data-transfer program on a 10,000-stand unit, compartment by
// compartment (100 compartments of 5 subcompartments × 20 stands; each
// stand one stand group of 2 storeys, every tenth 3: 21,000 storeys; 3
// species a storey, every third storey 4: 70,000 species rows), on the
// sample code lists. Each compartment is built, then timed, then freed:
// only the timed part counts (manual time).
//
// BM_ThinningHeaderOnly (baseline): every storey made current and given the
// thinning header alone. BM_ThinningFromRows: the same storeys given the
// thinning proposal from 30 thinning rows with conditions (NavrhniTVPuv).
// BM_ElementWalk (baseline): every storey and species row visited, one value
// read from each. BM_AllCorrections: every correction of the compartment
// that needs no outside table, one after the other.
#include "bench/model/modelbench.h"
#include "forest/base/registrace.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tabulka.h"
#include "forest/codelists/tabulkyphs.h"
#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/kolonkadotazu.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <numeric>

#include <benchmark/benchmark.h>

namespace {

using namespace forest;

// Builds a synthetic unit one compartment at a time and times work on each, leaving the building
// out of the result. TJednotka holds the root with its code lists and makes compartments on
// request; PoOddelenich loops over them with a stopwatch around the callback it is given.
// KazdaEtaz is the walk that three of the four benchmarks share: it makes each storey current and
// then calls a step. The fourth runs the list from Korekce on the whole compartment instead.
constexpr int kOddeleni = 100;

using modelbench::Novy;

// The root, code lists and thinning rows are set up once in the constructor and serve all
// compartments, so their cost stays outside the stopwatch. The two counters run on from
// compartment to compartment until PoOddelenich clears them.
struct TJednotka {
    framework::TOwned<TLHC> lhc;
    std::vector<framework::TOwned<TTabulka>> tabulky;
    platform::ScriptedInteraction ui; // messages of the corrections go nowhere
    // More than a statistic: the running number also decides which storeys get a fourth species.
    int etazi = 0;
    int drevin = 0;

    TJednotka()
    {
        lhc.reset(new TLHCMoje());
        auto* ciselnik = new tciselnik();
        ciselnik->SetAdresarCiselniku(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"));
        lhc->SetNextElement(ciselnik);
        auto* kontejner = new TCiselVardo();
        kontejner->SetName(QStringLiteral("CiselVardo"));
        lhc->SetNextElement(kontejner);
        // The tables are collected in a member, so they stay alive as long as the unit that works
        // with them.
        PripojTabulkyPHS(*ciselnik, QStringLiteral(VARDO_SAMPLES_DIR "/PHS"), tabulky);
        // 30 thinning rows, each with a condition of its own text.
        static const char* const kDreviny[] = {"SM", "BK", "DB", "BO", "JD", "MD"};
        for (int i = 0; i < 30; ++i) {
            auto* p = Novy<TProbirkaPhs>(kontejner->ProbirkaPhs(), QString::number(i + 1));
            p->Drevina = QString::fromLatin1(kDreviny[i % 6]);
            // The age limit differs in each row, so no two texts are equal. Row 0 is SM with "VEK
            // > 10 AND ZAST > 0", row 6 is SM again with "VEK > 16 AND ZAST > 6", and row 29 is MD
            // with "VEK > 39 AND ZAST > 1". Each of the six species gets five rows.
            p->Podminka = QStringLiteral("VEK > %1 AND ZAST > %2").arg(10 + i).arg(i % 7);
            // The percentages cycle through 5 to 24, shifted by one from row to row.
            for (int k = 0; k < TProbirkaPhs::kPocetVeku; ++k)
                p->ProcTV[size_t(k)] = 5 + (i + k) % 20;
        }
    }

    // Compartment `cislo` of the unit, replacing the one before.
    TOddeleni* Oddeleni(int cislo)
    {
        // The order matters: a storey takes the first three or all four, so MD appears just in the
        // storeys with four species.
        static const QString dreviny[] = {QStringLiteral("SM"), QStringLiteral("BK"), QStringLiteral("DB"),
                                          QStringLiteral("MD")};
        auto* odd = Novy<TOddeleni>(lhc->GetOddeleniMN(), QString::number(cislo));
        odd->SetODD(cislo);
        // Counts stands across the whole compartment, 0 to 99, and does not restart with a
        // subcompartment.
        int poradi = 0;
        for (int d = 0; d < 5; ++d) {
            auto* dil = Novy<TDilec>(odd->DilecMN(), QString(QChar(u'A' + d)));
            dil->SetDIL(QString(QChar(u'A' + d)));
            for (int p = 1; p <= 20; ++p, ++poradi) {
                auto* por = Novy<TPorost>(dil->GetPorostMN(), QString::number(p));
                // The mark is one digit and repeats within the subcompartment: stands 1 and 11 are
                // both "1", 10 and 20 both "0". The element name above keeps the full number and
                // stays unique.
                por->SetPOR(QString::number(p % 10));
                auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QStringLiteral("1"));
                psk->SetPSK(QStringLiteral("1"));
                psk->StoredPlocha = 1.0 + p % 3;
                psk->LT = QStringLiteral("5K1");
                psk->TER_TYP = QStringLiteral("21");
                // True for stands 1 and 11 of each subcompartment, ten in a compartment. That
                // gives 10 x 3 + 90 x 2 = 210 storeys.
                const int pocetEtazi = poradi % 10 == 0 ? 3 : 2;
                for (int e = 1; e <= pocetEtazi; ++e, ++etazi) {
                    auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QString::number(e));
                    etaz->SetETAZ(QString::number(e));
                    // Ages spread from 21 to 112: stand 10, storey 1 gives 20 + 101 % 100 = 21;
                    // stand 9, storey 2 gives 20 + 92 = 112.
                    etaz->VEK = 20 + (10 * p + e) % 100;
                    etaz->ETAZ_PS = psk->StoredPlocha;
                    etaz->ZAKM = 9;
                    etaz->POC_OBNOVY = 80;
                    // Every fourth stand gets a value 0.02 above the area of its group, the others
                    // zero. Stand 4 has the area 1 + 4 % 3 = 2, so its storeys get 2.02.
                    etaz->TO_P = p % 4 == 0 ? psk->StoredPlocha + 0.02 : 0;
                    // Since 210 storeys divide evenly by three, each compartment starts the
                    // pattern afresh and has the same 70 x 4 + 140 x 3 = 700 species rows.
                    const int pocetDrevin = etazi % 3 == 0 ? 4 : 3;
                    for (int i = 0; i < pocetDrevin; ++i, ++drevin) {
                        auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), dreviny[i]);
                        dr->SetDR_ZKR(dreviny[i]);
                        // The first species takes what the others leave, so a storey adds up to
                        // 100: 60 + 20 + 20 with three species, 40 + 20 + 20 + 20 with four.
                        dr->ZAST = i == 0 ? 100 - 20 * (pocetDrevin - 1) : 20;
                        dr->VYSKA = 20 + i;
                        dr->TLOUSTKA = 28 + i;
                        dr->StoredDR_ZAS_HA = 200 + 10 * i;
                        dr->StoredDR_ZAS_CEL = 300 + 10 * i;
                    }
                }
                Novy<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
            }
        }
        return odd;
    }
};

// The storeys of the compartment, each made current along the chain.
template <class F>
void KazdaEtaz(TOddeleni& odd, F krok)
{
    // Each level is made current before the one below it is entered. By the time `krok` runs, the
    // chain from the unit down to the storey is set, which is what lets Akce work through a row
    // object that knows just the unit. The last storey visited stays current afterwards.
    odd.OwnerLHC()->GetOddeleniMN()->SetAktualniPrvek(&odd);
    for (TDilec* dil : Cleny<TDilec>(odd.DilecMN())) {
        odd.DilecMN()->SetAktualniPrvek(dil);
        for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
            dil->GetPorostMN()->SetAktualniPrvek(por);
            for (TPorostniSkupina* psk : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
                por->GetPorostniSkupinaMN()->SetAktualniPrvek(psk);
                for (TEtaz* etaz : Cleny<TEtaz>(psk->GetEtazMN())) {
                    psk->GetEtazMN()->SetAktualniPrvek(etaz);
                    krok(*etaz);
                }
            }
        }
    }
}

void Registruj() { RegisterForestRowClasses(); }

// Runs `prace` on every compartment of the unit, timing only it.
template <class F>
void PoOddelenich(benchmark::State& state, F prace)
{
    // Must come before the unit is constructed, because the constructor already creates model
    // elements.
    Registruj();
    TJednotka jednotka;
    for (auto _ : state) {
        qint64 ns = 0;
        // Both counters start from zero in each pass, so the reported numbers describe one unit,
        // and the species pattern starts at the same place.
        jednotka.etazi = jednotka.drevin = 0;
        for (int o = 1; o <= kOddeleni; ++o) {
            // Built before the stopwatch starts. A pointer from an earlier round must not be kept,
            // as the new compartment replaces the old one.
            TOddeleni* odd = jednotka.Oddeleni(o);
            QElapsedTimer cas;
            cas.start();
            prace(*jednotka.lhc, *odd);
            ns += cas.nsecsElapsed();
        }
        // The benchmark library expects seconds, hence the division of the nanoseconds by 1e9. The
        // value is used because the registrations below ask for UseManualTime.
        state.SetIterationTime(double(ns) / 1e9);
    }
    state.counters["storeys"] = jednotka.etazi;
    state.counters["species"] = jednotka.drevin;
}

// Runs the action named `akce` on each storey by setting the boolean property of that name to
// true. The storey is not passed on: the row finds it through the current elements that KazdaEtaz
// has just set, so the step ignores its argument.
void Akce(TLHC& lhc, TOddeleni& odd, const char* akce)
{
    TLHCPrezCele radek;
    radek.LHC = &lhc;
    // Converted once for the compartment, so the 210 settings share one string.
    const QString jmeno = QString::fromLatin1(akce);
    KazdaEtaz(odd, [&](TEtaz&) { radek.SetPropertyAsBoolean(jmeno, true); });
}

void BM_ThinningHeaderOnly(benchmark::State& state)
{
    // Goes through the same walk and the same property call as BM_ThinningFromRows and differs
    // just in the action name, so the difference between the two times is the cost of proposing
    // from the rows.
    PoOddelenich(state, [](TLHC& lhc, TOddeleni& odd) { Akce(lhc, odd, "NavrhniTVJenPlochu"); });
}
// UseManualTime is essential here: without it the reported time would include building the 100
// compartments.
BENCHMARK(BM_ThinningHeaderOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ThinningFromRows(benchmark::State& state)
{
    PoOddelenich(state, [](TLHC& lhc, TOddeleni& odd) { Akce(lhc, odd, "NavrhniTVPuv"); });
}
BENCHMARK(BM_ThinningFromRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ElementWalk(benchmark::State& state)
{
    // For each compartment this reads 210 storeys and 700 species rows by property name. The calls
    // that make elements current are part of the measured walk.
    PoOddelenich(state, [](TLHC&, TOddeleni& odd) {
        qint64 soucet = 0;
        KazdaEtaz(odd, [&](TEtaz& etaz) {
            soucet += etaz.GetPropertyAsInteger(QStringLiteral("VEK"));
            for (TDrevina* dr : Cleny<TDrevina>(etaz.GetDrevinaMN()))
                soucet += dr->GetPropertyAsInteger(QStringLiteral("DR_ZAS_HA"));
        });
        // Keeps the sum in use, so the reads cannot be dropped as dead code.
        benchmark::DoNotOptimize(soucet);
    });
}
BENCHMARK(BM_ElementWalk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Every correction that needs no outside table, by name.
const std::vector<std::pair<const char*, std::function<void(TOddeleni&)>>>& Korekce()
{
    using K = std::pair<const char*, std::function<void(TOddeleni&)>>;
    // Built once; BM_AllCorrections relies on the order staying fixed, since it pairs times with
    // entries by index. The entries run on the same compartment one after another, so each works
    // on what the earlier ones left, and moving one can change the work and time of those after
    // it. Lambdas supply the extra arguments some corrections take, or keep a returned result in
    // use.
    static const std::vector<K> korekce = {
        {"ZajistiDilecAPorost", ZajistiDilecAPorost}, {"PorostyDleDilcu", PorostyDleDilcu},
        {"SrovnejDreviny", SrovnejDreviny}, {"SetridZalesneniDleProcenta", SetridZalesneniDleProcenta},
        {"ZajistiCastiParcel", ZajistiCastiParcel}, {"SmazSkupinyAEtazeXXX", SmazSkupinyAEtazeXXX},
        {"UberNulyVOznaceni", UberNulyVOznaceni}, {"OznaceniSkupinZEtazi", OznaceniSkupinZEtazi},
        {"SmazZnakRovnaSe", SmazZnakRovnaSe}, {"UpravPrevzataData", UpravPrevzataData},
        {"NahradVTextech", [](TOddeleni& o) { NahradVTextech(o, QStringLiteral("x"), QStringLiteral("y")); }},
        {"DoplnPoznamkyDleKategPor", DoplnPoznamkyDleKategPor}, {"DoplnKategoriePorostu", DoplnKategoriePorostu},
        {"DoplnZvlSt", DoplnZvlSt}, {"DoplnZvlStBezModrych", DoplnZvlStBezModrych}, {"PridejZvlSt", PridejZvlSt},
        {"DoplnOchranuPrirody", DoplnOchranuPrirody}, {"OdstranNuloveKodyOchrany", OdstranNuloveKodyOchrany},
        {"DoplnPLTzLT", DoplnPLTzLT}, {"DoplnNPAZonyDleZvlSt", DoplnNPAZonyDleZvlSt},
        {"DoplnDANDleKategorie", DoplnDANDleKategorie},
        {"DoplnTerenniSkupiny", [](TOddeleni& o) { DoplnTerenniSkupiny(o, false); }},
        {"DoplnLVS", [](TOddeleni& o) { DoplnLVS(o, true); }},
        {"DoplnSLTBezlesiAJine", [](TOddeleni& o) { DoplnSLTBezlesiAJine(o, true); }},
        {"DoplnLTBezlesiAJine", [](TOddeleni& o) { DoplnLTBezlesiAJine(o, true); }},
        {"DoplnORPzKatastru", DoplnORPzKatastru}, {"DoplnObmytiAObnovuDleHS", DoplnObmytiAObnovuDleHS},
        {"DoplnHospZpusobDleHS", DoplnHospZpusobDleHS}, {"UrciHSDlePHS", UrciHSDlePHS},
        {"UpravPocatekObnovy", UpravPocatekObnovy}, {"OpravDuvodTezby", OpravDuvodTezby},
        {"SmazProbirkyDeduktivni", SmazProbirkyDeduktivni}, {"SmazProbirkyMimoPtaciOblasti", SmazProbirkyMimoPtaciOblasti},
        {"SmazProbirkyMimo7a56", SmazProbirkyMimo7a56}, {"SmazProbirkyNad40", SmazProbirkyNad40},
        {"PrevedZpZadZasEtaziNaDreviny", PrevedZpZadZasEtaziNaDreviny},
        {"ObarviZadaneHodnoty", [](TOddeleni& o) { benchmark::DoNotOptimize(ObarviZadaneHodnoty(o)); }},
        {"UpravZasobyVymladkovehoDubu", UpravZasobyVymladkovehoDubu}, {"PrepoctiZasobyDleTabulek", PrepoctiZasobyDleTabulek},
        {"SnizZasobyZonaAB", SnizZasobyZonaAB}, {"SnizZasobyZonaC", SnizZasobyZonaC},
        {"DoplnImiseDlePasma", DoplnImiseDlePasma}, {"DoplnImiseDlePasma3", DoplnImiseDlePasma3},
        {"DoplnMZDDleHS", DoplnMZDDleHS}, {"DoplnMZDDleHSBezModrych", DoplnMZDDleHSBezModrych},
        {"DoplnChybejiciMZD", DoplnChybejiciMZD}, {"SmazNadbytecneMZD", SmazNadbytecneMZD},
        {"PrepoctiProbirkyZProcenta", PrepoctiProbirkyZProcenta}, {"UpravTezbyCelychSkupin", UpravTezbyCelychSkupin},
        {"OpravBileKubikyTezeb", OpravBileKubikyTezeb}, {"NavrhniProbirky", NavrhniProbirky},
        {"SpravOdkornenaData", SpravOdkornenaData},
        {"StatistikaKorovychZasob", [](TOddeleni& o) { benchmark::DoNotOptimize(StatistikaKorovychZasob(o)); }},
        {"PrepoctiTabulkoveZasobyRekurz", [](TOddeleni& o) { benchmark::DoNotOptimize(PrepoctiTabulkoveZasobyRekurz(o)); }},
        {"DoplnPlochuHolinDoZalesneni", DoplnPlochuHolinDoZalesneni},
        {"DoplnPlochuTezbyDoZalesneni", DoplnPlochuTezbyDoZalesneni}, {"DoplnPlochyProbirek", DoplnPlochyProbirek},
        {"DilceDlePorostu", DilceDlePorostu},
    };
    return korekce;
}

// With VARDO_BENCH_DETAIL set, the time of each correction goes to the
// error stream, the slowest first.
void BM_AllCorrections(benchmark::State& state)
{
    // One sum for each correction, starting at zero and growing over all compartments.
    std::vector<qint64> casy(Korekce().size());
    PoOddelenich(state, [&](TLHC&, TOddeleni& odd) {
        for (size_t i = 0; i < Korekce().size(); ++i) {
            // This stopwatch runs inside the one of PoOddelenich, so its own small cost is part of
            // the reported total.
            QElapsedTimer cas;
            cas.start();
            Korekce()[i].second(odd);
            casy[i] += cas.nsecsElapsed();
        }
    });
    if (qEnvironmentVariableIsSet("VARDO_BENCH_DETAIL")) {
        // Sorts indices instead of the times, so that each time still finds its name in Korekce.
        // Times of 5, 9 and 1 give the order 1, 0, 2.
        std::vector<size_t> poradi(casy.size());
        std::iota(poradi.begin(), poradi.end(), 0);
        std::sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) { return casy[a] > casy[b]; });
        for (size_t i : poradi)
            fprintf(stderr, "%-32s %9.1f ms\n", Korekce()[i].first, double(casy[i]) / 1e6);
    }
}
BENCHMARK(BM_AllCorrections)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

// Registration is not done here; PoOddelenich takes care of it at the start of each benchmark.
int main(int argc, char** argv) { return modelbench::RunBenchmarks(argc, argv); }
