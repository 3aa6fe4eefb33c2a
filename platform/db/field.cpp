#include "platform/db/field.h"

#include "platform/db/convert.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "platform/text/delphidate.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

#include <cmath>

namespace platform::db {

TField::TField(TTable& table, int index, TFieldDef def) : table_(table), index_(index), def_(std::move(def)) {}

QVariant TField::Value() const
{
    return table_.FieldValue(index_);
}

bool TField::IsNull() const
{
    const QVariant v = Value();
    return !v.isValid() || v.isNull();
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
    const QVariant v = Value();
    if (!v.isValid() || v.isNull())
        return 0;
    TFieldDef asInteger = def_;
    asInteger.DataType = TFieldType::ftInteger;
    switch (def_.DataType) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return static_cast<qint64>(std::floor(AsFloat()));
    default: return detail::ConvertValue(asInteger, v).toLongLong();
    }
}

void TField::SetAsInteger(qint64 value)
{
    SetValue(QVariant::fromValue(value));
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (!v.isValid() || v.isNull())
        return 0;
    switch (def_.DataType) {
    case TFieldType::ftDate: return SerialFromDate(v.toDate());
    case TFieldType::ftDateTime: return SerialFromDateTime(v.toDateTime());
    case TFieldType::ftTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case TFieldType::ftBoolean: return v.toBool() ? 1 : 0;
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: {
        bool ok = false;
        const double d = ParseNumber(v.toString(), &ok);
        if (!ok)
            throw EDatabaseError(TDbErrorCode::InvalidValue,
                                 QStringLiteral("„%1“ v poli %2 není číslo.").arg(v.toString(), def_.Name));
        return d;
    }
    default: return v.toDouble();
    }
}

void TField::SetAsFloat(double value)
{
    SetValue(value);
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (!v.isValid() || v.isNull())
        return false;
    TFieldDef asBool = def_;
    asBool.DataType = TFieldType::ftBoolean;
    return detail::ConvertValue(asBool, v).toBool();
}

void TField::SetAsBoolean(bool value)
{
    SetValue(value);
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (!v.isValid() || v.isNull())
        return {};
    switch (def_.DataType) {
    case TFieldType::ftDate: return QDateTime(v.toDate(), QTime(0, 0));
    case TFieldType::ftTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
    case TFieldType::ftDateTime: return v.toDateTime();
    default: {
        TFieldDef asDateTime = def_;
        asDateTime.DataType = TFieldType::ftDateTime;
        return detail::ConvertValue(asDateTime, v).toDateTime();
    }
    }
}

void TField::SetAsDateTime(const QDateTime& value)
{
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    if (IsTextType(def_.DataType))
        return v.isNull() ? QByteArray() : ToCp1250(v.toString());
    return v.toByteArray();
}

void TField::SetAsBytes(const QByteArray& value)
{
    if (IsTextType(def_.DataType))
        SetValue(FromCp1250(value));
    else
        SetValue(value);
}

} // namespace platform::db
