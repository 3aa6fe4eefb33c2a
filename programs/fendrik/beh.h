#pragma once
// One run of the felling outlook over a unit: the growth tables loaded,
// the first pass and the etat distribution when an etat option asks for
// them, the projection and the totals.
#include "programs/fendrik/vypocet.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
}

namespace fendrik {

struct TAdresare;

// Reads the settings of `adresarProgramu` (vzv.ini, code lists) and opens
// the unit of `zdroj` (empty: the settings' data directory); nullptr with
// the Czech message in `chyba` when either fails.
std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& adresarProgramu, const QString& zdroj,
                                                 TAdresare& adresare, QString& chyba);

struct TVysledekBehu {
    std::unique_ptr<TVypocet> Vypocet;
    QString LhcNazev;
    qint32 LhcKod = 0;
};

// The chart's point p = 0..N: 0 at p = 0, else the "Celkem" totals of
// decade state p − 1 over all age degrees and species.
struct TBodGrafu {
    double TezObn = 0;
    double TezVych = 0;
};
std::vector<TBodGrafu> BodyGrafu(const TVypocet& vypocet);

// What a run tells its host as it goes: every projected row with its decade
// states, and the pass (1 or 2) and number of each compartment loaded.
struct TSledovaniBehu {
    std::function<void(const TVstupDreviny&, const TVypocet&)> PriDrevine;
    std::function<void(int pruchod, qint32 odd)> PriOddeleni;
};

// Runs the outlook; false with a Czech message in `zpravy` when the unit
// has no header.
bool SpustVypocet(forest::TLesniCelek& celek, const tezprocenta::TRustoveTabulky& tabulky,
                  tezprocenta::TMapaDrevin& mapa, const TVolby& volby, TVysledekBehu& vysledek, QStringList& zpravy,
                  const TSledovaniBehu& sledovani = {});

} // namespace fendrik
