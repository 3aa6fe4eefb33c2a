#pragma once
// The debug sheet of one projected species row: its identifying values and
// every decade state's first cohort (one column a state), then the further
// cohorts of each state.
#include "programs/fendrik/vstup.h"

namespace platform::office {
class TWorksheet;
}

namespace fendrik {

class TVypocet;

// The labels of rows 1..27 in column A.
QStringList PopiskyLadicihoListu();

// Fills the empty `list` with the row `radek` as the computation
// holds it now; `drevTab` is its growth table.
void VyplnLadiciList(platform::office::TWorksheet& list, const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet);

} // namespace fendrik
