// "XLS-sestava" of every compartment (FVybPT) and "Od řádku do XLS" of
// every stand (FVybTisk) on the sample unit repeated to 2,000 stands,
// against their baseline in the same run: the workbook layer alone loading
// the same template, copying a model row to every row of the output and
// writing the same cells from memory (read from the run's own workbook
// before the timing), deleting the model rows and saving.
#include "bench/brandul/okno.h"
#include "platform/fs/paths.h"
#include "platform/office/workbook.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/brandul/areas/f_vybpt.h"
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/selectionforms.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <variant>
#include <vector>

namespace {

using benchbrandul::TOkno;

struct TBunka {
    int radek, sloupec;
    std::variant<double, QString> hodnota;
};

// The run of a form's button and where it leaves its workbook and template.
struct TSesitBeh {
    std::unique_ptr<brandul::TVyberovyFormular> formular;
    const char* tlacitko;
    QString vysledek;
    QString sablona;
    int radkuVzoru; // the template's model rows, deleted at the end

    void Spust()
    {
        if (auto* edit1 = formular->findChild<QLineEdit*>(QStringLiteral("Edit1")))
            edit1->setText(QStringLiteral("1"));
        QString chyba;
        formular->NastavRadek(1, chyba); // the rows from the first on
        formular->findChild<QPushButton*>(QString::fromLatin1(tlacitko))->click();
    }
};

TSesitBeh Beh(int druh, TOkno& o)
{
    const QString xls = QDir(o.okno->Celek()->adresarObecnychDatLHP()).filePath(QStringLiteral("XLS"));
    const QString bin = platform::ProgramDir();
    if (druh == 0) {
        auto f = std::make_unique<brandul::areas::TFVybPT>(o.okno.get());
        f->Priprav(o.okno->PredaniPro(QStringLiteral("FVybPT")));
        return {std::move(f), "ButXlsSest", QDir(xls).filePath(QStringLiteral("plotabS.xlsx")),
                bin + QStringLiteral("/sablony/PlotabS.xltx"), 0};
    }
    auto f = std::make_unique<brandul::book::TFVybTisk>(o.okno.get());
    f->Priprav(o.okno->PredaniPro(QStringLiteral("FVybTisk")));
    f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
    f->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("0"));
    return {std::move(f), "Button8", QDir(xls).filePath(QStringLiteral("zzz.xlsx")),
            bin + QStringLiteral("/sablonyKnih/vzorPok1.xltx"), 28};
}

void Citace(benchmark::State& state, long bunek, int radku)
{
    state.counters["cells"] = double(bunek);
    state.counters["rows"] = radku;
}

// The unit of 2,000 stands in the main window, questions answered and
// files handed to the desktop dropped, for as long as a benchmark runs.
struct TBezPlochy {
    TBezPlochy() { brandul::SetDesktopOpener([](const QString&) {}); }
    ~TBezPlochy() { brandul::SetDesktopOpener({}); }
};
struct TProstredi {
    platform::ScriptedInteraction ui;
    TBezPlochy plocha;
    TOkno o;
    explicit TProstredi(benchmark::State& state) : o(2000, state) {}
};

// range(0): 0 "XLS-sestava", 1 "Od řádku do XLS".
void BM_SesitFormulare(benchmark::State& state)
{
    TProstredi p(state);
    if (!p.o.okno)
        return;
    TSesitBeh beh = Beh(int(state.range(0)), p.o);
    for (auto _ : state)
        beh.Spust();
    const platform::office::TWorkbook kniha = platform::office::TWorkbook::Load(beh.vysledek);
    const auto& list = const_cast<platform::office::TWorkbook&>(kniha).Sheet(1);
    Citace(state, long(list.UsedCells().size()), list.LastUsedCell().Row);
}

void BM_SesitSamotny(benchmark::State& state)
{
    TProstredi p(state);
    if (!p.o.okno)
        return;
    TSesitBeh beh = Beh(int(state.range(0)), p.o);
    beh.Spust(); // untimed: the cells to write
    std::vector<TBunka> bunky;
    int radku = 0;
    {
        platform::office::TWorkbook kniha = platform::office::TWorkbook::Load(beh.vysledek);
        platform::office::TWorksheet& list = kniha.Sheet(1);
        radku = list.LastUsedCell().Row;
        for (const platform::office::TCellRef& b : list.UsedCells()) {
            if (const auto x = list.Number(b.Row, b.Column))
                bunky.push_back({b.Row, b.Column, *x});
            else
                bunky.push_back({b.Row, b.Column, list.Text(b.Row, b.Column)});
        }
    }
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("samotny.xlsx"));
    const int od = beh.radkuVzoru;
    for (auto _ : state) {
        platform::office::TWorkbook kniha = platform::office::TWorkbook::Load(beh.sablona);
        platform::office::TWorksheet& list = *kniha.SheetByName(QStringLiteral("List1"));
        for (int r = 1; r <= radku; ++r)
            list.CopyRows(1, 1, list, od + r);
        for (const TBunka& b : bunky) {
            if (const double* x = std::get_if<double>(&b.hodnota))
                list.SetNumber(od + b.radek, b.sloupec, *x);
            else
                list.SetText(od + b.radek, b.sloupec, std::get<QString>(b.hodnota));
        }
        if (od > 0)
            list.DeleteRows(1, od);
        kniha.Save(soubor);
    }
    Citace(state, long(bunky.size()), radku);
}

BENCHMARK(BM_SesitFormulare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SesitSamotny)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
