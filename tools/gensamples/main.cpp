// gensamples <sourcesdir> <outdir>: writes the sample code lists and
// management-set tables of <sourcesdir> (tables.ini and the CSV files) as
// Paradox tables into <outdir>/CISELNIK and <outdir>/PHS.
#include "tools/gensamples/samplegenerator.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: gensamples <sourcesdir> <outdir>\n");
        return 2;
    }
    try {
        const int written = gensamples::GenerateSamples(args[1], args[2]);
        std::printf("gensamples: %d tables written into %s\n", written, qPrintable(args[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gensamples: %s\n", e.what());
        return 1;
    }
}
