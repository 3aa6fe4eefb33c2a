#pragma once
// The storey checks: clearings and afforestation, felling, thinning and
// cleaning areas against the group area, urgencies and numbers of
// interventions, stocking, species shares, soil-improving species, and a
// few rules over a whole stand group (codes 42 to 60, 62 to 64, 67, 89 to
// 93, 96, 100, 104, 111, 112, 114, 118, 129, 133, 136, 138).
#include "programs/galvet/kontroly/pravidla.h"

namespace galvet {

std::span<const TPravidlo> PravidlaEtazi();

} // namespace galvet
