#pragma once
// The lines pastovcalc prints of a stand: "porost" with the stand-table
// columns, per species "drevina" with the species-table columns, per class
// with trees "trida".
#include "programs/pastov/core/porost.h"

#include <QTextStream>

namespace pastovcalc {

// Numbers with "." and up to 10 significant digits.
QString Cislo(double v);

void VypisPorost(const pastov::TManualy225& porost, QTextStream& out);

} // namespace pastovcalc
