#pragma once
// Starting another program of the suite and going on at once.
//
// The suite names its programs as Windows files ("Zitmar.exe"); here a
// program file has no ".exe". A program is looked up in its directory (the
// directory of the running program for a bare name) whatever its letter
// case, and with or without ".exe".
#include <QString>
#include <QStringList>

namespace dialogs {

// The program file `name` (or path) of the suite; a bare name is looked up
// in `dir`, by default the directory of the running program. Empty when no
// such program file exists.
QString NajdiProgramSady(const QString& name, const QString& dir = {});

// Starts the program with the parameters (each one argument) without
// waiting for it; the process id, 0 when it could not be started. Nothing
// is reported: a missing program is simply not started.
qint64 SpustProgram(const QString& applicationPath, const QStringList& parameters);

// The information panel "Zitmar.exe" beside the running program, told the
// running program's path and "1"; 0 when it could not be started.
qint64 SpustZitmar();

} // namespace dialogs
