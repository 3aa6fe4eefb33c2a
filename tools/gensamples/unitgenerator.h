#pragma once
// Writes the sample forest management unit and the empty template set from
// the readable sources in samples/sources/unit (one CSV file a table, rows
// keyed by the designations of their parents, the columns named as the
// table-set declaration names them). The rows are written straight through
// the dataset layer, with IDs, links and counters of the generator's own.
#include <QString>

namespace gensamples {

// Writes `outDir`/ZDROJ (the sample unit), `outDir`/PRAZDDATA/ZDROJ (every
// table of the set, empty) and `outDir`/PRAZDDATA/PHS (the per-stand tables
// of the management-set directory, empty). Answers the tables written.
// With `kopii` above 1 the unit is the sample repeated that many times
// (compartments numbered on, 25 stands a copy): the large unit of the
// benchmarks.
int GenerateUnit(const QString& unitSourcesDir, const QString& outDir, int kopii = 1);

// Stands in one copy of the sample.
constexpr int kPorostuVzorku = 25;

} // namespace gensamples
