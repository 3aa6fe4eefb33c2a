#pragma once
// Sklavo without a window: the computation over the chosen unit,
// Sklavo.xlsx, the list printed one line per entry and, when asked, the
// printed list and entry pages as PDF.
#include <QStringList>
#include <QTextStream>

namespace sklavo {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace sklavo
