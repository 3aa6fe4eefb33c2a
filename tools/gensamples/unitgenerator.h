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
int GenerateUnit(const QString& unitSourcesDir, const QString& outDir);

} // namespace gensamples
