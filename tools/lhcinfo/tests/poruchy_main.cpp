// lhcinfo with a fault point of the dataset layer armed:
//   lhcinfo_poruchy [--zabij N | --selz N] ARGUMENTS...
// --zabij N ends the process at the N-th write of a table file, --selz N
// makes that write and every later one fail as on a full disk. The last
// line on stderr is "zapisu<TAB>count" with the writes made.
#include "platform/db/faultpoints.h"
#include "tools/lhcinfo/lhcinfo.h"

int main(int argc, char** argv) { return platform::db::faults::RunWithFaults(argc, argv, lhcinfo::Spust); }
