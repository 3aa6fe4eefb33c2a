#include "forest/model/operations.h"

#include <QHash>

namespace forest {

namespace {

struct TKlicOperace {
    framework::TClassRef Trida;
    QString Jmeno;
    bool operator==(const TKlicOperace&) const = default;
};

size_t qHash(const TKlicOperace& k, size_t seed = 0) { return qHashMulti(seed, k.Trida, k.Jmeno.toLower()); }

QHash<TKlicOperace, TOperace>& Operace()
{
    static QHash<TKlicOperace, TOperace> operace;
    return operace;
}

const TOperace* Najdi(framework::TElement& element, const QString& name)
{
    for (framework::TClassRef cls = &element.ClassInfo(); cls; cls = cls->Parent())
        if (auto it = Operace().constFind({cls, name.toLower()}); it != Operace().constEnd())
            return &it.value();
    return nullptr;
}

} // namespace

void RegistrujOperaci(framework::TClassRef cls, const QString& name, TOperace operace)
{
    Operace().insert({cls, name.toLower()}, std::move(operace));
}

bool MaOperaci(framework::TElement& element, const QString& name) { return Najdi(element, name) != nullptr; }

std::optional<QString> ZavolejOperaci(framework::TElement& element, const QString& name, const QStringList& args)
{
    if (const TOperace* op = Najdi(element, name))
        return (*op)(element, args);
    return std::nullopt;
}

} // namespace forest
