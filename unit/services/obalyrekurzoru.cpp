/*
 * Each function sets up one recursor, runs it from the given element through the shared helper and
 * hands back what it gathered, the recursor itself living no longer than the call.
 */
#include "unit/services/obalyrekurzoru.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/stringlist.h"
#include "unit/core/unittools.h"

namespace forest {

namespace {

template <class R>
void Spust(R& rekurzor, framework::TElement& prvek)
{
    rekurzor.SetInput(&prvek);
    rekurzor.DoIt();
}

} // namespace

void SmazPrvkyTridy(framework::TElement& prvek, const QString& trida)
{
    framework::TOwned<TMazacTridy> mazac(new TMazacTridy());
    mazac->Trida = framework::FindElementClass(trida);
    // A class name that is not found ends the call here, with nothing freed.
    if (!mazac->Trida)
        return;
    Spust(*mazac, prvek);
}

framework::TIntegerListElement* VytvorSeznamHodnotProperty(framework::TElement& prvek, const QString& vlastnost)
{
    auto* seznam = new framework::TIntegerListElement();
    framework::TOwned<TVytvorSeznamPodleProperty> rekurzor(new TVytvorSeznamPodleProperty());
    rekurzor->PropertaStr = vlastnost;
    rekurzor->SetOutput(seznam);
    Spust(*rekurzor, prvek);
    // The list is attached only after the walk, so the walk does not meet it. An element that is
    // not an entity takes no child, and the list is then returned without a parent, left to the
    // caller.
    if (auto* entita = dynamic_cast<framework::TEntity*>(&prvek))
        entita->SetNextElement(seznam);
    return seznam;
}

double SoucetVychovyDo40Let(framework::TElement& prvek)
{
    framework::TOwned<TSumVychovaDo40LET> suma(new TSumVychovaDo40LET());
    Spust(*suma, prvek);
    return suma->Suma;
}

void NastavPouzivatPlochuJakoVymeru(framework::TElement& prvek, bool pouzivat)
{
    framework::TOwned<TNastavHodnotuProperty> rekurzor(new TNastavHodnotuProperty());
    rekurzor->PropertaStr = QStringLiteral("PouzivatPlochuJakoVymeru");
    rekurzor->HodnotaStr = pouzivat ? QStringLiteral("true") : QStringLiteral("false");
    Spust(*rekurzor, prvek);
}

} // namespace forest
