#include "forest/base/sluzby.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/tool.h"
#include "platform/text/numbers.h"

namespace forest {

using framework::TClassRef;

namespace {

// A class found by name, looked up again only when more classes have been
// registered since (classes stay registered once they are).
class TTridaJmenem {
public:
    explicit TTridaJmenem(const QString& jmeno) : jmeno_(jmeno) {}
    TClassRef Trida()
    {
        framework::TVardoClasses* registr = framework::ObjectClasses();
        const int pocet = registr ? registr->Count() : 0;
        if (!trida_ && pocet != videno_) {
            trida_ = framework::FindElementClass(jmeno_);
            videno_ = pocet;
        }
        return trida_;
    }

private:
    QString jmeno_;
    TClassRef trida_ = nullptr;
    int videno_ = -1;
};

} // namespace

TClassRef TridaCiselniku()
{
    static TTridaJmenem trida(kTridaCiselniku);
    return trida.Trida();
}

TClassRef TridaSeznamuPolozek()
{
    static TTridaJmenem trida(kTridaSeznamuPolozek);
    return trida.Trida();
}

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
