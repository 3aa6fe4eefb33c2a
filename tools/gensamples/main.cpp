// gensamples [--porostu N] <sourcesdir> <outdir>: writes the sample code lists and
// management-set tables of <sourcesdir> (tables.ini and the CSV files) as
// Paradox tables into <outdir>/CISELNIK and <outdir>/PHS, and the sample
// forest unit of <sourcesdir>/unit into <outdir>/ZDROJ beside the empty
// template set <outdir>/PRAZDDATA/{ZDROJ,PHS} (its PHS with the code lists a
// unit reads and an import writes), and the sample management-set
// rules of <sourcesdir>/rules as model files into <outdir>/PHS. With --porostu N it writes
// only a large unit (the sample repeated to about N stands) there. With
// --pred-upravami <outdir> it writes only an empty unit in the layout from
// before the upgrades of the data module into <outdir>/ZDROJ. The options
// stand in any order; --help prints the usage.
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "tools/gensamples/rulesgenerator.h"
#include "tools/gensamples/samplegenerator.h"
#include "tools/gensamples/unitgenerator.h"
#include "tools/gensamples/unitgenerator97.h"

#include <QDir>

#include <QCoreApplication>

#include <cstdio>

namespace {

const platform::cli::TUsage kUsage{
    "Použití: gensamples [--porostu POČET] ZDROJE VÝSTUP\n"
    "         gensamples --pred-upravami VÝSTUP\n"
    "Zapíše vzorová data (číselníky, tabulky hospodářských souborů, vzorový celek, šablony)\n"
    "z adresáře ZDROJE do adresáře VÝSTUP; s --porostu jen velký celek o zhruba POČET porostech;\n"
    "s --pred-upravami jen prázdnou sadu v rozvržení před úpravami do VÝSTUP/ZDROJ.\n",
    0, 2};

// The template set's management-set directory gets the code lists that a
// unit reads and an import writes there, empty, in the sample's layout.
int SablonaCiselnikuPHS(const QString& sourcesDir, const QString& outDir)
{
    return gensamples::WriteEmptyTables(sourcesDir, storage::TabulkyCiselnikuPHS(),
                                        QDir(outDir).filePath(QStringLiteral("PRAZDDATA/PHS")));
}

int Generate(const QStringList& args)
{
    QTextStream out(stdout), err(stderr);
    const platform::cli::TCommandLine cmd(args, {{"--porostu", true}, {"--pred-upravami", true}});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QStringList& dirs = cmd.Positional();
    if (cmd.Has("--pred-upravami") && !cmd.Has("--porostu") && dirs.isEmpty()) {
        const QString cil = QDir(cmd.Value("--pred-upravami")).filePath(QStringLiteral("ZDROJ"));
        QDir().mkpath(cil);
        storage::VytvorSaduPredUpravami(cil);
        std::printf("gensamples: the old layout written into %s\n", qPrintable(cil));
        return 0;
    }
    bool countOk = true;
    const int porostu = cmd.Has("--porostu") ? cmd.Value("--porostu").toInt(&countOk) : 0;
    if (cmd.Has("--pred-upravami") || !countOk || porostu < 0 || (cmd.Has("--porostu") && porostu == 0) ||
        dirs.size() != 2)
        return platform::cli::BadUse({}, kUsage, err);
    if (porostu > 0) {
        // A large unit only: the sample repeated to about N stands.
        const int kopii = (porostu + gensamples::kPorostuVzorku - 1) / gensamples::kPorostuVzorku;
        gensamples::GenerateUnit(QDir(dirs[0]).filePath(QStringLiteral("unit")), dirs[1], kopii);
        SablonaCiselnikuPHS(dirs[0], dirs[1]);
        gensamples::GenerateUnit97(QDir(dirs[0]).filePath(QStringLiteral("unit")), dirs[1], kopii);
        std::printf("gensamples: a unit of %d stands written into %s\n", kopii * gensamples::kPorostuVzorku,
                    qPrintable(dirs[1]));
        return 0;
    }
    int written = gensamples::GenerateSamples(dirs[0], dirs[1]);
    written += gensamples::GenerateUnit(QDir(dirs[0]).filePath(QStringLiteral("unit")), dirs[1]);
    written += SablonaCiselnikuPHS(dirs[0], dirs[1]);
    written += gensamples::GenerateUnit97(QDir(dirs[0]).filePath(QStringLiteral("unit")), dirs[1]);
    written += gensamples::GenerateRules(QDir(dirs[0]).filePath(QStringLiteral("rules")),
                                         QDir(dirs[1]).filePath(QStringLiteral("PHS")));
    std::printf("gensamples: %d tables written into %s\n", written, qPrintable(dirs[1]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Generate(QCoreApplication::arguments().mid(1)); });
}
