#pragma once
// The step of a pass set up by the conversion's name, one way for the
// window and the headless command: the GIS area tables, the change by
// condition, MZD, thinnings, management sets, stand texts and the P0110
// areas of the LHP 160 records.
#include "programs/ostrapa/prevody/kroky.h"
#include "programs/ostrapa/prevody/plochy.h"

#include <map>

namespace ostrapa {

struct TParametryKroku {
    QString Tabulka;     // P0110, P0135, the stand-text table
    QString P0110;       // the areas of the LHP 160 records (empty: none)
    TPodminka Podminka;  // the change by condition
};

// What the step works with, alive for the run.
struct TStavKroku {
    TPlochyGis Plochy;
    TTextyPorostu Texty;
    std::map<int, forest::ui::TRadkyTabulky> RadkyP0110;
};

// Whether the conversion may write into its source (it then builds the
// result in S(n) and asks the backup question).
bool PiseDoSebe(const QString& nazev);
// Whether the conversion runs the corrections chosen in "Typy úprav".
bool SUpravami(const QString& nazev);

// Sets the step of the conversion `nazev` up (nothing for the others);
// false with the Czech message when its input does not serve.
bool NastavKrok(const QString& nazev, const TParametryKroku& parametry, TPrevod& p, TStavKroku& stav,
                const TPrubeh& prubeh, QString& chyba);

} // namespace ostrapa
