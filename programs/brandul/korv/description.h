#pragma once
// The description page of the KORV book: the heading block of a stand
// (designations, areas, owner, danger zone, region, categories, the
// stand's description, the column headings) and the stand groups with
// their storeys and species rows.
#include "programs/brandul/korv/frame.h"

#include <vector>

namespace framework {
class TElement;
}
namespace forest {
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
} // namespace forest

namespace brandul::korv {

// The stand being drawn, with the compartment and subcompartment above it.
struct TPorostKORV {
    forest::TOddeleni* oddeleni = nullptr;
    forest::TDilec* dilec = nullptr;
    forest::TPorost* porost = nullptr;
};

// The lines a group takes on either page: over its storeys
// 1 + max(species rows, minimum lines).
int PocetRadkuSkupinyKORV(forest::TPorostniSkupina& skupina, const TRamecStranyKORV& r);
// The storeys of a group and the species rows of a storey, in list order.
std::vector<forest::TEtaz*> EtazeSkupiny(forest::TPorostniSkupina& skupina);
int PocetDrevin(forest::TEtaz& etaz);

void HlavickaPopisuKORV(const TPorostKORV& p, TRamecStranyKORV& r);
void SkupinaPopisKORV(forest::TPorostniSkupina& skupina, TRamecStranyKORV& r);

// The sum of the stand-group areas below an element, each stand counted
// by its POR_P.
double PlochaSkupinPod(forest::TPorost& porost);
double PlochaSkupinPod(forest::TDilec& dilec);
double PlochaSkupinPod(forest::TOddeleni& oddeleni);

} // namespace brandul::korv
