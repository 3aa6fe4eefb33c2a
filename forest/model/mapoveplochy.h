#pragma once
// The felling map's areas of a stand group: the group's sums of the storey
// intervention areas, their setters that load a map area into the storeys
// (a final felling into the storeys that carry one, a thinning or cleaning
// into its single storey, the rest reported as not loadable), the map values
// per intervention code, and their take-over with the percentages that
// scale the map areas and the felling volumes.
namespace forest {

class TOddeleni;

// Every stand group of the compartment takes over its map areas, then its
// felling volumes are scaled.
void PrevezmiP0135(TOddeleni& oddeleni);

void InstallMapovePlochy();

} // namespace forest
