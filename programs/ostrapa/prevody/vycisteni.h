#pragma once
// The corrections run: a second-generation unit copied into a second set,
// the switched-on corrections (upravy.h) applied to every compartment on
// the way and one summary line per compartment written to the memo. A
// target that is the source itself is built in its first free sibling
// S(n), and the backup question then decides what becomes of the former
// data (zaloha.h).
#include "programs/ostrapa/prevody/ramec.h"
#include "programs/ostrapa/prevody/zaloha.h"

#include <functional>

namespace ostrapa {

struct TVycisteni {
    TPrevod Prevod; // the source, the target (may be the source) and the settings
    // The memo of the main window: one summary line per compartment.
    std::function<void(const QString&)> Memo;
    // Whether the switched-on corrections run (a pass of its own step only
    // uses the frame), and in the order of the run after the GIS areas.
    bool Upravy = true;
    bool PoPlochach = false;
    // The backup question: one of kBezZalohy, kZaloha1, kZalohaX.
    std::function<QString(const TTextyZalohy&)> Zaloha;
};

TVysledek ProvedVycisteni(const TVycisteni& v, const TPrubeh& prubeh = {});

} // namespace ostrapa
