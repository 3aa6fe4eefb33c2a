#pragma once
// Small helpers over the tables of the data modules: the empty test, posting
// a table that is being edited, new record IDs from the counter table, a new
// record's key in a stand list and opening a database read-only.
#include <QString>

#include <functional>

namespace platform::db {
class TDatabase;
class TTable;
} // namespace platform::db

namespace dialogs {

// True when the table is closed or has no record.
bool IsDataSetEmpty(const platform::db::TTable& table);

// Posts the table when it is in edit or insert state; otherwise nothing.
void UlozPokudEdituje(platform::db::TTable& table);

// Gives the current record of `table` the next ID of the counter `tableName`
// in the counter table `idTable` (ID.DB: TABULKA, the counter's name, and
// ID, the last value given out). The counter is counted on as the file
// holds it, under the table's lock, so two programs never get the same ID;
// a counter that is missing is created, its first ID is 1. The counter row
// is written before the record gets its ID; database errors pass to the
// caller, and an ID once counted is never given out again. The record is posted and put back into edit state;
// when the table then shows no record, the user is told so.
void PridelNoveID(platform::db::TTable& idTable, platform::db::TTable& table, const QString& tableName);
// The next ID of the counter `tableName` in `idTable`, counted on as above
// (for a row that gets its ID before its first post).
qint64 DalsiID(platform::db::TTable& idTable, const QString& tableName);
// Sets the counter `tableName` to `last` (IDs up to it counted in memory
// where no other program can count meanwhile).
void NastavCitac(platform::db::TTable& idTable, const QString& tableName, qint64 last);

// Claims a row of a table keyed by the whole number `keyField` whose rows
// carry the flag `usedField` (a stand list): the first row whose flag is
// false (a released row; a null flag does not count) is taken again, else a
// row one above the largest key is appended. The row is posted with the flag
// true and what `setValues` sets; the key is answered. When another program
// claims the same row or key at the same moment, the claim looks again: a
// row taken between the look and the edit is seen at the edit, one taken
// between the edit and the post fails the post. Called inside a write batch
// covering the table, that failed post has taken the table's lock for the
// batch, so the second look sees every other claim and none can come
// between; the caller's later changes of the batch then go with the claim.
int ClaimKeyRow(platform::db::TTable& table, const QString& keyField, const QString& usedField,
                const std::function<void()>& setValues = {});

// (Re)connects the database read-only, without a login prompt: every table
// of it opens read-only and nothing is written into its directory, also on
// a medium that cannot be written. Connection errors pass to the caller.
void OpenReadOnlyDatabase(platform::db::TDatabase& database);

} // namespace dialogs
