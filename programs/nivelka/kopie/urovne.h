#pragma once
// The levels of elements that the data manager copies, each with its table,
// designation column, length rule, merge offer and texts.
#include <QString>

namespace nivelka {

enum class TDruhUrovne { Oddeleni, Dilec, Porost, Skupina, Bezlesi, JinyPozemek, Ostatni };

struct TUroven {
    TDruhUrovne Druh;
    QString Tabulka;    // "DILEC.DB"
    QString Sloupec;    // the designation column
    int NejmeneZnaku;   // the new designation's length rule
    int NejviceZnaku;
    bool Sloucit;       // the merge ("S") is offered
    QString Slovo;      // the level word of the conflict text
    QString ZpravaDelky;    // a new designation of the wrong length
    QString ZpravaExistuje; // a new designation found in the target
};

const TUroven& Uroven(TDruhUrovne druh);

// The designations of one element from its compartment down: ODD, DIL, POR
// and the stand group's or land row's designation (as far as the level has them).
struct TCesta {
    QString Odd, Dil, Por, Psk;
};

// The conflict text: a blank, the level word, a blank, the designation path
// between double quotes and " již existuje.".
QString TextKonfliktu(const TUroven& uroven, const TCesta& cesta);

// An empty text when the new designation satisfies the level's rule, else
// the message to show.
QString KontrolaNovehoOznaceni(const TUroven& uroven, const QString& oznaceni);

} // namespace nivelka
