#pragma once
// The care plans of a unit: every stand group with its storeys and species,
// one block of rows a group from the template's layout rows, split into
// printed pages.
#include "unit/reports/sestavyexcel.h"

namespace forest {

// 1 thinnings only ("PlanPece"), 2 thinnings, fellings and afforestation
// ("PlanPece2" into "PlanPece"), 3 strictly by the decree ("PlanPeceVyhl").
// Only a second-generation set is processed; a failure is named in the
// outcome and nothing half-written stays.
TVysledekSestavy PlanPece(TLesniCelek& celek, TExcelVystup& excel, const QString& adresarSablon, int druh);

} // namespace forest
