#include "forest/codelists/meldrev.h"

#include "platform/db/table.h"

namespace forest {

VARDO_DESCRIBE(TDatabaseMel_DrevClass)
{
    c.String("DR_ZKR", &Self::GetDR_ZKR).NotStored();
    c.String("LT_SLT", &Self::GetLT_SLT).NotStored();
}

QString TDatabaseMel_DrevClass::GetDR_ZKR()
{
    if (!PripravData() || !Table())
        return {};
    const platform::db::TTable& t = *Table();
    QString text = t.FieldByName(QStringLiteral("Mel_DR1")).AsString();
    for (int i = 2; i <= 10; ++i) {
        const QString druh = t.FieldByName(QStringLiteral("Mel_DR%1").arg(i)).AsString();
        if (!druh.trimmed().isEmpty())
            text += QLatin1Char('&') + druh;
    }
    return text;
}

QString TDatabaseMel_DrevClass::GetLT_SLT()
{
    if (!PripravData() || !Table())
        return {};
    QString lt = Table()->FieldByName(QStringLiteral("LT")).AsString().trimmed();
    lt.chop(1);
    return lt.simplified().replace(QLatin1Char(' '), QLatin1Char('&'));
}

} // namespace forest
