#pragma once
// Pieces of the key and sort texts of the row classes.
#include <QChar>
#include <QString>

namespace forest {

// The compartment number right-aligned in 4 characters, filled with `fill`.
QString CisloOddeleni(qint32 odd, QChar fill);
// The number in `digits` digits, filled with "0" on the left.
QString CislicePevne(qint32 number, int digits);

} // namespace forest
