#pragma once
// Increments of a species row: its reduced area, the current and mean
// increments per hectare from the growth table of the code list, the same
// scaled to the reduced area, and the current increment as entered (at
// most 999).
namespace forest {

class TDrevina;

// Stocking / 10 × the storey's partial area × the share / 100.
double RedukovanaPlocha(TDrevina& drevina);

void InstallPrirustky();

} // namespace forest
