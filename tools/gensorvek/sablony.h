#pragma once
// The templates of Sorvek's output: the report templates of the title
// sheet and table 6 in Czech and German.
#include <QString>
#include <QStringList>

namespace gensorvek {

// Writes every template into `adresar` (created); false with the Czech
// message naming the file that could not be written.
bool ZapisSablony(const QString& adresar, QString& chyba);
// The names written.
QStringList Sablony();
// The text of one report template by its name ("ssorvek0.pts" …).
QString TextSablony(const QString& jmeno);

} // namespace gensorvek

namespace gensorvek {

// The Word templates ftab0.docx … ftab7.docx: the tables, rows and cells
// the writers of the Word output address, with their captions.
QStringList SablonyWordu();
// Writes one Word template into `soubor`; throws on a write failure.
void ZapisSablonuWordu(const QString& jmeno, const QString& soubor);

} // namespace gensorvek
