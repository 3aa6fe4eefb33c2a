// Quindar's headless commands with a fault point of the dataset layer armed:
//   quindar_poruchy [--dva-kroky] [--zabij-mezi] [--zabij N | --selz N] ARGUMENTS...
// --zabij N ends the process at the N-th write of a table file, --selz N
// makes that write and every later one fail as on a full disk. --dva-kroky
// swaps the set in two renames (as where RENAME_EXCHANGE is missing),
// --zabij-mezi ends the process between those two renames. The program's
// directory is the one of this executable (the templates, the code lists
// and PRAZDDATA lie there). The last line on stderr is "zapisu<TAB>count"
// with the writes made.
#include "platform/db/faultpoints.h"
#include "programs/quindar/prikazy.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return platform::db::faults::RunWithFaults(
        argc, argv,
        [](const QStringList& argumenty, QTextStream& out, QTextStream& err) {
            return quindar::SpustPrikaz(argumenty, QCoreApplication::applicationDirPath(), out, err);
        },
        platform::db::faults::TakeSwapOptions);
}
