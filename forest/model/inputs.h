#pragma once
// The plain forms of the stored values that the computed topics read:
// species volumes (with the under-bark switch), the felling and
// afforestation values of a storey, cadastre, owner and region codes and the
// nature-protection codes of areal entities. The accessors of the entity
// model complete them; until then each is its stored value with the rule
// that gives it meaning.
#include <QString>

namespace forest {

class TDrevina;
class TEtaz;

// A species volume field read (under bark while ZasobyBezKury is on) and
// written (taken under bark while it is on).
qint32 CtiObjem(TDrevina& drevina, qint32 TDrevina::*pole);
void ZapisObjem(TDrevina& drevina, qint32 TDrevina::*pole, qint32 objem);
// ZAL_P_Zevlo: the afforestation area recorded on the storey when above
// 0.001, else the sum of its afforestation rows.
double ZapsanaPlochaZalesneni(TEtaz& etaz);
// The storey's main species: the species row of the greatest share, else
// the afforestation row of the greatest share, else "xxx".
QString DrevinaSMaxZast(TEtaz& etaz);

void InstallInputs();

} // namespace forest
