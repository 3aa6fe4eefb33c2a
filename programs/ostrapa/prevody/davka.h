#pragma once
// The headless command of Ostrapa: one conversion run as its button runs
// it, the choices taken from the arguments, the questions answered by
// --odpoved and written to the error stream.
#include <QStringList>
#include <QTextStream>

namespace ostrapa {

// `argumenty` without the program's name; `adresarProgramu` is the default
// of --nastaveni. Answers the exit code (TKod).
int SpustDavku(const QStringList& argumenty, const QString& adresarProgramu, QTextStream& out, QTextStream& err);

} // namespace ostrapa
