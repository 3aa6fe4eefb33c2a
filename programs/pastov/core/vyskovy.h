#pragma once
// The height curves fitted through measured trees (Neslund, Levakovic,
// Michajlov) and the choice of the mean-stem height.
#include "programs/pastov/core/umatrix.h"

#include <QString>

#include <vector>

namespace pastov {

enum class EModel { Neslund = 0, Levakovic = 1, Michajlov = 2 };

QString JmenoModelu(EModel model);

struct TVyrovnani {
    TVector C;               // [c0, c1]
    long double SSELin = 0;  // of the linearised fit
    long double SSE = 1e300L; // on the height scale
    TMatrix XtXInv;
};

// The fit through diameters d (cm) and heights h (m); false with fewer
// than 3 pairs or a singular fit.
bool Vyrovnej(EModel model, const TVector& d, const TVector& h, TVyrovnani& v);
// The height of the model at diameter d; 0 outside its domain.
long double Vyska(EModel model, const TVector& c, long double d);

struct TMereni {
    double Tloustka = 0; // cm, 0 when not measured
    double Vyska = 0;    // m
};

struct TStredniVyska {
    QString Model; // "Michajlov", "Levakovic", "Neslund", "primka", "jeden" or "prumer"
    double C0 = 0, C1 = 0, SSE = 0;
    double Vyska = 0;
};

// The mean-stem height at x0 (cm) from the measured trees: the best model of
// three pairs or more, a line through two, the one height, else the
// arithmetic mean. A tree without a diameter is taken at x0; trees of at
// most 1.3 m, or without a diameter at x0 = 0, do not enter the fits.
TStredniVyska StredniVyska(double x0, const std::vector<TMereni>& mereni);

} // namespace pastov
