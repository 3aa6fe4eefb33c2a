#pragma once
// A connection to a PostgreSQL database over Qt SQL ("QPSQL").
//
//   TServerDatabase db;
//   if (!db.Connect(alias, {}, error)) ...   // password from the alias or libpq
//   db.StartTransaction();
//   TServerQuery q(db); ...
//   db.Commit();
//
// Connecting waits at most 5 s; every statement waits at most 10 s for a
// lock (lock_timeout) and fails then; texts travel as UTF-8. Work runs in
// explicit transactions: outside one every statement commits on its own.
// A failed statement inside a transaction spoils it until a rollback (to a
// savepoint or whole). Failures raise EDatabaseError with a Czech message.
#include "platform/db/server/serveralias.h"

#include <QString>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::db {

class TServerDatabase {
public:
    TServerDatabase();
    ~TServerDatabase();
    TServerDatabase(const TServerDatabase&) = delete;
    TServerDatabase& operator=(const TServerDatabase&) = delete;

    // Connects with the alias's settings and `password` when not empty,
    // else the alias's own, else libpq's password file. False with a Czech
    // message; `PasswordRejected` then says whether a (better) password
    // could help.
    bool Connect(const TServerAlias& alias, const QString& password, QString& error);
    void Disconnect();
    bool Connected() const;
    bool PasswordRejected() const { return passwordRejected_; }
    const TServerAlias& Alias() const { return alias_; }
    // How long a statement waits for a lock, set when connecting.
    int LockTimeoutMs = 10000;
    // Called with the lines of every statement that fails (its text, then
    // one line per bound value); none by default.
    std::function<void(const QStringList&)> FailedStatementLog;

    // ---- Transactions ---------------------------------------------------
    void StartTransaction();
    // A read-only transaction that sees one snapshot of the database for
    // its whole length (REPEATABLE READ).
    void StartSnapshot();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    // Savepoints inside the transaction, by a name of the program's own.
    void Savepoint(const char* name);
    void ReleaseSavepoint(const char* name);
    void RollbackToSavepoint(const char* name);

    // Runs a statement without parameters (the program's own fixed texts).
    void Exec(const QString& sql);

    // Every use of the connection first waits (Await) for work handed to
    // another thread that holds it meanwhile (rows sent by COPY); `pending`
    // finishes that work on the calling thread.
    void SetPending(std::function<void()> pending) { pending_ = std::move(pending); }
    void Await()
    {
        if (pending_)
            std::exchange(pending_, {})();
    }

    QSqlDatabase Handle();
    // The connection name of the handle (one of its own per object).
    const QString& ConnectionName() const { return connectionName_; }

    // For the queries: a statement failed (inside a transaction, it is
    // spoilt until a rollback); a prepared statement that is no longer
    // needed (freed at once, or when a spoilt transaction has ended: the
    // server cannot free it before, and the driver would warn).
    void StatementFailed();
    void Retire(std::unique_ptr<QSqlQuery> prepared);

    // The Czech message of a server failure: `what` and the server's text;
    // a lock that was not granted in time is "Data LHC právě mění jiný
    // program."
    static QString Message(const QString& what, const QString& serverText, const QString& sqlState);

private:
    QString connectionName_;
    TServerAlias alias_;
    bool inTransaction_ = false;
    bool spoilt_ = false;
    bool passwordRejected_ = false;
    std::vector<std::unique_ptr<QSqlQuery>> retired_;
    std::function<void()> pending_;
    // The transaction ended or was mended: the retired statements freed.
    void TransactionUsable();
};

} // namespace platform::db
