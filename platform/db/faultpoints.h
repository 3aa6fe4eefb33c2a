#pragma once
// Fault points of the dataset layer for tests: every write the layer makes
// to a table file (a block, a header, an index block) is counted, and an
// armed fault point makes the N-th write fail as on a full disk, or ends
// the process at that write as a kill would. Unarmed, nothing changes.
#include <QString>

namespace platform::db::faults {

enum class TFault {
    None,
    Fail, // the write and every later one fail as on a full disk
    Kill, // the process ends at once, the write not made
};

// Counts writes from now on; the `naZapisu`-th (from 1) gets `porucha`.
void Arm(TFault porucha, qint64 naZapisu);
void Disarm();
// The writes counted since the last Arm or Disarm.
qint64 Writes();

// The layer's hook, called before every write: counts it, and throws the
// layer's write error (full disk) or ends the process when armed so.
void BeforeWrite(const QString& path);

} // namespace platform::db::faults
