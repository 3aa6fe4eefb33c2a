#pragma once
// Values between the entity tree's texts and the typed columns of the
// server schemas: integers, numbers with decimals, texts, dates (the
// tree's "d.M.yyyy") and numeric codes written from texts ("," or "." as
// the decimal point, NULL when empty). Every value is bound, never spliced.
#include "storage/oracle/schema.h"

#include <QDate>
#include <QVariant>

namespace platform::db {
class TServerField;
}

namespace storage {

// The entity's date text as a date; null for a text with fewer than two
// points or a day or month outside the calendar.
QDate DatumZTextu(const QString& text);
QString TextDatumu(const QDate& datum);

// The value a column of that kind gets from the entity's text; an invalid
// QVariant is NULL. A numeric code that is not a number raises
// EDatabaseError naming the column.
QVariant HodnotaSloupce(const TSloupecSchematu& sloupec, const QString& text);

// The column's value as the entity's text ("" for NULL); a text longer than
// the column's width is cut to it and `oriznuto` set.
QString TextSloupce(const TSloupecSchematu& sloupec, const platform::db::TServerField& pole, bool& oriznuto);

} // namespace storage
