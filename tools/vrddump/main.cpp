// vrddump: prints a model file (.VRD) as readable text.
//
//   vrddump FILE...
//
// Model layout files ("VRD0") are shown record by record from the file's own
// class table; component streams ("TPF0") are loaded through the registered
// classes and shown as the element tree they hold. Exit status 1 when a file
// is missing, has an unknown layout or is damaged.
#include "tools/vrddump/dumpfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("-h") || args.first() == QLatin1String("--help")) {
        std::fputs("usage: vrddump FILE...\n"
                   "Prints each model file (VRD0) or component stream (TPF0) as readable text.\n",
                   args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    bool ok = true;
    for (const QString& path : args) {
        if (args.size() > 1)
            std::printf("== %s\n", path.toLocal8Bit().constData());
        const vrddump::TDumpResult result = vrddump::DumpFile(path);
        std::fputs(result.text.toUtf8().constData(), stdout);
        ok = ok && result.ok;
    }
    return ok ? 0 : 1;
}
