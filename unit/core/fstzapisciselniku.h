#pragma once
// The code-list files of an exchange-file set (cis_003.FST ... cis_056.FST),
// each written from one view of the unit's code lists by its own
// code-list interpreter, in the layout of the set: the 1999 and 2000 sets
// name their columns by the fields, PLAVA 97 describes them in Czech and
// leaves the name line empty (but "DREVINY").
#include <QString>
#include <QStringList>

namespace forest {

class tciselnik;

// The layouts: PLAVA 97 (no LHC.FST, OST.FST, cis_018.FST, no year line in
// the catalogue), 1999, 1999 from a first-generation set (no OST.FST), and
// 2000 (also the parcel-part files).
enum class TVerzeFST { Plava97, Rok1999, Rok1999Z97, Rok2000 };

// Writes the code lists of the layout into `adresar`; `lhcKod` starts every
// record of the unit's own lists (cis_051.FST ...). A list the unit's code
// lists do not hold (its table missing) gives no file and a Czech line in
// `upozorneni`. False with a message naming the file that could not be
// written.
bool ZapisCiselnikyFST(tciselnik& ciselnik, const QString& lhcKod, const QString& adresar, TVerzeFST verze,
                       QStringList& upozorneni, QString& chyba);

} // namespace forest
