#pragma once
// The save of the management-set editor, step by step as the window's
// closing runs it: the grids written back into their sets (steps 1 to 5,
// `ZapisGridy`), the rule files, the check, the rule files again, the
// description, PHS.POM, PHS.TXT and TAB_HS. An error ends the save with
// "Pozor PHS není uložen správně. Chyba:" and the number of the last step
// that finished; what the steps before wrote stays written.
#include "programs/jastrel/phs/kontrola.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace forest {
class TCiselVardo;
}

namespace jastrel {

struct TUlozeniPHS {
    forest::TCiselVardo& Kontejner;
    QString AdresarPHS;
    QStringList Popis;
    TCiselnikyPHS Ciselniky;
    // Writes grid `krok` (1 to 5) back into its set; none without a window.
    std::function<void(int krok)> ZapisGrid;
};

// True when every step finished.
bool UlozPHS(const TUlozeniPHS& u);

} // namespace jastrel
