#pragma once
// Stocks, stocking and totals: storey totals over the species rows,
// stocking from the reduced areas, stocks from the yield-table stock, the
// felling percentage by age and regeneration period, the kind of proposed
// operation, the age class, totals over any subtree and the conifer and
// broadleaf sums.
#include <QtGlobal>

namespace forest {

class TEtaz;

// The felling percentage of a storey by its regeneration period (columns
// by decades 1-6) and its age less its rotation (rows by decades 0-7).
qint32 ProcentoTezby(qint32 obnovniDoba, qint32 vek, qint32 obmyti);

void InstallStocks();

} // namespace forest
