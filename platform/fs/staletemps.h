#pragma once
// What killed writers leave in a folder: the temporary files written
// beside a target, of the exact form TTemporaryFile makes
// ("NAME.~PID.XXXXXXXX.tmp", dBase tables "NAME.~PID.XXXXXXXX.dbf", a
// library's temporaries of one "NAME.~PID.XXXXXXXX.tmp.XXXXXX", the
// random part eight lower-case hexadecimal digits), and the lock files
// "NAME.~zamek" (lockfile.h). The next write into the folder removes them:
// a temporary whose process no longer runs (or whose id now names a
// process started after the file was written), a lock file that no process
// holds, each only when it has not changed for StaleTemporaryAge() (the
// folder may be shared with other computers, whose processes this one
// cannot see). Every other file stays, also one that only looks like a
// temporary ("plan.~2024.tmp", "~2024_zaloha.dbf"); and only the folder a
// writer writes its own file into is looked at.
#include <QString>

#include <chrono>

namespace platform {

inline constexpr std::chrono::seconds kStaleTemporaryAge{120};

// Removes the stale temporaries and lock files of `dir` (not of its
// sub-folders). A folder is looked at most once within that age by one
// process; the writers of temporary files call it (atomicfile.h).
void RemoveStaleTemporaries(const QString& dir);

// Whether a file name is one of the temporaries or lock files above (what
// a copy of a folder leaves out).
bool IsTemporaryFileName(const QString& name);

std::chrono::seconds StaleTemporaryAge();
// Test hook: the age above (0: every file of an ended process is stale,
// and every call looks at the folder).
void SetStaleTemporaryAgeForTests(std::chrono::seconds age);

} // namespace platform
