#pragma once
// The summary of a stand by species: table stocks, reduced and actual areas,
// shares, stocking, stocks and basal areas.
#include "programs/pastov/core/porost.h"

namespace pastov {

// Computes the summary of every species into its record and answers the
// stocking of the stand. A table stock above 0 in a record is kept; others
// come from the table-stock equations of the record's table species at its
// rounded mean diameter and height.
double VypocitejSouhrn(TManualy225& porost);

} // namespace pastov
