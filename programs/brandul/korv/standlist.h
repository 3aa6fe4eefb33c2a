#pragma once
// The printed stand list: one line per storey and species with the
// designations of the stand and group, the group's old (after a
// renumbering, new) designation, storey values and species values.
// Stands follow one another on the page; pages break by whole groups and
// a new compartment starts a new print job.
#include "programs/brandul/korv/description.h"

#include <functional>
#include <vector>

namespace brandul::korv {

// The rows of a renumbering overlay (P0444) for one compartment: the old
// designation of a group and its new compartment, subcompartment and stand.
struct TPrekryvP0444 {
    struct TRadek {
        QString noveOddeleni, oddeleni, dilec, porost, skupina, novyDilec, novyPorost;
    };
    std::vector<TRadek> radky;
};

// Keeps in the stand only the groups that the overlay names and sets each
// kept group's StareOzn to its new designation.
void PrirazNovaOznaceni(const TPorostKORV& p, const TPrekryvP0444& prekryv);

// What the list keeps from one stand to the next (and from run to run).
struct TStavVypisu {
    int y = 0;
    QString posledniOddeleni;
};
TStavVypisu& StavVypisu();

struct TVstupVypisu {
    bool prvniPorost = false;              // the first stand of the run: the top of a page
    const TPrekryvP0444* prekryv = nullptr; // the renumbering run's overlay
    std::function<void(const QString&)> info;  // the form's status line
    std::function<void()> novaUloha;           // ends the print job and begins a new one
};

// The lines a group takes: over its storeys max(species rows, 1).
int RadkuSkupinyVypisu(forest::TPorostniSkupina& skupina);

// Prints the stand as list lines; answers whether it printed (a stand
// without groups prints nothing).
bool TiskniVypisPorostu(const TPorostKORV& p, int& strana, TRamecStranyKORV& r, const TVstupVypisu& vstup);

} // namespace brandul::korv
