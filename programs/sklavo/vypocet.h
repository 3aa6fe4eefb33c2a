#pragma once
// Sklavo's computation: every storey of the chosen unit sorted into its
// management-set entry and summed by age decade (area, stock, fellings
// placed in the proposals and from the percentages), then the totals, the
// summary entries "1", "2", "3", "Cel" and the etat from the normal
// felling area.
#include "programs/sklavo/vstup.h"
#include "programs/sklavo/zaznam.h"

#include <functional>

namespace sklavo {

struct TVolbyVypoctu {
    qint64 Lhc = 0;
    bool Induktivni = true;
    bool VerzeProKravnik = false;
};

struct TPrubehVypoctu {
    // After each compartment: the count so far and the unit's compartments.
    std::function<void(int hotovo, int celkem)> PriOddeleni;
    // Asked before each stand and after each part and compartment; true
    // ends the reading (the sums so far are kept).
    std::function<bool()> Zruseno;
};

// Reads the storeys of the chosen unit into a new list (the totals not yet
// made); messages of rows left out go to `zpravy`.
TSeznamHS SectiEtaze(const TTabulkyCelku& tabulky, const TVolbyVypoctu& volby, const TPrubehVypoctu& prubeh,
                     QStringList& zpravy);

// The totals, the sort by key, the summary entries and the etat.
void SectiSoubory(TSeznamHS& seznam, const QString& rokOd, const QString& rokDo);

} // namespace sklavo
