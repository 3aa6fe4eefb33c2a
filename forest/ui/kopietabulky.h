#pragma once
// Copying the rows of one table into another of the same purpose, adding
// the columns the target lacks, and splitting a text at its last separator
// before a position.
//
// The question whether to add the missing columns goes through Dotazy();
// "Ne" cancels the copy with a message. The added columns are named as
// quoted identifiers in the ALTER TABLE statements, so a field name never
// changes what the statement does.
#include "platform/db/types.h"

#include <QString>

namespace platform::db {
class TQuery;
class TTable;
} // namespace platform::db

namespace forest::ui {

// The type name of an added column: "CHAR(n)" for strings, "INTEGER" for
// small integers, "Integer", "Float", … "Neznámý" for any other type.
QString NazevTypuPole(platform::db::TFieldType typ, int velikost = 0);

struct TRozdelenyText {
    QString Pred, Za;
};
// Positions count from 1; a position beyond the end counts as the end. At
// the last separator lying wholly within the first `pozice` characters;
// without one, before the character at `pozice`.
TRozdelenyText RozdelUPoslednihoOddelovace(const QString& text, const QString& oddelovac, int pozice);

// Adds to the target, through the query, every column of the source that
// it lacks, the highest field index first. False (reported) when a column
// could not be added.
bool DoplnChybejiciSloupce(platform::db::TTable& zdroj, platform::db::TTable& cil, platform::db::TQuery& dotaz);

// Appends the source's current row to the target and leaves it in the
// target's insert state. A missing column is reported and the user asked
// whether to add the missing columns: "Ano" adds them and copies the row
// again, "Ne" cancels. False when the row was not copied.
bool KopirujRadekTabulky(platform::db::TTable& zdroj, platform::db::TTable& cil, platform::db::TQuery& dotaz);

// Opens both tables and copies every row of the source from the first; the
// last copied row stays in the target's insert state for the caller. False
// when the copy stopped.
bool KopirujTabulku(platform::db::TTable& zdroj, platform::db::TTable& cil, platform::db::TQuery& dotaz);

} // namespace forest::ui
