#pragma once
// The unit's own tables of the management-set directory (the per-stand
// protection and category tables, owners, cadastral areas, managers,
// organisation levels, management sets) attached to the code-list object.
#include "framework/kernel/persistent.h"

#include <QString>

#include <vector>

namespace forest {

class tciselnik;
class TTabulka;

// Attaches every such table of `phs` that exists; the tables opened are
// handed to `tabulky`, which must live as long as the code-list object
// uses them. An empty `phs` attaches nothing.
void PripojTabulkyPHS(tciselnik& ciselnik, const QString& phs, std::vector<framework::TOwned<TTabulka>>& tabulky);

} // namespace forest
