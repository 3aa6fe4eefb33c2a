// Speed of the output-table calculation: the sample unit repeated to 2,500,
// 10,000 and 40,000 stands, the whole calculation (both walks, the sums and
// every work table, the lists and area tables with or without; their rows
// appended by the dataset layer alone; the left page of the area table and
// the band report layer alone; the Word and RTF list reports) beside the
// baseline of the same run: the unit object
// walking the same unit twice and reading each storey's and species row's
// values through the same getters, without sums or tables.
#include "bench/common/benchmain.h"
#include "bench/common/velkycelek.h"
#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/calculation/rtfreports.h"
#include "programs/sorvek/calculation/worktable.h"
#include "programs/sorvek/documents/word.h"
#include "programs/sorvek/lists/reports.h"
#include "programs/sorvek/lists/word.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/grid.h"
#include "programs/sorvek/printouts/printjob.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/office/docx.h"
#include "platform/print/report/report.h"
#include "platform/print/surfaces.h"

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
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

using bench::Dir;

// The unit of about `porostu` stands, written once.
QString Jednotka(int porostu)
{
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
    return bench::ZdrojSPorosty(porostu);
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

// The list and area tables the calculation writes.
const char* const kSeznamy[] = {"TABVYCHO.DB", "TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB", "TBHolina.DB",
                                "TBZalDre.DB", "TBGenKl.DB",  "TABPLOCH.DB", "TABPLOSU.DB", "TABPLOCHA.DB"};

// The whole calculation; `bezSeznamu` without the lists and area tables.
// With `zapisSeznamu` the iteration's time is the processor time of it spent
// appending the rows of the list and area tables (their tables created,
// the rows filled and posted, the tables closed and keyed).
void Vypocet(benchmark::State& state, bool bezSeznamu, bool zapisSeznamu = false)
{
    const QString data = Jednotka(int(state.range(0)));
    TBezSeznamu zadne;
    std::chrono::nanoseconds zapis{0};
    for (auto _ : state) {
        auto celek = Otevri(data, state);
        if (!celek)
            return;
        sorvek::TNastaveniVypoctu n;
        n.AdresarTabulek = QDir(data).filePath(QStringLiteral("Tabulky"));
        n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        sorvek::TVypocet v(n, {}, bezSeznamu ? &zadne : nullptr);
        QString chyba;
        std::map<QString, std::chrono::nanoseconds> casy;
        sorvek::MerZapisTabulek(zapisSeznamu ? &casy : nullptr);
        const bool hotovo = v.VypocetVsechSestav(*celek, chyba);
        sorvek::MerZapisTabulek(nullptr);
        if (!hotovo) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
        std::chrono::nanoseconds seznamy{0};
        for (const char* soubor : kSeznamy)
            seznamy += casy[QLatin1String(soubor)];
        zapis += seznamy;
        if (zapisSeznamu)
            state.SetIterationTime(std::chrono::duration<double>(seznamy).count());
    }
    state.counters["stands"] = double(state.range(0));
    if (zapisSeznamu)
        state.counters["append_ms"] = std::chrono::duration<double, std::milli>(zapis).count() / double(state.iterations());
}

// With every list and area table, as the program runs it.
void BM_Calculation(benchmark::State& state) { Vypocet(state, false); }
void BM_CalculationWithoutLists(benchmark::State& state) { Vypocet(state, true); }
// The calculation's own appending of the lists' and area tables' rows.
void BM_ListRowsAppended(benchmark::State& state) { Vypocet(state, false, true); }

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

// The unit of `porostu` stands calculated once, and the printout context of it.
sorvek::TSestavy& Spocteno(int porostu = 10000)
{
    struct TSpocteny {
        sorvek::TSestavy Sestavy;
        std::unique_ptr<forest::TLesniCelek> Celek;
    };
    static std::map<int, std::unique_ptr<TSpocteny>> spoctene;
    std::unique_ptr<TSpocteny>& x = spoctene[porostu];
    if (x)
        return x->Sestavy;
    x = std::make_unique<TSpocteny>();
    sorvek::TSestavy& s = x->Sestavy;
    const QString data = Jednotka(porostu);
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    n.AdresarNastaveni = Dir().path();
    x->Celek = std::make_unique<forest::TLesniCelek>(n);
    forest::TLesniCelek& celek = *x->Celek;
    QString chyba;
    celek.Otevri(data, chyba);
    forest::NastaveniModelu().ZasobyBezKury = true;
    sorvek::TNastaveniVypoctu nv;
    nv.AdresarTabulek = QDir(data).filePath(QStringLiteral("Tabulky"));
    nv.AdresarCiselniku = n.AdresarCiselniku;
    sorvek::TVypocet(nv, {}).VypocetVsechSestav(celek, chyba);
    platform::SetDecimalSeparator(QLatin1Char(','));
    const forest::TLHC& lhc = *celek.LHC();
    const auto rok = [](const QString& datum) { return datum.section(QLatin1Char('.'), -1).trimmed(); };
    s.AdresarTabulek = nv.AdresarTabulek;
    s.AdresarProgramu = QCoreApplication::applicationDirPath();
    s.LhcKod = QString::number(lhc.LHC_KOD);
    s.LhcNazev = lhc.LHC_NAZ;
    s.LhcOd = rok(lhc.LHP_OD);
    s.LhcDo = rok(lhc.LHP_DO);
    s.Celek = &celek;
    return s;
}

// A print target that records the pages begun, for the replay.
class TNahravaciCil final : public sorvek::TCilTisku {
public:
    TNahravaciCil(sorvek::TCilTisku& cil, sorvek::TZaznamKresleni& z) : cil_(cil), z_(z) {}
    bool Tiskne() const override { return cil_.Tiskne(); }
    platform::print::TPrinterOrientation Orientace() const override { return cil_.Orientace(); }
    void NastavOrientaci(platform::print::TPrinterOrientation o) override { cil_.NastavOrientaci(o); }
    void ZacniDokument() override { Strana(), cil_.ZacniDokument(); }
    void NovaStranka() override { Strana(), cil_.NovaStranka(); }
    platform::print::TCanvas& Platno() override { return cil_.Platno(); }
    void UkonciDokument() override { cil_.UkonciDokument(); }
    void ZrusDokument() override { cil_.ZrusDokument(); }

private:
    void Strana()
    {
        sorvek::TZaznamKresleni::TKrok krok{sorvek::TZaznamKresleni::TDruh::Stranka, platform::print::TFont(), {}, {}, {},
                                            false};
        krok.NaSirku = cil_.Orientace() == platform::print::TPrinterOrientation::poLandscape;
        z_.Kroky.push_back(std::move(krok));
    }
    sorvek::TCilTisku& cil_;
    sorvek::TZaznamKresleni& z_;
};

// "Hromadný tisk" of the calculated unit into one PDF at 600 dpi.
void BM_PrintBatch(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno();
    for (auto _ : state) {
        auto sber = std::make_unique<sorvek::TSberPdf>(Dir().filePath(QStringLiteral("hromadne.pdf")));
        sorvek::TSberPdf& pdf = *sber;
        s.NastavCil(std::move(sber));
        sorvek::HromadnyTisk(s, false);
        pdf.Dokonci();
        s.NastavCil(nullptr);
    }
}

// The print layer alone: the texts and rules of the same print, recorded
// once, drawn into a PDF at 600 dpi.
void BM_PrintLayerAlone(benchmark::State& state)
{
    static sorvek::TZaznamKresleni z;
    if (z.Kroky.empty()) {
        sorvek::TSestavy& s = Spocteno();
        sorvek::TSberPdf pdf(Dir().filePath(QStringLiteral("nahrano.pdf")));
        s.NastavCil(std::make_unique<TNahravaciCil>(pdf, z));
        sorvek::NahravejKresleni(&z);
        sorvek::HromadnyTisk(s, false);
        sorvek::NahravejKresleni(nullptr);
        s.NastavCil(nullptr);
        pdf.Zahod();
    }
    for (auto _ : state) {
        platform::print::TPdfDocument pdf(Dir().filePath(QStringLiteral("vrstva.pdf")), 600);
        for (const auto& k : z.Kroky) {
            if (k.Druh == sorvek::TZaznamKresleni::TDruh::Stranka) {
                pdf.SetOrientation(k.NaSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
                pdf.Printing() ? pdf.NewPage() : pdf.BeginDoc();
                continue;
            }
            platform::print::TCanvas& c = pdf.Canvas();
            c.Font() = k.Pismo;
            c.SetPen(k.Pero);
            if (k.Druh == sorvek::TZaznamKresleni::TDruh::Text)
                c.TextOut(k.Body[0].x(), k.Body[0].y(), k.Text);
            else
                c.Polyline(k.Body);
        }
        pdf.EndDoc();
    }
    state.counters["steps"] = double(z.Kroky.size());
}

// The Word outputs 0 to 7 of the calculated unit.
void BM_WordOutputs(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno();
    sorvek::TNastaveniWordu n;
    n.Zaskrtnute.fill(false);
    for (int i = 0; i <= 7; ++i)
        n.Zaskrtnute[size_t(i)] = true;
    for (auto _ : state)
        sorvek::ZapisDoWordu(s, n);
}

// The document layer alone: the templates of the same outputs loaded, the
// same cells set and rows inserted, the pages joined, the files saved, as
// recorded once.
void BM_DocxLayerAlone(benchmark::State& state)
{
    static sorvek::TZaznamWordu z;
    if (z.Kroky.empty()) {
        sorvek::TNastaveniWordu n;
        n.Zaskrtnute.fill(false);
        for (int i = 0; i <= 7; ++i)
            n.Zaskrtnute[size_t(i)] = true;
        sorvek::NahravejWord(&z);
        sorvek::ZapisDoWordu(Spocteno(), n);
        sorvek::NahravejWord(nullptr);
    }
    using TDruh = sorvek::TZaznamWordu::TDruh;
    for (auto _ : state) {
        platform::office::TDocxDocument sablona, sber;
        for (const auto& k : z.Kroky) {
            switch (k.Druh) {
            case TDruh::Sablona: sablona = platform::office::TDocxDocument::Load(k.Text); break;
            case TDruh::Bunka: sablona.SetCellText(k.T, k.R, k.C, k.Text); break;
            case TDruh::Radky: sablona.InsertRows(k.T, k.R, k.C); break;
            case TDruh::Pripoj: sber.AppendContent(sablona, k.T == 1, platform::office::TDocxBreak::Page); break;
            case TDruh::Uloz: (k.T == 1 ? sablona : sber).Save(k.Text); break;
            }
        }
    }
    state.counters["steps"] = double(z.Kroky.size());
}

// One work table as the calculation left it: its layout, key and rows.
struct TObsahTabulky {
    QString Soubor;
    platform::db::TFieldDefs Pole;
    QString Klic; // the primary index's fields, empty for none
    std::vector<QVariantList> Radky;
};

std::vector<TObsahTabulky> ObsahSeznamu(const sorvek::TSestavy& s)
{
    std::vector<TObsahTabulky> v;
    for (const char* soubor : kSeznamy) {
        TObsahTabulky o;
        o.Soubor = QLatin1String(soubor);
        platform::db::TTable t;
        t.SetTableName(QDir(s.AdresarTabulek).filePath(o.Soubor));
        t.Open();
        for (int i = 0; i < t.FieldCount(); ++i)
            o.Pole.Add(t.Fields(i).FieldName(), t.Fields(i).DataType(), t.Fields(i).Size());
        if (const platform::db::TIndexDef* k = t.IndexDefs().Primary())
            o.Klic = k->Fields;
        for (; !t.Eof(); t.Next()) {
            QVariantList r;
            for (int i = 0; i < t.FieldCount(); ++i)
                r << t.Fields(i).Value();
            o.Radky.push_back(std::move(r));
        }
        v.push_back(std::move(o));
    }
    return v;
}

// The dataset layer alone appending the rows of the calculated unit's list
// and area tables into tables of the same layouts, as the calculation
// writes them: each created anew, held exclusively, its rows posted in one
// write batch, its key (when it has one) added after.
void BM_ListRowsLayerAlone(benchmark::State& state)
{
    static const std::vector<TObsahTabulky> obsah = ObsahSeznamu(Spocteno());
    const QString cil = Dir().filePath(QStringLiteral("vrstva"));
    QDir().mkpath(cil);
    size_t radku = 0;
    for (auto _ : state) {
        radku = 0;
        for (const TObsahTabulky& o : obsah) {
            platform::db::TTable t;
            t.SetTableName(QDir(cil).filePath(o.Soubor));
            QFile::remove(t.FilePath());
            QFile::remove(QDir(cil).filePath(QFileInfo(o.Soubor).completeBaseName() + QStringLiteral(".PX")));
            t.FieldDefs() = o.Pole;
            t.CreateTable();
            t.SetExclusive(true);
            t.Open();
            {
                platform::db::TWriteBatch davka(t.FilePath());
                for (const QVariantList& r : o.Radky) {
                    t.Append();
                    for (int i = 0; i < r.size(); ++i)
                        t.Fields(i).SetValue(r[i]);
                    t.Post();
                }
                davka.Commit();
            }
            t.Close();
            if (!o.Klic.isEmpty())
                t.AddIndex(QString(), o.Klic, platform::db::ixPrimary);
            radku += o.Radky.size();
        }
    }
    state.counters["rows"] = double(radku);
}

// The left page of the area table (by areas) into a PDF, as `--tisk
// plochy-l` prints it: the computed check, the rows read, the variant's
// figures chosen, the report laid out and written.
void BM_AreaLeftPage(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno();
    const sorvek::TParametrySestav p = sorvek::ParametrySestav(s, false);
    for (auto _ : state) {
        QString chyba;
        if (!sorvek::TiskniSeznam(QStringLiteral("plochy-l"), Dir().filePath(QStringLiteral("plochy-l.pdf")), p, chyba)) {
            state.SkipWithError(qPrintable(chyba));
            return;
        }
    }
}

// The band report layer alone: the same report declaration over
// TABPLOCH.DB opened as a dataset, into a PDF.
void BM_AreaLeftPageLayerAlone(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno();
    int radku = 0;
    for (auto _ : state) {
        platform::db::TTable t;
        t.SetTableName(QDir(s.AdresarTabulek).filePath(QStringLiteral("TABPLOCH.DB")));
        t.Open();
        radku = t.RecordCount();
        platform::print::TDataSetSource<platform::db::TTable> zdroj(t);
        platform::print::TReport r;
        sorvek::SestavLevouStranu(r, false);
        r.Parameters = QStringList{s.LhcKod, s.LhcNazev, s.LhcOd + QLatin1Char('-') + s.LhcDo};
        r.SetDataSource(&zdroj);
        r.SaveToPdf(Dir().filePath(QStringLiteral("plochy-vrstva.pdf")));
    }
    state.counters["rows"] = radku;
}

// The rows of the list tables the Word and RTF reports read.
int RadkuSeznamu(const sorvek::TSestavy& s)
{
    int radku = 0;
    for (const char* soubor : {"TABVYCHO.DB", "TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB", "TBHolina.DB", "TBZalDre.DB", "TBGenKl.DB"}) {
        platform::db::TTable t;
        t.SetTableName(QDir(s.AdresarTabulek).filePath(QLatin1String(soubor)));
        t.Open();
        radku += t.RecordCount();
    }
    return radku;
}

// The Word list reports 8 to 17 of the unit of N stands.
void BM_WordLists(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno(int(state.range(0)));
    sorvek::TWordSeznamu w;
    w.AdresarSablon = s.AdresarProgramu;
    w.AdresarTabulek = s.AdresarTabulek;
    w.NazevLHC = s.LhcNazev;
    w.Od = s.LhcOd;
    w.Do = s.LhcDo;
    for (auto _ : state)
        for (int i = 8; i <= 17; ++i) {
            QString chyba;
            if (!sorvek::ZapisSeznamDoWordu(i, w, chyba)) {
                state.SkipWithError(qPrintable(chyba));
                return;
            }
        }
    state.counters["rows"] = RadkuSeznamu(s);
}

// The ten RTF reports of the unit of N stands.
void BM_RtfReports(benchmark::State& state)
{
    sorvek::TSestavy& s = Spocteno(int(state.range(0)));
    for (auto _ : state)
        sorvek::UlozSestavyRTF(s.AdresarTabulek, s.LhcNazev, s.LhcOd + QLatin1Char('-') + s.LhcDo);
    state.counters["rows"] = RadkuSeznamu(s);
}

} // namespace

BENCHMARK(BM_PrintBatch)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrintLayerAlone)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WordOutputs)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DocxLayerAlone)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TwoWalksReadingTheValues)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Calculation)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CalculationWithoutLists)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ListRowsAppended)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_ListRowsLayerAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AreaLeftPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AreaLeftPageLayerAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WordLists)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RtfReports)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The printouts measure their texts with the fonts.
int main(int argc, char** argv) { return bench::SpustBenchmarky<QGuiApplication>(argc, argv); }
