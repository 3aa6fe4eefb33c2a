// A second program taking IDs from the counters of a data directory, for
// the tests of two programs on one set: once its tables are open it prints
// "ready" and waits for a line on its input, so that two of them count at
// the same time; then it prints every ID it was given, one a line.
//   storage_paradox98_idpeer ovr98 DIR COUNT   the data module's NoveID("POROST")
//   storage_paradox98_idpeer citac DIR COUNT   the counter "DILEC" of DIR/ID.DB
//                                              given to rows of DIR/DILEC.DB
#include "dialogs/tables/tablehelpers.h"
#include "platform/db/table.h"
#include "storage/paradox98/ovr98.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

void WaitForStart()
{
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(1);
}

int Ovr98(const QString& dir, int count)
{
    storage::TOvr98 ovr;
    QString error;
    if (!ovr.Vytvor(dir, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    WaitForStart();
    for (int i = 0; i < count; ++i)
        std::printf("%d\n", ovr.NoveID(QStringLiteral("POROST")));
    return 0;
}

int Counter(const QString& dir, int count)
{
    platform::db::TTable ids;
    ids.SetTableName(QDir(dir).filePath(QStringLiteral("ID.DB")));
    platform::db::TTable rows(QStringLiteral("DILEC"));
    rows.SetTableName(QDir(dir).filePath(QStringLiteral("DILEC.DB")));
    rows.Open();
    ids.Open();
    WaitForStart();
    for (int i = 0; i < count; ++i) {
        rows.Append();
        rows.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(QCoreApplication::applicationPid());
        dialogs::PridelNoveID(ids, rows, QStringLiteral("DILEC"));
        std::printf("%lld\n", static_cast<long long>(rows.FieldByName(QStringLiteral("ID")).AsInteger()));
        rows.Post();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args.contains(QStringLiteral("--help"))) {
        std::fprintf(stderr, "usage: storage_paradox98_idpeer ovr98|citac DIR COUNT\n");
        return args.contains(QStringLiteral("--help")) ? 0 : 1;
    }
    try {
        const int count = args[3].toInt();
        return args[1] == QLatin1String("ovr98") ? Ovr98(args[2], count) : Counter(args[2], count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
