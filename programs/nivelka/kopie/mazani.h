#pragma once
// "Smaž řádek": the element named by a row of the target list deleted with
// everything below it, after a question, and the parents it leaves empty.
#include "programs/nivelka/kopie/kopirovani.h"

namespace nivelka {

// Whether the element was deleted; a row that names no element of the
// target, or "Ne", deletes nothing.
bool SmazRadek(storage::TOvr98& kam, const TRadekSeznamu& radek, TRozhodovani& rozhodovani);

} // namespace nivelka
