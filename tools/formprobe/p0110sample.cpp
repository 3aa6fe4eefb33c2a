// Writes the sample area table P0110.DBF from its CSV source: the columns
// ODDELENI, DILEC, POROST, SKUPINA and CISLO_TEL as texts, PLOCHA as a
// number with two decimals.
//
//   p0110sample SOURCE.csv TARGET.DBF
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

const platform::cli::TUsage kUsage{"Použití: p0110sample ZDROJ.csv CÍL.DBF\n"
                                   "Zapíše vzorovou tabulku ploch z jejího zdroje CSV.\n",
                                   2, 2};

int Write(const QStringList& args)
{
    QTextStream out(stdout), err(stderr);
    const platform::cli::TCommandLine cmd(args, {});
    // A value from EarlyExit ends the run here, before the two positional arguments are indexed
    // below.
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const QString source = cmd.Positional()[0];
    const QString target = cmd.Positional()[1];
    QFile csv(source);
    if (!csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Soubor %s nelze přečíst.\n", qPrintable(source));
        return 1;
    }
    // Blank lines are dropped, so the newline at the end of the file does not become an empty
    // record.
    const QStringList radky = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The table is built anew on each run; a target that does not exist yet is no error, as the
    // result is not looked at.
    QFile::remove(target);
    platform::db::TTable t;
    t.SetTableName(target);
    t.SetTableType(platform::db::TTableType::ttDBase);
    // The header line sets the order of the fields, and the rows below are filled by that same
    // order. For an empty file value(0) gives an empty string instead of an index out of range.
    for (const QString& s : radky.value(0).trimmed().split(QLatin1Char(',')))
        t.FieldDefs().Add(s == QLatin1String("PLOCHA") ? platform::db::TFieldDef{s, platform::db::TFieldType::ftFloat, 10, 2}
                                                       : platform::db::TFieldDef{s, platform::db::TFieldType::ftString, 10, 0});
    t.CreateTable();
    t.Open();
    for (qsizetype r = 1; r < radky.size(); ++r) {
        t.Append();
        // Trimming takes off the CR of a CRLF file. Empty parts are kept here, because dropping
        // them would shift the later values: "1,a,,x" must stay four columns.
        const QStringList hodnoty = radky[r].trimmed().split(QLatin1Char(','));
        // Surplus values are ignored, and a row shorter than the header leaves its last fields
        // unset.
        for (int i = 0; i < hodnoty.size() && i < t.FieldCount(); ++i)
            t.Fields(i).SetAsString(hodnoty[i]);
        t.Post();
    }
    t.Close();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Write(QCoreApplication::arguments().mid(1)); });
}
