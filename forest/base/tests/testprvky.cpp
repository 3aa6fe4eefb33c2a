#include "forest/base/tests/testprvky.h"

namespace forest::testing {

VARDO_DESCRIBE(TTestPrvek)
{
    c.Integer("Hodnota", &Self::Hodnota);
    c.String("Text", &Self::Text);
}

VARDO_DESCRIBE(TTestMnozina) {}

QStringList MemberNames(framework::TEntity& set)
{
    QStringList names;
    for (int i = 0; i < set.GetCount(); ++i)
        names << set.GetElement(i)->Name();
    return names;
}

QStringList MemberValues(framework::TEntity& set, const QString& property)
{
    QStringList values;
    for (int i = 0; i < set.GetCount(); ++i)
        values << set.GetElement(i)->GetPropertyAsString(property);
    return values;
}

} // namespace forest::testing
