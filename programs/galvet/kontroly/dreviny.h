#pragma once
// The species and damage checks: felling and thinning volumes against the
// stock, the stock against the value the model recomputes from the tables,
// the felled stock per hectare against the storey's felling area, the site
// index, the slenderness coefficient and the kind of damage (codes 65, 66,
// 88, 94, 95, 109, 110, 113, 121).
#include "programs/galvet/kontroly/pravidla.h"

namespace galvet {

std::span<const TPravidlo> PravidlaDrevin();

// The guarded block of the current species row: rules 65, 66, 94 and 95 in
// turn. An error of one of them is shown as "Chyba {step} ve skupině
// {storey}" and rule 94 runs once more outside the guard.
void KontrolujZasobyDreviny(const TKontext& kontext);

} // namespace galvet
