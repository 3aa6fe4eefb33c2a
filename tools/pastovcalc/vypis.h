#pragma once
// The lines pastovcalc prints of a stand: "porost" with the stand-table
// columns, per species "drevina" with the species-table columns, per class
// with trees "trida".
#include "programs/pastov/core/porost.h"

#include <QTextStream>

#include <optional>

namespace pastovcalc {

// Numbers with "." and up to 10 significant digits.
QString Cislo(double v);

// With `zakm`, the stand line also has ZAKM and each species line the
// columns of its summary; with `klic` the stand line ends with KLIC.
void VypisPorost(const pastov::TManualy225& porost, QTextStream& out, std::optional<double> zakm = std::nullopt,
                 std::optional<int> klic = std::nullopt);

} // namespace pastovcalc
