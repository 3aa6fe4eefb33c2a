#pragma once
// The computation of one species of a stand as the notebook does it: the
// mean-stem diameter from the basal area of the tally, and the stock from
// the nearest volume curve.
#include "programs/pastov/core/porost.h"

#include <QStringList>

#include <optional>

namespace pastov {

// The basal-area mean diameter (cm) of the tally; none when it has no trees.
std::optional<double> KruhovaTloustka(const TManual225& drevina);

// The mean diameter derived from the basal area when none is given or the
// given one was itself derived; a typed diameter is kept. False when the
// tally has no trees.
bool OdvodTloustku(TManual225& drevina);

// The curve, the volumes of one tree and of the classes and their totals
// from the curve files of `krivky`. Answers the warnings for the user (each
// as its lines); the species stays not computed when it has no mean height
// or no curve. Damaged curve files throw std::runtime_error.
std::vector<QStringList> VypocitejZasobu(const QString& krivky, TManual225& drevina);

} // namespace pastov
