// gensamples [--porostu N] <sourcesdir> <outdir>: writes the sample code lists and
// management-set tables of <sourcesdir> (tables.ini and the CSV files) as
// Paradox tables into <outdir>/CISELNIK and <outdir>/PHS, and the sample
// forest unit of <sourcesdir>/unit into <outdir>/ZDROJ beside the empty
// template set <outdir>/PRAZDDATA/{ZDROJ,PHS}, and the sample management-set
// rules of <sourcesdir>/rules as model files into <outdir>/PHS. With --porostu N it writes
// only a large unit (the sample repeated to about N stands) there. With
// --pred-upravami <outdir> it writes only an empty unit in the layout from
// before the upgrades of the data module into <outdir>/ZDROJ.
#include "storage/paradox98/ovr98.h"
#include "tools/gensamples/rulesgenerator.h"
#include "tools/gensamples/samplegenerator.h"
#include "tools/gensamples/unitgenerator.h"
#include "tools/gensamples/unitgenerator97.h"

#include <QDir>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--pred-upravami")) {
        try {
            const QString cil = QDir(args[2]).filePath(QStringLiteral("ZDROJ"));
            QDir().mkpath(cil);
            storage::VytvorSaduPredUpravami(cil);
            std::printf("gensamples: the old layout written into %s\n", qPrintable(cil));
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gensamples: %s\n", e.what());
            return 1;
        }
    }
    int porostu = 0;
    if (args.size() == 5 && args[1] == QLatin1String("--porostu")) {
        porostu = args[2].toInt();
        args.remove(1, 2);
    }
    if (args.size() != 3 || (porostu == 0 && app.arguments().size() == 5)) {
        std::fprintf(stderr, "usage: gensamples [--porostu N] <sourcesdir> <outdir> | --pred-upravami <outdir>\n");
        return 2;
    }
    try {
        if (porostu > 0) {
            // A large unit only: the sample repeated to about N stands.
            const int kopii = (porostu + gensamples::kPorostuVzorku - 1) / gensamples::kPorostuVzorku;
            gensamples::GenerateUnit(QDir(args[1]).filePath(QStringLiteral("unit")), args[2], kopii);
            gensamples::GenerateUnit97(QDir(args[1]).filePath(QStringLiteral("unit")), args[2], kopii);
            std::printf("gensamples: a unit of %d stands written into %s\n", kopii * gensamples::kPorostuVzorku,
                        qPrintable(args[2]));
            return 0;
        }
        int written = gensamples::GenerateSamples(args[1], args[2]);
        written += gensamples::GenerateUnit(QDir(args[1]).filePath(QStringLiteral("unit")), args[2]);
        written += gensamples::GenerateUnit97(QDir(args[1]).filePath(QStringLiteral("unit")), args[2]);
        written += gensamples::GenerateRules(QDir(args[1]).filePath(QStringLiteral("rules")),
                                             QDir(args[2]).filePath(QStringLiteral("PHS")));
        std::printf("gensamples: %d tables written into %s\n", written, qPrintable(args[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gensamples: %s\n", e.what());
        return 1;
    }
}
