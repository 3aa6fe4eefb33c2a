#pragma once
// Converting values to the value type of a field, as the data-access
// components do when a program assigns a field (see field.h).
#include "platform/db/types.h"

#include <QString>
#include <QVariant>

namespace platform::db::detail {

// The value as the field type holds it: null for blank input, strings cut
// to the field's size. EDatabaseError (InvalidValue) when it cannot be
// converted or is out of the type's range.
QVariant ConvertValue(const TFieldDef& def, const QVariant& value);

// The text of a value as TField::AsString gives it.
QString ValueText(TFieldType type, const QVariant& value);

} // namespace platform::db::detail
