#include "platform/db/rowvalues.h"

#include "platform/db/convert.h"
#include "platform/db/field.h"
#include "platform/db/store.h"
#include "platform/db/table.h"

#include <limits>

namespace platform::db {

void TRowValues::Read(const TTable& table)
{
    table_ = &table;
    values_.clear();
    store_ = table.CurrentRecord(record_);
    if (store_)
        return;
    values_.reserve(size_t(table.FieldCount()));
    for (int i = 0; i < table.FieldCount(); ++i)
        values_.push_back(table.FieldValue(i));
}

TFieldType TRowValues::Type(int field) const
{
    return table_->Fields(field).DataType();
}

bool TRowValues::IsNull(int field) const
{
    if (!store_)
        return detail::IsNullValue(values_[size_t(field)]);
    return store_->NullIn(record_, field);
}

QVariant TRowValues::Value(int field) const
{
    if (!store_)
        return values_[size_t(field)];
    return store_->ValueIn(record_, field);
}

QString TRowValues::Text(int field) const
{
    if (store_)
        return store_->TextIn(record_, field);
    return detail::ValueText(Type(field), values_[size_t(field)]);
}

std::optional<double> TRowValues::Number(int field) const
{
    if (store_)
        return store_->NumberIn(record_, field);
    return detail::NumberValue(values_[size_t(field)]);
}

qint64 TRowValues::Integer(int field) const
{
    const TFieldType type = Type(field);
    if (type == TFieldType::ftSmallint || type == TFieldType::ftInteger || type == TFieldType::ftAutoInc)
        // (the lowest int goes the fields' way, which refuses it)
        if (const std::optional<double> x = Number(field); x && *x != double(std::numeric_limits<int>::min()))
            return qint64(*x);
    return detail::IntegerOf(table_->Fields(field).Def(), Value(field));
}

double TRowValues::Float(int field) const
{
    if (const std::optional<double> x = Number(field))
        return *x;
    return detail::FloatOf(table_->Fields(field).Def(), Value(field));
}

} // namespace platform::db
