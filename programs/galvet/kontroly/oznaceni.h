#pragma once
// The designation checks of subcompartments and stands (codes 1 to 6 and
// 84): letters, unbroken series, one stand per subcompartment.
#include "programs/galvet/kontroly/povolene.h"

#include <functional>

namespace forest {
class TOddeleni;
class TDilec;
class TPorost;
}

namespace galvet {

// Writes one finding of the current place: code, level, text.
using TZapis = std::function<void(int kod, int uroven, const QString& text)>;

// Rules 1, 2, 5, 84 of the current subcompartment, in that order.
void KontrolujOznaceniDilce(forest::TOddeleni& oddeleni, forest::TDilec& dilec, const EnabledChecks& kontroly,
                            const TZapis& zapis);
// Rules 3, 4, 6, 84 of the current stand, in that order.
void KontrolujOznaceniPorostu(forest::TDilec& dilec, forest::TPorost& porost, const EnabledChecks& kontroly,
                              const TZapis& zapis);

} // namespace galvet
