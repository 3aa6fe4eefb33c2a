#include "storage/paradox98/codelists.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/tabulkyphs.h"

namespace storage {

void PripojCiselnik_DB98(forest::tciselnik& ciselnik, const QString& adresarCiselniku, const QString& phs,
                         std::vector<framework::TOwned<forest::TTabulka>>& tabulky)
{
    ciselnik.SetAdresarCiselniku(adresarCiselniku);
    forest::PripojTabulkyPHS(ciselnik, phs, tabulky);
}

} // namespace storage
