#include "framework/model/loadedelements.h"

#include "framework/kernel/entity.h"
#include "framework/kernel/pointerset.h"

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

void TLoadedElements::MarkHeld(qint64 number)
{
    if (number < 0 || number >= qint64(table_.size()))
        return;
    if (held_.size() < table_.size())
        held_.resize(table_.size());
    held_[size_t(number)] = true;
}

bool TLoadedElements::AllHeldOrReferenced(TElement* keep) const
{
    if (!keep)
        return false;
    TPointerSet referenced;
    for (const auto& ref : referenced_)
        referenced.Insert(ref.Get());
    for (size_t i = 0; i < table_.size(); ++i) {
        if (i < held_.size() && held_[i])
            continue;
        if (TElement* e = table_[i].Get(); e && e != keep && !referenced.Contains(e))
            return false;
    }
    return true;
}

void TLoadedElements::ReleaseUnreachable(TElement* keep)
{
    if (AllHeldOrReferenced(keep))
        return;
    TPointerSet reachable(table_.size());
    std::vector<TElement*> pending{keep};
    for (const auto& ref : referenced_)
        pending.push_back(ref.Get());
    while (!pending.empty()) {
        TElement* e = pending.back();
        pending.pop_back();
        if (!e || !reachable.Insert(e))
            continue;
        if (TEntity* entity = e->AsEntity())
            for (int i = 0; i < entity->GetCount(); ++i)
                pending.push_back(entity->GetElement(i));
    }

    // Each orphan first lets go of what it holds from the table, reachable
    // or not, and is then freed on its own: an element that records no
    // owners is never freed while an entity still lists it. What an orphan
    // made itself (its constructor's elements) goes with it.
    std::vector<TWeakRef<TElement>> orphans;
    TPointerSet orphanSet;
    for (const auto& ref : table_)
        if (TElement* e = ref.Get(); e && !reachable.Contains(e) && orphanSet.Insert(e))
            orphans.push_back(ref);
    for (const auto& ref : orphans) {
        TElement* orphan = ref.Get();
        TEntity* entity = orphan ? orphan->AsEntity() : nullptr;
        if (!entity)
            continue;
        std::vector<TElement*> fromTable;
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* child = entity->GetElement(i); child && (reachable.Contains(child) || orphanSet.Contains(child)))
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
    held_.clear();
}

} // namespace framework
