#pragma once
// One stand of the KORV management book: an optional title page, then the
// stand groups laid out on pairs of pages, the description page on the
// left and the plan page on the right, the same groups on both.
#include "programs/brandul/korv/plan.h"

namespace brandul::korv {

// The page mode of "Způsob tisku": left pages only, right pages only, both.
enum class TRezimKORV { JenLeve = 0, JenPrave = 1, Oboustranne = 2 };

// Prints the stand into the frame; adds the pages it finished (the title
// page not counted) to `strana`. A group taller than an empty page is
// drawn alone on its own page, running past the bottom, and the loop goes
// on with the next group.
void TiskniPorostKORV(const TPorostKORV& p, int& strana, int jenStrana, TRezimKORV rezim, TRamecStranyKORV& r);

// Ends a page: the printer starts a new one; the pages of this call grow.
void DalsiStranaKORV(TRamecStranyKORV& r);

} // namespace brandul::korv
