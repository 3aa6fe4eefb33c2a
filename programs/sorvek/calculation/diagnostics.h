#pragma once
// The diagnostic outputs of the calculation in the program's "prumzakm"
// directory: the run-time log CasVyp.txt, the average stockings
// PRUMZAKM.DB and one row per species of the thinning estimate in
// PROBPROC.DB. Nothing is written while the directory does not exist; it is
// looked for before each write.
#include "programs/sorvek/calculation/accumulators.h"
#include "programs/sorvek/calculation/worktable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace sorvek {

// The inputs and results of the thinning estimate of one species row.
struct TRadekProbirky {
    int Odd = 0;
    QString Dil, Por, Psk, Etaz, Kat, EtKat, Hs, DrZkr, DrSpol;
    int ZvlSt = 0, U = 0, O = 0, Vek = 0, VekSt = 0, Bonita = 0;
    bool Deduktivni = true;
    double EtazPP = 0, PrumZakm = 0, EtazZakm = 0, PskZakm = 0, Zasoba = 0, ObnovniTezba = 0, Vysledek = 0;
};

class TDiagnostika {
public:
    TDiagnostika(const QString& adresarProgramu, const QString& lhcKod);
    ~TDiagnostika();
    // A line of CasVyp.txt (" Start : ", " Po 1. fazi : ", " Po 2. fazi : ")
    // with the date and time now.
    void Cas(const QString& popis);
    // PRUMZAKM.DB: the cells of the deductive half with an area, by
    // management set (as first met), species code and age degree.
    void UlozPrumZakm(THSDrevPrIntVek& prumery, const std::array<QString, 100>& zkratky);
    void ZalozProbProc();
    void PridejProbProc(const TRadekProbirky& r);
    void ZavriProbProc();
    bool ZapisujeProbProc() const { return probProc_ != nullptr; }

private:
    QString Adresar() const; // empty while there is no "prumzakm"
    QString program_, lhcKod_;
    QStringList log_;
    std::unique_ptr<TPracovniTabulka> probProc_;
};

} // namespace sorvek
