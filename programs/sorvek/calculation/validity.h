#pragma once
// The validity years of the open unit as its header gives them, corrected
// when a date is no date: the current year for the start, the start + 9 for
// the end.
#include <QString>

namespace sorvek {

struct TPlatnost {
    int Od = 0, Do = 0;
    bool Opravena = false; // a date was no date and its year was replaced
};

// The years of `od` and `do_` (the header's LHP_OD and LHP_DO), each a date
// "d.M.yyyy" as the short date writes it or a year alone; `letos` stands in
// for a start that is no date.
TPlatnost PlatnostCelku(const QString& od, const QString& do_, int letos);
// The same with the current year.
TPlatnost PlatnostCelku(const QString& od, const QString& do_);

// The message of a corrected validity, empty when nothing was corrected.
QString HlaseniPlatnosti(const QString& od, const QString& do_, const TPlatnost& platnost);

} // namespace sorvek
