#pragma once
// The notebook's caliper inputs: a caliper data file (one stand into the
// notebook, several into the stand database through the storing list), a
// bulk load of a caliper file and the serial caliper, through the caliper
// windows.
#include "programs/pastov/core/prumerka.h"
#include "programs/pastov/prumerky/formaty.h"

#include <QString>

class QWidget;

namespace pastov {

struct TProgram;

class TVstupPrumerkyPastov final : public TVstupPrumerky {
public:
    // Installs itself as the notebook's caliper inputs while it lives.
    TVstupPrumerkyPastov(TProgram& program, QWidget* okno);
    ~TVstupPrumerkyPastov() override;

    bool CtiSoubor(const QString& soubor, TStavZapisniku& zapisnik) override;
    bool CtiHromadne(const QString& soubor) override;
    bool CtiSeriovyPort() override;
    void UkazPrevodnik() override;

private:
    TProgram& program_;
    // The converter the test view works on, kept between its showings.
    prumerky::TPrevodnik prevodnik_;
    QWidget* okno_;
};

} // namespace pastov
