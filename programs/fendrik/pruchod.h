#pragma once
// The walk of the felling outlook over a unit, compartment by compartment:
// every species row of every storey that holds species, with its stand's
// category, its stand group's zone code and its storey's values.
#include "programs/fendrik/vstup.h"

#include <QStringList>

#include <functional>

namespace forest {
class TLesniCelek;
class TPorost;
class TPorostniSkupina;
} // namespace forest

namespace fendrik {

// The stand's main category; the first category row replaces it, and the
// first row beginning with "2" (a protective forest) replaces that.
QString KategoriePorostu(forest::TPorost& porost);
// 2 first zone of a national park, 6 of a protected landscape area, 10 a
// national nature reserve, 11 a nature reserve, else 0.
int KodZony(forest::TPorostniSkupina& skupina);

// Walks the unit from its first compartment; `priOddeleni` sees the number
// of each compartment as it is loaded. The reasons of compartments not
// loaded go to `zpravy`.
void ProjdiCelek(forest::TLesniCelek& celek, QStringList& zpravy,
                 const std::function<void(const TVstupDreviny&)>& priDrevine,
                 const std::function<void(qint32 odd)>& priOddeleni = {});

} // namespace fendrik
