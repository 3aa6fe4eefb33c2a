#include "framework/model/loadedelements.h"

#include "framework/kernel/entity.h"

namespace framework {

TElement* TLoadedElements::At(qint64 number) const
{
    if (number < 0 || number >= qint64(table_.size()))
        return nullptr;
    return table_[size_t(number)].Get();
}

void TLoadedElements::MarkReferenced(TElement* element)
{
    if (element)
        referenced_.emplace_back(element);
}

void TLoadedElements::ReleaseUnreachable(TElement* keep)
{
    std::unordered_set<TElement*> reachable;
    std::vector<TElement*> pending{keep};
    for (const auto& ref : referenced_)
        pending.push_back(ref.Get());
    while (!pending.empty()) {
        TElement* e = pending.back();
        pending.pop_back();
        if (!e || !reachable.insert(e).second)
            continue;
        if (auto* entity = dynamic_cast<TEntity*>(e))
            for (int i = 0; i < entity->GetCount(); ++i)
                pending.push_back(entity->GetElement(i));
    }

    // Each orphan first lets go of what it holds from the table, reachable
    // or not, and is then freed on its own: an element that records no
    // owners is never freed while an entity still lists it. What an orphan
    // made itself (its constructor's elements) goes with it.
    std::vector<TWeakRef<TElement>> orphans;
    std::unordered_set<TElement*> orphanSet;
    for (const auto& ref : table_)
        if (TElement* e = ref.Get(); e && !reachable.count(e) && orphanSet.insert(e).second)
            orphans.push_back(ref);
    for (const auto& ref : orphans) {
        auto* entity = dynamic_cast<TEntity*>(ref.Get());
        if (!entity)
            continue;
        std::vector<TElement*> fromTable;
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* child = entity->GetElement(i); child && (reachable.count(child) || orphanSet.count(child)))
                fromTable.push_back(child);
        for (TElement* child : fromTable)
            entity->SetElementToRemove(child);
    }
    for (const auto& ref : orphans)
        Free(ref.Get());
}

void TLoadedElements::Clear()
{
    table_.clear();
    referenced_.clear();
}

} // namespace framework
