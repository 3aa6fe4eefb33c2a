#pragma once
// How the stocks of species rows were entered and their recomputation: the
// yield-table stocks and control values of a row, its marker of how the
// stock was entered (stored, or told by the colours of its cells), and the
// recomputation of every stock of a storey from what was entered. Every
// computation here works on the values over bark.
#include "forest/model/standgroup.h"

#include <vector>

namespace forest {

// Halves to even, as every rounding of the stocks.
qint32 Zaokrouhli(double x);
// The area of the stand group of the storey (of the row).
double PlochaSkupiny(TEtaz* etaz);
double PlochaSkupiny(TDrevina& drevina);
// The stocks of the row's share by the yield tables at the storey's
// stocking: per hectare and in the group.
qint32 VypoctenaZasobaHa(TDrevina& drevina);
qint32 VypoctenaZasobaCelkem(TDrevina& drevina);
// The stems of the row's total stock at the tables' mean stem; 0 without one.
qint32 PocetKmenuVypocteny(TDrevina& drevina);
// The yield-table basal area per hectare (0 when the merchantable volume of
// the mean stem is none, as for small trees).
double TabulkovaZakladna(TDrevina& drevina);
// The sum of the rows' shares.
qint32 SoucetZastoupeni(const std::vector<TDrevina*>& rady);
// Whether the row's cell of the property holds a value typed by hand.
bool Modra(TDrevina& drevina, const char* vlastnost);

// The marker of a row: from its cell colours when it has cell properties,
// else from the stored digits.
TZpZadZas ZpZadZas(TDrevina& drevina);
// 0 when no row of the storey was entered by hand, 1 when every row was,
// 2 when some were.
qint32 ZpusobZadaniZasob(TEtaz& etaz);
// The row that takes what is left of the shares to 100; nullptr without rows.
TDrevina* DrevinaProDorovnaniZastoupeni(TEtaz& etaz);
// Recomputes every stock of the storey from what was entered, then its
// thinning and felling volumes.
void VypoctiZasoby(TEtaz& etaz);

void InstallStockEntry();

} // namespace forest
