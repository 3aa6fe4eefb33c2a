#pragma once
// A throw-away PostgreSQL cluster for tests and benchmarks.
//
//   platform::db::pgtest::TPgCluster server;
//   QString error;
//   if (!server.Start(error)) GTEST_SKIP() << error;   // or fail
//   server.CreateDatabase("vardo", error);
//   ... connect to 127.0.0.1:server.Port() as server.SuperUser() ...
//
// The server programs come from `pg_config --bindir`, else from the newest
// of Debian's /usr/lib/postgresql/<version>/bin. The cluster is made by
// initdb (UTF-8, no locale) in a temporary directory and started with
// pg_ctl on a free 127.0.0.1 port, its socket in that directory and fsync
// off. Connections over loopback are trusted for the superuser "postgres";
// every other role must give its password (scram-sha-256), so login
// failures can be tested.
//
// Run as root, initdb refuses to work, so the server then runs as Debian's
// "postgres" account (runuser -u postgres --) in a directory handed to it.
//
// The destructor stops the server (pg_ctl stop -m immediate) and removes
// the directory. A watchdog process started with the cluster does the same
// when the process that started it ends without the destructor (a crash,
// an abort), so no server is ever left running.
#include <QString>
#include <QStringList>

namespace platform::db::pgtest {

class TPgCluster {
public:
    TPgCluster();
    ~TPgCluster();
    TPgCluster(const TPgCluster&) = delete;
    TPgCluster& operator=(const TPgCluster&) = delete;

    // Makes and starts the cluster; false with the reason (Czech) when the
    // server programs are missing or the server does not start.
    bool Start(QString& error);
    void Stop();
    bool Running() const { return running_; }

    QString Host() const { return QStringLiteral("127.0.0.1"); }
    int Port() const { return port_; }
    QString SuperUser() const { return QStringLiteral("postgres"); }
    const QString& Directory() const { return directory_; }

    // Runs one SQL text through psql as the superuser in `database`
    // ("postgres" when empty); false with psql's message.
    bool Psql(const QString& sql, QString& error, const QString& database = {}) const;
    // A database owned by the superuser.
    bool CreateDatabase(const QString& name, QString& error) const;
    // A login role with a password (for the tests of logging in).
    bool CreateRole(const QString& name, const QString& password, QString& error) const;

    // Writes an alias section of the POSTGRESQL driver into the aliases
    // file `iniPath` (created when missing): HOST, PORT, DATABASE, USER NAME
    // and, when not empty, PASSWORD.
    void WriteAlias(const QString& iniPath, const QString& alias, const QString& database,
                    const QString& user = QStringLiteral("postgres"), const QString& password = {}) const;

    // The directory of the server programs; empty when none is installed.
    static QString BinDirectory();

private:
    bool RunTool(const QString& program, const QStringList& arguments, QString& output, int timeoutMs = 60000) const;
    QStringList AsServerUser(const QString& program, const QStringList& arguments) const;

    QString bin_;
    QString root_;      // the temporary directory (removed at the end)
    QString directory_; // the cluster's data directory inside it
    int port_ = 0;
    bool running_ = false;
    bool asPostgres_ = false;
    qint64 watchdog_ = 0;
};

// The cluster of the whole test process: started on first use (nullptr
// with the reason when it cannot start), stopped when the process ends.
TPgCluster* SharedCluster(QString& error);

} // namespace platform::db::pgtest
