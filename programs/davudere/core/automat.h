#pragma once
// The automation object's results of a stand and of its species, read
// from RelSest, and the stores behind its properties (one set a process).
#include "programs/davudere/core/porosty.h"

#include <QString>

namespace davudere {

class TTabulkyZapisniku;

// What the automation members ask of the program's windows.
class TOknaAutomatu {
public:
    virtual ~TOknaAutomatu() = default;
    // The stand list moved to the stand of the code, the notebook opened on it.
    virtual void VyberPorost(const QString& kodPorostu) = 0;
    // The program closed.
    virtual void Konec() = 0;
    // The stand list shown.
    virtual void Start() = 0;
    // "Nový porost" and the header's edits set.
    virtual void ZalozPorost(const THlavickaPorostu& hlavicka) = 0;
};

struct TVysledekPorostu {
    int Value = 0;        // the key (0: no used stand has the code)
    int PocetDrevin = 0;
    QString Dreviny;      // each species code right-aligned in 3 characters
    double Zakm = 0;
    double PlochaReduk = 0;
};

struct TVysledekDreviny {
    int Value = 0;        // the position found, or the number of rows
    double Zast = 0, Dr_Zas_Cel = 0, Vyska = 0, Tloustka = 0, Dr_zas_ha = 0, Dr_g_ha = 0, Dr_zas_tab = 0,
           Dr_plo_red = 0, Dr_plocha = 0;
};

class TRelasOle {
public:
    explicit TRelasOle(TTabulkyZapisniku& tabulky) : tabulky_(tabulky) {}

    // VratPorost: sets the automation stand key.
    TVysledekPorostu VratPorost(const QString& kodPorostu);
    // VratDrevinu: the species of the automation stand key (exact code).
    TVysledekDreviny VratDrevinu(const QString& drZkr);
    // NajdiPorost: VratPorost into the stand store; the key.
    int NajdiPorost(const QString& kodPorostu);
    // NastavDrevinu: the species at `index` of the stand store found by
    // NajdiDrevinu; 0 when the index is outside 1..PocetDrevin.
    int NastavDrevinu(int index);
    // NajdiDrevinu: VratDrevinu into the species store; its Value.
    int NajdiDrevinu(const QString& drZkr);

    // The stores.
    QString KodPorostu;
    TVysledekPorostu Porost;
    QString DR_ZKR;
    TVysledekDreviny Drevina;
    int Klic = 0;

private:
    TTabulkyZapisniku& tabulky_;
};

} // namespace davudere
