#pragma once
// Writes the sample management-set rules of the sample unit (the model files
// HsPhs.Vrd, LTPhs.Vrd, DrKtgPhs.Vrd, SpecPPhs.Vrd and CisHsPhs.Vrd of a
// management-set directory) from readable CSV files: one file a rule set,
// named as its model file (the conditional rows of SpecPPhs.Vrd come from
// PodminkyHS.csv), a header row of the members' property names and one row
// a member. The same sources give the same bytes.
#include <QString>

namespace gensamples {

// Writes the rule sets of `rulesDir` into `phsDir`; answers the number of
// files written. A missing source file leaves its rule set empty.
int GenerateRules(const QString& rulesDir, const QString& phsDir);

} // namespace gensamples
