#pragma once
// Writes the sample forest management unit also as a first-generation set,
// from the same readable sources as the second-generation one
// (samples/sources/unit): each CSV row goes into the first-generation table
// of the same name, columns that table does not have are left out, and the
// other and remaining land rows hang under their compartment.
#include <QString>

namespace gensamples {

// Writes `outDir`/ZDROJ97 (the sample unit; with `kopii` above 1 repeated
// as the large unit) and `outDir`/PRAZDDATA/ZDROJ97 (every table, empty).
// Answers the tables written.
int GenerateUnit97(const QString& unitSourcesDir, const QString& outDir, int kopii = 1);

} // namespace gensamples
