#pragma once
// LHP 160 records turned into the entity tree: the unit header from the
// first record, one compartment at a time from a run of consecutive
// records. Old records know no stand letters: the stands of a
// subcompartment are made one per owner, "a", "b", ...
#include <QString>
#include <QStringList>

namespace forest {
class TLHC;
class TOddeleni;
} // namespace forest

namespace storage {

class TUnivStareLHP;

// The header from the current record and the unit code list SEZLHC00.DB of
// `adresarCiselniku` (a unit missing there keeps the record's values).
void NactiLHC_LHP(forest::TLHC& lhc, TUnivStareLHP& ctenar, const QString& adresarCiselniku, QStringList& zpravy);

// The compartment that starts at the current record, added to the
// header's compartment set; the reader is left on the first record of the
// next compartment (or at its end). nullptr at the end.
forest::TOddeleni* NactiOddeleni_LHP(forest::TLHC& lhc, TUnivStareLHP& ctenar, QStringList& zpravy);

// The three-character species abbreviation of an old numeric species code;
// three blanks for 0 and for a number not in the table.
QString ZkratkaDrevinyZCisla(int cislo);

} // namespace storage
