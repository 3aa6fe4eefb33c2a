#include "framework/kernel/typvlastnosti.h"

#include "framework/kernel/persistent.h"

namespace framework {

TTypeKind TypVlastnosti(TPersistent* objekt, int index)
{
    if (!objekt || index < 0 || index >= objekt->ClassInfo().PropCount())
        return TTypeKind::tkUnknown;
    return objekt->ClassInfo().Prop(index).Kind;
}

} // namespace framework
