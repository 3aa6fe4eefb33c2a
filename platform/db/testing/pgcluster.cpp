#include "platform/db/testing/pgcluster.h"

#include "platform/ini/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QVersionNumber>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::db::pgtest {

namespace {

// A port on 127.0.0.1 that nothing listens on at the moment.
int FreePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    int port = 0;
    socklen_t len = sizeof a;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

QString ShellQuoted(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

} // namespace

TPgCluster::TPgCluster() = default;

TPgCluster::~TPgCluster() { Stop(); }

QString TPgCluster::BinDirectory()
{
    QProcess p;
    p.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (p.waitForFinished(10000) && p.exitCode() == 0) {
        const QString dir = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (QFileInfo::exists(QDir(dir).filePath(QStringLiteral("initdb"))))
            return dir;
    }
    // Debian keeps each server version in a directory of its own.
    QString best;
    QVersionNumber newest;
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& v : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString bin = versions.filePath(v + QStringLiteral("/bin"));
        const QVersionNumber n = QVersionNumber::fromString(v);
        if (QFileInfo::exists(QDir(bin).filePath(QStringLiteral("initdb"))) && (best.isEmpty() || n > newest)) {
            best = bin;
            newest = n;
        }
    }
    return best;
}

QStringList TPgCluster::AsServerUser(const QString& program, const QStringList& arguments) const
{
    QStringList command;
    if (asPostgres_)
        command << QStringLiteral("runuser") << QStringLiteral("-u") << QStringLiteral("postgres") << QStringLiteral("--");
    command << QDir(bin_).filePath(program) << arguments;
    return command;
}

bool TPgCluster::RunTool(const QString& program, const QStringList& arguments, QString& output, int timeoutMs) const
{
    const QStringList command = AsServerUser(program, arguments);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    if (!p.waitForStarted(10000)) {
        output = QStringLiteral("Program %1 nelze spustit.").arg(command.first());
        return false;
    }
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(timeoutMs);
    output = QString::fromLocal8Bit(p.readAll()).trimmed();
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
        output = QStringLiteral("Program %1 neskončil včas. %2").arg(program, output);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool TPgCluster::Start(QString& error)
{
    if (running_)
        return true;
    bin_ = BinDirectory();
    if (bin_.isEmpty()) {
        error = QStringLiteral("Server PostgreSQL není nainstalován (tools/setup).");
        return false;
    }
    asPostgres_ = ::geteuid() == 0;
    // The server's own account must reach the directory: as root it lies
    // in /tmp, not in a private temporary directory of the caller.
    const QDir temp = asPostgres_ ? QDir(QStringLiteral("/tmp")) : QDir::temp();
    QByteArray pattern = temp.filePath(QStringLiteral("vardo-pg-XXXXXX")).toLocal8Bit();
    if (!::mkdtemp(pattern.data())) {
        error = QStringLiteral("Dočasný adresář pro server nelze vytvořit.");
        return false;
    }
    root_ = QString::fromLocal8Bit(pattern);
    directory_ = QDir(root_).filePath(QStringLiteral("data"));
    if (asPostgres_) {
        // The directory is handed to the server's own account.
        const passwd* pw = ::getpwnam("postgres");
        if (!pw || ::chown(pattern.constData(), pw->pw_uid, pw->pw_gid) != 0) {
            error = QStringLiteral("Účet postgres pro spuštění serveru chybí.");
            QDir(root_).removeRecursively();
            root_.clear();
            return false;
        }
    }
    // The watchdog: when this process ends without Stop, it stops the
    // server and removes the directory.
    const QString stop = AsServerUser(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), directory_, QStringLiteral("stop"),
                                                                  QStringLiteral("-m"), QStringLiteral("immediate")})
                             .join(QLatin1Char(' '));
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2 >/dev/null 2>&1; rm -rf %3")
                               .arg(QString::number(::getpid()), stop, ShellQuoted(root_));
    QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, QString(), &watchdog_);

    QString output;
    if (!RunTool(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), directory_, QStringLiteral("-U"), SuperUser(), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--no-locale"), QStringLiteral("--auth=trust"), QStringLiteral("--no-sync")},
                 output)) {
        error = QStringLiteral("Cluster PostgreSQL nelze vytvořit: %1").arg(output);
        Stop();
        return false;
    }
    // Trust for the superuser on loopback and the socket; every other role
    // logs in with its password.
    QFile hba(QDir(directory_).filePath(QStringLiteral("pg_hba.conf")));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("Soubor pg_hba.conf nelze zapsat.");
        Stop();
        return false;
    }
    hba.write("local all all trust\n"
              "host all postgres 127.0.0.1/32 trust\n"
              "host all all 127.0.0.1/32 scram-sha-256\n");
    hba.close();
    // A port taken between the test and the start makes the start fail: a
    // few ports are tried.
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = FreePort();
        const QString options = QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -c unix_socket_directories=%2 "
                                               "-c fsync=off -c synchronous_commit=off -c full_page_writes=off")
                                    .arg(port_)
                                    .arg(directory_);
        running_ = RunTool(QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), directory_, QStringLiteral("-l"), QDir(directory_).filePath(QStringLiteral("server.log")),
                            QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"), options,
                            QStringLiteral("start")},
                           output, 90000);
    }
    if (!running_) {
        error = QStringLiteral("Server PostgreSQL nelze spustit: %1").arg(output);
        Stop();
        return false;
    }
    return true;
}

void TPgCluster::Stop()
{
    if (running_) {
        QString output;
        RunTool(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), directory_, QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate")},
                output);
        running_ = false;
    }
    if (watchdog_ > 0) {
        ::kill(static_cast<pid_t>(watchdog_), SIGTERM);
        watchdog_ = 0;
    }
    if (!root_.isEmpty()) {
        QDir(root_).removeRecursively();
        root_.clear();
    }
}

bool TPgCluster::Psql(const QString& sql, QString& error, const QString& database) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QDir(bin_).filePath(QStringLiteral("psql")),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
             Host(), QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), SuperUser(), QStringLiteral("-d"),
             database.isEmpty() ? QStringLiteral("postgres") : database, QStringLiteral("-c"), sql});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok)
        error = QString::fromLocal8Bit(p.readAll()).trimmed();
    return ok;
}

bool TPgCluster::CreateDatabase(const QString& name, QString& error) const
{
    return Psql(QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0").arg(name), error);
}

bool TPgCluster::CreateRole(const QString& name, const QString& password, QString& error) const
{
    QString heslo = password;
    heslo.replace(QLatin1Char('\''), QStringLiteral("''"));
    return Psql(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%2'").arg(name, heslo), error);
}

void TPgCluster::WriteAlias(const QString& iniPath, const QString& alias, const QString& database, const QString& user,
                            const QString& password) const
{
    platform::IniFile ini(iniPath);
    ini.WriteString(alias, QStringLiteral("DRIVER"), QStringLiteral("POSTGRESQL"));
    ini.WriteString(alias, QStringLiteral("HOST"), Host());
    ini.WriteString(alias, QStringLiteral("PORT"), QString::number(port_));
    ini.WriteString(alias, QStringLiteral("DATABASE"), database);
    ini.WriteString(alias, QStringLiteral("USER NAME"), user);
    if (!password.isEmpty())
        ini.WriteString(alias, QStringLiteral("PASSWORD"), password);
}

TPgCluster* SharedCluster(QString& error)
{
    static TPgCluster cluster;
    static QString failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!cluster.Start(failure))
            return error = failure, nullptr;
    }
    if (!cluster.Running()) {
        error = failure;
        return nullptr;
    }
    return &cluster;
}

} // namespace platform::db::pgtest
