#pragma once
// The page frame of the KORV management book and of its stand list:
// centimetres of the reference sheet to the pixels of the surface drawn,
// the fonts, the row height, the top and bottom of the usable area and the
// column edges of the description page. Both pages of a stand and the
// list share it; it lives for one stand.
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/print/canvas.h"

namespace brandul::korv {

// The options of the selection form that shape the pages.
struct TVolbyKORV {
    QStringList druhy{QStringLiteral("SM"), QStringLiteral("BO"), QStringLiteral("BK"), QStringLiteral("DB")};
    int minRadku = 6;              // Edit4: lines below each storey line at least
    bool planUSkupin = false;      // Ch_Plan: "Popis" and "Plán" areas
    bool sirokyOkraj = false;      // CHBrelin: the wider left margin
    bool porostMistoDilce = true;  // ChPorost: the stand line in place of the subcompartment line
    bool iDilecIPorost = false;    // ChiDiliPor: both lines
};

// Counts of what was drawn (for the benchmark's baseline and the tests).
struct TPocitadlaKORV {
    long texty = 0;
    long cary = 0;
};

struct TRamecStranyKORV {
    platform::print::TCanvas* canvas = nullptr;
    bool naTiskarnu = false;
    int sirka = 0; // pixels that stand for 28.6 cm across
    int vyska = 0; // pixels that stand for 20 cm down
    QSize stranka; // the printable page (the title page is centred on it)
    std::function<void()> novaStranka; // the printer's page feed
    TVolbyKORV volby;
    int stranTohotoVolani = 0;
    int y = 0;
    TPocitadlaKORV pocitadla;

    // Geometry, recomputed at every page heading.
    int g = 0, X0 = 0, Y0 = 0, Yb = 0, R = 0, t = 0;
    int C[17] = {};             // description-page column edges C0..C16
    int E1 = 0, E2 = 0, E3 = 0, E4 = 0; // edges of the heading block

    int CmX(double cm) const;
    int CmY(double cm) const;
    // The heading shows the subcompartment line, the stand line.
    bool RadekDilce() const { return !volby.porostMistoDilce || volby.iDilecIPorost; }
    bool RadekPorostu() const { return volby.porostMistoDilce || volby.iDilecIPorost; }

    // Drawing in the frame's counts.
    void Pismo(int velikost, bool tucne);
    void Text(int x, int y, const QString& text);
    void Vpravo(int x, int y, const QString& text);
    void NaStred(int x1, int x2, int y, const QString& text);
    void Cara(int x1, int y1, int x2, int y2, int sirkaPera = 1,
              platform::print::TPenStyle styl = platform::print::TPenStyle::psSolid);
    int SirkaTextu(const QString& text) const;
};

constexpr int kPismoHlavicky = 9;
constexpr int kPismoHodnot = 9;
constexpr int kPismoOznaceni = 11;

// Computes the geometry from the frame's inputs and its pages of this call.
void NastavRamecKORV(TRamecStranyKORV& r);

// Numbers as the pages write them: an area in fixed-point notation with two
// decimals at the precision (significant digits); 0 stays 0.00.
QString Plocha(double x, int presnost = 5);

// A text wrapped into the width: while it is wider, its longest leading part
// that ends before a blank and fits is one line, the rest (its blank kept)
// goes on; the last line is what is left. A text without such a blank is
// one line however wide.
QStringList ZalomText(const TRamecStranyKORV& r, QString text, int sirka);

} // namespace brandul::korv
