#include "dialogs/species/yieldcurves.h"

#include "dialogs/species/speciesgroups.h"
#include "dialogs/utils/numberhelpers.h"

#include <array>
#include <cmath>

namespace dialogs {
namespace {

struct TKrivka {
    int Rmin, Rmax;
    std::array<double, 6> a, b, c; // coefficients of R^5 down to R^0
};

constexpr int kCurveCount = 13;

// clang-format off
constexpr std::array<TKrivka, kCurveCount> kKrivky = {{
    {14, 38, {-2.304044e-08, -3.298132e-05, 0.003637155, -0.1307877, 3.066846, -11.53434},
             {6.613055e-10, -5.04623e-08, 5.442134e-07, 7.075253e-05, -0.004124547, 0.09686884},
             {4.50891e-08, -8.505454e-06, 0.0005286943, -0.01380787, 0.1783321, -0.7748832}},   // SM
    {12, 34, {3.597726e-07, -3.465371e-05, 0.0009011718, 0.004157837, 0.708835, 2.343035},
             {1.709353e-10, 2.189214e-08, -4.206355e-06, 0.0002643379, -0.008044235, 0.1229302},
             {6.542925e-08, -9.074047e-06, 0.0003986828, -0.006726368, 0.07088921, -0.2266258}},  // BO
    {14, 40, {-1.128282e-06, 9.045884e-05, -0.0008155441, -0.08990404, 3.727922, -21.76176},
             {3.835147e-09, -3.269676e-07, 3.905486e-06, 0.0003640033, -0.01376823, 0.17877},
             {-7.17727e-08, 4.11511e-06, 6.257978e-05, -0.007330625, 0.17212, -1.100393}},        // MD
    {18, 40, {1.65329e-06, -0.0001751517, 0.004138547, 0.1272093, -5.167828, 65.64729},
             {-5.453397e-09, 5.283113e-07, -7.946327e-06, -0.0006273699, 0.02302569, -0.183186},
             {3.306081e-08, -2.417973e-06, -0.0001271082, 0.01495002, -0.3886583, 3.410419}},     // JD
    {12, 34, {1.981522e-07, -2.487129e-05, 0.0009822339, -0.01136986, 1.090875, -0.4426131},
             {1.954306e-09, -2.150352e-07, 7.156478e-06, 2.68002e-05, -0.006085214, 0.1165194},
             {9.64654e-08, -1.128614e-05, 0.00043738, -0.006500127, 0.06349622, -0.1840514}},     // DB
    {16, 38, {-1.928343e-06, 0.0001657751, -0.003880168, -0.01169429, 2.648134, -16.19054},
             {8.048343e-09, -8.539291e-07, 2.844903e-05, -7.853354e-05, -0.01367818, 0.2303669},
             {-4.031396e-08, 9.4399e-07, 7.461541e-05, -0.001929691, 0.03163752, -0.2354654}},    // BK
    {18, 34, {1.529042e-07, -2.072385e-05, 0.001972328, -0.1113898, 3.849772, -23.63632},
             {-9.292794e-11, 1.148909e-08, -5.470603e-06, 0.0005014346, -0.01568612, 0.1914133},
             {-7.10563e-09, 6.020485e-07, -0.0001184371, 0.008499026, -0.1784131, 1.385298}},     // JS
    {12, 30, {-1.713646e-07, -1.398458e-05, 0.002274657, -0.08481061, 2.277359, -6.636608},
             {4.734185e-09, -2.223046e-08, -2.537221e-05, 0.001208234, -0.02237025, 0.2030692},
             {-2.233866e-08, -1.432984e-05, 0.001323294, -0.04000124, 0.5353965, -2.529534}},     // BR
    {16, 30, {4.425651e-06, -0.0005205919, 0.02282283, -0.4588501, 5.211632, -13.14337},
             {-3.55683e-08, 4.265322e-06, -0.0001915342, 0.003999899, -0.03977616, 0.1984716},
             {7.839453e-07, -9.684457e-05, 0.004293596, -0.08111473, 0.6212718, -0.9455016}},     // OL
    {16, 30, {1.700879e-07, 1.544198e-05, -0.002461942, 0.09293992, -0.3532861, 7.373779},
             {-5.324919e-09, 7.530764e-08, 2.424123e-05, -0.00111876, 0.01611847, -0.02408234},
             {2.493816e-07, -2.162628e-05, 0.0003529915, 0.01320233, -0.3892919, 2.844032}},      // TP
    {10, 22, {-3.835152e-06, 0.0004787659, -0.01920268, 0.3378964, -1.630517, 7.4384},
             {-1.060861e-07, 7.642516e-06, -0.0002432427, 0.00445843, -0.04713587, 0.2603153},
             {6.509116e-07, -3.873089e-05, 0.001079253, -0.01871586, 0.2257518, -0.8974645}},     // HB
    {10, 24, {4.511268e-07, 8.903867e-06, -0.001975259, 0.05940642, 0.3438057, 2.466352},
             {-1.357591e-07, 6.039274e-06, -8.044033e-06, -0.002858265, 0.0400159, -0.07390255},
             {1.778483e-06, -9.704786e-05, 0.001141687, 0.01882119, -0.4074228, 2.023912}},       // AK
    {26, 40, {1.867225e-06, -2.719922e-05, -0.005458192, 0.08409866, 6.19782, -100.5137},
             {-1.073444e-08, 8.448094e-07, -1.015984e-05, -0.0005982188, 0.01458878, -0.02500446},
             {5.509293e-08, -9.113789e-07, -0.0001551623, 0.002336417, 0.1824447, -3.516636}},    // DG
}};
// clang-format on

double Polynom(const std::array<double, 6>& k, double r)
{
    double value = 0;
    for (double coefficient : k)
        value = value * r + coefficient;
    return value;
}

bool MaKrivku(int skupina) { return skupina >= 0 && skupina < kCurveCount; }

// A only scales the unscaled curve G(T) = A * (1 - exp(-B*T))^(1/C) and
// cancels in H(T) = G(T) * R / G(100); B and C shape it.
struct TParametryKrivky {
    double B = 0, C = 0;
};

TParametryKrivky ParametryKrivky(int skupina, double bonitaA)
{
    const TKrivka& k = kKrivky[skupina];
    return {Polynom(k.b, bonitaA), Polynom(k.c, bonitaA)};
}

// K of the relative site class, by group.
double KonstantaBonity(int skupina)
{
    switch (skupina) {
    case 0:
    case 5:
        return 36;
    case 2:
    case 6:
        return 34;
    case 3:
        return 38;
    case 7:
    case 8:
        return 30;
    case 10:
        return 24;
    case 11:
        return 26;
    case 12:
        return 40;
    default: // 1, 4, 9
        return 32;
    }
}

} // namespace

TRozsahBonit RozsahBonit(int skupina)
{
    if (!MaKrivku(skupina))
        return {};
    return {kKrivky[skupina].Rmin, kKrivky[skupina].Rmax};
}

double VyskaRustoveKrivky(int skupina, double bonitaA, double vek)
{
    if (!MaKrivku(skupina))
        return 0;
    const TParametryKrivky p = ParametryKrivky(skupina, bonitaA);
    const double ratio = (1 - std::exp(-p.B * vek)) / (1 - std::exp(-100 * p.B));
    return bonitaA * RealPower(1 / p.C, ratio);
}

int BonitaAZVysky(const QString& kodDreviny, int vek, int vyska, double& nejmensiRozdil)
{
    nejmensiRozdil = 1e20;
    const int skupina = SkupinaRTDreviny(kodDreviny);
    if (!MaKrivku(skupina) || vek <= 15)
        return 0;
    int bonita = 0;
    const TRozsahBonit rozsah = RozsahBonit(skupina);
    for (int r = rozsah.Rmin; r <= rozsah.Rmax; r += 2) {
        const double rozdil = std::fabs(VyskaRustoveKrivky(skupina, r, vek) - vyska);
        if (rozdil < nejmensiRozdil) {
            nejmensiRozdil = rozdil;
            bonita = r;
        }
    }
    return bonita;
}

double BonitaRZBonityA(int skupina, double bonitaA)
{
    const double relativni = (KonstantaBonity(skupina) - bonitaA) / 2;
    return relativni < 1 ? 1 : relativni > 9 ? 9 : relativni;
}

double BonitaAZBonityR(int skupina, double bonitaR)
{
    if (skupina >= 13)
        return 0;
    return KonstantaBonity(skupina) - 2 * bonitaR;
}

} // namespace dialogs
