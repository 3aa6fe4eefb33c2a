#pragma once
// Typed access from any forest element to the shared objects of its unit,
// found through its owners: the code-list object and the code-list
// container. nullptr when the element reaches none.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"

namespace forest {

// (The class descriptions tell the classes: cheaper than dynamic casts on
// paths that every code-list look-up takes.)
inline tciselnik* CiselnikPrvku(TObecnyLesniPrvek* prvek)
{
    framework::TOwnerEntity* c = prvek ? prvek->GetCiselnik() : nullptr;
    return c && c->InheritsFrom(&tciselnik::StaticClass()) ? static_cast<tciselnik*>(c) : nullptr;
}

inline TCiselVardo* CiselVardoPrvku(TObecnyLesniPrvek* prvek)
{
    framework::TOwnerEntity* c = prvek ? prvek->GetciselVardoOwnEnt() : nullptr;
    return c && c->InheritsFrom(&TCiselVardo::StaticClass()) ? static_cast<TCiselVardo*>(c) : nullptr;
}

} // namespace forest
