#pragma once
// nivelka --batch: one command of the data manager without a window (see the README).
#include <QStringList>
#include <QTextStream>

namespace nivelka {

// The exit code: 0 done, 1 bad usage or input, 2 failed, 4 unanswered.
int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace nivelka
