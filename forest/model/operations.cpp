#include "forest/model/operations.h"

#include "framework/kernel/element.h"

#include <QHash>

namespace forest {
namespace {

QHash<QString, TOperace>& Operace()
{
    static QHash<QString, TOperace> operace;
    return operace;
}

QString Klic(framework::TClassRef trida, const QString& jmeno) { return trida->Name() + QLatin1Char('.') + jmeno.toUpper(); }

} // namespace

void RegistrujOperaci(framework::TClassRef trida, const QString& jmeno, TOperace operace)
{
    Operace().insert(Klic(trida, jmeno), std::move(operace));
}

bool ProvedOperaci(framework::TElement& prvek, const QString& jmeno, const QStringList& argumenty, QString* vysledek)
{
    for (framework::TClassRef trida = &prvek.ClassInfo(); trida; trida = trida->Parent()) {
        const auto it = Operace().constFind(Klic(trida, jmeno));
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
