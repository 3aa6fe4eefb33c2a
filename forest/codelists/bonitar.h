#pragma once
// The relative site class (1-9) of a species from its absolute site class
// and age, by the valuation tables of decree 295/95 Sb. (table A) and of
// decree 3/2008 Sb. (table B).
#include <QString>

namespace forest {

// 0 when it does not apply: a species outside the yield-table groups 0-12,
// or an absolute site class outside 10-41.
qint32 VypoctiBON_R(const QString& drevina, qint32 vek, qint32 bonitaA);
qint32 VypoctiBON_RDleVyhlOcen2008(const QString& drevina, qint32 vek, qint32 bonitaA);

// The 1-based row of table A (or B) for a yield-table group 0-12 and an
// age; 0 for another group.
qint32 RadekTabulkyBonit(bool tabulkaB, int skupina, qint32 vek);

} // namespace forest
