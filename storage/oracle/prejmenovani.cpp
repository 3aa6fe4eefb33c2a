#include "storage/oracle/prejmenovani.h"

#include "storage/oracle/hodnoty.h"

#include "forest/base/obecnylesniprvek.h"
#include "platform/db/server/serverquery.h"

namespace storage::detail {

QString Oznaceni(forest::TObecnyLesniPrvek& e)
{
    const QString o = e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
    return o.isEmpty() ? e.Name() : o;
}

void PrectiRadek(const TTabulkaSchematu& t, const platform::db::TServerQuery& q, forest::TObecnyLesniPrvek& e,
                 const QStringList& vynechat, const std::function<QString(const QString&)>& vlastnost, bool& oriznuto)
{
    for (int i = 0; i < q.FieldCount(); ++i) {
        const TSloupecSchematu* s = t.Sloupec(q.Fields(i).FieldName());
        if (!s || q.Fields(i).IsNull() || vynechat.contains(s->Jmeno))
            continue;
        const QString v = vlastnost(s->Jmeno);
        if (!v.isEmpty())
            e.SetPropertyAsString(v, TextSloupce(*s, q.Fields(i), oriznuto));
    }
}

QString KlicRadku(const platform::db::TServerQuery& q, const QStringList& sloupce)
{
    QStringList casti;
    for (const QString& s : sloupce)
        casti << q.FieldByName(s).AsString();
    return casti.join(QChar(0x1f));
}

} // namespace storage::detail
