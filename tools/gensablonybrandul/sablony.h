#pragma once
// The workbook templates of Brandul's own commands: "Prazdny" (an empty
// sheet for a table dump) and "ProcMZD" (the average MZD shares) in
// "sablony", "PlochTab" (the area table with parcels) and the national-park
// book's HK_NPD, HK_NPDo, HK_NPD2008B and HK_NPD2008E in "sablonyKnih".
#include <QString>
#include <QStringList>

namespace gensablonybrandul {

// "<directory>/<name>" of every template, relative to the installation.
QStringList CestySablon();
// Writes every template as .xltx below `adresar` (the subdirectories made
// when missing); false with a Czech message when a file cannot be written.
bool ZapisSablony(const QString& adresar, QString& chyba);

} // namespace gensablonybrandul
