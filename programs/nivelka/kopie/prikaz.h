#pragma once
// One command of the data manager as one step on the target: its posts go
// into a write batch over the target directory, so that the target ends up
// whole or as it was. A missing column that the user lets add is added
// outside the batch (the batch given up first) and the command runs again,
// the answers given so far taken over without asking and the messages shown
// so far not shown again.
#include "programs/nivelka/kopie/rozhodovani.h"

#include <functional>

namespace storage {
class TOvr98;
}

namespace nivelka {

enum class TVysledekPrikazu {
    Hotovo,
    Ukonceno,      // "Ne" to a question that ends it, or a column that cannot be added
    Chyba,         // an error; its message shown
    BezOdpovedi,   // a conflict or question with no answer (batch)
    ChybnaOdpoved, // an answer that does not fit (batch); its message shown
};

TVysledekPrikazu SpustPrikaz(storage::TOvr98& kam, TRozhodovani& rozhodovani,
                             const std::function<void(TRozhodovani&)>& prikaz);

} // namespace nivelka
