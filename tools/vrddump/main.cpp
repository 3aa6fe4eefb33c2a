// vrddump: prints a model file (.VRD) as readable text.
//
//   vrddump FILE...
//
// Model layout files ("VRD0") are shown record by record from the file's own
// class table; component streams ("TPF0") are loaded through the registered
// classes and shown as the element tree they hold. Exit status 1 when a file
// is missing, has an unknown layout or is damaged.
#include "tools/vrddump/dumpfile.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <limits>

namespace {

const platform::cli::TUsage kUsage{"Použití: vrddump SOUBOR…\n"
                                   "Vypíše každý soubor modelu (VRD0) nebo proud komponent (TPF0) jako čitelný text.\n",
                                   1, std::numeric_limits<qsizetype>::max()};

int Dump(const QStringList& args)
{
    QTextStream out(stdout), err(stderr);
    const platform::cli::TCommandLine cmd(args, {});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QStringList& paths = cmd.Positional();
    bool ok = true;
    for (const QString& path : paths) {
        if (paths.size() > 1)
            std::printf("== %s\n", path.toLocal8Bit().constData());
        const vrddump::TDumpResult result = vrddump::DumpFile(path);
        std::fputs(result.text.toUtf8().constData(), stdout);
        ok = ok && result.ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Dump(QCoreApplication::arguments().mid(1)); });
}
