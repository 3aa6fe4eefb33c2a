/*
 * Hangs a callback on a database connection that appends its failed statements to a text log. The
 * callback keeps its own copy of the directory, so the caller's string may go away first.
 */
#include "storage/oracle/chybyora.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"

#include <QDir>
#include <QFile>

namespace storage {

void ZapisDoChybyORA(const QString& adresarNastaveni, const QStringList& prikaz)
{
    QFile f(platform::ResolveInDir(adresarNastaveni, QStringLiteral("ChybyORA.TXT")));
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly))
        return; // the log must not stop the work it reports on
    // Line ends are spelled out because the file is opened without the Text flag.
    f.write(platform::ToCp1250(QStringLiteral("\r\n****\r\n") + prikaz.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void ZaznamenavejChybyORA(platform::db::TServerDatabase& db, const QString& adresarNastaveni)
{
    db.FailedStatementLog = [adresarNastaveni](const QStringList& prikaz) { ZapisDoChybyORA(adresarNastaveni, prikaz); };
}

} // namespace storage
