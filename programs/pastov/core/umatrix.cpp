/*
 * Does matrix arithmetic on vectors of rows and builds a least-squares fit on it. NejmensiCtverce
 * multiplies the transposed matrix by the original, inverts the product with InverzniMatice and
 * derives coefficients, fitted values and the error sum from that inverse. Shapes that do not fit
 * give an empty result, or 0 from SkalarniSoucin, and no exception, so callers test for emptiness.
 */
#include "programs/pastov/core/umatrix.h"

#include <cmath>

namespace pastov {

TMatrix JednotkovaMatice(int n)
{
    TMatrix m(n, TVector(n, 0));
    for (int i = 0; i < n; ++i)
        m[i][i] = 1;
    return m;
}

bool JeObdelnikova(const TMatrix& a)
{
    // A matrix without rows or with an empty first row does not count as rectangular, so the
    // products and the inverse refuse it.
    if (a.empty() || a[0].empty())
        return false;
    for (const TVector& r : a)
        if (r.size() != a[0].size())
            return false;
    return true;
}

int PocetRadku(const TMatrix& a)
{
    return int(a.size());
}

int PocetSloupcu(const TMatrix& a)
{
    // The first row alone sets the width, which holds for the whole matrix only when JeObdelnikova
    // is true.
    return a.empty() ? 0 : int(a[0].size());
}

TMatrix Transpozice(const TMatrix& a)
{
    const int n = PocetRadku(a);
    const int m = PocetSloupcu(a);
    // Rows of unequal length are tolerated: what a short row lacks stays 0, and what exceeds the
    // first row is left out. {{1,2},{3}} becomes {{1,3},{2,0}}.
    TMatrix t(m, TVector(n, 0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m && j < int(a[i].size()); ++j)
            t[j][i] = a[i][j];
    return t;
}

TMatrix SoucinMatic(const TMatrix& a, const TMatrix& b)
{
    if (!JeObdelnikova(a) || !JeObdelnikova(b) || PocetSloupcu(a) != PocetRadku(b))
        return {};
    const int n = PocetRadku(a);
    const int m = PocetSloupcu(a);
    const int k = PocetSloupcu(b);
    TMatrix c(n, TVector(k, 0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j)
            for (int t = 0; t < m; ++t)
                c[i][j] += a[i][t] * b[t][j];
    return c;
}

TVector SoucinMaticeVektoru(const TMatrix& a, const TVector& x)
{
    if (!JeObdelnikova(a) || PocetSloupcu(a) != int(x.size()))
        return {};
    TVector y(a.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        y[i] = SkalarniSoucin(a[i], x);
    return y;
}

long double SkalarniSoucin(const TVector& a, const TVector& b)
{
    // A length mismatch also answers 0, which looks like a true product of 0; the callers here
    // make sure of the lengths beforehand.
    if (a.size() != b.size())
        return 0;
    long double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

namespace {

// Row p := row p - row k * f, in w from column `od`, in r in every column.
void OdectiRadek(TMatrix& w, TMatrix& r, int p, int k, int od, long double f)
{
    const int n = int(w.size());
    // Set to 0 directly, so no rounding remainder stays under the pivot. The columns before `od`
    // need no work in w, while r has to follow in full.
    w[p][k] = 0;
    for (int j = od; j < n; ++j)
        w[p][j] -= w[k][j] * f;
    for (int j = 0; j < n; ++j)
        r[p][j] -= r[k][j] * f;
}

} // namespace

TMatrix InverzniMatice(const TMatrix& a)
{
    const int n = PocetRadku(a);
    if (n == 0 || !JeObdelnikova(a) || PocetSloupcu(a) != n)
        return {};
    if (n == 1)
        return a[0][0] != 0 ? TMatrix{{1 / a[0][0]}} : TMatrix{};
    TMatrix w = a;
    TMatrix r = JednotkovaMatice(n);
    for (int k = 0; k + 1 < n; ++k) {
        // A zero pivot is mended by adding the row with the largest element below it, not by
        // swapping. The same addition on r keeps both sides in step: for {{0,1},{1,0}} row 0 turns
        // into {1,1} in w and in r, and the result is still the right inverse.
        if (w[k][k] == 0) {
            int p = -1;
            for (int q = k + 1; q < n; ++q)
                if (w[q][k] != 0 && (p < 0 || std::fabs(w[q][k]) > std::fabs(w[p][k])))
                    p = q;
            if (p >= 0) {
                for (int j = k; j < n; ++j)
                    w[k][j] += w[p][j];
                for (int j = 0; j < n; ++j)
                    r[k][j] += r[p][j];
            }
        }
        if (w[k][k] == 0)
            return {};
        // The factor is rounded to double while the rows stay in extended precision; removing the
        // cast can change the last digits of the results.
        for (int p = k + 1; p < n; ++p)
            if (w[p][k] != 0)
                OdectiRadek(w, r, p, k, k + 1, static_cast<double>(w[p][k] / w[k][k]));
    }
    // Clears the elements above the diagonal from the last column back, leaving w diagonal. Column
    // 0 has nothing above it, so its pivot is tested only in the loop below.
    for (int k = n - 1; k >= 1; --k) {
        if (w[k][k] == 0)
            return {};
        for (int p = k - 1; p >= 0; --p)
            OdectiRadek(w, r, p, k, k + 1, static_cast<double>(w[p][k] / w[k][k]));
    }
    for (int k = 0; k < n; ++k) {
        if (w[k][k] == 0)
            return {};
        for (int j = 0; j < n; ++j)
            r[k][j] /= w[k][k];
        w[k][k] = 1;
    }
    return r;
}

int IndexMaxima(const TVector& v)
{
    // The strict comparison keeps the first of equal values: {3,7,7} gives 1.
    int i = v.empty() ? -1 : 0;
    for (int j = 1; j < int(v.size()); ++j)
        if (v[j] > v[i])
            i = j;
    return i;
}

int IndexMinima(const TVector& v)
{
    int i = v.empty() ? -1 : 0;
    for (int j = 1; j < int(v.size()); ++j)
        if (v[j] < v[i])
            i = j;
    return i;
}

bool NejmensiCtverce(const TMatrix& x, const TVector& y, TNejmensiCtverce& v)
{
    if (!JeObdelnikova(x) || PocetRadku(x) != int(y.size()) || PocetRadku(x) < PocetSloupcu(x))
        return false;
    const TMatrix xt = Transpozice(x);
    // Written straight into the result: when the inversion fails, XtXInv is left empty while B,
    // YHat and SSE keep their previous values.
    v.XtXInv = InverzniMatice(SoucinMatic(xt, x));
    if (v.XtXInv.empty())
        return false;
    // Solves the normal equations, B being the inverse times the product of xt and y.
    v.B = SoucinMaticeVektoru(v.XtXInv, SoucinMaticeVektoru(xt, y));
    v.YHat = SoucinMaticeVektoru(x, v.B);
    TVector e(y.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        e[i] = v.YHat[i] - y[i];
    v.SSE = SkalarniSoucin(e, e);
    return true;
}

} // namespace pastov
