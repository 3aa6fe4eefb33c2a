// kemrun: compiles and runs a KEM program.
//
//   kemrun [--compile-only] [--stop-after SECONDS] [--data DIR] FILE
//
// FILE (Windows-1250) is compiled in a headless world with every class
// registered and run on its script thread; afterwards the lines of the
// object model's string list OUTPUT are printed. Exit codes: 0 done,
// 1 bad usage or unreadable file, 2 compile error (FILE:LINE:COLUMN: message
// on stderr, nothing runs), 3 run-time error (FILE:LINE: message), 4 stopped.
#include "tools/kemrun/kemrun.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kemrun::TOptions options;
    QString error;
    if (!kemrun::ParseArguments(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "kemrun: %s\nusage: kemrun [--compile-only] [--stop-after SECONDS] [--data DIR] FILE\n",
                     error.toUtf8().constData());
        return kemrun::Usage;
    }
    const kemrun::TOutcome outcome = kemrun::Run(options);
    for (const QString& line : outcome.Output)
        std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    if (!outcome.Error.isEmpty())
        std::fprintf(stderr, "%s\n", outcome.Error.toUtf8().constData());
    return outcome.Exit;
}
