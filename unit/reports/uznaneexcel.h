#pragma once
// The recognised seed stands: collected over every compartment, narrowed
// by region and species, and written into the four workbooks of their
// application forms.
#include "unit/reports/sestavyexcel.h"

namespace forest {

// Every compartment of a Paradox set into the recognised-stands set
// (genetic classes A and B with `tiskAB`, else C); false for another source.
bool SestavUznanePorosty(TLesniCelek& celek, TSestavyCelku& sestavy, bool tiskAB, QStringList& zpravy);
// The set's region; a region other than 0 removes the items of the others.
void OmezUznanePorostyNaKraj(TSestavyCelku& sestavy, qint32 kraj);
// Keeps the items of that species (blanks and case ignored); "*" or an
// empty filter keeps all.
void OmezUznanePorostyNaDrevinu(TSestavyCelku& sestavy, const QString& filtr);
// The four workbooks posudek, uznani_identif, uznani_selekt and
// posudek_lomdar; each that fails is named and the next is made.
std::vector<TVysledekSestavy> TiskUznanychPorostu(TLesniCelek& celek, TSestavyCelku& sestavy, TExcelVystup& excel,
                                                  const QString& adresarSablon);

} // namespace forest
