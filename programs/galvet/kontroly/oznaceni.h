#pragma once
// The designation, structure and text checks: letters and unbroken series of
// subcompartments and stands, storey designations with their number and
// index, stand-group designations, empty stands and the lengths of free
// texts (codes 1 to 6, 56, 82 to 87, 117, 122, 130, 131, 135, 137).
#include "programs/galvet/kontroly/pravidla.h"

namespace galvet {

std::span<const TPravidlo> PravidlaOznaceni();

} // namespace galvet
