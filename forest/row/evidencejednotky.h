#pragma once
// The unit's forest-record set, kept by the storage layer above the row:
// the layer installs the function that finds it; until then the bark-beetle
// columns read 0.
#include <functional>

namespace dialogs {
class TRadekLHEvidenceMN;
}

namespace forest {

class TLHC;

using TEvidenceJednotky = std::function<dialogs::TRadekLHEvidenceMN*(TLHC& lhc)>;
void NastavEvidenciJednotky(TEvidenceJednotky zdroj);
dialogs::TRadekLHEvidenceMN* EvidenceJednotky(TLHC& lhc);

} // namespace forest
