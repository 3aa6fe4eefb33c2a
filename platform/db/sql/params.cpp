#include "platform/db/sql/params.h"

#include "platform/db/convert.h"

#include <algorithm>

namespace platform::db {

void TParam::SetValue(const QVariant& value)
{
    value_ = value;
    bound_ = true;
}

QVariant TParam::BoundValue() const
{
    if (dataType_ == TFieldType::ftUnknown || IsNull())
        return value_;
    TFieldDef def;
    def.Name = name_;
    def.DataType = dataType_;
    return detail::ConvertValue(def, value_);
}

TParam* TParams::FindParam(const QString& name) const
{
    for (const auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const QString& name) const
{
    if (TParam* p = FindParam(name))
        return *p;
    throw EDatabaseError(TDbErrorCode::General, QStringLiteral("Dotaz nemá parametr %1.").arg(name));
}

void TParams::Update(const QStringList& names)
{
    std::vector<std::unique_ptr<TParam>> items;
    for (const QString& name : names) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) {
            return p && p->Name().compare(name, Qt::CaseInsensitive) == 0;
        });
        items.push_back(it != items_.end() ? std::move(*it) : std::make_unique<TParam>(name));
    }
    items_ = std::move(items);
}

} // namespace platform::db
