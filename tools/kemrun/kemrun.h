#pragma once
// Compiles and runs a KEM program over a headless world in which every
// class is registered. The object model holds an empty string list
// "OUTPUT"; a program appends lines to it with
// WORLD.ObjectModel\OUTPUT.NextValue := ...
#include <QString>
#include <QStringList>

namespace kemrun {

enum TExit { Ok = 0, Usage = 1, CompileFailed = 2, RunFailed = 3, Stopped = 4 };

struct TOptions {
    QString File;
    bool CompileOnly = false;
    double StopAfterSeconds = -1; // < 0: never
    QString DataDir;
    bool Help = false; // --help: the usage printed, nothing run
};

struct TOutcome {
    int Exit = Ok;
    QStringList Output; // the lines of OUTPUT
    QString Error;      // "FILE:LINE:COLUMN: message" or "FILE:LINE: message"
};

// Parses the arguments (without the program name; options in any order);
// false with a message in `error` on bad usage.
bool ParseArguments(const QStringList& args, TOptions& options, QString& error);
// Needs a QCoreApplication.
TOutcome Run(const TOptions& options);

} // namespace kemrun
