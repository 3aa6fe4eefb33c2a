#pragma once
// The type kind of a published property by its number.
#include "framework/kernel/classinfo.h"

namespace framework {

// The kind of the property at `index` in declaration order (the ancestors'
// first); tkUnknown (0) for an index outside the class's properties, also
// when the class publishes none.
TTypeKind TypVlastnosti(TPersistent* objekt, int index);

} // namespace framework
