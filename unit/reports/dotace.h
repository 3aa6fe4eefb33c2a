#pragma once
// The subsidy workbooks: the stand groups kept under their management set
// in protected areas, and the groups by their surplus of soil-improving
// species in four bands, each band alone and all together, with the
// parcels of each group from a table of the GIS product.
#include "unit/reports/sestavyexcel.h"

namespace forest {

// The passes Zachov_HS, MZD_Kvetar1 … 4 and MZD_KvetarVse, each with its
// own outcome (a pass that fails is named and the next one runs). Ages are
// the storeys' ages plus `roky`. `parcely` is the parcel table (P0333.DBF);
// when it does not exist the message names it and no parcels are written.
// Only a second-generation set is read.
std::vector<TVysledekSestavy> DotaceDleNarizeni(TLesniCelek& celek, TExcelVystup& excel, const QString& adresarSablon,
                                                qint32 roky, const QString& parcely);

} // namespace forest
