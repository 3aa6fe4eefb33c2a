// dbview: prints the structure and rows of a Paradox or dBase table.
//
//   dbview [-s] [-n N] [-i FIELDS] [-p PASSWORD] TABLE
//
//   TABLE        a path to a .DB or .DBF file (with or without extension,
//                Windows or POSIX form, any letter case)
//   -s           the structure only (options in any order; --help the usage)
//   -n N         at most N rows
//   -i FIELDS    rows in the order of these fields ("VAZBA;ID")
//   -p PASSWORD  the password of a protected table
//
// Rows are printed one a line, values separated by tabs, blanks empty.
// Exit 0; 1 with a Czech message when the table cannot be read or is
// damaged (the rows its block chain reaches are printed first); 2 on bad
// usage.
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/db/session.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace platform::db;

namespace {

const platform::cli::TUsage kUsage{"Použití: dbview [-s] [-n POČET] [-i POLE;POLE] [-p HESLO] TABULKA\n"
                                   "Vypíše strukturu a řádky tabulky Paradox nebo dBase.\n"
                                   "  -s  jen struktura   -n  nejvýš POČET řádků   -i  řádky v pořadí polí   -p  heslo "
                                   "tabulky\n",
                                   1, 1};

QString Cell(const TField& f)
{
    QString s = f.AsString();
    s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.remove(QLatin1Char('\r'));
    return s;
}

int Print(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const platform::cli::TCommandLine cmd(args, {{"-s"}, {"-n", true}, {"-i", true}, {"-p", true}});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    bool limitOk = true;
    const long limit = cmd.Has("-n") ? cmd.Value("-n").toLong(&limitOk) : -1;
    if (!limitOk || (cmd.Has("-n") && limit < 0))
        return platform::cli::BadUse(QStringLiteral("-n potřebuje počet řádků"), kUsage, err);
    const bool structureOnly = cmd.Has("-s");
    const QString index = cmd.Value("-i");
    const QString table = cmd.Positional().first();
    for (const QString& password : cmd.Values("-p"))
        TSession::Default().AddPassword(password);

    TTable t;
    t.SetTableName(table.contains(QLatin1Char('/')) || table.contains(QLatin1Char('\\')) ? table
                                                                                          : QStringLiteral("./") + table);
    t.SetReadOnly(true);
    t.Open();
    // Read whole (a table opened on demand checks its chain then), so that
    // the counts below are those of the rows the chain reaches.
    (void)t.Damage();
    if (!index.isEmpty())
        t.SetIndexFieldNames(index);
    const bool paradox = !t.FilePath().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
    out << "Tabulka: " << t.FilePath() << " (" << (paradox ? "Paradox" : "dBase") << ", " << t.RecordCount()
        << " záznamů)\n";
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TFieldDef& d = t.Fields(i).Def();
        out << "  " << (i + 1) << "\t" << d.Name << "\t" << FieldTypeName(d.DataType);
        if (d.Size > 0)
            out << "\t" << d.Size;
        if (d.Precision > 0)
            out << "," << d.Precision;
        out << "\n";
    }
    if (const TIndexDef* primary = t.IndexDefs().Primary())
        out << "Primární klíč: " << primary->Fields << "\n";
    // A damaged table is said to be so, after what can be read of it.
    const auto finish = [&] {
        if (t.Damage().isEmpty())
            return 0;
        out.flush();
        err << t.Damage() << "\n";
        return 1;
    };
    if (structureOnly)
        return finish();
    QStringList names;
    for (int i = 0; i < t.FieldCount(); ++i)
        names << t.Fields(i).FieldName();
    out << names.join(QLatin1Char('\t')) << "\n";
    long printed = 0;
    for (t.First(); !t.Eof() && (limit < 0 || printed < limit); t.Next(), ++printed) {
        QStringList cells;
        for (int i = 0; i < t.FieldCount(); ++i)
            cells << Cell(t.Fields(i));
        out << cells.join(QLatin1Char('\t')) << "\n";
    }
    return finish();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Print(QCoreApplication::arguments().mid(1)); });
}
