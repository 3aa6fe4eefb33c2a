#pragma once
// The unit's forest-record set: the records of work done, from which the
// bark-beetle columns and the storeys' forest-record rows are taken. The
// unit object keeps the set as a child of its unit (TLHC); a program that
// keeps it elsewhere installs the function that finds it. Without a set the
// bark-beetle columns read 0 and storeys have no forest-record rows.
#include <functional>

namespace forest {
class TRadekLHEvidenceMN;

class TLHC;

using TEvidenceJednotky = std::function<forest::TRadekLHEvidenceMN*(TLHC& lhc)>;
// Installs the function (an empty one puts back the look-up among the
// unit's children).
void NastavEvidenciJednotky(TEvidenceJednotky zdroj);
forest::TRadekLHEvidenceMN* EvidenceJednotky(TLHC& lhc);
// Gives the storeys their forest-record rows from the unit's set (done once
// when the row library registers its classes).
void InstalujRadkyEvidenceEtazi();

} // namespace forest
