#pragma once
// Housekeeping of Paradox data directories before their data are opened.
#include <QString>

namespace dialogs {

// Removes the lock files that a crashed program left behind, in three
// directories in turn: the data directory, its sibling "PHS" and the
// directory "ciselnik" beside the running program. A lock file that a
// running program still holds is kept; nothing is reported.
void DeleteParadoxLocks(const QString& dataDir);

// True when files can be written in the directory (given with or without a
// final separator); false on any error.
bool IsDirWritable(const QString& dir);

} // namespace dialogs
