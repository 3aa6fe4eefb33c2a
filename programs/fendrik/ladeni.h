#pragma once
// The debug table pracdatT.db: one row per projected species row with its
// identifying values and the first cohort's stock, increment and thinning
// over the first four decade states. Made anew whole on every run, so that
// a second run never meets the table of the first.
#include "programs/fendrik/vypocet.h"

#include <memory>

namespace platform::db {
class TTable;
}

namespace fendrik {

class TLadiciTabulka {
public:
    TLadiciTabulka();
    ~TLadiciTabulka();

    // Creates pracdatT.db in `adresar` (replacing it) and opens it for
    // exclusive use; false with a Czech message in `chyba`.
    bool Otevri(const QString& adresar, QString& chyba);
    // One row of the projected species row `radek` (the computation's
    // current decade states).
    void Pridej(const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet);
    void Zavri();

private:
    std::unique_ptr<platform::db::TTable> tabulka_;
};

} // namespace fendrik
