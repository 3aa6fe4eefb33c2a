#pragma once
// Converting values to the value type of a field, as the data-access
// components do when a program assigns a field (see field.h), and reading
// a field's value as another type, as TField and TQueryField do.
#include "platform/db/types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform::db::detail {

// The value as the field type holds it: null for blank input, strings cut
// to the field's size. EDatabaseError (InvalidValue) when it cannot be
// converted or is out of the type's range.
QVariant ConvertValue(const TFieldDef& def, const QVariant& value);

// The text of a value as TField::AsString gives it.
QString ValueText(TFieldType type, const QVariant& value);
// An integer or floating value of a number field as a double; nothing for
// a null value and values of other types.
std::optional<double> NumberValue(const QVariant& value);

// The value of a field described by `def`, read as another type. A null
// value reads as 0, 0.0, false, an invalid date-time and empty bytes.
// Values of the field's own type are read directly; other values (a local
// SQL result may hold any) are converted as an assignment would convert
// them. EDatabaseError (InvalidValue) when a value cannot be read so.
bool IsNullValue(const QVariant& value);
qint64 IntegerOf(const TFieldDef& def, const QVariant& value);
// Dates and date-times as day serials, times as the part of a day; a text
// must be a number.
double FloatOf(const TFieldDef& def, const QVariant& value);
bool BooleanOf(const TFieldDef& def, const QVariant& value);
// Dates at midnight, times on the day of serial 0.
QDateTime DateTimeOf(const TFieldDef& def, const QVariant& value);
// Texts in Windows-1250.
QByteArray BytesOf(TFieldType type, const QVariant& value);

} // namespace platform::db::detail
