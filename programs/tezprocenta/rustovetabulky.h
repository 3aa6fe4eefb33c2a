#pragma once
// The growth tables of the four table species (0 sm, 1 bo, 2 db, 3 bk) in
// one fixed block: per table the bonita range present, per bonita class the
// first age, and the stock per hectare at full stocking by bonita class,
// age row and projected-age column (−1 where the table has no value).
#include <QString>

namespace tezprocenta {

inline constexpr int kTabulek = 4;
inline constexpr int kBonitnichTrid = 13;
inline constexpr int kVekovychRadku = 12;
inline constexpr int kSloupcu = 25;

class TRustoveTabulky {
public:
    TRustoveTabulky() { Vyprazdni(); }

    // Every value −1, no bonita present, no first age.
    void Vyprazdni();
    // One row of the code-list table: `tabulka` 0..3, the site index, the
    // age and the projected age; rows with a projected age not above 0 are
    // left out. A later row for the same cell overwrites an earlier one.
    void Vloz(int tabulka, int bonita, int vek, int vekPred, double zHrH);
    // The first age of every table and bonita class, after the last row.
    void Dokonci();

    // The stock per hectare of age `vek` at projected age `vekPred`,
    // interpolated between the age rows; 0 for site index 0 or no value.
    double ZasobaZRustoveTabulky(int tabulka, int bonita, int vek, int vekPred) const;
    // The stock per hectare of a young stand at projected age `vekPred`,
    // from the first age row of its bonita class, interpolated between the
    // five-year columns.
    double ZasobaMladehoPorostu(int tabulka, int bonita, int vekPred) const;
    // The first age (years, 0 = none) of the table at the bonita class of
    // the site index, after it is moved into the table's range.
    int PrvniVek(int tabulka, int bonita) const;

    int NejvyssiBonita(int tabulka) const { return nejvyssi_[tabulka]; }
    int NejnizsiBonita(int tabulka) const { return nejnizsi_[tabulka]; }

    static int VekovyRadek(int vek);
    static int DesetiletySloupec(int vekPred);
    static int PetiletySloupec(int vekPred);
    static int BonitniTrida(int bonita);

private:
    double Hodnota(int t, int k, int r, int c) const { return hodnoty_[t][k - 1][r - 1][c - 1]; }
    int Trida(int tabulka, int bonita) const;
    static double Interpoluj(double a, double b, double od, double po, double x);

    double hodnoty_[kTabulek][kBonitnichTrid][kVekovychRadku][kSloupcu];
    int prvniVek_[kTabulek][kBonitnichTrid];
    int nejvyssi_[kTabulek];
    int nejnizsi_[kTabulek];
};

// The table of a table-species abbreviation in the code list ("SM", "BO",
// "DB", "BK", letter case ignored); -1 for any other.
int TabulkaSkupiny(const QString& zkratka);

// Loads RustTab.DB of the code-list directory into `tabulky`, reading the
// columns DR_ZKR, BONITA, VEK_PRED or DR_SKUP, BON_A, VEK2 beside VEK and
// Z_HR_H. False with a Czech message in `chyba` when the table is missing,
// cannot be read or lacks a column.
bool NactiRustoveTabulky(const QString& adresarCiselniku, TRustoveTabulky& tabulky, QString& chyba);

} // namespace tezprocenta
