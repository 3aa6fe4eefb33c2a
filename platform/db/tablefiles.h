#pragma once
// Finding a table's files and handling them as one table.
#include "platform/db/types.h"

#include <QString>
#include <QStringList>

namespace platform::db {

class TSession;

enum class TTableFormat { Paradox, DBase };

// The file a table name stands for: `tableName` with or without extension,
// or a full path in Windows or POSIX form (then `databaseName` is ignored).
// Looked up case-insensitively; a name without extension is the existing
// .DB, else the existing .DBF, else a new .DB (.DBF for ttDBase).
QString ResolveTableFile(const TSession& session, const QString& databaseName, const QString& tableName,
                         TTableType type = TTableType::ttDefault);

// Paradox for .DB, dBase for .DBF.
TTableFormat TableFormatOf(const QString& tablePath);

// The existing files that belong to a table: the table file, its primary
// index, memo file, secondary indexes, validity and view files (.PX .MB
// .Xnn .Ynn .XGn .YGn .VAL .TV .FAM; .DBT .MDX .CPG for dBase).
QStringList CompanionFiles(const QString& tablePath);

// Deletes the table with its companion files; false when it did not exist.
bool DeleteTableFiles(const QString& tablePath);
// Renames the table and its companion files to `newName` (a name in the same
// directory, with or without extension). EDatabaseError when a target
// exists or a rename fails (files renamed before are renamed back).
void RenameTableFiles(const QString& tablePath, const QString& newName);

} // namespace platform::db
