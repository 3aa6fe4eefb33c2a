#pragma once
// Walking the members of a set (or the children of any entity) that are of
// one class, in member order. The class is told by the class descriptions,
// which is much cheaper than a dynamic cast on these deep hierarchies.
#include "framework/kernel/entity.h"

#include <vector>

namespace forest {

template <class T>
std::vector<T*> Cleny(framework::TEntity* mnozina)
{
    std::vector<T*> cleny;
    if (!mnozina)
        return cleny;
    const int pocet = mnozina->GetCount();
    cleny.reserve(size_t(pocet));
    for (int i = 0; i < pocet; ++i)
        if (framework::TElement* clen = mnozina->GetElement(i); clen && clen->Is<T>())
            cleny.push_back(static_cast<T*>(clen));
    return cleny;
}

// The first member of the greatest value (ties keep the first); nullptr in
// an empty list.
template <class T, class F>
T* ClenSNejvetsi(const std::vector<T*>& cleny, F hodnota)
{
    T* nejvetsi = nullptr;
    for (T* clen : cleny)
        if (!nejvetsi || hodnota(*clen) > hodnota(*nejvetsi))
            nejvetsi = clen;
    return nejvetsi;
}

} // namespace forest
