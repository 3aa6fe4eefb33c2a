#pragma once
// The Word template of the field notebook, LBform.docx: one page of a
// header table (unit, compartment, subcompartment, stand, subcompartment
// area, stand text) and three record tables (stand group, age, forest
// type, stocking, stock, terrain type, area, stock per hectare and five
// species rows).
#include <QString>

namespace lubrev {

// Writes the template to `cesta`; throws the office layer's error.
void ZapisSablonu(const QString& cesta);

} // namespace lubrev
