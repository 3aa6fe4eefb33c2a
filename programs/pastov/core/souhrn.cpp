/*
 * Computes the summary in two passes over the species. The first finds each table stock and
 * reduced area and adds the areas up; the second needs that sum for the shares and everything
 * derived from them. The volumes come from the class entries, so the tally must be computed
 * beforehand.
 */
#include "programs/pastov/core/souhrn.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/texty.h"
#include "programs/tabzasoba/tabzasoba.h"

#include <cmath>
#include <numbers>

namespace pastov {

double VypocitejSouhrn(TManualy225& p)
{
    const double plocha = p.Plocha;
    double redukovana = 0;
    for (TManual225& d : p.Dreviny) {
        // The stock found here is stored in the record, so a later call keeps it until it is set
        // to 0 again.
        if (d.TabZasoba <= 0) {
            // The codes as the notebook holds them, padded to three characters.
            const QString kod = KodNaText(d.KodTabZasDle);
            const QString tab = kod.isEmpty() ? Hodnota(ETabulka::Tab, KodNaText(d.KodDreviny)) : kod;
            d.TabZasoba = tabzasoba::TabulkovaZasoba(tab, int(std::nearbyint(d.StredniTloustka)),
                                                     int(std::nearbyint(d.StredniVyska)))
                              .ZT;
        }
        const double v = d.Stupne.empty() ? 0 : d.Stupne[0].Objem;
        d.Souhrn.DR_PLO_RED = d.TabZasoba > 0 ? v / d.TabZasoba : 0;
        redukovana += d.Souhrn.DR_PLO_RED;
    }
    const double zakm = plocha > 0 ? redukovana / plocha : 0;
    for (TManual225& d : p.Dreviny) {
        TSouhrnDreviny& s = d.Souhrn;
        const double v = d.Stupne.empty() ? 0 : d.Stupne[0].Objem;
        // The product guards both divisors. Stocks 300 and 75 with table stocks 400 and 300 give
        // reduced areas 0.75 and 0.25, so shares of 75 and 25 per cent; on 2 ha the first species
        // gets 1.5 ha.
        const double podil = d.TabZasoba * redukovana > 0 ? v / d.TabZasoba / redukovana * 100 : 0;
        s.DR_PLO = plocha * podil / 100;
        s.DR_KOD = Hodnota(ETabulka::Kod, KodNaText(d.KodDreviny)).toInt();
        s.DR_ZAST = podil;
        s.ZAKM = zakm;
        s.DR_ZAKM = zakm * podil / 100;
        s.DR_PLO_RHA = plocha > 0 ? s.DR_PLO_RED / plocha : 0;
        s.DR_ZAS_CEL = v;
        s.JEHL = Hodnota(ETabulka::JL, KodNaText(d.KodDreviny)) == QLatin1String("j");
        s.ZHA = plocha != 0 ? v / plocha : 0;
        s.DR_G = 0;
        // Entry 0 holds totals and is skipped. Dividing by 200 turns a diameter in cm into a
        // radius in m.
        for (std::size_t k = 1; k < d.Stupne.size(); ++k)
            s.DR_G += std::numbers::pi * std::pow(d.Stupne[k].Tloustka / 200, 2) * d.Stupne[k].Cetnost;
        s.GHA = plocha != 0 ? s.DR_G / plocha : 0;
        s.ObjemJedn = d.Stupne.empty() ? 0 : d.Stupne[0].ObjemJedn;
    }
    return zakm;
}

} // namespace pastov
