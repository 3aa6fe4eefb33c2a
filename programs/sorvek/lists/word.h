#pragma once
// The list reports in Word, items 8 to 17 of the Word output: each written
// from its work table through its template (.docx) in the program's
// directory into a document in the work directory. The templates hold one
// group's or one record's rows, copied as the data grow. The texts stay
// Czech in both report languages.
#include <QString>
#include <QStringList>

#include <functional>

namespace sorvek {

struct TWordSeznamu {
    QString AdresarSablon;  // the templates
    QString AdresarTabulek; // the work tables and the documents written
    // The unit of the thinning list's heading (A1_LHC_NAZ, A1_LHC_OD, A1_LHC_DO).
    QString NazevLHC, Od, Do;
    std::function<bool()> Preruseno;            // "Přeruš" pressed
    std::function<void(const QString&)> Postup; // the progress line
};

// The document item `polozka` writes ("SMelDr.docx" for 8 …); empty
// outside 8 … 17.
QString DokumentPolozky(int polozka);

// Writes item `polozka` (8 meliorative species, 9 and 10 the felling
// deviations, 11 to 14 the afforestation lists, 15 by species, 16 the
// phenotype classes, 17 the thinning list). False with the Czech message
// in `chyba` when a template or table is missing or the document cannot be
// written; nothing half-written is left. `preskocit` (when given) tells a
// failure that only skips this item (a phenotype table of an older layout)
// from one that ends the run.
bool ZapisSeznamDoWordu(int polozka, const TWordSeznamu& w, QString& chyba, bool* preskocit = nullptr);

} // namespace sorvek
