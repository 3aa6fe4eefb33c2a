#pragma once
// Processes of this computer as files name them: a lock file records the
// process id with its start time, and the temporary files written beside a
// target carry the id of the process that writes them. A process id is
// reused once its process has ended, so a process counts as the one named
// only while it runs (a zombie has ended) and started when it was recorded.
#include <QDateTime>
#include <QtGlobal>

#include <optional>

namespace platform {

// The start time of a running process in clock ticks since the computer
// started (from /proc/<pid>/stat); nullopt when no such process runs or it
// has ended and waits to be reaped. 0 where the system cannot say when a
// running process started.
std::optional<quint64> ProcessStartTicks(qint64 pid);

// Whether the process runs and, when `start` is not 0, is the one that
// started then.
bool ProcessRuns(qint64 pid, quint64 start);

// Whether a process with this id may have written a file last changed at
// `change`: it runs and did not start after the change.
bool ProcessMayHaveWritten(qint64 pid, const QDateTime& change);

} // namespace platform
