// Table 1 by category, the felling indicators (TABULKAE) and the unit
// header values derived from them.
#include "programs/sorvek/calculation/tables.h"
#include "programs/sorvek/calculation/worktable.h"

#include "forest/model/unittree.h"
#include "platform/text/rounding.h"

#include <cmath>
#include <limits>

namespace sorvek {
namespace {

// Sums the categories into "Cel" and the felling classes into their group totals, then derives
// from those sums the rounded LHC header values and the rows of TABULKA1.DB and TABULKAE.DB.
// SpoctiTabulku1 drives the work and adds in place to the shared TStavVypoctu, so a second run
// over the same state would count the categories twice. The order matters: averages are taken from
// finished sums, the mature degree from the averages, and NOR_PAS last of all from the recomputed
// felling area.
qint32 Zaokrouhli(double x, const char* hodnota)
{
    const std::int64_t r = platform::RoundHalfEven(x);
    // NaN, infinities and values beyond the qint32 range stop the calculation with the field's
    // name, so a header field does not receive a wrapped number.
    if (!std::isfinite(x) || r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw EVypocet(QStringLiteral("Hodnota %1 = %2 se nevejde do hlavičky LHC.")
                           .arg(QLatin1String(hodnota))
                           .arg(x, 0, 'f', 2));
    return qint32(r);
}

int Rok(const QString& text)
{
    bool ok = false;
    const int rok = text.trimmed().toInt(&ok);
    return ok ? rok : 0;
}

// The lists drive both the column definitions and the row filling, so a field added here gets its
// column and its value together. Tez_Celk stands between two lists because it is computed as the
// row is written.
#define SORVEK_POLE1(X)                                                                                            \
    X(LesniP) X(Plocha) X(Stat) X(Obec) X(Prav_os) X(Fyz_os) X(Zasoba)
#define SORVEK_POLE1B(X)                                                                                           \
    X(Tez_Mytni) X(Tez_Predmyt) X(Plo_Prob) X(Plo_Prob_Ma) X(Plo_Prob_N) X(Plo_Prob_NMa) X(Plo_Pro_40)             \
        X(Plo_Pro_40_Ma) X(Plo_Pro_40_N) X(Plo_Pro_40_NMa) X(Plo_Pror) X(Plo_Pror_Ma) X(Plo_Pror_N) X(Plo_Pror_NMa) \
            X(Plo_Sku_Pro_40N) X(Plo_Sku_Pror_N) X(Zal_hol) X(Zal_tez)
#define SORVEK_POLEE(X)                                                                                            \
    X(PrumObm) X(PrumObnD) X(PloMyt) X(ZasMyt) X(PloMytV) X(ZasMytV) X(TVzProc) X(TVzProcEt) X(TVzProcV)           \
        X(TVzProcVEt) X(TVUmis) X(TOzProc) X(TOUmis)
#define SORVEK_POLEV(X) X(VybPlocha) X(VybZasoba) X(VybTVyb) X(VybTO) X(VybTV)

void ZapisTabulku1(TStavVypoctu& s)
{
    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKA1.DB"));
    t.Text(QStringLiteral("Ktg"), 1).Text(QStringLiteral("Kateg"), 3);
#define SORVEK_DEF(f) t.Cislo(QStringLiteral(#f));
    SORVEK_POLE1(SORVEK_DEF)
    t.Cislo(QStringLiteral("Tez_Celk"));
    SORVEK_POLE1B(SORVEK_DEF)
    t.Vytvor();
    for (const QString& klic : KliceKategorii()) {
        const TZaznam& z = s.SeznamKategorii[klic];
        t.Radek([&](platform::db::TTable& r) {
            NastavText(r, "Ktg", klic.left(1));
            NastavText(r, "Kateg", klic);
#define SORVEK_SET(f) Nastav(r, #f, z.f);
            SORVEK_POLE1(SORVEK_SET)
            Nastav(r, "Tez_Celk", z.Tez_Mytni + z.Tez_Predmyt);
            SORVEK_POLE1B(SORVEK_SET)
        });
    }
    s.Zapsano(t.Soubor(), t.Zavri());
}

double Plocha(const TTezUkazatele& u)
{
    double a = 0;
    for (double x : u.PlochaVS)
        a += x;
    return a;
}

} // namespace

void SpoctiTabulku1(TStavVypoctu& s, forest::TLHC& lhc)
{
    TZaznam& cel = s.SeznamKategorii[QStringLiteral("Cel")];
    for (const QString& klic : KliceKategorii())
        if (klic != QLatin1String("Cel"))
            cel.Pricti(s.SeznamKategorii[klic]);
    // Done after the loop, so Plocha enters LesniP in the total row alone: sums of 5 and 100 give
    // a LesniP of 105.
    cel.LesniP += cel.Plocha;
    lhc.MVYCH_DO40 = cel.Plo_Sku_Pror_N + cel.Plo_Sku_Pro_40N;

    auto& u = s.Ukazatele;
    for (int druh : {kHospL, kZvUL, kOchL, kZvUP}) {
        u[kCelk].Pricti(u[size_t(druh)]);
        // The group is chosen by number, which holds only while kOchL and kZvUP are numbered above
        // kZvUL and kHospL is not.
        u[druh <= kZvUL ? kSHosp : kSOchr].Pricti(u[size_t(druh)]);
    }
    lhc.TEZ_PROC = Zaokrouhli(u[kSHosp].TOzProc, "TEZ_PROC");
    // The sum is rounded once, so it can differ from its two parts below: 10.4 + 10.4 gives 21,
    // while each part gives 10.
    lhc.LHC_IND = Zaokrouhli(u[kSOchr].TOUmis + u[kSOchr].TVUmis, "LHC_IND");
    lhc.LHC_IND_TV = Zaokrouhli(u[kSOchr].TVUmis, "LHC_IND_TV");
    lhc.LHC_IND_TO = Zaokrouhli(u[kSOchr].TOUmis, "LHC_IND_TO");
    lhc.ETAT_TVYB = Zaokrouhli(u[kCelk].VybTVyb, "ETAT_TVYB");

    ZapisTabulku1(s);

    for (TTezUkazatele& r : u) {
        const double a = Plocha(r);
        r.PrumObm = a > 0 ? r.SumaObmyti / a : 0;
        r.PrumObnD = a > 0 ? r.SumaObnDoby / a : 0;
    }
    // With a mean rotation of 110 and a regeneration period of 30, x is 95 and (95 + 9) / 10
    // truncates to degree 10, the one covering ages 91 to 100.
    const double x = u[kSHosp].PrumObm - u[kSHosp].PrumObnD / 2;
    // A mature degree below 0 (very long regeneration periods) counts as 0.
    const int d0 = std::max(0, int(std::trunc((x + 9) / 10)));
    int n = Rok(s.VypLHC_DO) - Rok(s.VypLHC_OD) + 1;
    // An end year before the start falls back to ten years; 2024 to 2033 counts both ends and
    // gives 10 as well.
    if (n < 1)
        n = 10;

    TPracovniTabulka t(s.Nastaveni.AdresarTabulek, QStringLiteral("TABULKAE.DB"));
    t.Text(QStringLiteral("Kateg"), 12).Cislo(QStringLiteral("PLocha"));
#define SORVEK_DEFE(f) t.Cislo(QStringLiteral(#f));
    SORVEK_POLEE(SORVEK_DEFE)
    t.Cislo(QStringLiteral("NPasHa")).Cislo(QStringLiteral("NPasHaV"));
    SORVEK_POLEV(SORVEK_DEFE)
    t.Vytvor();
    const char* popisy[] = {"Hospodarsky", "Zvl_urc.", "Hosp+ZU", "Ochranny", "Zony", "Ochr+zony", "Celkem"};
    for (size_t i = 0; i < u.size(); ++i) {
        TTezUkazatele& r = u[i];
        const double a = Plocha(r);
        // Kept before the next line overwrites it, since the row shows both: the accumulated value
        // as NPasHa and the new one as NPasHaV.
        const double nahromadeno = r.NPasHa;
        r.NPasHa = u[kSHosp].PrumObm > 0 ? a / u[kSHosp].PrumObm * n : 0;
        r.PloMytV = r.ZasMytV = 0;
        for (int st = d0; st <= 20; ++st) {
            r.PloMytV += r.PlochaVS[size_t(st)];
            r.ZasMytV += r.ZasobaVS[size_t(st)];
        }
        t.Radek([&](platform::db::TTable& row) {
            NastavText(row, "Kateg", QLatin1String(popisy[i]));
            Nastav(row, "PLocha", a);
            Nastav(row, "NPasHa", nahromadeno);
            Nastav(row, "NPasHaV", r.NPasHa);
#define SORVEK_SETE(f) Nastav(row, #f, r.f);
            SORVEK_POLEE(SORVEK_SETE)
            SORVEK_POLEV(SORVEK_SETE)
        });
    }
    s.Zapsano(t.Soubor(), t.Zavri());
    const TTezUkazatele& h = u[kSHosp];
    // The normal area times the mean stock per unit of mature area: 100 * 60000 / 200 gives 30000.
    lhc.NOR_PAS = h.PloMytV > 0 ? Zaokrouhli(h.NPasHa * h.ZasMytV / h.PloMytV, "NOR_PAS") : 0;
}

} // namespace sorvek
