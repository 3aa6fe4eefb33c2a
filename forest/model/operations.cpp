#include "forest/model/operations.h"

#include "framework/kernel/element.h"

#include <QHash>

#include <utility>

namespace forest {
namespace {

// By the class and the upper-cased name: a call walks the class and its
// ancestors with the one name, so the name is upper-cased once.
using TKlic = std::pair<framework::TClassRef, QString>;

QHash<TKlic, TOperace>& Operace()
{
    static QHash<TKlic, TOperace> operace;
    return operace;
}

} // namespace

void RegistrujOperaci(framework::TClassRef trida, const QString& jmeno, TOperace operace)
{
    Operace().insert(TKlic(trida, jmeno.toUpper()), std::move(operace));
}

bool ProvedOperaci(framework::TElement& prvek, const QString& jmeno, const QStringList& argumenty, QString* vysledek)
{
    TKlic klic(nullptr, jmeno.toUpper());
    for (framework::TClassRef trida = &prvek.ClassInfo(); trida; trida = trida->Parent()) {
        klic.first = trida;
        const auto it = Operace().constFind(klic);
        if (it != Operace().constEnd()) {
            const QString odpoved = (*it)(prvek, argumenty);
            if (vysledek)
                *vysledek = odpoved;
            return true;
        }
    }
    return false;
}

} // namespace forest
