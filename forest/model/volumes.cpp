/*
 * Computes tree volumes, yield-table stocks and site classes for species rows. The diameter and
 * height go either through the code-list equation, picked by a numeric code, or through the
 * equations of a yield-table group, picked by the species code; ObjemyAZasobaRT joins the group's
 * stem volumes with its stock polynomial. The site functions convert between BON_A and the
 * relative class. InstallVolumes publishes the results as named properties of TDrevina, so rows
 * read and write them by name, and it has to run before those names are used.
 */
#include "forest/model/volumes.h"

#include "dialogs/species/speciesgroups.h"
#include "dialogs/species/yieldcurves.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/bonitar.h"
#include "forest/codelists/kura.h"
#include "forest/model/propertytable.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "platform/text/rounding.h"

#include <algorithm>
#include <cmath>

namespace forest {
namespace {

using dialogs::RealPower;

// Rounds a tie to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result must fit 32 bits.
qint32 Round(double x) { return qint32(platform::RoundHalfEven(x)); }

// Coefficients p0-p3 of the code-list equation, by volume class 1-11.
constexpr double kTridyObjemu[11][4] = {
    {2.5, -0.00846, -0.1071, 0.0053},     {4.51, -0.0421, -0.2185, 0.00755},   {-0.042, 0.00367, 0.0475, 0.00375},
    {2.2874, -0.02958, -0.2737, 0.00813}, {-0.667, -0.00449, 0.0369, 0.005},    {-1.2748, -0.0024, 0.0188, 0.00539},
    {-1.0275, 0.0003, 0.0812, 0.00403},   {-1.3458, -0.0226, -0.0604, 0.00713}, {-2.539, 0.033, 0.0874, 0.00297},
    {2.6548, -0.02764, -0.1349, 0.00604}, {3.533, 0.0378, -0.0719, 0.005276},
};

// Maps a species code to a class from 1 to 11; the caller subtracts 1 to index kTridyObjemu. The
// ranges have gaps, and a code in a gap, such as 19, 49 or 66, falls through to class 11 together
// with 0, negative codes and codes above 82. No input is rejected.
int TridaObjemu(qint32 kod)
{
    auto mezi = [kod](int od, int po) { return kod >= od && kod <= po; };
    if (mezi(1, 9))
        return 1;
    if (mezi(10, 18))
        return 2;
    if (mezi(20, 29))
        return 3;
    if (mezi(30, 39))
        return 4;
    if (mezi(40, 48) || mezi(60, 62) || mezi(70, 72))
        return 5;
    if (kod == 50 || mezi(74, 82))
        return 6;
    if (kod == 51)
        return 7;
    if (mezi(52, 59))
        return 8;
    if (kod == 63)
        return 9;
    if (mezi(64, 65))
        return 10;
    return 11;
}

// The yield-table stock polynomial c5..c0 of a group, and for groups 0, 1,
// 4 and 5 the height cap above which the stock grows linearly.
struct TPolynomZasoby {
    // Stored from the highest power down, the order in which ZasobaZTabulek consumes them.
    double c[6]; // c5, c4, c3, c2, c1, c0
    // A value of 0 means no cap, so rows of kZasoby that leave out the last two numbers use the
    // polynomial at every height.
    double strop = 0;
    double sklon = 0;
};
constexpr TPolynomZasoby kZasoby[13] = {
    {{-0.000003337858, 0.0002611765, -0.007342272, 0.4725315, 11.43678, -9.9649}, 45, 38},
    {{-0.00000623041, 0.0006255685, -0.02900866, 0.9274968, 5.29123, -3.323526}, 40, 23},
    {{-0.000008223272, 0.000770277, -0.03002448, 0.8720092, 7.304262, -5.010821}},
    {{-0.000007245857, 0.001006349, -0.05159644, 1.436948, 6.483743, -4.664736}},
    {{0.000004280925, -0.0007935021, 0.04154725, -0.5505593, 14.23112, -13.42907}, 40, 23},
    {{-0.00001764446, 0.001914963, -0.07104336, 1.314453, 3.622401, 0.6558711}, 40, 32},
    {{-0.000009034502, 0.0008566892, -0.03115062, 0.6900244, 4.16648, -4.790424}},
    {{-0.0000007095541, 0.0002476178, -0.01391729, 0.5784896, 3.660323, -1.603128}},
    {{0.00003148896, -0.002171724, 0.03740009, 0.3607632, 1.149221, 0.1822508}},
    {{-0.000007142145, 0.0003077536, 0.004553574, 0.2697607, 1.128143, 0.7945997}},
    {{-0.00001669336, 0.001945142, -0.06856329, 1.239956, 1.17912, -1.810632}},
    {{-0.000009559409, 0.0005978408, -0.009466462, 0.3806145, 3.173368, 4.506102}},
    {{-0.0000006289606, -0.00005065974, 0.004575053, 0.1702549, 13.8955, 0.4598147}},
};

// Needs g from 0 to 12, which ObjemyAZasobaRT checks before the call. The polynomial is taken at
// the capped height and the rest is added as a straight line: group 0 at h = 47 gives the value at
// 45 plus 38 * 2 = 76.
double ZasobaZTabulek(int g, double h)
{
    const TPolynomZasoby& p = kZasoby[g];
    const double x = p.strop > 0 ? std::min(h, p.strop) : h;
    double z = 0;
    // Horner's scheme: each pass multiplies the running sum by x and adds the next coefficient, so
    // the order of c must not change.
    for (double c : p.c)
        z = z * x + c;
    if (p.strop > 0 && h > p.strop)
        z += p.sklon * (h - p.strop);
    return z;
}

// The mean-stem volume V and its merchantable part Vh of a group 0-12.
void ObjemyStromu(int g, double d, double h, double& v, double& vh)
{
    // Volume of a cylinder of diameter d in cm and height h in m; 40000 combines the 4 of the
    // circle area with the change from cm² to m². For d = 20 and h = 20 it is about 0.628 m³.
    // Groups 4 and 5 multiply it by a fitted factor.
    const double g1 = 3.1415926 * d * d * h / 40000;
    const double d2 = d * d, d3 = d2 * d;
    switch (g) {
    case 0:
        v = 0.0000401384 * RealPower(1.821816, d + 1) * RealPower(1.132062, h);
        // RealPower takes the exponent first and the base second, hence the negative first
        // arguments in these deductions. The deduction shrinks as d grows, so vh approaches v for
        // thick stems and may fall below 0 for thin ones; the caller clamps it.
        vh = v - 0.00928540767 * RealPower(-1.02037409, d + 1) * RealPower(0.896100664, h);
        break;
    case 1:
        v = 0.00003034274 * RealPower(2.0752378 - 0.0124923 * std::log10(d + 1), d + 1) * RealPower(0.9610277, h);
        vh = v - 0.071975247126 * RealPower(-2.12448503, d + 1) * RealPower(1.37259082, h);
        break;
    case 2:
        v = (0.00005219852 * RealPower(1.734207, d) + 0.000297247) * RealPower(1.159614, h);
        vh = v - 0.01667506 * RealPower(1.083725, h) * RealPower(-1.440381, d + 1);
        break;
    case 3:
    case 12:
        v = 0.0000448581 * RealPower(1.8401, d + 1) * RealPower(1.10613, h);
        vh = v - 0.0299553985 * RealPower(-1.30154794, d + 1) * RealPower(0.739959, h);
        break;
    case 4:
        v = g1 * (0.74623908 / d2 + 0.431461468 / d + 0.462072828 - 0.906163094 / d3 + 0.000995857017 * h -
                  0.00000672924823 * d * h - 0.000000981844892 * d2 * h + 0.0000000077539933 * d3 * h);
        vh = g1 * (5.98292446 / h + 0.446734203 - 2.08602528 / (h * h) - 14.9126481 / d + 0.0869829035 * h / d +
                   0.00105976318 * h * h / d - 26.8673666 / d2 + 16.7799101 * h / d2 - 0.221473958 * h * h / d2 +
                   223.051911 / d3 - 53.892038 * h / d3 - 1.01188892 * h * h / d3);
        break;
    case 5:
        v = g1 * (0.676631311 - 0.0142524815 * d + 0.000291806808 * d2 - 0.00000211296852 * d3 - 0.00312671449 * h +
                  0.000266625592 * d * h - 0.00000591398197 * d2 * h + 0.0000000418813634 * d3 * h);
        vh = g1 * (39.259493 / d2 + 0.564707688 - 2.32565273 / d - 233.762065 / d3 - 0.00141540405 * h -
                   0.00000182856747 * d * h + 0.000000620653033 * d2 * h - 0.00000000476942633 * d3 * h);
        break;
    case 6: {
        const double a = d + 0.8;
        v = 0.0000309165768 * a * a * h + 0.00000023670006 * a * a * h * h - 0.000000170369517 * a * a * a * h;
        // The caller divides by v, so this group's polynomial must not deliver zero or a negative
        // volume.
        if (v <= 0)
            v = 0.00001;
        const double b = d - 1, c = h - 2;
        vh = 0.0000454715242 * b * b * c - 0.0002 - 0.0000000393837738 * b * b * c * c - 0.0000000778230466 * b * b * b * c;
        break;
    }
    case 7:
        v = (64.34456 * std::exp(-20.41107 * RealPower(-0.2318491, d + 8)) - 0.00023) * RealPower(1.315372, h);
        vh = (31152.38 * std::exp(-23.18602 * RealPower(-0.1425706, d + 5.5)) - 0.00115) * RealPower(1.08471, h - 4.5);
        break;
    case 8:
        v = 0.000029878649 * RealPower(2.25569529 - 0.064301769 * std::log(d + 1), d + 1) *
            RealPower(0.771934004 + 0.063258505 * std::log(h), h);
        // Below the threshold the base v - 0.011 would be negative, which has no real fractional
        // power. Group 9 does the same with 0.01.
        vh = v < 0.011 ? 0 : 1.00849912 * RealPower(0.9928, v - 0.011);
        break;
    case 9:
        v = 0.000023284 * RealPower(1.8703 - 0.0068 * std::log(d + 1), d + 1) * RealPower(1.1769 + 0.0346 * std::log(h), h);
        vh = v < 0.01 ? 0 : 1.066333 * RealPower(1.027266, v - 0.01);
        break;
    case 10:
    case 11: {
        // Group 10 shares the equation of group 11 but enters it with a diameter a third larger: d
        // = 30 is computed as 40.
        const double e = g == 10 ? d / 3 * 4 : d;
        v = (0.691360261 * std::exp(-39.274379004076737945 * RealPower(-0.62254676, e + 12)) - 0.0002) *
            RealPower(1.229, h);
        vh = (1948936330 * std::exp(-34.444916539252052035 * RealPower(-0.09480205, e + 6)) - 0.0025) * (h - 3);
        break;
    }
    default:
        v = vh = 0;
    }
}

// Valid absolute site indices of the groups 0-12.
constexpr int kBonityOd[13] = {14, 12, 14, 18, 12, 16, 18, 12, 16, 16, 10, 10, 26};
// Paired by index with kBonityOd; both ends are valid, so group 0 accepts 14 to 38.
constexpr int kBonityDo[13] = {38, 34, 40, 40, 34, 38, 34, 30, 30, 30, 22, 24, 40};

// Oak-coppice stock: rows by height 8, 10, ... 24 m, columns by age 20, 30, ... 90.
constexpr int kNizkyLesDubu[9][8] = {
    {30, 42, 53, 60, 60, 60, 60, 60},         {52, 63, 75, 80, 85, 86, 86, 86},
    {88, 91, 94, 98, 103, 105, 106, 106},     {121, 122, 122, 122, 123, 124, 124, 124},
    {170, 165, 156, 152, 151, 151, 150, 150}, {200, 196, 193, 187, 182, 180, 178, 178},
    {226, 226, 225, 223, 220, 216, 212, 212}, {261, 261, 261, 261, 261, 259, 251, 251},
    {261, 261, 261, 261, 261, 259, 251, 251},
};

// Interpolates first by age within two neighbouring height rows, then by height between them. It
// needs an age of 20 to 80 and a height of 8 to 22. For age 25 and height 9, the row of 8 m gives
// u = 30 + 6 = 36, the row of 10 m gives w = 52 + 6 = 58 (5.5 rounded), and the result is 36 + 11
// = 47. Each step is rounded to a whole number, so merging the steps could change results.
qint32 NizkyLesT(qint32 a, qint32 h)
{
    const int r = (h - 8) / 2, k = (a - 20) / 10;
    // f is the number of years past the column's age and s is 1 for an odd height, which lies
    // halfway between two rows.
    const int f = a % 10, s = h % 2;
    // At age 80 (and height 24) the neighbour column (row) is not needed:
    // its weight is 0.
    auto t = [](int rr, int kk) { return kNizkyLesDubu[std::min(rr, 8)][std::min(kk, 7)]; };
    const qint32 u = t(r, k) + Round(f * (t(r, k + 1) - t(r, k)) / 10.0);
    const qint32 w = t(r + 1, k) + Round(f * (t(r + 1, k + 1) - t(r + 1, k)) / 10.0);
    return u + Round(s * (w - u) / 2.0);
}

int Skupina(TDrevina& d) { return dialogs::SkupinaRTDreviny(d.GetDR_ZKR()); }

TObjemyAZasoba ObjemyRadku(TDrevina& d) { return ObjemyAZasobaRT(d.GetDR_ZKR(), d.TLOUSTKA, d.VYSKA); }

// The relative site class from the absolute one (0 when it does not apply).
qint32 BonitaRVyhl(TDrevina& d)
{
    const int g = Skupina(d);
    // The conversion is limited to groups below 13, absolute indices 10 to 50 and species codes
    // shorter than five characters.
    if (g >= 13 || d.BON_A < 10 || d.BON_A > 50 || d.GetDR_ZKR().size() >= 5)
        return 0;
    const double r = dialogs::BonitaRZBonityA(g, d.BON_A);
    return std::isfinite(r) ? Round(r) : 0;
}

void NastavBonituRVyhl(TDrevina& d, qint32 bonitaR)
{
    // A class outside 0 to 9 or a species code of five or more characters clears the absolute
    // index instead of keeping the old one.
    if (bonitaR < 0 || bonitaR > 9 || d.GetDR_ZKR().size() >= 5) {
        d.BON_A = 0;
        return;
    }
    const double a = dialogs::BonitaAZBonityR(Skupina(d), bonitaR);
    // A conversion that yields NaN or infinity is stored as 0, because casting such a value to an
    // integer is undefined.
    d.BON_A = std::isfinite(a) ? Round(a) : 0;
}

// In the data editor the class is computed afresh from age and BON_A, and StoredBON_R is ignored.
// Elsewhere a stored class wins, and 0 there means none is stored, so it is computed. A row
// without a storey counts as age 0.
qint32 BonitaR(TDrevina& d)
{
    const int g = Skupina(d);
    if (g >= 13)
        return 0;
    TEtaz* etaz = d.OwnerEtaz();
    const qint32 vek = etaz ? etaz->VEK : 0;
    if (NastaveniModelu().VDatovemEditoru)
        return NastaveniModelu().BON_R_DleVyhlOcen2008 ? VypoctiBON_RDleVyhlOcen2008(d.GetDR_ZKR(), vek, d.BON_A)
                                                       : VypoctiBON_R(d.GetDR_ZKR(), vek, d.BON_A);
    if (d.StoredBON_R != 0)
        return d.StoredBON_R;
    return VypoctiBON_R(d.GetDR_ZKR(), vek, d.BON_A);
}

} // namespace

// The equation works with the slenderness q and d. For class 1 with d = 20 and h = 20, q is 100,
// the bracket is 1.654 + 20 * 0.4229 = 10.112 and the volume is 0.785 * 400 * 10.112 * 0.0001,
// about 0.318 m³.
double ObjemStromuDleCiselniku(qint32 ciselnyKod, double d, double h)
{
    if (d < 7 || h < 7)
        return 0;
    const double* p = kTridyObjemu[TridaObjemu(ciselnyKod) - 1];
    const double q = h * 100 / d;
    return 0.785 * d * d * (p[0] + p[1] * q + d * (p[2] + p[3] * q)) * 0.0001;
}

// Returns all zeros when d or h is below 6 or the group lies outside 0 to 12, so callers must be
// ready for V = 0.
TObjemyAZasoba ObjemyAZasobaRT(const QString& drevina, double d, double h)
{
    TObjemyAZasoba r;
    if (d < 6 || h < 6)
        return r;
    const int g = dialogs::SkupinaRTDreviny(drevina);
    if (g < 0 || g > 12)
        return r;
    ObjemyStromu(g, d, h, r.V, r.Vh);
    r.Z = ZasobaZTabulek(g, h);
    // The stock is split in the ratio of the mean stem: Z = 200 with V = 0.5 and Vh = 0.45 gives
    // Zh = 180. In group 0 a merchantable stock below 5 is dropped to 0.
    r.Zh = r.Z * r.Vh / r.V;
    if (g == 0 && r.Zh < 5)
        r.Zh = 0;
    r.Vh = std::max(r.Vh, 0.0);
    r.Zh = std::max(r.Zh, 0.0);
    return r;
}

// Takes the height before the diameter, the reverse of ObjemyAZasobaRT. Z / V is the number of
// stems per hectare, multiplied by the cross-section of one stem: Z = 300, V = 0.5 and d = 20 give
// 600 stems of 0.0314 m², about 18.85 m². The early return also keeps an all-zero result out of
// the division.
double TabulkovaKruhovaZakladna(const QString& drevina, double h, double d)
{
    const TObjemyAZasoba r = ObjemyAZasobaRT(drevina, d, h);
    if (r.Vh <= 0.0001)
        return 0;
    return r.Z / r.V * d * d / 40000 * 3.14159;
}

qint32 ZasobaNizkehoLesaDubu(qint32 vek, qint32 vyska)
{
    // Ages outside the range use its nearest end, so 10 counts as 20 and 120 as 80.
    const qint32 a = std::clamp(vek, 20, 80);
    if (vyska < 8)
        return 0;
    if (vyska <= 22)
        return NizkyLesT(a, vyska);
    // Above 22 m the stock keeps rising at the rate between 20 and 22 m. At age 20 these are 226
    // and 261, so a height of 26 gives 261 + 17.5 * 4 = 331.
    const qint32 c = NizkyLesT(a, 20), e = NizkyLesT(a, 22);
    return e + Round((e - c) / 2.0 * (vyska - 22));
}

// A negative group is treated like 13 and above, which keeps it from indexing the limit tables.
bool BON_AvPoradku(qint32 bonA, int skupina)
{
    if (bonA % 2 != 0)
        return false;
    if (skupina >= 13 || skupina < 0)
        return bonA == 0;
    return bonA >= kBonityOd[skupina] && bonA <= kBonityDo[skupina];
}

void InstallVolumes()
{
    InstallReader<TDrevina>("HMOT", [](TDrevina& d) {
        const qint32 kod = d.GetPropertyAsInteger(QStringLiteral("DR_KOD"));
        // Rounded to hundredths before the bark conversion, so 0.3175 becomes 0.32 and the
        // converted value itself is not rounded here.
        const double hmot = double(Round(ObjemStromuDleCiselniku(kod, d.TLOUSTKA, d.VYSKA) * 100)) / 100;
        return NastaveniModelu().ZasobyBezKury ? SKurouNaBezKuryReal(d.GetDR_ZKR(), hmot) : hmot;
    });
    InstallReader<TDrevina>("HMOT_vratTab", [](TDrevina& d) { return ObjemyRadku(d).Vh; });
    InstallReader<TDrevina>("VypoctenaTabulkovaZasoba", [](TDrevina& d) { return Round(ObjemyRadku(d).Zh); });
    InstallReader<TDrevina>("StihlKoef", [](TDrevina& d) {
        // Height in metres over diameter in centimetres, so 25 m and 20 cm give 1.25; a missing
        // diameter gives 1.
        return d.TLOUSTKA > 0 ? double(d.VYSKA) / d.TLOUSTKA : 1.0;
    });
    // One property accepts both scales: 1 to 9 is taken as a relative class and converted, while
    // other values, 0 included, are stored as the absolute index unchecked.
    InstallWriter<TDrevina, qint32>("BON_A", [](TDrevina& d, qint32 hodnota) {
        if (hodnota >= 1 && hodnota <= 9)
            NastavBonituRVyhl(d, hodnota);
        else
            d.BON_A = hodnota;
    });
    InstallReader<TDrevina>("BON_RVyhl", BonitaRVyhl);
    InstallWriter<TDrevina, qint32>("BON_RVyhl", NastavBonituRVyhl);
    InstallReader<TDrevina>("BON_R", BonitaR);
    // Writing only stores the class and leaves BON_A alone; BonitaR decides on reading whether the
    // stored value counts.
    InstallWriter<TDrevina, qint32>("BON_R", [](TDrevina& d, qint32 bonitaR) { d.StoredBON_R = bonitaR; });
}

} // namespace forest
