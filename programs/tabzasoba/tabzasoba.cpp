/*
 * Computes the volume of a mean stem and the stock per hectare of a stand from fitted equations. A
 * constant table joins each group code to a volume function and to the six coefficients of a
 * height polynomial. A call looks the code up, gets the whole and the reduced volume from one
 * function, and scales the polynomial's value by their ratio. The arithmetic runs in long double
 * and is narrowed to double on return. Nothing is kept between calls, so they may come in any
 * order.
 */
#include "programs/tabzasoba/tabzasoba.h"

#include <cmath>

namespace tabzasoba {
namespace {

using Real = long double;

// The constant of the form-factor equations (eight digits, as the tables
// were derived with it).
constexpr Real kPi = 3.1415926L;

// x^y as exp(y ln x), as the equations were fitted.
Real Mocnina(Real x, Real y)
{
    // Needs x above 0: a negative x gives NaN, and zero gives 0 or infinity by the sign of y. This
    // is why the equations shift d or subtract under a condition before they call it.
    return std::exp(y * std::log(x));
}

struct TObjemy {
    Real V1 = 0;
    Real V2 = 0;
};

// The deduction has a negative exponent on d + 1, so it shrinks as the stem thickens: at 7 cm and
// 7 m it takes 0.01605 down to 0.00969, at 30 cm and 25 m just 0.8000 down to 0.7950.
TObjemy Smrk(Real d, Real h)
{
    const Real v1 = 4.01384e-5L * Mocnina(d + 1, 1.821816L) * Mocnina(h, 1.132062L);
    return {v1, v1 - 0.00928540767L * Mocnina(d + 1, -1.02037409L) * Mocnina(h, 0.896100664L)};
}

TObjemy Jedle(Real d, Real h)
{
    const Real v1 = 4.48581e-5L * Mocnina(d + 1, 1.8401L) * Mocnina(h, 1.10613L);
    return {v1, v1 - 0.0299553985L * Mocnina(d + 1, -1.30154794L) * Mocnina(h, 0.739959L)};
}

TObjemy Borovice(Real d, Real h)
{
    // The exponent of d + 1 itself falls with ln(d + 1), so this is not a plain power law and
    // cannot be folded into one constant exponent.
    const Real v1 = 3.034274e-5L * Mocnina(d + 1, 2.0752378L - 0.0124923L * std::log(d + 1)) * Mocnina(h, 0.9610277L);
    return {v1, v1 - 0.071975247126L * Mocnina(d + 1, -2.12448503L) * Mocnina(h, 1.37259082L)};
}

TObjemy Modrin(Real d, Real h)
{
    // This term takes d without the + 1 that the deduction below uses; the added constant still
    // gives a small volume as d nears 0.
    const Real v1 = (5.219852e-5L * Mocnina(d, 1.734207L) + 0.000297247L) * Mocnina(h, 1.159614L);
    return {v1, v1 - 0.01667506L * Mocnina(h, 1.083725L) * Mocnina(d + 1, -1.440381L)};
}

TObjemy Topol(Real d, Real h)
{
    const Real v1 =
        2.3284e-5L * Mocnina(d + 1, 1.8703L - 0.0068L * std::log(d + 1)) * Mocnina(h, 1.1769L + 0.0346L * std::log(h));
    // The threshold keeps the base of the power positive; a stem of 0.01 m3 or less has no reduced
    // volume. At 7 cm and 7 m, v1 is 0.01244, so 0.00244 goes into the power and 0.00221 comes
    // out.
    return {v1, v1 > 0.01L ? 1.066333L * Mocnina(v1 - 0.01L, 1.027266L) : 0};
}

TObjemy Olse(Real d, Real h)
{
    const Real v1 = 2.9878649e-5L * Mocnina(d + 1, 2.25569529L - 0.064301769L * std::log(d + 1)) *
                    Mocnina(h, 0.771934004L + 0.063258505L * std::log(h));
    // Same form as in Topol, with the threshold at 0.011 m3.
    return {v1, v1 > 0.011L ? 1.00849912L * Mocnina(v1 - 0.011L, 0.9928L) : 0};
}

TObjemy Akat(Real d, Real h)
{
    const Real v1 = (0.691360261L * std::exp(-39.274379004076737945L * Mocnina(d + 12, -0.62254676L)) - 0.0002L) *
                    Mocnina(h, 1.229L);
    const Real v2 =
        (1948936330.0L * std::exp(-34.444916539252052035L * Mocnina(d + 6, -0.09480205L)) - 0.0025L) * (h - 3);
    return {v1, v2};
}

TObjemy Briza(Real d, Real h)
{
    const Real v1 = (64.34456L * std::exp(-20.41107L * Mocnina(d + 8, -0.2318491L)) - 0.00023L) * Mocnina(h, 1.315372L);
    // The height must exceed 4.5 m for a real result. TabulkovaZasoba starts at 7 m, which leaves
    // 2.5; ObjemKmeneSkupiny has no such limit but reads V1 alone.
    const Real v2 = (31152.38L * std::exp(-23.18602L * Mocnina(d + 5.5L, -0.1425706L)) - 0.00115L) *
                    Mocnina(h - 4.5L, 1.08471L);
    return {v1, v2};
}

TObjemy Jasan(Real d, Real h)
{
    const Real a = d + 0.8L;
    Real v1 = 3.09165768e-5L * a * a * h + 2.3670006e-7L * a * a * h * h - 1.70369517e-7L * a * a * a * h;
    // The polynomial can drop to zero or below for small stems; the floor keeps V1 positive for
    // the division in TabulkovaZasoba.
    if (v1 <= 0)
        v1 = 0.00001L;
    const Real b = d - 1;
    const Real c = h - 2;
    const Real v2 = 4.54715242e-5L * b * b * c - 0.0002L - 3.93837738e-8L * b * b * c * c - 7.78230466e-8L * b * b * b * c;
    return {v1, v2};
}

// f1 and f2 are form factors, the share of a cylinder of diameter d and height h that the stem
// fills. With d in cm and h in m the cylinder is pi d^2 h / 40000, where 40000 is 4 times 100
// squared. For 34 cm and 28 m it holds 2.542 m3, and f1 of about 0.467 gives 1.188. The diameter
// must not be 0, as f2 divides by it.
TObjemy Buk(Real d, Real h)
{
    const Real f1 = 0.676631311L - 0.0142524815L * d + 0.000291806808L * d * d - 2.11296852e-6L * d * d * d -
                    0.00312671449L * h + 0.000266625592L * d * h - 5.91398197e-6L * d * d * h +
                    4.18813634e-8L * d * d * d * h;
    const Real f2 = 0.564707688L - 2.32565273L / d + 39.259493L / (d * d) - 233.762065L / (d * d * d) -
                    0.00141540405L * h - 1.82856747e-6L * d * h + 6.20653033e-7L * d * d * h -
                    4.76942633e-9L * d * d * d * h;
    return {d * d * kPi * f1 * h / 40000, d * d * kPi * f2 * h / 40000};
}

TObjemy Dub(Real d, Real h)
{
    const Real f3 = 0.462072828L + 0.431461468L / d + 0.74623908L / (d * d) - 0.906163094L / (d * d * d) +
                    0.000995857017L * h - 6.72924823e-6L * d * h - 9.81844892e-7L * d * d * h +
                    7.7539933e-9L * d * d * d * h;
    const Real f4 = 0.446734203L + 5.98292446L / h - 2.08602528L / (h * h) - 14.9126481L / d +
                    0.0869829035L * h / d + 0.00105976318L * h * h / d;
    const Real d2 = d * d;
    const Real d3 = d2 * d;
    // The reduced form factor is split in two: f4 holds the terms up to 1/d, f5 those in 1/d^2 and
    // 1/d^3. They stay apart because the return line multiplies them by different constants.
    const Real f5 = -26.8673666L / d2 + 16.7799101L * h / d2 - 0.221473958L * h * h / d2 + 223.051911L / d3 -
                    53.892038L * h / d3 - 1.01188892L * h * h / d3;
    // The reduced volume's first term uses 3.1315926, as the equation has it.
    return {d2 * kPi * f3 * h / 40000, d2 * 3.1315926L * f4 * h / 40000 + d2 * kPi * f5 * h / 40000};
}

// A null Objemy marks a group without a volume equation of its own, which the function Objemy
// below resolves; call through that function and not through the pointer.
struct TSkupina {
    const char* Kod;
    TObjemy (*Objemy)(Real d, Real h);
    Real C[6]; // c5 .. c0 of the height polynomial
};

// The dg row borrows the volume function of jd but has its own polynomial: at 32 cm and 26 m both
// give V1 = 1.0261, while P is 526.6 for dg and 602.2 for jd.
const TSkupina kSkupiny[] = {
    {"sm", Smrk, {-3.337858e-6L, 0.0002611765L, -0.007342272L, 0.4725315L, 11.43678L, -9.9649L}},
    {"bk", Buk, {-1.764446e-5L, 0.001914963L, -0.07104336L, 1.314453L, 3.622401L, 0.6558711L}},
    {"bo", Borovice, {-6.23041e-6L, 0.0006255685L, -0.02900866L, 0.9274968L, 5.29123L, -3.323526L}},
    {"ak", Akat, {-9.559409e-6L, 0.0005978408L, -0.009466462L, 0.3806145L, 3.173368L, 4.506102L}},
    {"hb", nullptr, {-1.669336e-5L, 0.001945142L, -0.06856329L, 1.239956L, 1.17912L, -1.810632L}},
    {"jd", Jedle, {-7.245857e-6L, 0.001006349L, -0.05159644L, 1.436948L, 6.483743L, -4.664736L}},
    {"md", Modrin, {-8.223272e-6L, 0.000770277L, -0.03002448L, 0.8720092L, 7.304262L, -5.010821L}},
    {"dg", Jedle, {-6.289606e-7L, -5.065974e-5L, 0.004575053L, 0.1702549L, 13.8955L, 0.4598147L}},
    {"tp", Topol, {-7.142145e-6L, 0.0003077536L, 0.004553574L, 0.2697607L, 1.128143L, 0.7945997L}},
    {"br", Briza, {-7.095541e-7L, 0.0002476178L, -0.01391729L, 0.5784896L, 3.660323L, -1.603128L}},
    {"ol", Olse, {3.148896e-5L, -0.002171724L, 0.03740009L, 0.3607632L, 1.149221L, 0.1822508L}},
    {"js", Jasan, {-9.034502e-6L, 0.0008566892L, -0.03115062L, 0.6900244L, 4.16648L, -4.790424L}},
    {"db", Dub, {4.280925e-6L, -0.0007935021L, 0.04154725L, -0.5505593L, 14.23112L, -13.42907L}},
};

// The match is exact and case-sensitive, so "SM" finds nothing. The pointer refers to the constant
// table and stays valid for the whole run.
const TSkupina* Skupina(const QString& kod)
{
    for (const TSkupina& s : kSkupiny)
        if (kod == QLatin1String(s.Kod))
            return &s;
    return nullptr;
}

TObjemy Objemy(const TSkupina& s, Real d, Real h)
{
    // Hornbeam is the locust's equation at a diameter of 4/3 d.
    return s.Objemy ? s.Objemy(d, h) : Akat(4 * d / 3, h);
}

} // namespace

bool JeSkupina(const QString& skupina) { return Skupina(skupina) != nullptr; }

double ObjemKmeneSkupiny(const QString& skupina, double d, double h)
{
    const TSkupina* s = Skupina(skupina);
    return s ? static_cast<double>(Objemy(*s, d, h).V1) : 0;
}

TTabulkovaZasoba TabulkovaZasoba(const QString& skupina, int d, int h)
{
    // From 7 cm and 7 m up, the shifted terms d - 1, h - 2, h - 3 and h - 4.5 in the equations are
    // all positive.
    if (d <= 6 || h <= 6)
        return {};
    if (const TSkupina* sk = Skupina(skupina)) {
        const TSkupina& s = *sk;
        const Real dr = d;
        const Real hr = h;
        const TObjemy v = Objemy(s, dr, hr);
        Real p = 0;
        // Horner's scheme, which relies on the coefficients being stored from the highest power
        // down. For sm at 25 m it ends at 525.99.
        for (Real c : s.C)
            p = p * hr + c;
        // Scales the stock by the reduced share of the stem: 525.99 * 0.79502 / 0.80002 = 522.70
        // for sm at 30 cm and 25 m.
        Real zt = v.V1 != 0 ? p * v.V2 / v.V1 : 0;
        // Clears the table stock alone; P, V1 and V2 are still returned as computed.
        if (skupina == QLatin1String("sm") && zt < 5)
            zt = 0;
        return {static_cast<double>(zt), static_cast<double>(p), static_cast<double>(v.V1), static_cast<double>(v.V2)};
    }
    return {};
}

} // namespace tabzasoba
