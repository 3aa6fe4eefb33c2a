#pragma once
// Yield-table height curves and site classes (bonita).
//
// For an absolute site class R (an even number: the mean height in metres
// at age 100) the height curve of a group 0-12 is
//   H(T) = R * ((1 - exp(-B*T)) / (1 - exp(-100*B))) ^ (1/C),
// with A, B and C polynomials of degree 5 in R; it passes through R at 100.
#include <QString>

namespace dialogs {

struct TRozsahBonit {
    int Rmin = 0;
    int Rmax = 0;
};

// The absolute site classes a group 0-12 covers; {0, 0} for other groups.
TRozsahBonit RozsahBonit(int skupina);

// H(age) of the curve of a group 0-12 and absolute site class; 0 for other groups.
double VyskaRustoveKrivky(int skupina, double bonitaA, double vek);

// The absolute site class of a species from its age and height: the even R
// of its group whose curve comes closest to the height at that age (ties
// keep the lower class); 0 for groups 13 and 14 and for an age of 15 or
// less. `nejmensiRozdil` gets that closest distance (1e20 when none was
// computed).
int BonitaAZVysky(const QString& kodDreviny, int vek, int vyska, double& nejmensiRozdil);

// (K - absolute) / 2 limited to 1..9, K of the group (36 for SM and BK, ...).
double BonitaRZBonityA(int skupina, double bonitaA);
// K - 2 * relative; 0 for groups 13 and 14 (and above).
double BonitaAZBonityR(int skupina, double bonitaR);

} // namespace dialogs
