#pragma once
// Conditions of the management-set rules and the thinning rows, parsed once
// per distinct text for the whole run: the same rules are evaluated on
// every storey and species row of a unit.
#include <QString>

namespace framework {
class TCondition;
}

namespace forest {

class TLHCPrezCele;

// Whether the condition text holds on the row at its current position; a
// syntax error passes to the caller (and the text is parsed again next time).
bool PodminkaPlati(TLHCPrezCele& radek, const QString& text);

} // namespace forest
