#pragma once
// The code-list and reference-table checks: coded values of the data looked
// up in the unit's code lists, and values that the model derives from
// reference tables and management-set rules compared with the stored ones
// (codes 7 to 41, 97, 105 to 108, 120, 124 to 128).
#include "programs/galvet/kontroly/pravidla.h"

namespace galvet {

std::span<const TPravidlo> PravidlaCiselniku();

} // namespace galvet
