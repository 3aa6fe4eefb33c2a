// gensamples <sourcesdir> <outdir>: writes the sample code lists and
// management-set tables of <sourcesdir> (tables.ini and the CSV files) as
// Paradox tables into <outdir>/CISELNIK and <outdir>/PHS, and the sample
// forest unit of <sourcesdir>/unit into <outdir>/ZDROJ beside the empty
// template set <outdir>/PRAZDDATA/{ZDROJ,PHS}.
#include "tools/gensamples/samplegenerator.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>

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
        int written = gensamples::GenerateSamples(args[1], args[2]);
        written += gensamples::GenerateUnit(QDir(args[1]).filePath(QStringLiteral("unit")), args[2]);
        std::printf("gensamples: %d tables written into %s\n", written, qPrintable(args[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gensamples: %s\n", e.what());
        return 1;
    }
}
