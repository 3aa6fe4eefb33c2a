#pragma once
// The Paradox engine's directory lock files ("Pdoxusrs.lck", "Paradox.lck")
// stay behind when a program of the suite ends abnormally; the programs
// remove them before they open the data of a writable directory.
#include <QString>

namespace platform::db {

// True when files can be created and removed in `dir`.
bool IsDirectoryWritable(const QString& dir);

// Removes "Pdoxusrs.lck" and "Paradox.lck" (any letter case) left in dir;
// one that a live process holds open or locked is kept, and every other
// file (table lock files, PDOXUSRS.NET) stays.
// Answers false when dir is not writable (nothing removed).
bool RemoveStaleLockFiles(const QString& dir);

} // namespace platform::db
