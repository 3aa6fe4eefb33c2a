#pragma once
// Small dense matrices in extended precision for the least-squares fits of
// the height curves.
#include <vector>

namespace pastov {

using TVector = std::vector<long double>;
using TMatrix = std::vector<TVector>;

TMatrix JednotkovaMatice(int n);
bool JeObdelnikova(const TMatrix& a);
int PocetRadku(const TMatrix& a);
int PocetSloupcu(const TMatrix& a);
TMatrix Transpozice(const TMatrix& a);
// Empty when the shapes do not fit.
TMatrix SoucinMatic(const TMatrix& a, const TMatrix& b);
TVector SoucinMaticeVektoru(const TMatrix& a, const TVector& x);
long double SkalarniSoucin(const TVector& a, const TVector& b);
// Gauss-Jordan; empty when the matrix is singular or has no rows.
TMatrix InverzniMatice(const TMatrix& a);
// The index of the first largest (smallest) element; -1 for an empty vector.
int IndexMaxima(const TVector& v);
int IndexMinima(const TVector& v);

struct TNejmensiCtverce {
    TVector B;     // coefficients
    long double SSE = 0;
    TMatrix XtXInv;
    TVector YHat;
};

// Ordinary least squares of y on the columns of x; false when x is not
// rectangular, has fewer rows than columns or XᵀX is singular.
bool NejmensiCtverce(const TMatrix& x, const TVector& y, TNejmensiCtverce& vysledek);

} // namespace pastov
