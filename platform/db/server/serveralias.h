#pragma once
// A server database named by an alias of the session's aliases file:
//     [LHP]
//     DRIVER=POSTGRESQL
//     HOST=localhost
//     PORT=5432
//     DATABASE=vardo
//     USER NAME=lhp
//     PASSWORD=...        (only when the user wrote it there)
// Without PASSWORD libpq's own password file (~/.pgpass or $PGPASSFILE)
// gives it; without either the login dialog asks. The program never
// writes, shows or logs a password.
#include <QString>

namespace platform::db {

class TSession;

struct TServerAlias {
    QString Name;
    QString Host;
    int Port = 5432;
    QString Database;
    QString UserName;
    QString Password; // as the user wrote it in the aliases file; empty: none
};

// The alias's settings; false with a Czech message when the alias is
// missing or is not one of the POSTGRESQL driver.
bool ReadServerAlias(const TSession& session, const QString& alias, TServerAlias& out, QString& error);

} // namespace platform::db
