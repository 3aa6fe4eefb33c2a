#pragma once
// A grid of texts addressed by (column, row) from 0, as the notebook's
// string grids are: the model the windows show and the computation reads.
#include <QString>

#include <vector>

namespace davudere {

class TMrizka {
public:
    TMrizka(int sloupcu = 0, int radku = 0) { NastavVelikost(sloupcu, radku); }

    int Sloupcu() const { return sloupcu_; }
    int Radku() const { return radku_; }
    void NastavSloupcu(int n) { NastavVelikost(n, radku_); }
    void NastavRadku(int n) { NastavVelikost(sloupcu_, n); }
    // Cells inside both sizes keep their texts.
    void NastavVelikost(int sloupcu, int radku);

    // Outside the grid: empty text, and writing does nothing.
    QString Bunka(int sloupec, int radek) const;
    void NastavBunku(int sloupec, int radek, const QString& text);
    void Vymaz();

    // Row 0 as texts.
    std::vector<QString> Radek(int radek) const;

    // Bumped with every change, so that a view redraws only when needed.
    quint64 Zmena() const { return zmena_; }

private:
    int sloupcu_ = 0;
    int radku_ = 0;
    std::vector<QString> bunky_; // row by row
    quint64 zmena_ = 0;
};

// A number from a cell or an edit: the trimmed text, written with the
// process's decimal separator; blank or not a number gives `vychozi`.
double CtiCislo(const QString& text, double vychozi = 0);
// A number as the grids show it (general form, 15 significant digits).
QString TextCisla(double hodnota);

} // namespace davudere
