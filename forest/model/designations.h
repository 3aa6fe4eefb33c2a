#pragma once
// Designations of entities for messages, check lists and exports: the full
// designation (the owner's designation, a label and the entity's own key),
// the short one of subcompartments, stands and stand groups ("12a1"), and
// the designations a stand group builds from its storeys. Computed on every
// read from the current keys.
#include <QString>

namespace forest {

class TPorostniSkupina;

// The storey keys as stored, distinct, in descending order, joined by "/".
QString PSKzEtazi3(TPorostniSkupina& skupina);
// The storey keys, the last storey first, each without one trailing blank.
QString PSKzEtaziProKont1(TPorostniSkupina& skupina);

void InstallDesignations();

} // namespace forest
