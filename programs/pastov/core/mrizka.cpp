/*
 * Lays the species records of a stand out as text cells: a header, one row per species and a
 * totals row, each eleven cells wide, with cells left empty where nothing applies. The stock of a
 * species goes both into its own row and into the conifer or broadleaf sum of the last row. The
 * sums run over the unrounded stocks, not over the formatted texts.
 */
#include "programs/pastov/core/mrizka.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/texty.h"

#include "platform/text/numbers.h"

namespace pastov {
namespace {

constexpr int kSloupcu = 11;

QString F(double v, int sirka, int desetin)
{
    return platform::FormatFixedWidth(v, sirka, desetin);
}

} // namespace

QStringList HlavickaSouhrnu()
{
    return {QStringLiteral("Dřev."),    QStringLiteral("Zast"),      QStringLiteral("Red.pl."),
            QStringLiteral("Skut.pl."), QStringLiteral("D"),         QStringLiteral("H"),
            QStringLiteral("V"),        QStringLiteral("Tab.zás."),  QStringLiteral("Zás.jehl."),
            QStringLiteral("Zás.list."), QStringLiteral("Zás.skut.")};
}

double ZasobaDreviny(const TManual225& d)
{
    // A record without any class entries counts as stock 0; entry 0 may be read only after this
    // check.
    return d.Stupne.empty() ? 0 : d.Stupne[0].Objem;
}

bool JeJehlicnan(const TManual225& d)
{
    return Hodnota(ETabulka::JL, KodNaText(d.KodDreviny)) == QLatin1String("j");
}

std::vector<QStringList> MrizkaSouhrnu(const TManualy225& p, bool vypocteno)
{
    std::vector<QStringList> m{HlavickaSouhrnu()};
    double jehl = 0, list = 0, redukovana = 0;
    for (const TManual225& d : p.Dreviny) {
        QStringList r(kSloupcu);
        const double v = ZasobaDreviny(d);
        r[0] = KodNaText(d.KodDreviny);
        r[4] = F(d.StredniTloustka, 2, 0);
        r[5] = F(d.StredniVyska, 2, 0);
        if (d.TabZasoba > 0)
            r[7] = F(d.TabZasoba, 5, 0);
        const bool j = JeJehlicnan(d);
        // A conifer with stock 120 fills columns 8 and 10 and leaves 9 empty; any other species
        // fills 9 and 10.
        r[j ? 8 : 9] = F(v, 6, 0);
        r[10] = F(v, 6, 0);
        (j ? jehl : list) += v;
        // These cells come from the results that VypocitejSouhrn stores in the record, so the
        // caller sets the flag only after that has run.
        if (vypocteno) {
            const TSouhrnDreviny& s = d.Souhrn;
            r[1] = F(s.DR_ZAST, 3, 0);
            r[2] = F(s.DR_PLO_RED, 8, 2);
            r[3] = F(s.DR_PLO, 8, 2);
            r[6] = F(d.Stupne.empty() ? 0 : d.Stupne[0].ObjemJedn, 5, 2);
            redukovana += s.DR_PLO_RED;
        }
        m.push_back(r);
    }
    QStringList celkem(kSloupcu);
    celkem[8] = F(jehl, 6, 0);
    celkem[9] = F(list, 6, 0);
    celkem[10] = F(jehl + list, 6, 0);
    if (vypocteno)
        celkem[2] = F(redukovana, 8, 2);
    m.push_back(celkem);
    return m;
}

} // namespace pastov
