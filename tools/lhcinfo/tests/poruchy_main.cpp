// lhcinfo with a fault point of the dataset layer armed:
//   lhcinfo_poruchy [--zabij N | --selz N] ARGUMENTS...
// --zabij N ends the process at the N-th write of a table file, --selz N
// makes that write and every later one fail as on a full disk. The last
// line on stderr is "zapisu<TAB>count" with the writes made.
#include "platform/db/faultpoints.h"
#include "tools/lhcinfo/lhcinfo.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumenty = app.arguments().mid(1);
    namespace f = platform::db::faults;
    f::Disarm();
    if (argumenty.size() >= 2 && (argumenty[0] == QLatin1String("--zabij") || argumenty[0] == QLatin1String("--selz"))) {
        f::Arm(argumenty[0] == QLatin1String("--zabij") ? f::TFault::Kill : f::TFault::Fail, argumenty[1].toLongLong());
        argumenty = argumenty.mid(2);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int kod = lhcinfo::Spust(argumenty, out, err);
    err << "zapisu\t" << f::Writes() << '\n';
    return kod;
}
