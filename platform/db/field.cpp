#include "platform/db/field.h"

#include "platform/db/convert.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"

namespace platform::db {

TField::TField(TTable& table, int index, TFieldDef def) : table_(table), index_(index), def_(std::move(def)) {}

QVariant TField::Value() const
{
    return table_.FieldValue(index_);
}

bool TField::IsNull() const
{
    return table_.FieldIsNull(index_);
}

QVariant TField::Convert(const QVariant& value) const
{
    return detail::ConvertValue(def_, value);
}

void TField::SetValue(const QVariant& value)
{
    table_.SetFieldValue(index_, value);
}

QString TField::AsString() const
{
    return detail::ValueText(def_.DataType, Value());
}

void TField::SetAsString(const QString& value)
{
    SetValue(value);
}

qint64 TField::AsInteger() const
{
    return detail::IntegerOf(def_, Value());
}

void TField::SetAsInteger(qint64 value)
{
    SetValue(QVariant(static_cast<qlonglong>(value)));
}

double TField::AsFloat() const
{
    return detail::FloatOf(def_, Value());
}

void TField::SetAsFloat(double value)
{
    SetValue(value);
}

bool TField::AsBoolean() const
{
    return detail::BooleanOf(def_, Value());
}

void TField::SetAsBoolean(bool value)
{
    SetValue(value);
}

QDateTime TField::AsDateTime() const
{
    return detail::DateTimeOf(def_, Value());
}

void TField::SetAsDateTime(const QDateTime& value)
{
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}

QByteArray TField::AsBytes() const
{
    return detail::BytesOf(def_.DataType, Value());
}

void TField::SetAsBytes(const QByteArray& value)
{
    if (IsTextType(def_.DataType))
        SetValue(FromCp1250(value));
    else
        SetValue(value);
}

} // namespace platform::db
