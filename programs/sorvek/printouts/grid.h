#pragma once
// The character grid of the canvas printouts: positions in columns and
// lines of the canvas font, so that a page drawn on a 600 dpi printer and
// on a 96 dpi screen image has one layout, scaled. With it the drawing
// helpers every table uses: fonts, texts left and right aligned, numbers in
// a fixed format, rotated texts and rules between grid points.
#include "platform/print/canvas.h"

#include <QString>

#include <initializer_list>
#include <vector>
#include <utility>

namespace sorvek {

struct TTiskovaMrizka {
    double JednotkaX = 1.0; // pixels per column (the width of "0")
    double PosunX = 0;
    double JednotkaY = 1.0; // pixels per line (the font height)
    double PosunY = 0;
    int Dpi = 96;
    int OkrajX = 0, OkrajY = 0; // margins in pixels

    int PoziceX(double sloupec) const;
    int PoziceY(double radek) const;
    // The grid of the canvas font, margins 0.75 inch.
    void NastavJednotky(platform::print::TCanvas& platno);
    void NastavOkraje(double vlevoPalce, double nahorePalce);
};

// Rounds halves to the even neighbour.
int Zaokrouhli(double x);

// What the drawings put on their canvases, in order: texts and rules with
// the font and pen they were drawn with, and the pages begun. It measures
// the print layer alone against the printouts.
struct TZaznamKresleni {
    enum class TDruh { Text, Cara, Stranka };
    struct TKrok {
        TDruh Druh;
        platform::print::TFont Pismo;
        platform::print::TPen Pero;
        QString Text;
        std::vector<QPoint> Body; // a text's point, a rule's points
        bool NaSirku = false;     // a page: landscape
    };
    std::vector<TKrok> Kroky;
};
// While set, every text and rule of TKreslic is also recorded there.
void NahravejKresleni(TZaznamKresleni* zaznam);
TZaznamKresleni* NahravaneKresleni();

// Draws on one canvas in the grid of one table.
class TKreslic {
public:
    TKreslic(platform::print::TCanvas& platno, TTiskovaMrizka& mrizka) : p_(platno), m_(mrizka) {}
    platform::print::TCanvas& Platno() { return p_; }
    TTiskovaMrizka& Mrizka() { return m_; }

    // Canvas font "Courier New", regular 10, East European, and the grid
    // of it: the start of every drawing.
    void ZakladniPismo();
    // The font for the texts that follow ("Arial" unless named).
    void Pismo(int velikost, platform::print::TFontStyles styl = {}, const QString& jmeno = QStringLiteral("Arial"));
    void Velikost(int velikost);
    void Styl(platform::print::TFontStyles styl);

    void Text(double sloupec, double radek, const QString& text);
    // Right-aligned: the text ends at `sloupec`.
    void TextVpravo(double sloupec, double radek, const QString& text);
    // The text turned by 90 degrees, reading upwards from its point; the
    // canvas font is the same afterwards.
    void Otoceny(double sloupec, double radek, const QString& text);
    // printf-like fixed format "%W.Df" with the program's decimal separator.
    static QString Format(double hodnota, int sirka, int desetin);
    void Cislo(double sloupec, double radek, double hodnota, int sirka, int desetin);

    void Sirka(int pixelu);
    void Cara(double x1, double y1, double x2, double y2);
    // One path through grid points.
    void Lomena(std::initializer_list<std::pair<double, double>> body);

private:
    void TextNa(int x, int y, const QString& text);
    platform::print::TCanvas& p_;
    TTiskovaMrizka& m_;
};

} // namespace sorvek
