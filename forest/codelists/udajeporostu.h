#pragma once
// Values of a stand from a stand-keyed table (index on ODD, DIL, POR, ID):
// the rows of the stand, else of its subcompartment (empty POR), else of its
// compartment (empty DIL and POR), else of the whole unit (ODD 0); nothing
// when the compartment has no row at all and the unit none either.
#include <QString>

namespace forest {

class TTabulka;

// The categories joined by "/" (blanks removed, "0" and repeats dropped);
// "10" when none.
QString KategorieProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka);
// The notes, each ended by ";"; empty when the table has no "Poznamka".
QString PoznamkaProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka);
// The second organisational levels joined by "/" (empty and "0" dropped).
QString OrgUroven2ProPorost(const QString& odd, const QString& dil, const QString& por, TTabulka* tabulka);

} // namespace forest
