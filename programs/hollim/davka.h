#pragma once
// Hollim without a window: the recognised seed stands of the unit into
// TGENKL.DB.
#include <QStringList>
#include <QTextStream>

namespace hollim {

int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace hollim
