/*
 * Picks the mean-stem height of a species from a few measured trees. Each curve model is rewritten
 * as a straight line, solved by least squares and then turned back, so that the models can be
 * compared by their squared error in metres of height. StredniVyska first drops unusable trees,
 * then goes by the number of pairs left, and falls back to a plain mean when no positive height
 * comes out.
 */
#include "programs/pastov/core/vyskovy.h"

#include <cmath>

namespace pastov {

QString JmenoModelu(EModel model)
{
    switch (model) {
    case EModel::Neslund: return QStringLiteral("Neslund");
    case EModel::Levakovic: return QStringLiteral("Levakovic");
    case EModel::Michajlov: return QStringLiteral("Michajlov");
    }
    return {};
}

// Each height must exceed 1.3 and each diameter be positive, or the roots, logarithms and
// quotients below are not finite; StredniVyska filters its trees for this. On false, v is left at
// its defaults with C empty.
bool Vyrovnej(EModel model, const TVector& d, const TVector& h, TVyrovnani& v)
{
    v = {};
    if (d.size() != h.size())
        return false;
    TMatrix x;
    TVector y;
    for (std::size_t i = 0; i < d.size(); ++i) {
        switch (model) {
        case EModel::Neslund:
            x.push_back({1.0L, d[i]});
            // From h - 1.3 = d² / (c0 + c1 d)². For d = 20 and h = 17.3 the root is 4 and y = 5.
            y.push_back(d[i] / std::sqrt(h[i] - 1.3L));
            break;
        case EModel::Levakovic:
            x.push_back({1.0L, std::log(d[i] / (d[i] + 1))});
            y.push_back(std::log(h[i] - 1.3L));
            break;
        case EModel::Michajlov:
            x.push_back({1.0L, 1 / d[i]});
            y.push_back(std::log(h[i] - 1.3L));
            break;
        }
    }
    TNejmensiCtverce ls;
    const bool ok = NejmensiCtverce(x, y, ls);
    if (!ok || d.size() < 3)
        return false;
    v.C = ls.B;
    v.SSELin = ls.SSE;
    v.XtXInv = ls.XtXInv;
    // The logarithmic models yield ln c0 as the intercept, while Vyska expects c0 itself.
    if (model != EModel::Neslund)
        v.C[0] = std::exp(v.C[0]);
    long double sse = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const long double odhad = model == EModel::Neslund ? std::pow(d[i] / ls.YHat[i], 2) + 1.3L : std::exp(ls.YHat[i]) + 1.3L;
        sse += (odhad - h[i]) * (odhad - h[i]);
    }
    v.SSE = sse;
    return true;
}

long double Vyska(EModel model, const TVector& c, long double d)
{
    if (c.size() < 2)
        return 0;
    switch (model) {
    case EModel::Neslund: {
        if (d < 0)
            return 0;
        const long double b = c[0] + c[1] * d;
        return b * b != 0 ? d * d / (b * b) + 1.3L : 0;
    }
    case EModel::Levakovic:
        if (d < 0)
            return 0;
        // At d = 0 the curve starts at breast height.
        return d == 0 ? 1.3L : c[0] * std::exp(c[1] * std::log(d / (d + 1))) + 1.3L;
    case EModel::Michajlov:
        return d > 0 ? c[0] * std::exp(c[1] / d) + 1.3L : 0;
    }
    return 0;
}

TStredniVyska StredniVyska(double x0, const std::vector<TMereni>& mereni)
{
    TStredniVyska v;
    TVector d;
    TVector h;
    for (const TMereni& m : mereni) {
        const double tl = m.Tloustka != 0 ? m.Tloustka : x0;
        if (tl > 0 && m.Vyska > 1.3) {
            d.push_back(tl);
            h.push_back(m.Vyska);
        }
    }
    const std::size_t n = d.size();
    // Starting limit for the error: three pairs accept a model only below 30000. A fit whose error
    // is NaN fails the comparison too.
    long double nejlepsi = n * 10000.0L;
    if (n == 1) {
        v.Model = QStringLiteral("jeden");
        v.Vyska = double(h[0]);
    } else if (n == 2) {
        TNejmensiCtverce ls;
        if (NejmensiCtverce({{1, d[0]}, {1, d[1]}}, h, ls)) {
            v.Model = QStringLiteral("primka");
            v.C0 = double(ls.B[0]);
            v.C1 = double(ls.B[1]);
            v.SSE = double(ls.SSE);
            v.Vyska = double(ls.B[0] + ls.B[1] * x0);
        }
    } else if (n >= 3) {
        // The comparison is strict, so on equal errors the model tried earlier stays.
        for (EModel model : {EModel::Michajlov, EModel::Levakovic, EModel::Neslund}) {
            TVyrovnani f;
            if (Vyrovnej(model, d, h, f) && f.SSE < nejlepsi) {
                nejlepsi = f.SSE;
                v.Model = JmenoModelu(model);
                v.C0 = double(f.C[0]);
                v.C1 = double(f.C[1]);
                v.SSE = double(f.SSE);
                v.Vyska = double(Vyska(model, f.C, x0));
            }
        }
    }
    // The mean takes in trees that were kept out of the fits as well. v is reset so that no
    // coefficients of a rejected curve remain beside it. With no trees the model stays empty and
    // the height 0.
    if (v.Vyska <= 0 && !mereni.empty()) {
        double soucet = 0;
        for (const TMereni& m : mereni)
            soucet += m.Vyska;
        v = {};
        v.Model = QStringLiteral("prumer");
        v.Vyska = soucet / mereni.size();
    }
    return v;
}

} // namespace pastov
