#pragma once
// The searches for the owners' return table and the parcel-overlap table in
// the file-search window "Vyhledávání souboru" (TS_VyhlSoub1).
#include <QString>

namespace forest::ui {

// The full path of the chosen table, or the empty text when the user
// cancelled; `adresarProgramu` holds vzv.ini (the program's directory by
// default).
QString VyhledejNavrat(const QString& adresarProgramu = {});
QString VyhledejPrekryvParcel(const QString& adresarProgramu = {});

} // namespace forest::ui
