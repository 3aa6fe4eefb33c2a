#pragma once
// The deletion cascade of an intervention row: the management set taken out
// of the management-set table, each row's first cell filled again.
#include <QtGlobal>

namespace forest {
class THospSoubPhsMN;
}

namespace jastrel {

// Empties every cell of the table whose integer value (its digits, 0 when
// none) is `cislo`.
void VymazHSZTabulky(forest::THospSoubPhsMN& tabulka, qint32 cislo);
// A row whose first cell is empty gets the first non-empty cell of the row;
// a row with none is reported ("V tabulce HS na řádku N není  vyplněn žádný HS.").
void DoplnPrvniSloupecHS(forest::THospSoubPhsMN& tabulka);

} // namespace jastrel
