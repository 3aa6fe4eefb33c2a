#pragma once
// Finding a member of a forest set by its key without disturbing the set's
// current member (a subcompartment's stand by its designation, a
// compartment's subcompartment by its key).
#include "forest/base/lesnimnozina.h"

namespace forest {

// The member of that key, or nullptr. The current member is the same
// afterwards; a set without one is left without one.
framework::TElement* PrvekJmenem(forest::TLesniMnozina* set, const QString& key);

} // namespace forest
