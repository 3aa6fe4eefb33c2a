#pragma once
// Names of the elements of a set, for messages and lists.
#include <QString>

namespace framework {
class TEntity;
}

namespace dialogs {

// The names of the set's elements joined by ",", each name once (the first
// occurrence kept, names compared exactly); empty for an empty set or none.
QString DistinctNames(framework::TEntity* set);
// The name the forest model uses for the same list.
inline QString DistinctElementNames(framework::TEntity* set) { return DistinctNames(set); }

} // namespace dialogs
