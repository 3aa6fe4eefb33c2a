/*
 * Fills a sorted map from upper-cased keys to elements and reads it through Value, which selects
 * the entry for the getters. The map is created by the first fill or by setting Sorted; until then
 * the lookups find nothing.
 */
#include "programs/quindar/map/model/elementindex.h"

#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"

#include <QCoreApplication>

#include <stdexcept>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TElementIndex)
{
    c.Object("Entity", nullptr, &Self::SetEntity);
    c.String("Value", &Self::Value);
    c.Object("Element", &Self::GetElement).NotStored();
    c.Integer("Count", &Self::GetCount).NotStored();
    c.Integer("ElementIndex", &Self::GetElementIndex, &Self::SetElementIndex).NotStored();
    c.Boolean("Sorted", &Self::GetSorted, &Self::SetSorted).NotStored();
}

void TElementIndex::DefaultKey(TElement* element, QString& key)
{
    key = element->Name() + element->GetPropertyAsString(QStringLiteral("SPACEID"));
}

QMap<QString, TElementIndex::TEntry>& TElementIndex::Keys()
{
    if (!keys_)
        keys_.emplace();
    return *keys_;
}

// Adds to the keys already there, so several entities can be indexed in turn, and on equal keys
// the earlier element stays.
void TElementIndex::SetEntity(TElement* element)
{
    auto* entity = dynamic_cast<TEntity*>(element);
    if (!entity || !OnAddElement)
        return;
    auto& keys = Keys();
    const int n = entity->GetCount();
    for (int i = 0; i < n; ++i) {
        TElement* e = entity->GetElement(i);
        if (!e)
            continue;
        QString key;
        OnAddElement(e, key);
        const QString folded = key.toUpper();
        if (!keys.contains(folded))
            keys.insert(folded, TEntry{key, e});
        // Lets pending events run during a long fill.
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
}

TElement* TElementIndex::GetElement()
{
    if (!keys_)
        return nullptr;
    auto it = keys_->constFind(Value.toUpper());
    return it == keys_->constEnd() ? nullptr : it->element.Get();
}

qint32 TElementIndex::GetElementIndex()
{
    if (!keys_ || Value.isEmpty())
        return -1;
    auto it = keys_->constFind(Value.toUpper());
    // The position follows the order of the folded keys, so "b" and "A" stand at 1 and 0, and
    // adding a key can shift it.
    return it == keys_->constEnd() ? -1 : qint32(std::distance(keys_->constBegin(), it));
}

void TElementIndex::SetElementIndex(qint32 index)
{
    if (index < 0 || !keys_)
        return;
    if (index >= keys_->size())
        throw std::out_of_range("Index seznamu mimo rozsah (" + std::to_string(index) + ")");
    // Value gets the key as it was made; the getters fold it again, so it finds the same entry.
    Value = std::next(keys_->constBegin(), index)->key;
}

} // namespace quindar::map
