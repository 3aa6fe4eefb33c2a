// cmdrun: runs a command-language script line by line.
//
//   cmdrun SCRIPT
//
// The script (Windows-1250, as the suite's .KEM files) runs over a new world
// with every framework and forest class registered and ByDDE on. Each script
// line prints one line: its number, a tab and its result lines joined with
// "|" (errors as "ERROR <code>: <text>", their line breaks as blanks). Exit status 1 when the script
// cannot be read.
#include "tools/cmdrun/cmdrun.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const platform::cli::TUsage kUsage{"Použití: cmdrun SKRIPT\n"
                                   "Spustí skript příkazového jazyka řádek po řádku; vypíše číslo každého řádku, "
                                   "tabulátor a jeho výsledky.\n",
                                   1, 1};

int Run(const QStringList& args)
{
    QTextStream out(stdout), err(stderr);
    const platform::cli::TCommandLine cmd(args, {});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QString script = cmd.Positional().first();
    QStringList lines;
    if (!cmdrun::ReadScript(script, lines)) {
        std::fprintf(stderr, "cmdrun: skript %s nelze přečíst\n", script.toUtf8().constData());
        return 1;
    }
    for (const QString& line : cmdrun::RunLines(lines))
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
