#pragma once
// The caliper inputs of the notebook (a caliper data file, a bulk load of a
// file into the stand database, the serial caliper). The caliper readers
// install their implementation; until then every input answers that it is
// not available.
#include <QString>

namespace pastov {

class TStavZapisniku;

class TVstupPrumerky {
public:
    virtual ~TVstupPrumerky() = default;
    // A caliper data file: one stand into the notebook, several into the
    // database. False when nothing was taken over.
    virtual bool CtiSoubor(const QString& soubor, TStavZapisniku& zapisnik) = 0;
    // Every stand of a caliper file into the database.
    virtual bool CtiHromadne(const QString& soubor) = 0;
    // The memory of the serial caliper into the database.
    virtual bool CtiSeriovyPort() = 0;
    // The caliper converter's test view (from the tuning window).
    virtual void UkazPrevodnik() = 0;
};

// The installed inputs; the one that says "not available" when none is.
TVstupPrumerky& VstupPrumerky();
// Installs inputs (not owned; nullptr puts the unavailable one back).
void NastavVstupPrumerky(TVstupPrumerky* vstup);

// The message of an input that is not available.
QString PrumerkaNedostupna();

} // namespace pastov
