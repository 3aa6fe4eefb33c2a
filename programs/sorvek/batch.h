#pragma once
// The headless run of Sorvek: the unit opened as the window's first show
// does, then the calculation of every output table with the options given.
#include <QStringList>
#include <QTextStream>

namespace sorvek {

// `argumenty` without the program's name; the exit code.
int SpustDavku(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace sorvek
