#include "forest/model/counting.h"

namespace forest {

using framework::TElement;
using framework::TEntity;

VARDO_DESCRIBE(TPocetPrvku) { c.Integer("pocetElement", &Self::pocetElement); }
VARDO_DESCRIBE(TPocetHolin) {}
VARDO_DESCRIBE(TPocetPrvkuVEntite) { c.Integer("pocetElement", &Self::pocetElement); }
VARDO_DESCRIBE(TRecurursivniGroupper) {}

void TPocetPrvku::Process(TElement* element)
{
    if (PocitanaTrida && element->InheritsFrom(PocitanaTrida))
        ++pocetElement;
}

void TPocetHolin::Process(TElement* element)
{
    if (!PocitanaTrida || !element->InheritsFrom(PocitanaTrida))
        return;
    auto* entity = dynamic_cast<TEntity*>(element);
    if (!entity || entity->Count() == 0)
        ++pocetElement;
}

void TPocetPrvkuVEntite::Process(TElement* element)
{
    if (!TridaKontejneru || !TridaClenu || !element->InheritsFrom(TridaKontejneru))
        return;
    for (int i = 0; i < element->GetOwnersCount(); ++i) {
        TEntity* owner = element->GetOwner(i);
        if (!owner)
            continue;
        if (owner->InheritsFrom(TridaClenu)) {
            ++pocetElement;
            continue;
        }
        for (int j = 0; j < owner->GetOwnersCount(); ++j)
            if (TEntity* second = owner->GetOwner(j); second && second->InheritsFrom(TridaClenu))
                ++pocetElement;
    }
}

void TRecurursivniGroupper::Process(TElement* element)
{
    framework::TGroupper* groupper = Groupper();
    if (!groupper || !dynamic_cast<TEntity*>(element))
        return;
    groupper->SetInput(element);
    groupper->DoIt();
}

} // namespace forest
