#include "platform/db/session.h"

#include "platform/db/table.h"
#include "platform/db/tablefiles.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace platform::db {
namespace {

QString ParamValue(const QStringList& params, const QString& key)
{
    for (const QString& line : params) {
        const int eq = static_cast<int>(line.indexOf(QLatin1Char('=')));
        if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

} // namespace

TSession::TSession() = default;

TSession::~TSession()
{
    for (TDatabase* db : databases_)
        db->session_ = nullptr;
}

TSession& TSession::Default()
{
    static TSession session;
    return session;
}

void TSession::AddPassword(const QString& password)
{
    if (!password.isEmpty() && !passwords_.contains(password))
        passwords_ << password;
}

void TSession::RemovePassword(const QString& password)
{
    passwords_.removeAll(password);
}

void TSession::RemoveAllPasswords()
{
    passwords_.clear();
}

void TSession::SetConfigFile(const QString& path)
{
    configFile_ = path;
    aliasesLoaded_ = false;
    aliases_.clear();
}

QString TSession::ConfigFile() const
{
    return configFile_.isEmpty() ? QDir(ProgramDir()).filePath(QStringLiteral("aliases.ini")) : configFile_;
}

void TSession::LoadAliases() const
{
    if (aliasesLoaded_)
        return;
    aliasesLoaded_ = true;
    aliases_.clear();
    const IniFile ini(ConfigFile());
    for (const QString& section : ini.ReadSections())
        aliases_.push_back({section, ini.ReadSectionValues(section)});
}

const TSession::Alias* TSession::FindAlias(const QString& name) const
{
    LoadAliases();
    for (const auto& a : aliases_)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

QStringList TSession::GetAliasNames() const
{
    LoadAliases();
    QStringList names;
    for (const auto& a : aliases_)
        names << a.name;
    return names;
}

bool TSession::IsAlias(const QString& name) const
{
    return FindAlias(name) != nullptr;
}

QStringList TSession::GetAliasParams(const QString& name) const
{
    const Alias* a = FindAlias(name);
    return a ? a->params : QStringList();
}

QString TSession::GetAliasDriverName(const QString& name) const
{
    const Alias* a = FindAlias(name);
    if (!a)
        return {};
    const QString driver = ParamValue(a->params, QStringLiteral("DRIVER"));
    return driver.isEmpty() ? QStringLiteral("STANDARD") : driver.toUpper();
}

void TSession::AddStandardAlias(const QString& name, const QString& path, const QString& defaultDriver)
{
    LoadAliases();
    QStringList params{QStringLiteral("DRIVER=STANDARD"), QStringLiteral("PATH=") + path,
                       QStringLiteral("DEFAULT DRIVER=") + defaultDriver};
    auto it = std::find_if(aliases_.begin(), aliases_.end(),
                           [&](const Alias& a) { return a.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it != aliases_.end())
        it->params = params;
    else
        aliases_.push_back({name, params});
    IniFile ini(ConfigFile());
    ini.EraseSection(name);
    ini.WriteString(name, QStringLiteral("DRIVER"), QStringLiteral("STANDARD"));
    ini.WriteString(name, QStringLiteral("PATH"), path);
    ini.WriteString(name, QStringLiteral("DEFAULT DRIVER"), defaultDriver);
}

void TSession::DeleteAlias(const QString& name)
{
    LoadAliases();
    aliases_.erase(std::remove_if(aliases_.begin(), aliases_.end(),
                                  [&](const Alias& a) { return a.name.compare(name, Qt::CaseInsensitive) == 0; }),
                   aliases_.end());
    IniFile ini(ConfigFile());
    ini.EraseSection(name);
}

TDatabase* TSession::FindDatabase(const QString& databaseName) const
{
    if (databaseName.isEmpty())
        return nullptr;
    for (TDatabase* db : databases_)
        if (db->DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

QString TSession::DatabaseDirectory(const QString& databaseName) const
{
    if (databaseName.trimmed().isEmpty())
        return QDir::currentPath();
    if (const TDatabase* db = FindDatabase(databaseName))
        return db->Directory();
    if (const Alias* a = FindAlias(databaseName)) {
        if (GetAliasDriverName(databaseName) != QLatin1String("STANDARD"))
            throw EDatabaseError(TDbErrorCode::TableNotFound,
                                 QStringLiteral("Alias %1 nepojmenovává adresář tabulek.").arg(databaseName));
        return MapPath(ParamValue(a->params, QStringLiteral("PATH")));
    }
    return MapPath(databaseName);
}

QStringList TSession::GetTableNames(const QString& databaseName, const QString& pattern, bool extensions) const
{
    const QDir dir(DatabaseDirectory(databaseName));
    QStringList names;
    const QStringList entries = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& e : entries) {
        const QString suffix = QFileInfo(e).suffix().toLower();
        if (suffix != QLatin1String("db") && suffix != QLatin1String("dbf"))
            continue;
        const QString name = extensions ? e : QFileInfo(e).completeBaseName();
        if (re.match(name).hasMatch() || re.match(e).hasMatch())
            names << name;
    }
    return names;
}

TDatabase::TDatabase(const QString& databaseName, TSession* session)
    : session_(session ? session : &TSession::Default()), databaseName_(databaseName)
{
    session_->databases_.push_back(this);
}

TDatabase::~TDatabase()
{
    CloseDataSets();
    if (session_) {
        auto& list = session_->databases_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TDatabase::SetDatabaseName(const QString& name)
{
    if (connected_)
        throw EDatabaseError(QStringLiteral("Databázi %1 nelze přejmenovat, je připojena.").arg(databaseName_));
    databaseName_ = name;
}

void TDatabase::SetAliasName(const QString& alias)
{
    if (connected_)
        throw EDatabaseError(QStringLiteral("Databázi %1 nelze změnit, je připojena.").arg(databaseName_));
    aliasName_ = alias;
}

QString TDatabase::Directory() const
{
    const QString path = ParamValue(params_, QStringLiteral("PATH"));
    if (!path.isEmpty())
        return MapPath(path);
    if (!aliasName_.isEmpty() && session_)
        return session_->DatabaseDirectory(aliasName_);
    return {};
}

void TDatabase::Open()
{
    if (connected_)
        return;
    const QString dir = Directory();
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        throw EDatabaseError(TDbErrorCode::TableNotFound,
                             QStringLiteral("Adresář databáze %1 neexistuje: %2").arg(databaseName_, dir));
    connected_ = true;
}

void TDatabase::Close()
{
    CloseDataSets();
    connected_ = false;
}

void TDatabase::RegisterTable(TTable* table)
{
    if (std::find(tables_.begin(), tables_.end(), table) == tables_.end())
        tables_.push_back(table);
}

void TDatabase::UnregisterTable(TTable* table)
{
    tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
}

void TDatabase::CloseDataSets()
{
    const std::vector<TTable*> tables = tables_;
    for (TTable* t : tables)
        t->Close();
}

} // namespace platform::db
