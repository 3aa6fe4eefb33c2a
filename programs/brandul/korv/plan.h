#pragma once
// The plan page of the KORV book: per storey the planned fellings by
// species, the urgency and areas of thinning and cleaning and the planned
// afforestation by species, on the same lines as the description page.
#include "programs/brandul/korv/description.h"

#include <array>

namespace brandul::korv {

// The column edges P0..P21 of the plan page and the left edge PD of its
// designation block, from the frame's geometry.
struct TSloupcePlanu {
    std::array<int, 22> P{};
    int PD = 0;
};
TSloupcePlanu SloupcePlanu(const TRamecStranyKORV& r);

void HlavickaPlanuKORV(const TPorostKORV& p, TRamecStranyKORV& r);
void SkupinaPlanKORV(forest::TPorostniSkupina& skupina, TRamecStranyKORV& r);

// The felling values of a storey's species columns: the felling of each of
// the four species (0 when none) and the rest of conifers and broadleaves.
struct TTezbaDrevin {
    std::array<int, 4> druh{};
    int ostatniJehlicnate = 0;
    int ostatniListnate = 0;
};
TTezbaDrevin TezbaDrevin(forest::TEtaz& etaz, const QStringList& druhy);

} // namespace brandul::korv
