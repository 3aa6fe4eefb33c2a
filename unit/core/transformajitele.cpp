/*
 * Loads stand changes from a VRD file and thins out repeated stands. The loader runs the cleanup,
 * which edits the set in place, before handing the set over. Sorting first brings repeats
 * together, so one pass over neighbours finds them.
 */
#include "unit/core/transformajitele.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/base/souboryvrd.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/zaznamy.h"
#include "platform/fs/paths.h"

#include <QFileInfo>

namespace forest {

TTransforDleMajiteleMN* NactiTransforDleMajitele(const QString& adresarSpolecnychPomDat, TmajetkyMN* majetky)
{
    // Without the directory nothing is read (an empty path would be the
    // working directory).
    if (adresarSpolecnychPomDat.isEmpty())
        return nullptr;
    const QString soubor = platform::ResolveInDir(adresarSpolecnychPomDat, QStringLiteral("TransMaj.VRD"));
    if (!QFileInfo::exists(soubor))
        return nullptr;
    framework::TElement* koren = NactiSouborVrd(soubor, false);
    // The cast gives null for a null root as well as for another type; koren keeps the pointer so
    // that other object can still be freed.
    auto* zmeny = dynamic_cast<TTransforDleMajiteleMN*>(koren);
    if (!zmeny) {
        framework::Free(koren);
        return nullptr;
    }
    ProcistiTransforDleMajitele(*zmeny, majetky);
    return zmeny;
}

void ProcistiTransforDleMajitele(TTransforDleMajiteleMN& zmeny, TmajetkyMN* majetky)
{
    zmeny.SetridPodleProperty(QStringLiteral("OddDilPor"), true);
    int i = 0;
    while (i + 1 < zmeny.GetCount()) {
        auto* a = dynamic_cast<TTransforDleMajitele*>(zmeny.GetElement(i));
        auto* b = dynamic_cast<TTransforDleMajitele*>(zmeny.GetElement(i + 1));
        // A pair with an element of another type is stepped over, and both stay.
        if (!a || !b || a->ODD != b->ODD || a->DIL != b->DIL || a->POR != b->POR) {
            ++i;
            continue;
        }
        Tmajetky* majitel = nullptr;
        NajdiMajiteleAPorost(majetky, a->ODD, a->DIL, QString(), a->POR, majitel);
        // Without a registered owner this is false: of entries 1, 2, 3 for one stand, 1 and then 2
        // are freed. If 1 names the owner, 2 and then 3 go.
        const bool prvniJeMajitel = majitel && a->MAJ_DRUH == dialogs::DigitsToInt(majitel->MAJ_DRUH_C) &&
                                    a->MAJ_KOD == dialogs::DigitsToInt(majitel->MAJ_KOD_C);
        // The same position is looked at again with what follows.
        zmeny.FreeElement(prvniJeMajitel ? b : a);
    }
}

} // namespace forest
