#pragma once
// The workbook templates of the management-book reports: one sheet "List1"
// with the named cells and prototype rows each report relies on, and the
// header names (LHC_NAZ, LHP_OD, LHP_DO, LHC_KOD) that the header filler
// writes from the unit.
#include <QString>
#include <QStringList>

namespace gensablony {

// The names of every template, without extension.
QStringList JmenaSablon();
// Writes every template as <name>.xltx into `adresar` (made when missing),
// the management book's own (vzorPok1) into "sablonyKnih" beside it; false
// with a Czech message when a file cannot be written.
bool ZapisSablony(const QString& adresar, QString& chyba);

} // namespace gensablony
