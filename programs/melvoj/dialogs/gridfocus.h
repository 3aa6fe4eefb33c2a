#pragma once
// The focus entering and leaving the row grids of a dialog. A grid follows
// the application's focus changes itself; neither it nor its dialog may
// hear the ones their destruction causes, so the dialog lets go first.
#include <functional>
#include <vector>

class QObject;

namespace forest::ui {
class TStringGridMuj;
}

namespace melvoj {

using TGridy = std::vector<forest::ui::TStringGridMuj*>;

// Calls `vstup` when the focus comes into a grid and `opusteni` when it
// leaves one, while `zapnuto` answers true.
void SledujFokusGridu(QObject* vlastnik, const TGridy& gridy, std::function<bool()> zapnuto,
                      std::function<void(forest::ui::TStringGridMuj*)> vstup,
                      std::function<void(forest::ui::TStringGridMuj*)> opusteni);
// Stops the owner and the grids following focus changes and unbinds the grids.
void PustGridy(QObject* vlastnik, const TGridy& gridy);

} // namespace melvoj
