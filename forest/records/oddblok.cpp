/*
 * Gives scripts and files access to the fields of a map-block row as properties, and makes the set
 * hold rows of that class under the name prefix "OddSkBlMap".
 */
#include "forest/records/oddblok.h"

namespace forest {

VARDO_DESCRIBE(TOddDilPorSkABlokMapy)
{
    c.Integer("SOdd", &Self::SOdd);
    c.String("SDil", &Self::SDil);
    c.String("SPor", &Self::SPor);
    c.String("SPsk", &Self::SPsk);
    c.String("SDirBrenku", &Self::SDirBrenku);
    c.String("SDirVrdu", &Self::SDirVrdu);
}

VARDO_DESCRIBE(TOddDilPorSkABlokMapyMN) {}

TOddDilPorSkABlokMapyMN::TOddDilPorSkABlokMapyMN()
{
    SetTridaPrvku(&TOddDilPorSkABlokMapy::StaticClass());
    SetPredponaName(QStringLiteral("OddSkBlMap"));
}

} // namespace forest
