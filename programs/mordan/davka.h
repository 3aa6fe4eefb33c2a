#pragma once
// Mordan without a window: the recapitulation of the unit into TMORDAN.DB.
#include <QStringList>
#include <QTextStream>

namespace mordan {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace mordan
