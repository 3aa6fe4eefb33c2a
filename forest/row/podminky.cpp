#include "forest/row/podminky.h"

#include "dialogs/conditions/conditions.h"
#include "forest/row/lhcprezcele.h"

#include <unordered_map>

namespace forest {

bool PodminkaPlati(TLHCPrezCele& radek, const QString& text)
{
    // Parsed conditions by their text, kept for the whole run (never torn
    // down at exit, when the framework they belong to may be gone).
    static auto* podminky = new std::unordered_map<QString, framework::TOwned<framework::TCondition>>();
    auto it = podminky->find(text);
    if (it == podminky->end())
        it = podminky->emplace(text, dialogs::CreateCondition(text)).first;
    return dialogs::ConditionHolds(&radek, it->second.get());
}

} // namespace forest
