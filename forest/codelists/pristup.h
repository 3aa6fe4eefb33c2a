#pragma once
// Typed access from any forest element to the shared objects of its unit,
// found through its owners: the code-list object and the code-list
// container. nullptr when the element reaches none.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"

namespace forest {

inline tciselnik* CiselnikPrvku(TObecnyLesniPrvek* prvek)
{
    return prvek ? dynamic_cast<tciselnik*>(prvek->GetCiselnik()) : nullptr;
}

inline TCiselVardo* CiselVardoPrvku(TObecnyLesniPrvek* prvek)
{
    return prvek ? dynamic_cast<TCiselVardo*>(prvek->GetciselVardoOwnEnt()) : nullptr;
}

} // namespace forest
