#pragma once
// Sets its member class and name prefix on a forest set (in the set's
// constructor).
#include "forest/base/lesnimnozina.h"

namespace forest {

template <class Clen>
void NastavMnozinu(TLesniMnozina& mnozina, const char* predpona)
{
    mnozina.SetTridaPrvku(&Clen::StaticClass());
    mnozina.SetPredponaName(QString::fromLatin1(predpona));
}

} // namespace forest
