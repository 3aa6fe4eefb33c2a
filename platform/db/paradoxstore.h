#pragma once
// Paradox tables: reading, writing in place, and building whole files.
//
// In-place changes follow the engine's own block discipline: a keyed
// table's records stay in key order across a chain of blocks; a new record
// goes into the block of its predecessor, a full block splits (or, at the
// end of the last block, a new block follows it); an emptied block leaves
// the chain for the free list (the first block takes over its successor's
// records instead). Each change writes the blocks it touched (a new block
// before the block that links to it), then the header, then the primary
// index blocks that changed and the index header.
//
// The primary index (.PX) is described in paradoxindex.h. When a keyed
// table's .PX is missing or does not match its data on open (a crash
// during a write), an open for writing rebuilds it.
//
// Password-protected tables are read through pxlib and are read-only.
#include "platform/db/paradoxformat.h"
#include "platform/db/paradoxindex.h"
#include "platform/db/store.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::detail {

std::shared_ptr<TTableStore> MakeParadoxStore(const QString& path, const QStringList& passwords);

namespace px {

// The companion file of a table (".PX", ".MB"): the existing one whatever
// its letter case, else the name with the extension in the case of the
// table's own extension.
QString CompanionPath(const QString& tablePath, const QString& extension);

struct Files {
    QByteArray db;
    QByteArray px; // empty for an unkeyed table
};

// A whole table file with these records (in key order for a keyed table),
// blocks filled, and its primary index.
Files BuildFiles(Header header, const std::vector<std::string>& records);

// The record length and field layout of the fields; blocks of at least
// 4 KB (larger when a record needs it).
int BlockSizeCodeFor(int recordSize);

// Writes the files of a table beside the old ones and renames them over:
// the table file first, then the primary index (removed for an unkeyed
// table), then the memo file when `memo` is given.
// The new table file is locked (exclusively) while it is renamed in; with
// `newTable` the caller receives it, still locked.
void ReplaceTableFiles(const QString& tablePath, const Files& files, const QByteArray* memo, TFile* newTable = nullptr);

} // namespace px
} // namespace platform::db::detail
