#pragma once
// The code lists of a first-generation set: the code-list object pointed at
// the code-list directory and the unit's management-set tables, and those
// tables refilled from the code-list container.
#include "framework/kernel/persistent.h"

#include <QString>

#include <vector>

namespace forest {
class tciselnik;
class TCiselVardo;
class TTabulka;
} // namespace forest

namespace storage {

class TOvr;

// Sets the code-list directory, attaches the management-set tables beside
// the data directory and puts the forest-region list (CIS_LEOB) and the
// damage-degree list (IMISE) behind both of their properties. The tables
// opened are handed to `tabulky`, which must outlive their use.
void PripojCiselnik_db(forest::tciselnik& ciselnik, const QString& adresarCiselniku, TOvr& ovr,
                       std::vector<framework::TOwned<forest::TTabulka>>& tabulky);

// Rewrites the six code-list tables of the management-set directory
// (TAB_HS, ORGUR1, ORGUR2, KATASTRY, OLH, MAJETKY) from the lists of the
// container. Each table is written whole beside the old one and put in its
// place only when every row went in: a bad row is named in `chyba`, that
// table stays as it was, the others are still written. False when any
// table could not be written.
bool UlozCiselnikyPHS_db(forest::TCiselVardo& kontejner, TOvr& ovr, QString& chyba);

} // namespace storage
