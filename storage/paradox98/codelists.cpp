/*
 * Attaches the tables of one unit to the code-list object and then puts up to three code lists,
 * whose file names the module holds, in place of the shared ones, skipping a file that does not
 * exist.
 */
#include "storage/paradox98/codelists.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/seznamciselniku.h"
#include "forest/codelists/tabulka.h"
#include "forest/codelists/tabulkyphs.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/ovr98.h"

#include <QFileInfo>

namespace storage {

void PripojCiselnik_DB98(forest::tciselnik& ciselnik, const TOvr98& ovr, const QString& adresarCiselniku,
                         const QString& phs, std::vector<framework::TOwned<forest::TTabulka>>& tabulky)
{
    ciselnik.SetAdresarCiselniku(adresarCiselniku);
    forest::PripojTabulkyPHS(ciselnik, phs, tabulky);
    const std::pair<forest::TCis, QString> volby[] = {
        {forest::TCis::tb_ZVL_Stat, ovr.SouborZvlStat},
        {forest::TCis::tb_TeTy1, ovr.SouborTechnTyp},
        {forest::TCis::tb_nal, ovr.SouborNalehavosti},
    };
    for (const auto& [id, soubor] : volby) {
        const QString cesta = platform::ResolveInDir(adresarCiselniku, soubor);
        if (!QFileInfo::exists(cesta))
            continue; // the shared list stays
        // The name is taken from the resolved path, so the table opens under the name the
        // existence check just found.
        tabulky.emplace_back(new forest::TTabulka(adresarCiselniku, QFileInfo(cesta).fileName()));
        // The code list gets a bare pointer; tabulky stays the owner.
        ciselnik.PripojTabulku(id, tabulky.back().get());
    }
}

} // namespace storage
