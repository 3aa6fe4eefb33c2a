#pragma once
// What the selection forms and the drawings share of walking the unit:
// the members of a set of a class, the compartments of the unit in table
// order, a compartment loaded as the unit's current one, and numbers typed
// with either decimal separator.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "framework/kernel/entity.h"

namespace forest {
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace brandul {

// The members of a set that are of class T, in order (none without a set).
template <class T>
std::vector<T*> Prvky(framework::TEntity* mnozina)
{
    std::vector<T*> prvky;
    if (mnozina)
        for (int i = 0; i < mnozina->GetCount(); ++i)
            if (auto* p = dynamic_cast<T*>(mnozina->GetElement(i)))
                prvky.push_back(p);
    return prvky;
}

// The compartment numbers of the unit in the order of ODDELENI.DB.
QStringList CislaOddeleni(forest::TLesniCelek& celek);
// Loads the compartment of the number afresh as the unit's current one
// (one loaded before is freed); the loader's messages are shown. nullptr
// when the data hold none.
forest::TOddeleni* NactiAktualniOddeleni(forest::TLesniCelek& celek, const QString& cislo);

// Every compartment number of ODDELENI.DB in its order, each compartment
// loaded by the unit's walk (loading the next frees the one before) and
// handed over with whether more numbers follow; a compartment that does
// not load gets the loader's messages and `hlaseni` + N + " není v
// databázi." and is handed over as nullptr.
void ProjdiOddeleni(forest::TLesniCelek& celek, const QString& hlaseni,
                    const std::function<void(forest::TOddeleni* oddeleni, bool dalsi)>& kazde);

// A number with "." or "," as the decimal separator; 0 for anything else.
double CisloTeckouNeboCarkou(const QString& text);

} // namespace brandul
