#pragma once
// The stands of the printed reports in their order (unit, compartment,
// subcompartment, stand, group, storey, key) and the report's rows: one per
// summary row, joined with its stand.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace pastov {

class TDatabaze;

struct TPoradiPorostu {
    int Klic = 0;
    int Lhc = 0;
    int Odd = 0;
    QString Dil, Por, Psk, Etaz;
};

// The used and computed stands (with `jenSouhrnne` also summarised).
std::vector<TPoradiPorostu> PorostyVPoradi(TDatabaze& db, bool jenSouhrnne);

struct TRadkySestavy {
    QStringList Sloupce;
    std::vector<QVariantList> Radky;
};

// The report's rows for the stands whose key lies between `od` and `do_`
// (both included) that are used, computed and summarised; ordered by the
// stand and then by the species number.
TRadkySestavy RadkySestavy(TDatabaze& db, int od, int do_);

} // namespace pastov
