#pragma once
// Renumbering a loaded compartment through a renumbering table (old
// DILEC, POROST, SKUPINA → new NODDELENI, NDILEC, NPOROST), and positioning
// the compartment, subcompartment and stand tables of a data module on one
// stand.
#include <QString>

namespace platform::db {
class TTable;
}
namespace storage {
class TOvr;
class TOvr98;
} // namespace storage

namespace forest {

class TOddeleni;

struct TNoveOznaceni {
    QString Oddeleni, Dilec, Porost;
};

// Scans every row of the table: a row whose DILEC, POROST and SKUPINA equal
// the given ones (blanks removed on both sides) gives the new designation;
// the last such row wins. False (and empty outputs) when none matches.
bool NajdiNoveOznaceni(platform::db::TTable& tabulka, const QString& dil, const QString& por, const QString& klic,
                       TNoveOznaceni& nove);

// Every stand group found in the table records its new designation in
// StareOzn (compartment, subcompartment and stand joined); a group, a
// non-forest, other-land or other-area row that the table does not list is
// freed.
void PrevedNaNoveOznaceni(TOddeleni& oddeleni, platform::db::TTable& tabulka);

// Moves ODDELENI, DILEC and POROST of the module to the stand: each table in
// its current index (VAZBA and the designation leading) at the first row not
// less than the key, so a missing designation leaves it on the next one.
void NastavNaPorost(storage::TOvr98& ovr, qint32 odd, const QString& dil, const QString& por);
void NastavNaPorost(storage::TOvr& ovr, qint32 odd, const QString& dil, const QString& por);

} // namespace forest
