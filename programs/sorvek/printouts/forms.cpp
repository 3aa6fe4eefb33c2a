/*
 * Previews tables 1 to 5 as page pictures in windows with a print button, and provides the notice
 * shown during printing. A display function checks that its table was computed, finds or creates
 * the window, draws the pages into images and then installs a print callback that repeats the
 * drawing on a printer job. Drawing and printing share the same table functions, so the two differ
 * in canvas, size and page breaks. The callbacks hold the context by reference, so it must outlive
 * the windows.
 */
#include "programs/sorvek/printouts/forms.h"

#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/printjob.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/print/surfaces.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TImageCanvas;
using platform::print::TPrinterOrientation;

namespace {

// The screen's resolution for the page images.
constexpr int kDpi = 96;

// The form font of the table forms: "Courier New" bold, 13 pixels high.
void PismoFormulare(TCanvas& c)
{
    c.Font().SetName(QStringLiteral("Courier New"));
    c.Font().SetHeight(-13);
    c.Font().SetStyle(platform::print::TFontStyle::fsBold);
    c.Font().SetCharset(platform::print::EASTEUROPE_CHARSET);
}

// A page image of `sirka` x `vyska` drawn by `kresli`.
QImage Obrazek(int sirka, int vyska, const std::function<void(TCanvas&)>& kresli)
{
    TImageCanvas obraz(sirka, vyska, kDpi);
    PismoFormulare(obraz.Canvas());
    kresli(obraz.Canvas());
    // The deep copy gives the caller pixels of its own, independent of the local canvas that is
    // destroyed on return.
    return obraz.Image().copy();
}

QImage NaSirku(const std::function<void(TCanvas&)>& kresli)
{
    // 1152 by 792 pixels; NaVysku swaps the two.
    return Obrazek(kDpi * 12, int(std::nearbyint(kDpi * 8.25)), kresli);
}

QImage NaVysku(const std::function<void(TCanvas&)>& kresli)
{
    return Obrazek(int(std::nearbyint(kDpi * 8.25)), kDpi * 12, kresli);
}

// The text height of "A" in the form font: tables 4 and 5 size their
// images by it.
int VyskaTextu()
{
    // One pixel is enough, since the canvas serves for measuring the font and nothing is drawn on
    // it.
    TImageCanvas obraz(1, 1, kDpi);
    PismoFormulare(obraz.Canvas());
    return obraz.Canvas().TextHeight(QStringLiteral("A"));
}

TFTabulka* Najdi(QWidget* okno, const char* jmeno)
{
    return okno->findChild<TFTabulka*>(QLatin1String(jmeno), Qt::FindDirectChildrenOnly);
}

// The title, pages and button name take effect only when the window is created; for an open one
// they are ignored. The page list given for one name must therefore stay the same from call to
// call.
TFTabulka* Formular(QWidget* okno, const char* jmeno, const QString& titulek,
                    const std::vector<TFTabulka::TStranka>& stranky, const char* tlacitko)
{
    if (TFTabulka* f = Najdi(okno, jmeno))
        return f;
    return new TFTabulka(okno, jmeno, titulek, stranky, tlacitko);
}

void Ukaz(TFTabulka* f, const TSestavy& s)
{
    f->setWindowTitle(s.VypLHC_NAZ);
    f->show();
    f->raise();
}

// A drawing that fails shows its message and leaves the form as it was.
bool Zkus(TSestavy& s, const std::function<void()>& krok)
{
    try {
        krok();
        return true;
    } catch (const std::exception& e) {
        s.Hlas(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

TFHlTisk::TFHlTisk(QWidget* parent) : QDialog(parent, Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FHlTisk"));
    setWindowTitle(QStringLiteral("FHlTisk"));
    // The notice frees itself on close, which is why NastavOznameniTisku watches it through a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* panel = new QLabel(QStringLiteral("Posílám sestavu na tiskárnu"), this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Box);
    panel->setAlignment(Qt::AlignCenter);
    l->addWidget(panel);
    resize(256, 97);
}

TFTabulka::TFTabulka(QWidget* parent, const char* jmeno, const QString& titulek, const std::vector<TStranka>& stranky,
                     const char* tlacitko)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QLatin1String(jmeno));
    setWindowTitle(titulek);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    // A single page goes straight into the layout and zalozky_ stays null; the page methods below
    // test for that.
    if (stranky.size() > 1) {
        zalozky_ = new QTabWidget(this);
        zalozky_->setObjectName(QStringLiteral("TabbedNotebook1"));
        l->addWidget(zalozky_);
    }
    int i = 0;
    for (const TStranka& st : stranky) {
        auto* svitek = new QScrollArea(this);
        svitek->setObjectName(QStringLiteral("ScrollBox%1").arg(++i));
        auto* obrazek = new QLabel(svitek);
        obrazek->setObjectName(QLatin1String(st.Obrazek));
        svitek->setWidget(obrazek);
        // The position in this vector is the page number used by NastavObrazek and passed to
        // Tiskni, so it must follow the order of the tabs.
        obrazky_.push_back(obrazek);
        if (zalozky_)
            zalozky_->addTab(svitek, st.Nazev);
        else
            l->addWidget(svitek);
    }
    auto* panel = new QHBoxLayout;
    auto* tisk = new QPushButton(QStringLiteral("Tisk"), this);
    tisk->setObjectName(QLatin1String(tlacitko));
    panel->addStretch();
    panel->addWidget(tisk);
    l->addLayout(panel);
    connect(tisk, &QPushButton::clicked, this, [this] {
        // Looked up at the time of the click, because the display functions set the callback after
        // construction and replace it at every redraw.
        if (Tiskni)
            Tiskni(AktualniStranka());
    });
    resize(1000, 700);
}

// An unknown page number throws from at(). The label is resized as well, since the scroll area
// does not fit it to the picture.
void TFTabulka::NastavObrazek(int stranka, const QImage& obrazek)
{
    QLabel* l = obrazky_.at(size_t(stranka));
    l->setPixmap(QPixmap::fromImage(obrazek));
    l->resize(obrazek.size());
}

int TFTabulka::AktualniStranka() const { return zalozky_ ? zalozky_->currentIndex() : 0; }

void TFTabulka::ZobrazStranku(int stranka)
{
    if (zalozky_)
        zalozky_->setCurrentIndex(stranka);
}

void ZobrazTabulku1(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka1())
        return s.HlaseniNespocteno();
    TFTabulka* f = Formular(okno, "FSorvek1", QStringLiteral("Základní údaje podle kategorií lesa"),
                            {{"Image1", QString()}}, "Tisk");
    // Shared, because the print callback uses the grid again long after this function has
    // returned; it is freed with the last callback that holds it.
    auto m = std::make_shared<TTiskovaMrizka>();
    // The comma expression closes the window and still yields void, as the function's return type
    // demands.
    if (!Zkus(s, [&] { f->NastavObrazek(0, NaSirku([&](TCanvas& c) { KresliTabulku1(c, s, *m); })); }))
        return f->close(), void();
    // The button prints with the texts the last check of any table left.
    f->Tiskni = [&s, m](int) {
        Zkus(s, [&] { TiskovaUloha(s, TPrinterOrientation::poLandscape, [&](TCanvas& c) { KresliTabulku1(c, s, *m); }); });
    };
    Ukaz(f, s);
}

void ZobrazTabulku2(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka2())
        return s.HlaseniNespocteno();
    // Maps the page order to categories, with the total, category 0, on the last page.
    const int kategorie[] = {1, 2, 3, 0};
    TFTabulka* f = Formular(okno, "FSorvek2", QStringLiteral("LHP -  Základní údaje podle kategorií a věkových stupňů"),
                            {{"Image1", NazevStrankyTabulky2(s, 1)},
                             {"Image2", NazevStrankyTabulky2(s, 2)},
                             {"Image3", NazevStrankyTabulky2(s, 3)},
                             {"ImageC", NazevStrankyTabulky2(s, 0)}},
                            "BitBtn1");
    auto m = std::make_shared<TTiskovaMrizka>();
    // All four pages are drawn in one guarded step, so a failure on any of them closes the whole
    // window.
    const bool hotovo = Zkus(s, [&] {
        for (int i = 0; i < 4; ++i)
            f->NastavObrazek(i, NaVysku([&](TCanvas& c) {
                                 KresliTabulku2(c, s, *m, kategorie[i], NazevStrankyTabulky2(s, kategorie[i]));
                             }));
    });
    if (!hotovo)
        return f->close(), void();
    f->Tiskni = [&s, m](int stranka) {
        // Pages count from 0 and categories from 1, except for the total: page 0 gives category 1,
        // page 2 gives 3 and page 3 gives 0. It is calculated here because the array above no
        // longer exists when the button is pressed.
        const int k = stranka + 1 == 4 ? 0 : stranka + 1;
        Zkus(s, [&] {
            TiskovaUloha(s, TPrinterOrientation::poPortrait,
                         [&](TCanvas& c) { KresliTabulku2(c, s, *m, k, NazevStrankyTabulky2(s, k)); });
        });
    };
    Ukaz(f, s);
}

void ZobrazTabulku3(TSestavy& s, QWidget* okno, bool detailni)
{
    if (!s.JeVypoctenaTabulka3())
        return s.HlaseniNespocteno();
    // Has to be asked before Formular, which creates the window and would make the answer always
    // false.
    const bool nova = !Najdi(okno, "FSorvek3");
    TFTabulka* f = Formular(okno, "FSorvek3", QStringLiteral("Základní údaje podle dřevin"),
                            {{"Image1", QStringLiteral("Porostní plocha - str. 1")},
                             {"Image2", QStringLiteral("Porostní plocha - str. 2")},
                             {"Image3", QStringLiteral("Bonita a zásoba")}},
                            "Tisk");
    // A new window opens on its second tab; one already open keeps the tab the user chose.
    if (nova)
        f->ZobrazStranku(1);
    auto m = std::make_shared<TTiskovaMrizka>();
    const bool hotovo = Zkus(s, [&] {
        const int radku = PocetRadkuTabulky3(s, detailni);
        const int sirka = int(std::nearbyint(8.25 * kDpi));
        // The picture grows with the table so that everything fits without page breaks: 26 pixels
        // for a row, 12 more lines of 13 pixels and 72 pixels extra. With 20 rows that is 52 * 13
        // + 72 = 748.
        const int vyska = int(std::nearbyint((2.0 * radku + 12) * 13 + 0.75 * kDpi));
        // The empty last argument stands for no page-break callback, as the whole table goes into
        // one tall picture; printing passes a real one.
        f->NastavObrazek(0, Obrazek(sirka, vyska, [&](TCanvas& c) { KresliTabulku3(c, s, *m, detailni, 0, {}); }));
        f->NastavObrazek(1, Obrazek(sirka, vyska, [&](TCanvas& c) { KresliTabulku3(c, s, *m, detailni, 1, {}); }));
        f->NastavObrazek(2, Obrazek(sirka, vyska, [&](TCanvas& c) { KresliTabulku3c(c, s, *m, detailni, {}); }));
    });
    if (!hotovo)
        return f->close(), void();
    // Both variants share the window "FSorvek3". The callback keeps its own copy of detailni and
    // is replaced at each redraw, so the button prints the variant on display.
    f->Tiskni = [&s, m, detailni](int stranka) {
        const auto novaStranka = [&s] { s.Cil().NovaStranka(); };
        Zkus(s, [&] {
            TiskovaUloha(s, TPrinterOrientation::poPortrait, [&](TCanvas& c) {
                // Page 2 is drawn by a function of its own; pages 0 and 1 are the two halves of
                // the same table.
                if (stranka == 2)
                    KresliTabulku3c(c, s, *m, detailni, novaStranka);
                else
                    KresliTabulku3(c, s, *m, detailni, stranka == 1 ? 1 : 0, novaStranka);
            });
        });
    };
    Ukaz(f, s);
}

void ZobrazTabulku4(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka4())
        return s.HlaseniNespocteno();
    TFTabulka* f = Formular(okno, "FSorvek4", QStringLiteral("Základní údaje dle kategorií lesa a obmýtí"),
                            {{"Image1", QString()}}, "Tisk");
    auto m = std::make_shared<TTiskovaMrizka>();
    // The height is 52 text lines and the width is that times the square root of 2: a text height
    // of 15 gives 780 high and 1103 wide. The print job is set to portrait all the same, so the
    // picture does not have the proportions of the printed page.
    const int vyska = 52 * VyskaTextu();
    if (!Zkus(s, [&] {
            f->NastavObrazek(0, Obrazek(int(std::nearbyint(vyska * std::sqrt(2.0))), vyska,
                                        [&](TCanvas& c) { KresliTabulku4(c, s, *m, {}); }));
        }))
        return f->close(), void();
    f->Tiskni = [&s, m](int) {
        Zkus(s, [&] {
            TiskovaUloha(s, TPrinterOrientation::poPortrait,
                         [&](TCanvas& c) { KresliTabulku4(c, s, *m, [&s] { s.Cil().NovaStranka(); }); });
        });
    };
    Ukaz(f, s);
}

void ZobrazTabulku5(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka5())
        return s.HlaseniNespocteno();
    TFTabulka* f = Formular(okno, "FSorvek5",
                            QStringLiteral("Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"),
                            {{"Image1", QString()}}, "BitBtn1");
    auto m = std::make_shared<TTiskovaMrizka>();
    // One data object serves the picture and every later print from this window, so it has to live
    // as long as the callback.
    auto data = std::make_shared<TData5>();
    // The same rule as for table 4 with 66 lines: a text height of 15 gives 990 by 1400 pixels.
    const int vyska = 66 * VyskaTextu();
    if (!Zkus(s, [&] {
            f->NastavObrazek(0, Obrazek(int(std::nearbyint(vyska * std::sqrt(2.0))), vyska,
                                        [&](TCanvas& c) { KresliTabulku5(c, s, *m, *data); }));
        }))
        return f->close(), void();
    f->Tiskni = [&s, m, data](int) {
        Zkus(s, [&] { TiskovaUloha(s, TPrinterOrientation::poPortrait, [&](TCanvas& c) { KresliTabulku5(c, s, *m, *data); }); });
    };
    Ukaz(f, s);
}

void ZavriTabulky(QWidget* okno)
{
    // The list is a separate copy, so windows can be closed while it is walked. Only direct
    // children are taken, the same set that Najdi searches.
    for (TFTabulka* f : okno->findChildren<TFTabulka*>(QString(), Qt::FindDirectChildrenOnly))
        f->close();
}

void NastavOznameniTisku(TSestavy& s, QWidget* okno)
{
    // Copies of the callback share this one pointer, so the call that hides the notice finds the
    // one that was shown. The QPointer turns null when the notice is deleted, which makes a
    // repeated hide harmless.
    auto oznameni = std::make_shared<QPointer<TFHlTisk>>();
    s.Oznameni = [okno, oznameni](bool ukaz) {
        if (ukaz) {
            *oznameni = new TFHlTisk(okno);
            (*oznameni)->show();
            // Lets the notice be painted now, before the printing that follows keeps the event
            // loop from running.
            QApplication::processEvents();
        } else if (*oznameni) {
            (*oznameni)->close();
        }
    };
}

} // namespace sorvek
