#pragma once
// Points the code-list object at the code-list directory and at the unit's
// tables of the management-set directory.
#include "framework/kernel/persistent.h"

#include <QString>

#include <vector>

namespace forest {
class tciselnik;
class TTabulka;
} // namespace forest

namespace storage {

class TOvr98;

// Sets the code-list directory and attaches every per-unit table of `phs`
// that exists; the tables opened are handed to `tabulky`, which must live
// as long as the code-list object uses them. Where the module chose another
// file than the shared list names (the special statuses without nature
// protection, the Velbor technical types, the combined urgencies), that
// file of the code-list directory is attached in the shared list's place
// when it exists.
void PripojCiselnik_DB98(forest::tciselnik& ciselnik, const TOvr98& ovr, const QString& adresarCiselniku,
                         const QString& phs, std::vector<framework::TOwned<forest::TTabulka>>& tabulky);

} // namespace storage
