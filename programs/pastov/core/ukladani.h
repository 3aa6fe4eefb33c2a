#pragma once
// The notebook's stand and its place in the stand database: the key it is
// stored under (0 before the first store) and whether what the notebook
// holds is stored. The store, load and release commands of the notebook,
// the stand list and the summary keep the two right.
#include "programs/pastov/core/databaze.h"

namespace pastov {

struct TDrzeniPorostu {
    int KlicZazn = 0;
    bool Ulozeno = true;
};

// Stores the notebook's stand: a stand without a key gets a new one first;
// the stand key text is made from the designation; a duplicate key text is
// stored only when the user agrees (asked once). `souhrn` marks the stand's
// summary as computed (the summary window's store). False when nothing was
// stored (refused, or the key's row is gone: then with a message).
bool UlozPorostZapisniku(TDatabaze& db, TManualy225& porost, TDrzeniPorostu& drzeni, bool souhrn = false);

// Loads the stand of `klic` into the notebook; false (the notebook as it
// was) when no stand is stored under it.
bool NactiPorostZapisniku(TDatabaze& db, int klic, TManualy225& porost, TDrzeniPorostu& drzeni);

// Releases the stand of `klic`. When it is the notebook's stand, the
// notebook keeps its data but no longer its key: the key may be handed to
// another stand, and the next store makes a new one.
void UvolniPorostZapisniku(TDatabaze& db, int klic, TDrzeniPorostu& drzeni);

} // namespace pastov
