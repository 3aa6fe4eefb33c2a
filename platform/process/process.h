#pragma once
// Starting another program without waiting for it.
//
// The program is given by its absolute path and its arguments as a list:
// each item reaches the new program as one argument, whatever blanks or
// quotes it holds; no command line is joined and no shell is involved. The
// new program inherits the environment and the current directory, runs
// detached (it outlives the caller and leaves no zombie behind) and is
// never waited for.
#include <QString>
#include <QStringList>

namespace platform {

// The process id of the started program; 0 when it could not be started
// (a relative path, no such file, not executable, or the start failed).
qint64 StartDetached(const QString& program, const QStringList& arguments);

} // namespace platform
