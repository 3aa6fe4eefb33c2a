#include "storage/paradox97/codelists97.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/tabulkyphs.h"
#include "platform/fs/paths.h"
#include "storage/paradox97/ovr97.h"

#include <QFileInfo>

namespace storage {

void PripojCiselnik_db(forest::tciselnik& ciselnik, const QString& adresarCiselniku, TOvr& ovr,
                       std::vector<framework::TOwned<forest::TTabulka>>& tabulky)
{
    ciselnik.SetAdresarCiselniku(adresarCiselniku);
    forest::PripojTabulkyPHS(ciselnik, ovr.AdresarPHS(), tabulky);
    // The first generation has one list each where the later one has two.
    struct TDvojice {
        const char* Soubor;
        forest::TCis Prvni;
        forest::TCis Druha;
    };
    const TDvojice dvojice[] = {{"CIS_LEOB.DB", forest::TCis::tb_LeOb98, forest::TCis::tb_LeOb99},
                                {"IMISE.DB", forest::TCis::tb_imise98, forest::TCis::tb_imise99}};
    for (const TDvojice& d : dvojice) {
        const QString soubor = platform::ResolveInDir(adresarCiselniku, QLatin1String(d.Soubor));
        if (!QFileInfo::exists(soubor))
            continue;
        tabulky.emplace_back(new forest::TTabulka(adresarCiselniku, QFileInfo(soubor).fileName()));
        ciselnik.PripojTabulku(d.Prvni, tabulky.back().get());
        ciselnik.PripojTabulku(d.Druha, tabulky.back().get());
    }
}

} // namespace storage
