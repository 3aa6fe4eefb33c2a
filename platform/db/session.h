#pragma once
// Sessions, databases and aliases.
//
// A database is a directory of Paradox and dBase tables. A table names its
// database by one of:
//   - the DatabaseName of a TDatabase registered in the session (the data
//     modules' "DB_ZV98" and the like), whose directory is its "PATH="
//     parameter or the directory of its alias;
//   - an alias of the session's aliases file;
//   - a directory (Windows or POSIX form, looked up case-insensitively).
//
// The aliases file is an INI file, one section per alias, in the BDE's
// parameter style:
//     [DB_ZV98]
//     DRIVER=STANDARD
//     PATH=C:\WZV\DATA\ZDROJ
// Aliases with another DRIVER (server connections) are listed but do not
// resolve to a directory.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::db {

class TDatabase;
class TTable;

class TSession {
public:
    TSession();
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // The process-wide session ("Default").
    static TSession& Default();

    // Table passwords of password-protected Paradox tables. The values come
    // from the suite's settings; the layer keeps them in memory only.
    void AddPassword(const QString& password);
    void RemovePassword(const QString& password);
    void RemoveAllPasswords();
    const QStringList& Passwords() const { return passwords_; }

    // The aliases file; by default "aliases.ini" in the program's directory,
    // read when an alias is first looked up.
    void SetConfigFile(const QString& path);
    QString ConfigFile() const;
    QStringList GetAliasNames() const;
    bool IsAlias(const QString& name) const;
    // The alias's parameters ("DRIVER=STANDARD", "PATH=...").
    QStringList GetAliasParams(const QString& name) const;
    QString GetAliasDriverName(const QString& name) const;
    // Adds or replaces an alias of the STANDARD driver (in memory and in the
    // aliases file).
    void AddStandardAlias(const QString& name, const QString& path, const QString& defaultDriver = QStringLiteral("PARADOX"));
    void DeleteAlias(const QString& name);

    // The TDatabase registered under this DatabaseName (case-insensitive).
    TDatabase* FindDatabase(const QString& databaseName) const;
    // The directory of a database name (see above). Throws EDatabaseError
    // when the name is an alias of a server connection.
    QString DatabaseDirectory(const QString& databaseName) const;

    // Table names in a database: the names of *.DB and *.DBF files with
    // their extension when `extensions` is set.
    QStringList GetTableNames(const QString& databaseName, const QString& pattern = QStringLiteral("*"),
                              bool extensions = true) const;

private:
    friend class TDatabase;
    struct Alias {
        QString name;
        QStringList params;
    };
    void LoadAliases() const;
    const Alias* FindAlias(const QString& name) const;
    void SaveAliases() const;

    QStringList passwords_;
    QString configFile_;
    mutable bool aliasesLoaded_ = false;
    mutable std::vector<Alias> aliases_;
    std::vector<TDatabase*> databases_;
};

// A database component: a named connection to a directory of tables.
class TDatabase {
public:
    explicit TDatabase(const QString& databaseName = {}, TSession* session = nullptr);
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    TSession& Session() const { return *session_; }

    // The name tables use in their DatabaseName.
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name);
    // An alias of the session's aliases file whose parameters apply when the
    // database has no "PATH=" parameter of its own.
    const QString& AliasName() const { return aliasName_; }
    void SetAliasName(const QString& alias);
    const QString& DriverName() const { return driverName_; }
    void SetDriverName(const QString& driver) { driverName_ = driver; }
    // "PATH=C:\..." and the like; the first "PATH=" line gives the directory.
    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }

    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool value) { loginPrompt_ = value; }
    bool KeepConnection() const { return keepConnection_; }
    void SetKeepConnection(bool value) { keepConnection_ = value; }
    // Every table of a read-only database opens read-only.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // Connecting checks that the directory exists; a directory that cannot
    // be written makes the database read-only.
    void Open();
    void Close();
    bool Connected() const { return connected_; }
    void SetConnected(bool value) { value ? Open() : Close(); }

    // The directory on this file system (mapped, case-insensitive).
    QString Directory() const;

    // Tables that name this database (closed when the database closes).
    void RegisterTable(TTable* table);
    void UnregisterTable(TTable* table);
    // Closes every table of the database.
    void CloseDataSets();

private:
    friend class TSession;
    TSession* session_;
    QString databaseName_;
    QString aliasName_;
    QString driverName_ = QStringLiteral("STANDARD");
    QStringList params_;
    bool loginPrompt_ = false;
    bool keepConnection_ = true;
    bool readOnly_ = false;
    bool connected_ = false;
    std::vector<TTable*> tables_;
};

} // namespace platform::db
