#pragma once
// The month balance of bark-beetle wood: row 0 is the opening state, rows 1
// to 12 the months of one year.
#include "forest/records/rowbase.h"

namespace forest {

class TMesicKurovce : public TObecnyLesniPrvek {
    VARDO_CLASS(TMesicKurovce, TObecnyLesniPrvek)
public:
    qint32 KonecnyStav = 0;
    qint32 Prirustek = 0;
    qint32 Ubytek = 0;
};

class TMesicKurovceMN : public TLesniMnozina {
    VARDO_CLASS(TMesicKurovceMN, TLesniMnozina)
public:
    static constexpr int kPocetRadku = 13;

    TMesicKurovceMN();
    // Adds the missing rows up to the 13 of a balance.
    void ZalozMesice();
    // The row of the month (0 the opening state, 1 to 12); nullptr for
    // another index.
    TMesicKurovce* GetMesic(int index);
};

} // namespace forest
