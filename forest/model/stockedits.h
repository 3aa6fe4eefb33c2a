#pragma once
// The stock values of a species row as a grid and the stores write them:
// the edited-value setters (which mark the row as edited only when the
// value changes), the setters of the first-generation store, the
// recomputation of a row's dependent stocks from the one typed in, the
// computed site class, the thinning diameters and a few species values.
namespace forest {

class TDrevina;

// Recomputes the row's dependent stock values (over bark) from the one its
// marker says was typed in; only the values that change mark it as edited.
void VypoctiZasobyDreviny(TDrevina& drevina);

void InstallStockEdits();

} // namespace forest
