// Another program editing a table, one step per line of its input, for the
// tests of two programs on one table:
//   edit               Edit of the first row
//   append             Append
//   find V1 V2 ...     FindKey with these key values
//   delete             Delete of the current row
//   set FIELD VALUE    the field's value as text
//   post               Post (the edit is cancelled when it fails)
// Each step answers "ok", or "error CODE" with the error's code number.
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>

using namespace platform::db;

namespace {

void Step(TTable& table, const QStringList& words)
{
    const QString& command = words.value(0);
    if (command == QLatin1String("edit")) {
        table.First();
        table.Edit();
    } else if (command == QLatin1String("append")) {
        table.Append();
    } else if (command == QLatin1String("find")) {
        QVariantList values;
        for (const QString& w : words.mid(1))
            values << w;
        if (!table.FindKey(values))
            throw EDatabaseError(TDbErrorCode::RecordNotFound, QStringLiteral("Řádek nenalezen."));
    } else if (command == QLatin1String("delete")) {
        table.Delete();
    } else if (command == QLatin1String("set")) {
        table.FieldByName(words.value(1)).SetAsString(words.mid(2).join(QLatin1Char(' ')));
    } else if (command == QLatin1String("post")) {
        try {
            table.Post();
        } catch (...) {
            table.Cancel();
            throw;
        }
    } else {
        throw EDatabaseError(QStringLiteral("Neznámý krok: %1").arg(command));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1] == QLatin1String("--help")) {
        std::fprintf(stderr, "usage: vardo_db_peer TABLE  (steps on the input: edit | append | find V... | delete | set FIELD VALUE | post)\n");
        return args.value(1) == QLatin1String("--help") ? 0 : 1;
    }
    TTable table;
    table.SetTableName(args[1]);
    table.Open();
    QTextStream in(stdin);
    for (QString line; in.readLineInto(&line);) {
        try {
            Step(table, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            std::printf("ok\n");
        } catch (const EDatabaseError& e) {
            std::printf("error %d\n", static_cast<int>(e.Code()));
        } catch (const std::exception&) {
            std::printf("error -1\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
