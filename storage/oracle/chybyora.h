#pragma once
// ChybyORA.TXT: the failed statements of the server schemas, each as an
// empty line, a line "****" and the statement's lines (with its bound
// values), appended in the settings directory (the program's directory
// may be read-only). The file is created when missing and never cleared.
#include <QString>
#include <QStringList>

namespace platform::db {
class TServerDatabase;
}

namespace storage {

void ZapisDoChybyORA(const QString& adresarNastaveni, const QStringList& prikaz);
// Every failed statement of the connection goes to ChybyORA.TXT there.
void ZaznamenavejChybyORA(platform::db::TServerDatabase& db, const QString& adresarNastaveni);

} // namespace storage
