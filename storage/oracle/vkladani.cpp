#include "storage/oracle/vkladani.h"

#include "platform/db/types.h"

namespace storage {

QString PrikazVlozeni(const TTabulkaSchematu& t)
{
    QStringList sloupce, parametry;
    for (const TSloupecSchematu& s : t.Sloupce) {
        sloupce << s.Jmeno.toLower();
        parametry << QLatin1Char(':') + s.Jmeno.toLower();
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(t.Plne, sloupce.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", ")));
}

const TTabulkaSchematu& TVkladani::Tabulka(const QString& jmeno) const
{
    const TTabulkaSchematu* t = TabulkaSchematu(schema_, jmeno);
    if (!t)
        throw platform::db::EDatabaseError(QStringLiteral("Schéma %1 nemá tabulku %2.").arg(NazevSchematu(schema_), jmeno));
    return *t;
}

void TVkladani::Vloz(const QString& tabulka, const std::function<QVariant(const TSloupecSchematu&)>& hodnota)
{
    const TTabulkaSchematu& t = Tabulka(tabulka);
    std::shared_ptr<platform::db::TServerQuery>& q = dotazy_[t.Jmeno];
    if (!q) {
        q = std::make_shared<platform::db::TServerQuery>(db_);
        q->SQL() << PrikazVlozeni(t);
    }
    platform::db::TParams& p = q->Params();
    for (int i = 0; i < int(t.Sloupce.size()); ++i)
        p[i].SetValue(hodnota(t.Sloupce[size_t(i)]));
    q->ExecSQL();
}

} // namespace storage
