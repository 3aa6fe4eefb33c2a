// Speed of the output-table calculation: the sample unit repeated to 2,500,
// 10,000 and 40,000 stands, the whole calculation (both walks, the sums and
// every work table, the lists and area tables with or without) beside the
// baseline of the same run: the unit object
// walking the same unit twice and reading each storey's and species row's
// values through the same getters, without sums or tables.
#include "programs/sorvek/calculation/driver.h"

#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/numbers.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// The unit of about `porostu` stands, written once.
QString Jednotka(int porostu)
{
    static std::map<int, QString> hotove;
    if (auto it = hotove.find(porostu); it != hotove.end())
        return it->second;
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    const QString cil = Dir().filePath(QString::number(porostu));
    gensamples::GenerateUnit(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit"), cil, porostu / gensamples::kPorostuVzorku);
    return hotove[porostu] = QDir(cil).filePath(QStringLiteral("ZDROJ"));
}

std::unique_ptr<forest::TLesniCelek> Otevri(const QString& data, benchmark::State& state)
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    n.AdresarNastaveni = Dir().path();
    auto celek = std::make_unique<forest::TLesniCelek>(n);
    QString chyba;
    if (!celek->Otevri(data, chyba)) {
        state.SkipWithError(qPrintable(chyba));
        return nullptr;
    }
    forest::NastaveniModelu().ZasobyBezKury = true;
    return celek;
}

// The lists and area tables left out: their hook does nothing.
class TBezSeznamu : public sorvek::TSeznamyAPlochy {
public:
    void Zaloz(sorvek::TStavVypoctu&) override {}
    void Oddeleni(sorvek::TStavVypoctu&, forest::TOddeleni&, const bool&) override {}
    void Dokonci(sorvek::TStavVypoctu&) override {}
};

// The whole calculation; `bezSeznamu` without the lists and area tables.
void Vypocet(benchmark::State& state, bool bezSeznamu)
{
    const QString data = Jednotka(int(state.range(0)));
    TBezSeznamu zadne;
    for (auto _ : state) {
        auto celek = Otevri(data, state);
        if (!celek)
            return;
        sorvek::TNastaveniVypoctu n;
        n.AdresarTabulek = QDir(data).filePath(QStringLiteral("Tabulky"));
        n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        sorvek::TVypocet v(n, {}, bezSeznamu ? &zadne : nullptr);
        QString chyba;
        if (!v.VypocetVsechSestav(*celek, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
    }
    state.counters["stands"] = double(state.range(0));
}

// With every list and area table, as the program runs it.
void BM_Calculation(benchmark::State& state) { Vypocet(state, false); }
void BM_CalculationWithoutLists(benchmark::State& state) { Vypocet(state, true); }

// Two walks reading what the calculation reads, summing nothing.
void BM_TwoWalksReadingTheValues(benchmark::State& state)
{
    const QString data = Jednotka(int(state.range(0)));
    double kontrola = 0;
    for (auto _ : state) {
        auto celek = Otevri(data, state);
        if (!celek)
            return;
        for (int pruchod = 0; pruchod < 2; ++pruchod) {
            QStringList zpravy;
            celek->LHC()->GetOddeleniMN()->Vyprazdni();
            for (forest::TOddeleni* odd = celek->ZacniProchazeni(zpravy); odd; odd = celek->NactiDalsiOddeleni(zpravy))
                for (auto* dil : forest::Cleny<forest::TDilec>(odd->DilecMN()))
                    for (auto* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
                        for (auto* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
                            kontrola += forest::Realne(*psk, "Plocha") + forest::Text(*psk, "PSK").size();
                            for (auto* e : forest::Cleny<forest::TEtaz>(psk->GetEtazMN())) {
                                kontrola += forest::Cislo(*e, "VEK") + forest::Cislo(*e, "ZAKM") + forest::Realne(*e, "ETAZ_PP");
                                for (auto* dr : forest::Cleny<forest::TDrevina>(e->GetDrevinaMN()))
                                    kontrola += forest::Cislo(*dr, "DR_ZAS_CEL") + forest::Cislo(*dr, "DR_TO") +
                                                forest::Cislo(*dr, "DR_TV") + forest::Cislo(*dr, "DR_KOD") +
                                                forest::Cislo(*dr, "ZAST") + forest::Cislo(*dr, "BON_A");
                            }
                        }
        }
    }
    benchmark::DoNotOptimize(kontrola);
    state.counters["stands"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_TwoWalksReadingTheValues)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Calculation)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CalculationWithoutLists)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
