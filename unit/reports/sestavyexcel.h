#pragma once
// The management-book workbooks: every report made from its template in
// order, saved into <ZdrojNazev>/vypocty. Each report that fails is
// reported by name and the next one is made.
#include "unit/reports/excelvystup.h"
#include "unit/reports/vypocty.h"

#include <QString>

#include <vector>

namespace forest {

class TLesniCelek;

struct TVysledekSestavy {
    QString Jmeno;   // the report's base name
    QString Soubor;  // the workbook written ("" when none)
    QString Chyba;   // why it was not made; empty when it was
};

// The 29 reports in their order.
QStringList JmenaSestav();

// Makes every report from the filled sets (after the computation); the
// templates come from `adresarSablon`. Felling-reason reports without
// their template are left out without a word.
std::vector<TVysledekSestavy> SestavyDoExcelu(TLesniCelek& celek, TSestavyCelku& sestavy, TExcelVystup& excel,
                                              const QString& adresarSablon);

} // namespace forest
