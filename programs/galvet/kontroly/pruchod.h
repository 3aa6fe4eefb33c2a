#pragma once
// The check walk over one loaded compartment: every subcompartment, stand,
// stand group and storey made the current member of its list by its
// designation, in list order; a member that cannot be made current gives
// one code-999 row and is skipped with everything below it.
#include "programs/galvet/kontroly/chyby.h"
#include "programs/galvet/kontroly/povolene.h"

namespace forest {
class TOddeleni;
}

namespace platform::db {
class TDBaseAppender;
class TTable;
}

namespace galvet {

// The place of the compartment's current element chain (nil compartment:
// no Odd).
TMistoChyby AktualniMisto(forest::TOddeleni* oddeleni);

// Checks `oddeleni` with the enabled set taken by value, writing into the
// open error table.
void KontrolujOddeleni(forest::TOddeleni& oddeleni, platform::db::TTable& tabulka, EnabledChecks kontroly);
// The same, the rows appended to the error table's file.
void KontrolujOddeleni(forest::TOddeleni& oddeleni, platform::db::TDBaseAppender& zapis, EnabledChecks kontroly);

} // namespace galvet
