// kemrun: compiles and runs a KEM program.
//
//   kemrun [--compile-only] [--stop-after SECONDS] [--data DIR] FILE
//
// FILE (Windows-1250) is compiled in a headless world with every class
// registered and run on its script thread; afterwards the lines of the
// object model's string list OUTPUT are printed. Exit codes: 0 done,
// 1 unreadable file, 2 a wrong call or a compile error (FILE:LINE:COLUMN:
// message on stderr, nothing runs), 3 run-time error (FILE:LINE: message),
// 4 stopped.
#include "tools/kemrun/kemrun.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char kUsage[] = "Použití: kemrun [--compile-only] [--stop-after SEKUNDY] [--data ADRESÁŘ] SOUBOR\n"
                      "Přeloží a spustí program KEM; vypíše řádky seznamu OUTPUT modelu objektů.\n";

int Run(const QStringList& args)
{
    kemrun::TOptions options;
    QString error;
    if (!kemrun::ParseArguments(args, options, error)) {
        std::fprintf(stderr, "kemrun: %s\n%s", error.toUtf8().constData(), kUsage);
        return platform::cli::kWrongCall;
    }
    if (options.Help) {
        std::fputs(kUsage, stdout);
        return kemrun::Ok;
    }
    const kemrun::TOutcome outcome = kemrun::Run(options);
    for (const QString& line : outcome.Output)
        std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    if (!outcome.Error.isEmpty())
        std::fprintf(stderr, "%s\n", outcome.Error.toUtf8().constData());
    return outcome.Exit;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
