#pragma once
// Reading a local SQL statement: its kind, its parameters, its tables, and
// the text that SQLite runs in its place.
//
// Tables are named as the suite's programs name them: a bare name (PS,
// oddeleni), a file name (PS.DB, "PS.DB", 'PS.db') or a full path in
// quotes ('C:\WZV\PS.db', '/data/PS.db'). In the SQLite text each table
// becomes a virtual table "t1", "t2", ... under its alias, or, without an
// alias, under the table's name without directory and extension, so that
// column references like PS.ID, "PS.DB".ID and O.odd keep working.
#include "platform/db/sql/sqllexer.h"

#include <QStringList>

namespace platform::db::sql {

enum class TStatementKind { Select, Insert, Update, Delete, AlterTable, Other };

TStatementKind StatementKind(const std::vector<TToken>& tokens);

// Parameter names in order of first use, each once (case-insensitive).
QStringList ParameterNames(const std::vector<TToken>& tokens);

struct TTranslation {
    QString text;           // for SQLite
    QStringList tables;     // table names as written; tables[0] is "t1"
    QStringList parameters; // ?1 binds parameters[0]
};

// EDatabaseError when a table position holds no table name.
TTranslation Translate(const std::vector<TToken>& tokens);

// The table name at tokens[at] ('C:\X\PS.db', "PS.DB", PS.DB, PS):
// fills `name` (without quotes) and `end` (its last token); false when
// tokens[at] names no table.
bool ReadTableName(const std::vector<TToken>& tokens, size_t at, QString& name, size_t& end);

// The virtual table name of the table at `index` in TTranslation::tables.
QString VirtualTableName(int index);

// The name by which columns of a table are qualified when the statement
// gives it no alias: the file name without directory and extension.
QString CorrelationName(const QString& tableName);

// An identifier in double quotes for SQLite.
QString QuoteName(const QString& name);

} // namespace platform::db::sql
