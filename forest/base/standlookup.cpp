#include "forest/base/standlookup.h"

namespace forest {

namespace {
// The key noted when the set has no current member; no member has it.
const QString kZadnyAktualni = QStringLiteral("Ahoj");
} // namespace

framework::TElement* PrvekJmenem(forest::TLesniMnozina* set, const QString& key)
{
    if (!set)
        return nullptr;
    QString noted = set->JmenoAktualnihoPrvku();
    if (noted == QLatin1String("PrvekNeni"))
        noted = kZadnyAktualni;
    set->SetJmenoAktualnihoPrvku(key);
    framework::TElement* found = set->AktualniPrvek();
    set->SetJmenoAktualnihoPrvku(noted);
    return found;
}

} // namespace forest
