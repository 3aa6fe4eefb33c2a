#pragma once
// Kind 0 of the unit object: the old LHP 160 part files <unit>.<nn>V of a
// directory, walked part by part and compartment by compartment.
#include "unit/core/lesnicelek.h"

#include <map>

namespace forest {

// The unit codes of the part files in `adresar`, smallest first.
QList<int> KodyDiluLHP160(const QString& adresar);

// The compartments of the unit's part files, each padded to 3 characters,
// with the first part it occurs in.
std::map<QString, int> SeznamOddeleniLHP160(const QString& adresar, int lhc);

// The source over the part files of the first unit code in `adresar`;
// `AdresarCiselniku` gives the unit code list SEZLHC00.DB.
std::unique_ptr<TZdrojCelku> VytvorZdrojLHP160(const QString& adresar, const TNastaveniCelku& nastaveni);

} // namespace forest
