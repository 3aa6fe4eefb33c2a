#include "platform/db/server/serveralias.h"

#include "platform/db/session.h"

namespace platform::db {

namespace {

QString Param(const QStringList& params, const QString& key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size()).trimmed();
    return {};
}

} // namespace

bool ReadServerAlias(const TSession& session, const QString& alias, TServerAlias& out, QString& error)
{
    if (!session.IsAlias(alias)) {
        error = QStringLiteral("Alias %1 není v souboru %2.").arg(alias, session.ConfigFile());
        return false;
    }
    const QStringList params = session.GetAliasParams(alias);
    if (Param(params, QStringLiteral("DRIVER")).compare(QLatin1String("POSTGRESQL"), Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("Alias %1 není databáze serveru (DRIVER=POSTGRESQL).").arg(alias);
        return false;
    }
    out = {};
    out.Name = alias;
    out.Host = Param(params, QStringLiteral("HOST"));
    if (out.Host.isEmpty())
        out.Host = QStringLiteral("localhost");
    const QString port = Param(params, QStringLiteral("PORT"));
    bool ok = true;
    out.Port = port.isEmpty() ? 5432 : port.toInt(&ok);
    if (!ok || out.Port <= 0 || out.Port > 65535) {
        error = QStringLiteral("Alias %1 má chybný PORT.").arg(alias);
        return false;
    }
    out.Database = Param(params, QStringLiteral("DATABASE"));
    out.UserName = Param(params, QStringLiteral("USER NAME"));
    out.Password = Param(params, QStringLiteral("PASSWORD"));
    if (out.Database.isEmpty() || out.UserName.isEmpty()) {
        error = QStringLiteral("Alias %1 nemá DATABASE nebo USER NAME.").arg(alias);
        return false;
    }
    return true;
}

} // namespace platform::db
