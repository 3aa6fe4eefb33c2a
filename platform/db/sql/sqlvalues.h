#pragma once
// Values between the dataset layer and SQLite.
//
// In SQLite, numbers and logical values are numbers (true = 1), texts are
// texts, dates, times and timestamps are ISO texts ("2024-03-31",
// "14:05:00", "2024-03-31 14:05:00") so that they compare and sort in time
// order, and bytes and blobs are blobs. A column of a table is declared with
// a type name that gives it the matching SQLite affinity and tells the
// field type of a result column that reads it directly.
#include "platform/db/types.h"

#include <QVariant>

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db::sql {

// "CHAR(12)", "INTEGER", "DATE TEXT", ... for a column of this definition.
QString DeclaredType(const TFieldDef& def);
// The field type and size of a declared type (ftUnknown when it is none of
// DeclaredType's).
TFieldDef FieldDefOfDeclaredType(const QString& name, const QString& declared);

// A layer value as the SQLite value of a column of this type.
void ResultValue(sqlite3_context* context, TFieldType type, const QVariant& value);
// A parameter's value (QString, numbers, bool, QDate, QTime, QDateTime,
// QByteArray; an invalid QVariant is null).
void BindValue(sqlite3_stmt* statement, int index, const QVariant& value);

// An SQLite value as a QVariant: qint64, double, QString, QByteArray or null.
QVariant VariantOf(sqlite3_value* value);
// A value from SQLite for a field of this type: ISO texts of date and time
// fields become QDate, QTime and QDateTime; anything else is left to the
// layer's conversion.
QVariant FieldValueOf(sqlite3_value* value, TFieldType type);
// Column `column` of a result row as a value of `type`.
QVariant ResultColumnValue(sqlite3_stmt* statement, int column, TFieldType type);

} // namespace platform::db::sql
