#pragma once
// The area checks of stand groups and land rows: the plan area against the
// official area and the GIS area by the quality of the area, both against
// the sums the P0110 walk took from the GIS area table, and the kind
// abbreviations of the non-forest, other-land and remaining-land rows
// (codes 68 to 71, 98, 101, 102, 123).
#include "programs/galvet/kontroly/pravidla.h"

namespace galvet {

std::span<const TPravidlo> PravidlaPloch();

} // namespace galvet
