#pragma once
// The texts of the summary grid: the header row, one row per species and
// the totals row, as the summary window shows them and the workbook
// copies them.
#include "programs/pastov/core/porost.h"

#include <QStringList>

#include <vector>

namespace pastov {

// The column headers "Dřev.", "Zast", … "Zás.skut.".
QStringList HlavickaSouhrnu();

// Row 0 the header, rows 1..N the species, row N + 1 the totals. Before
// the computation (`vypocteno` false) a species row shows its code, mean
// diameter and height, its table stock when above 0 and its stock; after
// it also its share, areas and mean volume of one tree, and the totals row
// the sum of the reduced areas.
std::vector<QStringList> MrizkaSouhrnu(const TManualy225& porost, bool vypocteno);

// The stock of a species: the volume of its whole tally.
double ZasobaDreviny(const TManual225& drevina);
// The conifer mark of a species by its group in the species tables.
bool JeJehlicnan(const TManual225& drevina);

} // namespace pastov
