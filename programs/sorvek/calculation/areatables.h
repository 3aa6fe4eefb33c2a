#pragma once
// The work tables of the area table: TABPLOCH.DB (written compartment by
// compartment), TABPLOSU.DB (its summary) and TABPLOCHA.DB (version A, one
// category a row).
#include "programs/sorvek/calculation/arearecords.h"
#include "programs/sorvek/calculation/worktable.h"

namespace sorvek {

// The columns of TABPLOCH.DB; with `verzeA` those of TABPLOCHA.DB, where
// one category (`Kat`, `Plo`, `Vymera`) stands for the seven.
void DefinujPlochovouTabulku(TPracovniTabulka& t, bool verzeA);

// TABPLOSU.DB from the sums of the unit; the rows written.
int ZapisSumarPlochoveTabulky(const QString& adresar, const TSumar& sumar);

// TABPLOCHA.DB from TABPLOCH.DB (closed); the rows written.
int PrevedNaVerziA(const QString& adresar);

} // namespace sorvek
