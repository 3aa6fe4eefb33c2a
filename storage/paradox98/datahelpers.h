#pragma once
// Small data-layer helpers of the stores: the fixed thinning-percentage
// table and the area check of a selection in the LHP database. (A data set's empty test and the rounding to two decimals are
// dialogs::IsDataSetEmpty and dialogs::Round2; the cadastre look-ups are
// forest::NajdiKatastr6 and forest::PrevedKatastrDle2001 beside the
// compartment corrections that use them.)
#include <QString>

namespace platform::db {
class TQuery;
}

namespace storage {

// The fixed thinning percentage of a species group (1-5), stocking (7-10;
// below 7 gives 0, above 10 counts as 10) and age decade (1-9; later
// decades count as 9); 0 outside the table.
qint32 ProbirkoveProcentoZTabulky(qint32 skupina, qint32 zakmeneni, qint32 dekada);

// Whether the LHP database holds area rows of the compartment (`odd`,
// `oddId`) of the unit (`lhcKod`, `lhcKodId`): the rows of POROST_SKUP are
// counted, then those of BEZLESI, then those of JINE_POZ, until one count is
// above 0. A subcompartment or a stand given narrows each count to both
// `dil` and `por`. Runs on `dotaz` (the selection dialog's query, on its
// database) with every value a bound parameter; the query is closed
// afterwards, also when the engine refuses it (EDatabaseError passes).
bool VyberMaPlochy(platform::db::TQuery& dotaz, qint32 lhcKod, qint32 lhcKodId, const QString& dil, const QString& por,
                   qint32 oddId, qint32 odd);

} // namespace storage
