#pragma once
// galvet --batch: the checks without a window (see the README).
#include <QStringList>
#include <QTextStream>

namespace galvet {

// The whole command; the exit code (0 done, 1 bad usage or input, 2 the run
// ended by an error, 3 no unit).
int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace galvet
