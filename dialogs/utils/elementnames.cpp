#include "dialogs/utils/elementnames.h"

#include "framework/kernel/entity.h"

#include <QSet>
#include <QStringList>

namespace dialogs {

QString DistinctNames(framework::TEntity* set)
{
    if (!set)
        return {};
    QStringList names;
    QSet<QString> seen;
    for (int i = 0; i < set->Count(); ++i) {
        framework::TElement* element = set->Element(i);
        if (!element)
            continue;
        const QString name = element->Name();
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names.join(QLatin1Char(','));
}

} // namespace dialogs
