// The whole management book ("Všechna data" of FVybTisk) and every area
// table ("Tiskni vše" of FVybPT) printed into a PDF on the sample unit
// repeated to 2,000 and 10,000 stands, against their baseline in the same
// run: the unit loading the same compartments with nothing drawn, plus the
// print layer's PDF surface drawing as many texts, lines and pages as the
// run drew (counted by the forms in an untimed run first).
#include "bench/brandul/okno.h"
#include "platform/print/printer.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/brandul/areas/f_vybpt.h"
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/shell/outputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using benchbrandul::TOkno;

struct TNakresleno {
    long texty = 0;
    long cary = 0;
    int stran = 0;
};

// A form of the run: prepared as the main window hands it over, its button
// clicked into a PDF, what it drew counted.
class TBeh {
public:
    virtual ~TBeh() = default;
    virtual void Spust(const QString& pdf) = 0;
    virtual TNakresleno Nakresleno() const = 0;

protected:
    static void DoPdf(QWidget& formular, const char* tlacitko, const QString& pdf)
    {
        // The printer set-up counts as accepted, as in a batch run.
        platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });
        platform::print::Printer().SetOutputFile(pdf);
        formular.findChild<QPushButton*>(QString::fromLatin1(tlacitko))->click();
        brandul::EndOpenPrintJob();
        platform::print::Printer().SetOutputFile({});
        platform::print::SetPrinterSetupHookForTests(nullptr);
    }
};

class TKniha final : public TBeh {
public:
    explicit TKniha(TOkno& o) : f_(o.okno.get())
    {
        f_.Priprav(o.okno->PredaniPro(QStringLiteral("FVybTisk")));
        f_.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
    }
    void Spust(const QString& pdf) override
    {
        f_.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("1"));
        DoPdf(f_, "ButVse", pdf);
    }
    TNakresleno Nakresleno() const override { return {f_.Nakresleno().texty, f_.Nakresleno().cary, f_.NakreslenoStran()}; }

private:
    brandul::book::TFVybTisk f_;
};

class TTabulky final : public TBeh {
public:
    explicit TTabulky(TOkno& o) : f_(o.okno.get()) { f_.Priprav(o.okno->PredaniPro(QStringLiteral("FVybPT"))); }
    void Spust(const QString& pdf) override { DoPdf(f_, "ButTiskVse", pdf); }
    TNakresleno Nakresleno() const override { return {f_.Nakresleno().texty, f_.Nakresleno().cary, f_.Nakresleno().stran}; }

private:
    brandul::areas::TFVybPT f_;
};

std::unique_ptr<TBeh> Beh(int druh, TOkno& o)
{
    if (druh == 0)
        return std::make_unique<TKniha>(o);
    return std::make_unique<TTabulky>(o);
}

void Citace(benchmark::State& state, const TNakresleno& n, int porostu)
{
    state.counters["texts"] = double(n.texty);
    state.counters["lines"] = double(n.cary);
    state.counters["pages"] = n.stran;
    state.counters["stands"] = porostu;
}

// range(0): stands; range(1): 0 the book, 1 the area tables.
void BM_TiskDoPdf(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    platform::ScriptedInteraction ui;
    TOkno o(porostu, state);
    if (!o.okno)
        return;
    const std::unique_ptr<TBeh> beh = Beh(int(state.range(1)), o);
    QTemporaryDir dir;
    TNakresleno pred = beh->Nakresleno();
    for (auto _ : state)
        beh->Spust(dir.filePath(QStringLiteral("tisk.pdf")));
    const TNakresleno po = beh->Nakresleno();
    const long kol = long(state.iterations());
    Citace(state, {(po.texty - pred.texty) / kol, (po.cary - pred.cary) / kol, (po.stran - pred.stran) / int(kol)}, porostu);
}

void BM_NacteniAPdfSamotne(benchmark::State& state)
{
    const int porostu = int(state.range(0));
    platform::ScriptedInteraction ui;
    TOkno o(porostu, state);
    if (!o.okno)
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("samotne.pdf"));
    TNakresleno n;
    {
        const std::unique_ptr<TBeh> beh = Beh(int(state.range(1)), o);
        beh->Spust(pdf); // untimed: what the run draws
        n = beh->Nakresleno();
    }
    const int stran = std::max(1, n.stran);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchbrandul::ProjdiOddeleni(o));
        platform::print::TPrinter& printer = platform::print::Printer();
        printer.SetOutputFile(pdf);
        brandul::BeginPrintJob(platform::print::TPrinterOrientation::poLandscape);
        platform::print::TCanvas& c = printer.Canvas();
        c.Font().SetName(QStringLiteral("Arial CE"));
        c.Font().SetSize(9);
        for (int s = 0; s < stran; ++s) {
            if (s > 0)
                printer.NewPage();
            const long texty = n.texty / stran + (s < n.texty % stran ? 1 : 0);
            const long cary = n.cary / stran + (s < n.cary % stran ? 1 : 0);
            for (long i = 0; i < texty; ++i)
                c.TextOut(int(20 + (i * 97) % 2400), int(20 + (i * 37) % 1600), QStringLiteral("123.45"));
            for (long i = 0; i < cary; ++i) {
                c.MoveTo(int(10 + (i * 53) % 2400), int(10 + (i * 29) % 1600));
                c.LineTo(int(10 + (i * 53) % 2400), int(40 + (i * 29) % 1600));
            }
        }
        brandul::EndOpenPrintJob();
        printer.SetOutputFile({});
    }
    Citace(state, n, porostu);
}

BENCHMARK(BM_TiskDoPdf)->Args({2000, 0})->Args({10000, 0})->Args({2000, 1})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NacteniAPdfSamotne)->Args({2000, 0})->Args({10000, 0})->Args({2000, 1})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
