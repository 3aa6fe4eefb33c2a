// lhcinfo with a fault point of the dataset layer armed:
//   lhcinfo_poruchy [--stari-docasnych S] [--dva-kroky] [--zabij N | --selz N | --zabij-mezi] ARGUMENTS...
// --zabij N ends the process at the N-th write of a table file, --selz N
// makes that write and every later one fail as on a full disk. --dva-kroky
// swaps directories in two renames (as where RENAME_EXCHANGE is missing),
// --zabij-mezi ends the process between those two renames, --stari-docasnych
// sets the age after which a killed writer's temporary is stale. The last line
// on stderr is "zapisu<TAB>count" with the writes made.
#include "platform/db/faultpoints.h"
#include "platform/fs/staletemps.h"
#include "tools/lhcinfo/lhcinfo.h"

int main(int argc, char** argv)
{
    return platform::db::faults::RunWithFaults(argc, argv, lhcinfo::Spust, [](QStringList& argumenty) {
        if (argumenty.size() >= 2 && argumenty[0] == QLatin1String("--stari-docasnych")) {
            platform::SetStaleTemporaryAgeForTests(std::chrono::seconds(argumenty[1].toLongLong()));
            argumenty = argumenty.mid(2);
        }
        platform::db::faults::TakeSwapOptions(argumenty);
    });
}
