#include "forest/base/sluzby.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/tool.h"
#include "platform/text/numbers.h"

namespace forest {

using framework::TClassRef;

TClassRef TridaCiselniku()
{
    // Classes stay registered once they are: the class found is kept.
    static TClassRef trida = nullptr;
    if (!trida)
        trida = framework::FindElementClass(kTridaCiselniku);
    return trida;
}

TClassRef TridaSeznamuPolozek() { return framework::FindElementClass(kTridaSeznamuPolozek); }

const framework::TClassInfo& TridaCiselnikuNeboZaklad()
{
    const TClassRef cls = TridaCiselniku();
    return cls ? *cls : framework::TOwnerEntity::StaticClass();
}

const framework::TClassInfo& TridaSeznamuPolozekNeboZaklad()
{
    const TClassRef cls = TridaSeznamuPolozek();
    return cls ? *cls : framework::TOwnerEntity::StaticClass();
}

double SoucetPropertyPodstromu(framework::TElement* element, const QString& jmenoProperty)
{
    const TClassRef cls = framework::FindElementClass(kTridaSoucetPodlePropertyRecursor);
    framework::TOwned<framework::TPersistent> object(cls ? cls->Create() : nullptr);
    auto* recursor = dynamic_cast<framework::TTool*>(object.get());
    if (!recursor)
        throw framework::Exception(QStringLiteral("Součet vlastnosti \"") + jmenoProperty +
                                   QStringLiteral("\" nelze spočítat: chybí třída ") +
                                   kTridaSoucetPodlePropertyRecursor + QLatin1Char('.'));
    recursor->SetPropertyAsString(QStringLiteral("PropertaStr"), jmenoProperty);
    recursor->SetInput(element);
    recursor->DoIt();
    return platform::ParseNumber(recursor->GetPropertyAsString(QStringLiteral("Suma")));
}

} // namespace forest
