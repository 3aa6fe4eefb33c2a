#pragma once
// Fendrik without a window: the outlook of the unit computed with the
// options of the command line, the chart's points printed.
#include <QStringList>
#include <QTextStream>

namespace fendrik {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace fendrik
