/*
 * Finds a unit's record set through one process-wide function that can be replaced, and gives
 * storeys a row source that looks the set up again on each call, so a function installed later
 * also serves them.
 */
#include "forest/row/evidencejednotky.h"

#include "forest/records/lhevidence.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

namespace forest {
namespace {

TEvidenceJednotky& ZdrojEvidence()
{
    static TEvidenceJednotky zdroj;
    return zdroj;
}

} // namespace

void NastavEvidenciJednotky(TEvidenceJednotky zdroj) { ZdrojEvidence() = std::move(zdroj); }

forest::TRadekLHEvidenceMN* EvidenceJednotky(TLHC& lhc)
{
    if (ZdrojEvidence())
        return ZdrojEvidence()(lhc);
    return lhc.FindElementOfClass<forest::TRadekLHEvidenceMN>();
}

void InstalujRadkyEvidenceEtazi()
{
    NastavZdrojRadkuLHEvidence([](TEtaz& etaz, const QString& klic) -> TLesniMnozina* {
        TLHC* lhc = etaz.OwnerLHC();
        // A storey without a unit yields no rows.
        forest::TRadekLHEvidenceMN* evidence = lhc ? EvidenceJednotky(*lhc) : nullptr;
        return evidence ? evidence->RadkySKlicem(klic) : nullptr;
    });
}

} // namespace forest
