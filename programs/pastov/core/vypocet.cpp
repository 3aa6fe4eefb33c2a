/*
 * Derives the basal-area mean diameter from the tally and computes the class volumes from a height
 * curve. Entry 0 of Stupne holds the totals, so the loops start at 1, and class k has the
 * mid-diameter (k - 1) * SirkaTlSt + PrvniTlSt. VypocitejZasobu needs a mean diameter and height
 * above 0, so the diameter is typed or derived first; OdvodTloustku then clears Vypocteno until
 * the volumes are computed again.
 */
#include "programs/pastov/core/vypocet.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/krivky.h"

#include <cmath>
#include <numbers>

namespace pastov {

std::optional<double> KruhovaTloustka(const TManual225& d)
{
    double pocet = 0;
    double kruh = 0;
    for (std::size_t k = 1; k < d.Stupne.size(); ++k) {
        // With width 4 and first diameter 10, class 3 is 18; a fraction is cut off. Dividing by
        // 200 turns a diameter in centimetres into a radius in metres.
        const double tloustka = std::trunc((k - 1) * d.SirkaTlSt + d.PrvniTlSt);
        pocet += d.Stupne[k].Cetnost;
        kruh += std::pow(tloustka / 200, 2) * std::numbers::pi * d.Stupne[k].Cetnost;
    }
    // The count is rounded to whole trees, so a total of 0.4 counts as none.
    const double n = std::nearbyint(pocet);
    if (n <= 0)
        return std::nullopt;
    // Ten trees of 10 and ten of 20 give the root of 250, about 15.8, not the plain mean of 15.
    return std::sqrt(kruh / n / std::numbers::pi) * 200;
}

bool OdvodTloustku(TManual225& d)
{
    const std::optional<double> dg = KruhovaTloustka(d);
    if (!dg)
        return false;
    d.KruhovaTloustka = *dg;
    // A typed diameter stays; one derived earlier is replaced on every call.
    if (d.StredniTloustka <= 0 || d.TloustkaOdvozena) {
        d.StredniTloustka = *dg;
        d.TloustkaOdvozena = true;
    }
    d.Vypocteno = false;
    return true;
}

std::vector<QStringList> VypocitejZasobu(const QString& krivky, TManual225& d)
{
    std::vector<QStringList> zpravy;
    if (d.StredniVyska <= 0 || d.StredniTloustka <= 0) {
        zpravy.push_back({QStringLiteral("Dřevina %1 nemá zadanou tloušťku a výšku středního kmene,").arg(d.KodDreviny),
                          QStringLiteral("zásoba se nepočítá.")});
        return zpravy;
    }
    // Looked up only when no code is set, so one already chosen is kept.
    if (d.KodPocDle.isEmpty())
        d.KodPocDle = Hodnota(ETabulka::Pastov, d.KodDreviny);
    const TKrivka k = d.KodPocDle.isEmpty() ? TKrivka{} : NajdiKrivku(krivky, d.KodPocDle, d.StredniTloustka, d.StredniVyska);
    // Returns before the classes are touched, so earlier volumes and Vypocteno stay.
    if (k.Cislo == 0) {
        zpravy.push_back({QStringLiteral("Pro dřevinu %1 nejsou v souborech Pastov křivky.").arg(d.KodDreviny)});
        return zpravy;
    }
    if (const QStringList varovani = VarovaniKrivky(k); !varovani.isEmpty())
        zpravy.push_back(varovani);
    d.CisloKrivky = k.Cislo;
    // Entry 0 must exist before the reference to it is taken, and the vector must not grow while
    // that reference is in use.
    if (d.Stupne.empty())
        d.Stupne.resize(1);
    TTloustkovyStupen& celkem = d.Stupne[0];
    // Cleared first, so that computing again does not add to the old totals.
    celkem.Objem = 0;
    celkem.Cetnost = 0;
    for (std::size_t i = 1; i < d.Stupne.size(); ++i) {
        TTloustkovyStupen& s = d.Stupne[i];
        s.Tloustka = (i - 1) * d.SirkaTlSt + d.PrvniTlSt;
        s.ObjemJedn = ObjemKmene(k.D, k.V, s.Tloustka);
        s.Objem = s.ObjemJedn * s.Cetnost;
        celkem.Objem += s.Objem;
        celkem.Cetnost += s.Cetnost;
    }
    // The totals entry carries the mean volume per tree, or 0 when there are no trees to divide
    // by.
    celkem.ObjemJedn = celkem.Cetnost > 0 ? celkem.Objem / celkem.Cetnost : 0;
    d.Vypocteno = true;
    return zpravy;
}

} // namespace pastov
