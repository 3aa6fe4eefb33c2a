#pragma once
// The assignment of stand groups to the directories of their map block.
#include "forest/records/rowbase.h"

namespace forest {

class TOddDilPorSkABlokMapy : public TObecnyLesniPrvek {
    VARDO_CLASS(TOddDilPorSkABlokMapy, TObecnyLesniPrvek)
public:
    qint32 SOdd = 0;
    QString SDil;
    QString SPor;
    QString SPsk;
    // The directory of the GIS block of the stand group.
    QString SDirBrenku;
    // The directory of the block's model files.
    QString SDirVrdu;
};

class TOddDilPorSkABlokMapyMN : public TLesniMnozina {
    VARDO_CLASS(TOddDilPorSkABlokMapyMN, TLesniMnozina)
public:
    TOddDilPorSkABlokMapyMN();
};

} // namespace forest
