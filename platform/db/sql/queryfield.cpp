#include "platform/db/sql/queryfield.h"

#include "platform/db/convert.h"
#include "platform/db/sql/query.h"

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
    return detail::IsNullValue(Value());
}

QString TQueryField::AsString() const
{
    return detail::ValueText(def_.DataType, Value());
}

qint64 TQueryField::AsInteger() const
{
    return detail::IntegerOf(def_, Value());
}

double TQueryField::AsFloat() const
{
    return detail::FloatOf(def_, Value());
}

bool TQueryField::AsBoolean() const
{
    return detail::BooleanOf(def_, Value());
}

QDateTime TQueryField::AsDateTime() const
{
    return detail::DateTimeOf(def_, Value());
}

QByteArray TQueryField::AsBytes() const
{
    return detail::BytesOf(def_.DataType, Value());
}

} // namespace platform::db
