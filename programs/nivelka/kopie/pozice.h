#pragma once
// The target list kept on the element selected in the source list: the
// compartment found from the top, then the subcompartment, stand and stand
// group from there, as deep as they match; a compartment the target lacks
// leaves the list at its end (the search does not come back).
#include "programs/nivelka/kopie/kopirovani.h"

#include <vector>

namespace nivelka {

// The row of `cil` to make current for the source row `zdroj`; `aktualni`
// when nothing is searched (no ODD in the source row).
int PoziceCile(const TRadekSeznamu& zdroj, const std::vector<TRadekSeznamu>& cil, int aktualni);

} // namespace nivelka
