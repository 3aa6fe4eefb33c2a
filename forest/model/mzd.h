#pragma once
// Soil-improving and stabilising species (MZD): whether an afforestation
// species counts as one for its storey, the MZD share planned in a storey's
// afforestation, the MZD species allowed for a storey and the minimum MZD
// share it requires. The rules come from the unit's MEL_DREV table; while
// that table is empty or missing, from the built-in table.
#include <QString>

#include <vector>

namespace forest {

// The built-in rule for a forest type and a main species: the MZD species
// list (",BK,DB," ...) and the minimum share; an empty list and -1 when no
// row applies.
struct TZakladniMZD {
    QString Dreviny;
    qint32 Podil = -1;
};
TZakladniMZD ZakladniMZD(const QString& lt, const QString& hlavniDrevina);
// Whether the species is in that list.
bool ZakladniMZDObsahuje(const QString& drevina, const QString& lt, const QString& hlavniDrevina);

// The rows of the built-in table in their stored order, as texts.
struct TZakladniRadek {
    QString LT, HlavniDrevina;
    qint32 Podil;
    QString Dreviny;
};
const std::vector<TZakladniRadek>& ZakladniRadky();

void InstallMzd();

} // namespace forest
