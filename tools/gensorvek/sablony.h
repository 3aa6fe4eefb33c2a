#pragma once
// The templates of Sorvek's output: the report templates of the title
// sheet, table 6 and the lists of the plan in Czech and German, and the
// Word templates of the tables and lists.
#include <QString>
#include <QStringList>

namespace gensorvek {

// Writes every template into `adresar` (created); false with the Czech
// message naming the file that could not be written.
bool ZapisSablony(const QString& adresar, QString& chyba);
// The report templates written, the lists' among them.
QStringList Sablony();
// The text of one report template by its name ("ssorvek0.pts", "meldr.pts" …).
QString TextSablony(const QString& jmeno);

// The report templates of the lists of the plan ("meldr.pts" … "stvych_d.pts")
// and the text of one of them (empty for another name).
QStringList SablonySeznamu();
QString TextSablonySeznamu(const QString& jmeno);

} // namespace gensorvek

namespace gensorvek {

// The Word templates ftab0.docx … ftab7.docx and the lists' fMelDr.docx …
// fVychova.docx: the tables, rows and cells the writers of the Word output
// address, with their captions.
QStringList SablonyWordu();
// Writes one Word template into `soubor`; throws on a write failure.
void ZapisSablonuWordu(const QString& jmeno, const QString& soubor);

} // namespace gensorvek
