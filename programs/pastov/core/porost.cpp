/*
 * Answers what follows from the fields of a stand alone: its key text, whether its species are
 * computed, and the number of diameter classes.
 */
#include "programs/pastov/core/porost.h"

#include "programs/pastov/core/texty.h"

#include <cmath>

namespace pastov {

QString TManualy225::Klic() const
{
    return KlicPorostu(Lhc, Odd, Dil, Por, Psk, Etaz);
}

bool TManualy225::VseVypocteno() const
{
    if (Dreviny.empty())
        return false;
    for (const TManual225& d : Dreviny)
        if (!d.Vypocteno)
            return false;
    return true;
}

int PocetTlStupnu(int sirka, double prvni)
{
    if (sirka < 1)
        return 0;
    // Width 4 from 10 cm gives 80 / 4 + 1 = 21 classes.
    return int(std::nearbyint((90 - prvni) / sirka)) + 1;
}

} // namespace pastov
