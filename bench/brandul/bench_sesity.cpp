// "XLS-sestava" of every compartment (FVybPT) and "Od řádku do XLS" of
// every stand (FVybTisk) on the sample unit repeated to 2,000 stands,
// against their baseline in the same run: the workbook layer alone loading
// the same template, copying the same model rows to the same rows, writing
// the same cells, bottom edges, row heights and page breaks from memory
// (read from the run's own workbook before the timing), deleting the model
// rows and saving.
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

#include <optional>
#include <variant>
#include <vector>

namespace {

using benchbrandul::TOkno;

struct TBunka {
    int radek, sloupec;
    std::variant<double, QString> hodnota;
};

// Where a form's template keeps its model rows and where the output rows
// stood before they were deleted.
struct TVzory {
    std::vector<int> radky; // the model rows a row of the output may be a copy of
    int prvniDatovy;        // the output's first row written from the unit
    int posun;              // an output row stood this many rows lower before the deletion
    int smazOd, smazDo;     // the rows deleted at the end
};

// The run of a form's button and where it leaves its workbook and template.
struct TSesitBeh {
    std::unique_ptr<brandul::TVyberovyFormular> formular;
    const char* tlacitko;
    QString vysledek;
    QString sablona;
    TVzory vzory;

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
        // PlotabS: the patterns of rows 5 to 7, data from row 8, rows 5 to 7 deleted.
        return {std::move(f), "ButXlsSest", QDir(xls).filePath(QStringLiteral("plotabS.xlsx")),
                bin + QStringLiteral("/sablony/PlotabS.xltx"), {{5, 6, 7}, 5, 3, 5, 7}};
    }
    auto f = std::make_unique<brandul::book::TFVybTisk>(o.okno.get());
    f->Priprav(o.okno->PredaniPro(QStringLiteral("FVybTisk")));
    f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
    f->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("0"));
    // vzorPok1: the model rows above row 28, all deleted at the end.
    std::vector<int> vzory;
    for (int r = 1; r <= 27; ++r)
        vzory.push_back(r);
    return {std::move(f), "Button8", QDir(xls).filePath(QStringLiteral("zzz.xlsx")),
            bin + QStringLiteral("/sablonyKnih/vzorPok1.xltx"), {vzory, 1, 28, 1, 28}};
}

// What the run did to one row of its output, as the workbook layer does it.
struct TRadekSesitu {
    int radek = 0;            // before the deletion
    int vzor = 0;             // the model row copied to it; 0: none
    std::optional<double> vyska;
    struct THrana {
        int od, po;
        platform::office::TBorderEdge hrana;
    };
    std::vector<THrana> spodniHrany; // bottom edges the copy did not bring
};

struct TZapisSesitu {
    std::vector<TRadekSesitu> radky;
    std::vector<TBunka> bunky;
    std::vector<int> konceStranek;
};

// The model row whose cell formats the output row carries in most of its
// formatted cells (at least half of them); 0 when none.
int VzorRadku(const platform::office::TWorksheet& vzor, const std::vector<int>& vzory,
              const platform::office::TWorksheet& list, int radek, int sloupcu)
{
    int nejlepsi = 0, shod = 0;
    for (int m : vzory) {
        int formatovanych = 0, stejnych = 0;
        for (int c = 1; c <= sloupcu; ++c)
            if (const int styl = vzor.Style(m, c)) {
                ++formatovanych;
                stejnych += list.Style(radek, c) == styl;
            }
        if (formatovanych > 0 && 2 * stejnych >= formatovanych && stejnych > shod) {
            nejlepsi = m;
            shod = stejnych;
        }
    }
    return nejlepsi;
}

TZapisSesitu PrectiZapis(const TSesitBeh& beh)
{
    using namespace platform::office;
    TZapisSesitu z;
    TWorkbook kniha = TWorkbook::Load(beh.vysledek);
    TWorksheet& list = kniha.Sheet(1);
    TWorkbook sablona = TWorkbook::Load(beh.sablona);
    const TWorksheet& vzor = *sablona.SheetByName(QStringLiteral("List1"));
    const TCellRef posledni = list.LastUsedCell();
    const int posun = beh.vzory.posun;
    for (int r = beh.vzory.prvniDatovy; r <= posledni.Row; ++r) {
        TRadekSesitu radek;
        radek.radek = r + posun;
        radek.vzor = VzorRadku(vzor, beh.vzory.radky, list, r, posledni.Column);
        const int m = radek.vzor;
        const double vyska = list.RowHeight(r);
        if (vyska != (m ? vzor.RowHeight(m) : list.RowHeight(0)))
            radek.vyska = vyska;
        for (int c = 1; c <= posledni.Column; ++c) {
            const TBorderEdge hrana = list.Border(r, c).Bottom;
            if (hrana == (m ? vzor.Border(m, c).Bottom : TBorderEdge{}))
                continue;
            if (!radek.spodniHrany.empty() && radek.spodniHrany.back().po == c - 1 &&
                radek.spodniHrany.back().hrana == hrana)
                radek.spodniHrany.back().po = c;
            else
                radek.spodniHrany.push_back({c, c, hrana});
        }
        z.radky.push_back(std::move(radek));
    }
    for (const TCellRef& b : list.UsedCells()) {
        if (b.Row < beh.vzory.prvniDatovy)
            continue;
        if (const auto x = list.Number(b.Row, b.Column))
            z.bunky.push_back({b.Row + posun, b.Column, *x});
        else if (const QString t = list.Text(b.Row, b.Column); !t.isEmpty())
            z.bunky.push_back({b.Row + posun, b.Column, t});
    }
    for (int r : list.PageBreaks())
        if (r >= beh.vzory.prvniDatovy)
            z.konceStranek.push_back(r + posun);
    return z;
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
    using namespace platform::office;
    TProstredi p(state);
    if (!p.o.okno)
        return;
    TSesitBeh beh = Beh(int(state.range(0)), p.o);
    beh.Spust(); // untimed: what the run wrote
    const TZapisSesitu z = PrectiZapis(beh);
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("samotny.xlsx"));
    for (auto _ : state) {
        TWorkbook kniha = TWorkbook::Load(beh.sablona);
        TWorksheet& list = *kniha.SheetByName(QStringLiteral("List1"));
        for (const TRadekSesitu& r : z.radky) {
            if (r.vzor)
                list.CopyRows(r.vzor, r.vzor, list, r.radek);
            if (r.vyska)
                list.SetRowHeight(r.radek, *r.vyska);
            for (const TRadekSesitu::THrana& h : r.spodniHrany)
                list.SetBorder(TRange{r.radek, h.od, r.radek, h.po}, TEdge::Bottom, h.hrana.Style, h.hrana.Weight);
        }
        for (const TBunka& b : z.bunky) {
            if (const double* x = std::get_if<double>(&b.hodnota))
                list.SetNumber(b.radek, b.sloupec, *x);
            else
                list.SetText(b.radek, b.sloupec, std::get<QString>(b.hodnota));
        }
        for (int r : z.konceStranek)
            list.AddPageBreak(r);
        list.DeleteRows(beh.vzory.smazOd, beh.vzory.smazDo);
        kniha.Save(soubor);
    }
    long kopii = 0;
    for (const TRadekSesitu& r : z.radky)
        kopii += r.vzor != 0;
    Citace(state, long(z.bunky.size()), int(z.radky.size()));
    state.counters["copies"] = double(kopii);
}

BENCHMARK(BM_SesitFormulare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SesitSamotny)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
