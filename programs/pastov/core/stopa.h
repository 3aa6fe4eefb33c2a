#pragma once
// The program directory of Pastov and its trace file PastovLog.log: created
// anew at every start, each line appended on its own (opened, written,
// closed). Nothing is written where the program directory cannot be written.
#include <QString>

namespace pastov {

// The directory of Pastov.INI, the curve files and the trace files; the
// running program's directory unless set.
QString AdresarProgramu();
void NastavAdresarProgramu(const QString& adresar);

// PastovLog.log created empty (at start).
void ZalozStopu();
// One line appended to PastovLog.log (when the program made it at start).
void Stopa(const QString& radek);

} // namespace pastov
