#pragma once
// Processes of this computer as the set files name them (platform/fs/processes.h
// under the names the set files' code uses).
#include "platform/fs/processes.h"

namespace forest {

inline std::optional<quint64> StartProcesu(qint64 pid) { return platform::ProcessStartTicks(pid); }
inline bool ProcesBezi(qint64 pid, quint64 start) { return platform::ProcessRuns(pid, start); }
inline bool ProcesMohlZapsat(qint64 pid, const QDateTime& zmena) { return platform::ProcessMayHaveWritten(pid, zmena); }

} // namespace forest
