#include "platform/db/sql/queryfield.h"

#include "platform/db/convert.h"
#include "platform/db/sql/query.h"
#include "platform/text/codepage.h"
#include "platform/text/delphidate.h"

#include <cmath>

namespace platform::db {

TQueryField::TQueryField(const TQuery& query, int index, TFieldDef def)
    : query_(query), index_(index), def_(std::move(def))
{
}

QVariant TQueryField::Value() const
{
    return query_.CurrentValue(index_);
}

bool TQueryField::IsNull() const
{
    const QVariant v = Value();
    return !v.isValid() || v.isNull();
}

QString TQueryField::AsString() const
{
    return detail::ValueText(def_.DataType, Value());
}

// The value converted as an assignment to a field of `type` would convert it.
QVariant TQueryField::As(TFieldType type) const
{
    TFieldDef def = def_;
    def.DataType = type;
    return detail::ConvertValue(def, Value());
}

qint64 TQueryField::AsInteger() const
{
    if (IsNull())
        return 0;
    if (def_.DataType == TFieldType::ftDate || def_.DataType == TFieldType::ftDateTime)
        return static_cast<qint64>(std::floor(AsFloat()));
    return As(TFieldType::ftInteger).toLongLong();
}

double TQueryField::AsFloat() const
{
    if (IsNull())
        return 0;
    const QVariant v = Value();
    switch (def_.DataType) {
    case TFieldType::ftDate: return SerialFromDate(v.toDate());
    case TFieldType::ftDateTime: return SerialFromDateTime(v.toDateTime());
    case TFieldType::ftTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    default: return As(TFieldType::ftFloat).toDouble();
    }
}

bool TQueryField::AsBoolean() const
{
    return !IsNull() && As(TFieldType::ftBoolean).toBool();
}

QDateTime TQueryField::AsDateTime() const
{
    if (IsNull())
        return {};
    const QVariant v = Value();
    switch (def_.DataType) {
    case TFieldType::ftDate: return QDateTime(v.toDate(), QTime(0, 0));
    case TFieldType::ftTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
    default: return As(TFieldType::ftDateTime).toDateTime();
    }
}

QByteArray TQueryField::AsBytes() const
{
    const QVariant v = Value();
    if (IsTextType(def_.DataType))
        return IsNull() ? QByteArray() : ToCp1250(v.toString());
    return v.toByteArray();
}

} // namespace platform::db
