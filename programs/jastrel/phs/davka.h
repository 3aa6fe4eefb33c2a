#pragma once
// jastrel --batch: the management-set rules of a unit loaded, imported,
// checked and saved without a window (see the README).
#include <QStringList>
#include <QTextStream>

namespace jastrel {

// The exit code: 0 done, 1 bad usage or input, 2 the save failed.
int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace jastrel
