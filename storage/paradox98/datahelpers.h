#pragma once
// Small data-layer helpers of the stores: the cadastre conversion table
// (old cadastral-area numbers against the six-digit ones) and the fixed
// thinning-percentage table. (A data set's empty test and the rounding to
// two decimals are dialogs::IsDataSetEmpty and dialogs::Round2.)
#include <QtGlobal>

namespace platform::db {
class TTable;
}

namespace storage {

struct TKatastr6 {
    bool Nalezen = false;
    qint32 ORP = 0;      // CISORP of the ORP data set's current row + 200000; 0 without one
    qint32 Katastr6 = 0; // IDENTCIS of the row reached
};
// The conversion table searched by KATUZ for the nearest row at or after
// the old number; found when that row's KATUZ is the number.
TKatastr6 NajdiKatastr6(qint32 stary, platform::db::TTable& prevod, platform::db::TTable* orp);
// The conversion table searched by N_KATUZ: the KATUZ of the row whose
// N_KATUZ is the number, -1 when there is none.
qint32 NajdiStaryKatastr(qint32 novy, platform::db::TTable& prevod);
// The same for the cadastre conversion of 2001.
inline qint32 PrevedKatastrDle2001(qint32 cislo, platform::db::TTable& prevod) { return NajdiStaryKatastr(cislo, prevod); }

// The fixed thinning percentage of a species group (1-5), stocking (7-10;
// below 7 gives 0, above 10 counts as 10) and age decade (1-9; later
// decades count as 9); 0 outside the table.
qint32 ProbirkoveProcentoZTabulky(qint32 skupina, qint32 zakmeneni, qint32 dekada);

} // namespace storage
