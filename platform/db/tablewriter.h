#pragma once
// Whole-file operations behind TTable: creating a table and turning an
// unkeyed Paradox table into a keyed one.
#include "platform/db/types.h"

#include <QStringList>

namespace platform::db::detail {

// A new, empty table at `path` (.DB or .DBF by its extension) replacing an
// existing one. A Paradox table takes the language (sort order, code page)
// of another table of its directory, else "ascii" with Windows-1250.
void CreateTableFile(const QString& path, const TFieldDefs& fields, const TIndexDefs& indexes);

// Makes the leading `fields` the primary key of a Paradox table: rows
// sorted, .PX written.
void AddPrimaryIndex(const QString& path, const QStringList& fields);

// Removes the secondary indexes and the validity file of a Paradox table
// that a rewrite has made stale (and its memo file unless `keepMemo`).
void RemoveStaleCompanions(const QString& tablePath, bool keepMemo);
// Removes the secondary index files (.Xnn .Ynn .XGn .YGn) of a table.
void RemoveSecondaryIndexes(const QString& tablePath);

} // namespace platform::db::detail
