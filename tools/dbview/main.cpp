// dbview: prints the structure and rows of a Paradox or dBase table.
//
//   dbview [-s] [-n N] [-i FIELDS] [-p PASSWORD] TABLE
//
//   TABLE        a path to a .DB or .DBF file (with or without extension,
//                Windows or POSIX form, any letter case)
//   -s           the structure only
//   -n N         at most N rows
//   -i FIELDS    rows in the order of these fields ("VAZBA;ID")
//   -p PASSWORD  the password of a protected table
//
// Rows are printed one a line, values separated by tabs, blanks empty.
// Exit 0; 1 with a Czech message when the table cannot be read or is
// damaged (the rows its block chain reaches are printed first); 2 on bad
// usage. --help prints the usage.
#include "platform/db/session.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace platform::db;

namespace {

int Usage(QTextStream& stream, int code = 2)
{
    stream << "Použití: dbview [-s] [-n POČET] [-i POLE;POLE] [-p HESLO] TABULKA\n";
    return code;
}

QString Cell(const TField& f)
{
    QString s = f.AsString();
    s.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.remove(QLatin1Char('\r'));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    bool structureOnly = false;
    long limit = -1;
    QString index;
    QString table;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help")) {
            return Usage(out, 0);
        } else if (a == QLatin1String("-s")) {
            structureOnly = true;
        } else if (a == QLatin1String("-n") && i + 1 < args.size()) {
            bool ok = false;
            limit = args[++i].toLong(&ok);
            if (!ok || limit < 0)
                return Usage(err);
        } else if (a == QLatin1String("-i") && i + 1 < args.size()) {
            index = args[++i];
        } else if (a == QLatin1String("-p") && i + 1 < args.size()) {
            TSession::Default().AddPassword(args[++i]);
        } else if (a.startsWith(QLatin1Char('-')) || !table.isEmpty()) {
            return Usage(err);
        } else {
            table = a;
        }
    }
    if (table.isEmpty())
        return Usage(err);

    try {
        TTable t;
        t.SetTableName(table.contains(QLatin1Char('/')) || table.contains(QLatin1Char('\\')) ? table
                                                                                              : QStringLiteral("./") + table);
        t.SetReadOnly(true);
        t.Open();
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
    } catch (const EDatabaseError& e) {
        out.flush();
        err << e.Message() << "\n";
        return 1;
    }
}
