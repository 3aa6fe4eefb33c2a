#pragma once
// Small data-layer helpers of the stores: the fixed thinning-percentage
// table. (A data set's empty test and the rounding to two decimals are
// dialogs::IsDataSetEmpty and dialogs::Round2; the cadastre look-ups are
// forest::NajdiKatastr6 and forest::PrevedKatastrDle2001 beside the
// compartment corrections that use them.)
#include <QtGlobal>

namespace storage {

// The fixed thinning percentage of a species group (1-5), stocking (7-10;
// below 7 gives 0, above 10 counts as 10) and age decade (1-9; later
// decades count as 9); 0 outside the table.
qint32 ProbirkoveProcentoZTabulky(qint32 skupina, qint32 zakmeneni, qint32 dekada);

} // namespace storage
