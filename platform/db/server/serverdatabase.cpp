/*
 * Holds one named Qt SQL connection per object and tracks whether an explicit transaction is open
 * and whether a failed statement has spoilt it. Plain statements, the transaction commands among
 * them, run through Exec; the queries take the connection from Handle and report back through
 * StatementFailed and Retire. Handle, Exec and Disconnect wait for work pending on another thread
 * before they touch the connection. Prepared statements given up in a spoilt transaction are kept
 * in retired_ until TransactionUsable frees them.
 */
#include "platform/db/server/serverdatabase.h"

#include "platform/db/types.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace platform::db {

namespace {

QString NewConnectionName()
{
    // Qt registers connections process-wide by name, and adding a name again replaces the earlier
    // connection, so each object needs its own; the atomic counter keeps names distinct across
    // threads too.
    static QAtomicInteger<int> counter;
    return QStringLiteral("vardo-server-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

TServerDatabase::TServerDatabase() : connectionName_(NewConnectionName()) {}

TServerDatabase::~TServerDatabase()
{
    // Retired queries and the local handle in Disconnect must be gone before removeDatabase, which
    // warns about a connection still in use.
    Disconnect();
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase TServerDatabase::Handle()
{
    Await();
    // `false` keeps Qt from opening a closed connection by itself.
    return QSqlDatabase::database(connectionName_, false);
}

QString TServerDatabase::Message(const QString& what, const QString& serverText, const QString& sqlState)
{
    // 55P03 is PostgreSQL's lock_not_available, raised when lock_timeout runs out; `what` and the
    // server's text are then dropped.
    if (sqlState == QLatin1String("55P03"))
        return QStringLiteral("Data LHC právě mění jiný program.");
    return serverText.trimmed().isEmpty() ? what : QStringLiteral("%1: %2").arg(what, serverText.trimmed());
}

bool TServerDatabase::Connect(const TServerAlias& alias, const QString& password, QString& error)
{
    Disconnect();
    passwordRejected_ = false;
    alias_ = alias;
    alias_.Password.clear(); // kept nowhere after connecting
    {
        QSqlDatabase db = QSqlDatabase::contains(connectionName_) ? QSqlDatabase::database(connectionName_, false)
                                                                  : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        if (!db.isValid()) {
            error = QStringLiteral("Ovladač databáze PostgreSQL (QPSQL) chybí (tools/setup).");
            return false;
        }
        db.setHostName(alias.Host);
        db.setPort(alias.Port);
        db.setDatabaseName(alias.Database);
        db.setUserName(alias.UserName);
        const QString& heslo = password.isEmpty() ? alias.Password : password;
        db.setPassword(heslo); // empty: libpq's password file
        db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=vardo"));
        const bool ok = db.open();
        // The registered connection would otherwise keep the password for as long as it exists.
        db.setPassword(QString());
        if (!ok) {
            const QSqlError e = db.lastError();
            const QString text = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
            // 28P01 is invalid_password. When no password was supplied, libpq fails on its own
            // side without an SQLSTATE, so the text is searched too.
            passwordRejected_ = e.nativeErrorCode() == QLatin1String("28P01") || text.contains(QLatin1String("password"));
            error = Message(QStringLiteral("K databázi %1 (%2:%3) se nelze připojit").arg(alias.Database, alias.Host).arg(alias.Port), text,
                            e.nativeErrorCode());
            return false;
        }
    }
    // A bare lock_timeout number means milliseconds, so 10000 is 10 s; changing LockTimeoutMs
    // later has no effect until the next Connect. If one setting fails, the connection is closed
    // again, so false never leaves it open.
    try {
        Exec(QStringLiteral("SET client_encoding = 'UTF8'"));
        Exec(QStringLiteral("SET client_min_messages = warning"));
        Exec(QStringLiteral("SET lock_timeout = %1").arg(LockTimeoutMs));
    } catch (const EDatabaseError& e) {
        error = e.Message();
        Disconnect();
        return false;
    }
    return true;
}

void TServerDatabase::Disconnect()
{
    Await();
    if (!QSqlDatabase::contains(connectionName_))
        return;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isOpen()) {
        if (inTransaction_)
            db.rollback();
        inTransaction_ = false;
        // Freeing a prepared statement sends a command to the server, which needs an open
        // connection and a transaction already rolled back.
        TransactionUsable(); // before the connection closes
        db.close();
    }
    inTransaction_ = false;
    spoilt_ = false;
    retired_.clear();
}

bool TServerDatabase::Connected() const
{
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

void TServerDatabase::Exec(const QString& sql)
{
    Await();
    if (!Connected())
        throw EDatabaseError(QStringLiteral("Databáze serveru není připojena."));
    QSqlQuery q(QSqlDatabase::database(connectionName_, false));
    if (!q.exec(sql)) {
        StatementFailed();
        if (FailedStatementLog)
            FailedStatementLog(sql.split(QLatin1Char('\n')));
        const QSqlError e = q.lastError();
        throw EDatabaseError(Message(QStringLiteral("Příkaz databáze se nezdařil"), e.databaseText(), e.nativeErrorCode()));
    }
}

void TServerDatabase::StartTransaction()
{
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("Transakce databáze už běží."));
    // The flag is set after BEGIN succeeds, so a failed BEGIN neither counts as a transaction nor
    // marks one spoilt.
    Exec(QStringLiteral("BEGIN"));
    inTransaction_ = true;
}

void TServerDatabase::StartSnapshot()
{
    if (inTransaction_)
        throw EDatabaseError(QStringLiteral("Transakce databáze už běží."));
    Exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    inTransaction_ = true;
}

void TServerDatabase::Commit()
{
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    Exec(QStringLiteral("COMMIT"));
    TransactionUsable();
}

void TServerDatabase::Rollback()
{
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    // A lost connection has nothing left to roll back, but the spoilt flag and the retired
    // statements are still cleared.
    if (Connected())
        Exec(QStringLiteral("ROLLBACK"));
    TransactionUsable();
}

void TServerDatabase::StatementFailed()
{
    if (inTransaction_)
        spoilt_ = true;
}

void TServerDatabase::Retire(std::unique_ptr<QSqlQuery> prepared)
{
    // Otherwise `prepared` is destroyed on return, which frees the statement at once.
    if (prepared && inTransaction_ && spoilt_)
        retired_.push_back(std::move(prepared));
}

void TServerDatabase::TransactionUsable()
{
    spoilt_ = false;
    retired_.clear();
}

void TServerDatabase::Savepoint(const char* name) { Exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(name))); }

void TServerDatabase::ReleaseSavepoint(const char* name) { Exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(name))); }

void TServerDatabase::RollbackToSavepoint(const char* name)
{
    // If this throws, the transaction stays spoilt and the retired statements stay kept.
    Exec(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(name)));
    TransactionUsable();
}

} // namespace platform::db
