#pragma once
// Directories that a job writes beside a target and swaps in whole
// ("CIL.~novy" beside "CIL", the old set kept as "CIL.~stary" on the way),
// done without ever following a symbolic link: a link planted under one of
// these names (a shared office folder, a folder that came with the data)
// is refused, never cleared or swapped, and a link inside a tree being
// removed is removed as a link.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The entry names of the directory open as `fd` ("." and ".." left out),
// read through a descriptor of their own: `fd` stays the caller's, open and
// where it was. Nothing when the directory cannot be read.
std::optional<QList<QByteArray>> EntryNames(int fd);

// Whether the path itself is a symbolic link (not followed).
bool IsSymbolicLink(const QString& path);

// A target given as a link, or under linked folders, as the directory it
// names (resolved once, so that a job writes beside that directory and
// swaps it, not the link); a target that does not exist yet is its
// folder's resolved path with its own name. Empty when the target is a
// link to nothing.
QString ResolvedTarget(const QString& target);

// Removes a directory and everything in it. No link is followed: a link
// inside is removed as a link, and a `path` that is itself a link is not
// touched (false, errno ELOOP). True also when nothing is there; false
// with errno when something could not be removed.
bool RemoveDirectoryTree(const QString& path);

// A target that a swap stopped between its two renames left missing gets
// its directory back from `backup` beside it. Whether it was put back
// (only a real directory is, never a link).
bool PutBackIfMissing(const QString& target, const QString& backup);

// Puts the directory `fresh` in place of the directory `target`, in one
// step (renameat2 with RENAME_EXCHANGE: `fresh` then holds the old
// directory), or where the file system lacks it in two renames through
// `backup` (which then holds the old directory; a kill between them leaves
// the target missing, put back by PutBackIfMissing). A missing or empty
// `target` is replaced by `fresh` at once. Answers where the old directory
// now is (empty when there was none), or nothing with errno on failure,
// the target then as before.
bool ExchangeDirectories(const QString& fresh, const QString& target, const QString& backup, QString& oldAt);

// Test hooks: the exchange as where RENAME_EXCHANGE is missing, and a call
// between its two renames (a test ends the process there).
void SetTwoRenameExchangeForTests(bool twoRenames);
void SetBetweenRenamesHookForTests(std::function<void()> hook);

} // namespace platform
