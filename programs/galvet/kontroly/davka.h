#pragma once
// galvet --batch: the checks without a window (see the README).
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace galvet {

// Prints the error table of a data directory to a PDF file (the printed
// list lives above this library, in a Qt Gui one).
using TTiskSeznamu = std::function<void(const QString& adresar, const QString& pdf)>;

// The whole command; `--tisk` uses `tisk` (refused without one); the exit code (0 done, 1 bad usage or input, 2 the run
// ended by an error, 3 no unit).
int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err, const TTiskSeznamu& tisk = {});

} // namespace galvet
