#pragma once
// The "Sestava" entries of the lists and the area reports in the window:
// each report in the preview window, from which the user prints.
#include "programs/sorvek/lists/reports.h"

class QWidget;

namespace sorvek {

// Shows the report `sestava` in a modal preview named and titled as the
// form that holds the report (FormularSestavy); returns when it is closed.
// False with the Czech message in `chyba` as TiskniSeznam answers it.
bool NahledSestavy(const QString& sestava, const TParametrySestav& p, QWidget* rodic, QString& chyba);

} // namespace sorvek
