#pragma once
// The stand description as its window edits it: the designation, the unit
// name, date, designation text, age, area and comment as texts.
#include "programs/pastov/core/porost.h"

namespace pastov {

struct TPopisPorostu {
    QString Lhc, Odd, Dil, Por, Psk, Etaz;
    QString Nazev, Datum, Oznaceni, Vek, Plocha, Komentar;
};

// The texts the window shows for the stand.
TPopisPorostu PopisPorostu(const TManualy225& porost);

// Writes the description into the stand: codes and age as integers (0 when
// not a number), the texts as typed, the area read with the system's
// decimal separator. An area that is not a number writes nothing and
// answers false (the window then says "Chyba v zadání plochy").
bool ZapisPopisPorostu(const TPopisPorostu& popis, TManualy225& porost);

} // namespace pastov
