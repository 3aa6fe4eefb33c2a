#pragma once
// The login of the LHP database windows: the alias, the user name and the
// password asked in the form TFVybBase until the connection succeeds or the
// user cancels. The alias names a server database of the session's aliases
// file; an empty password leaves it to the alias or to libpq's password
// file. The typed password goes to the connection only and is cleared.
#include <QString>

class QWidget;

namespace platform::db {
class TServerDatabase;
class TSession;
} // namespace platform::db

namespace dialogs {

// True when the database is connected afterwards (at once when it was).
// A failure shows the reason, then "Databázi nelze připojit. Zkuste to
// znovu.", and the form again as the user left it; cancelling ends.
bool PripojDatabazi(platform::db::TServerDatabase& db, const platform::db::TSession& session, const QString& uzivatel,
                    const QString& alias, QWidget* rodic = nullptr);

} // namespace dialogs
