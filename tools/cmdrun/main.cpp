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

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first() == QLatin1String("-h") || args.first() == QLatin1String("--help")) {
        std::fputs("usage: cmdrun SCRIPT\n"
                   "Runs a command-language script line by line; prints each line's number, a tab and its results.\n",
                   args.size() == 1 ? stdout : stderr);
        return args.size() == 1 ? 0 : 2;
    }
    QStringList lines;
    if (!cmdrun::ReadScript(args.first(), lines)) {
        std::fprintf(stderr, "cmdrun: cannot read %s\n", args.first().toLocal8Bit().constData());
        return 1;
    }
    for (const QString& line : cmdrun::RunLines(lines))
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
