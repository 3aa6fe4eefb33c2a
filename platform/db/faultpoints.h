#pragma once
// Fault points of the dataset layer for tests: every write the layer makes
// to a table file (a block, a header, an index block) is counted, and an
// armed fault point makes the N-th write fail as on a full disk, or ends
// the process at that write as a kill would. Unarmed, nothing changes.
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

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

// The main of a test program over a command: a leading "--zabij N" (the
// process ends at the N-th write) or "--selz N" (that write and every
// later one fail) is taken off the arguments and armed (without one
// nothing is), `run` gets the rest with stdout and stderr, and the last
// line on stderr is "zapisu<TAB>count" with the writes made. A program's
// own test options before those are taken off by `leadingOptions`.
int RunWithFaults(int argc, char** argv,
                  const std::function<int(const QStringList&, QTextStream&, QTextStream&)>& run,
                  const std::function<void(QStringList& arguments)>& leadingOptions = {});

// Takes the options of the tests of directory swaps off the front of
// `arguments` and sets them up: "--dva-kroky" swaps directories in two
// renames (as where RENAME_EXCHANGE is missing), "--zabij-mezi" ends the
// process between those two renames.
void TakeSwapOptions(QStringList& arguments);

// The layer's hook, called before every write: counts it, and throws the
// layer's write error (full disk) or ends the process when armed so.
void BeforeWrite(const QString& path);

} // namespace platform::db::faults
