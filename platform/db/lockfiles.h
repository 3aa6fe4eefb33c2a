#pragma once
// The Paradox engine's lock files (PDOXUSRS.LCK, PARADOX.LCK, PDOXUSRS.NET,
// <table>.LCK) stay behind when a program of the suite ends abnormally; the
// programs remove them before they open the data of a writable directory.
#include <QString>

namespace platform::db {

// True when files can be created and removed in `dir`.
bool IsDirectoryWritable(const QString& dir);

// Removes Paradox lock files (PDOXUSRS.LCK, PARADOX.LCK, *.LCK and the like)
// left in dir; a lock file that a live process holds open or locked is kept.
// Answers false when dir is not writable (nothing removed).
bool RemoveStaleLockFiles(const QString& dir);

} // namespace platform::db
