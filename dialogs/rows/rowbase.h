#pragma once
// The forest element base of the row classes, by the names their class
// descriptions use.
#include "forest/base/lesnimnozina.h"

namespace dialogs {

using forest::TLesniMnozina;
using forest::TObecnyLesniPrvek;

} // namespace dialogs
