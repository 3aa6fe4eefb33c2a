#pragma once
// The chart of the outlook: the regeneration felling, the thinning and
// their sum over the decades, from the "Celkem" totals.
#include "programs/fendrik/vypocet.h"

#include "platform/charts/chart.h"

namespace fendrik {

platform::charts::TChart GrafVyhledu(const TVypocet& vypocet);

} // namespace fendrik
