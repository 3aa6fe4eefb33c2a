#include "forest/model/propertyrecursors.h"

#include "framework/kernel/propaccess.h"
#include "platform/text/numbers.h"

namespace forest {

VARDO_DESCRIBE(TSumaPodleProperty)
{
    c.String("PropertaStr", &Self::PropertaStr);
    c.Float("Suma", &Self::Suma);
}

bool TSumaPodleProperty::QProcessBefore(framework::TElement*) { return true; }

void TSumaPodleProperty::Process(framework::TElement* element)
{
    const framework::TPropInfo* info = element->ClassInfo().FindPropInfo(PropertaStr);
    if (!info || !info->CanRead())
        return;
    // Numbers are added as they are (their text would read back the same);
    // other values as their text read as a number (no number adds 0).
    using enum framework::TTypeKind;
    if (info->Kind == tkInteger || info->Kind == tkInt64 || info->Kind == tkFloat) {
        const framework::TPropValue value = framework::GetPropValue(*element, *info);
        if (const auto* d = std::get_if<double>(&value))
            Suma += *d;
        else if (const auto* i = std::get_if<qint64>(&value))
            Suma += double(*i);
        return;
    }
    Suma += platform::ParseNumber(framework::GetPropInfoText(element, *info));
}

} // namespace forest
