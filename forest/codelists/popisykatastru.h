#pragma once
// The descriptions of the unit's cadastres from the program's cadastre
// list "ciselnik\KatasCel.DB" (after an XML import, which brings codes only).
#include <QString>

namespace forest {

class TCiselVardo;

// Every row of the container's cadastre list gets the POPIS of its Kod in
// KatasCel.DB of `adresarProgramu`'s "ciselnik", or "Není v seznamu." when
// the table has no such code. False (after the message) when the table
// cannot be opened; the descriptions are then left.
bool DoplnPopisyKatastru(TCiselVardo& kontejner, const QString& adresarProgramu);

} // namespace forest
