#include "platform/db/tablefiles.h"

#include "platform/db/session.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace platform::db {
namespace {

bool LooksLikePath(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
           || (name.size() >= 2 && name[1] == QLatin1Char(':'));
}

bool IsCompanionSuffix(const QString& suffix, TTableFormat format)
{
    static const QRegularExpression paradox(QStringLiteral("^(db|px|mb|val|tv|fam|x[0-9a-f]{2}|y[0-9a-f]{2}|xg[0-9a-f]|yg[0-9a-f])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dbase(QStringLiteral("^(dbf|dbt|mdx|cpg)$"), QRegularExpression::CaseInsensitiveOption);
    return (format == TTableFormat::Paradox ? paradox : dbase).match(suffix).hasMatch();
}

} // namespace

QString ResolveTableFile(const TSession& session, const QString& databaseName, const QString& tableName, TTableType type)
{
    const QString name = tableName.trimmed();
    QString dir;
    QString file;
    if (LooksLikePath(name)) {
        const QFileInfo fi(MapPath(name));
        dir = fi.path();
        file = fi.fileName();
    } else {
        dir = session.DatabaseDirectory(databaseName);
        file = name;
    }
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("db") || suffix == QLatin1String("dbf"))
        return ResolveInDir(dir, file);
    const QString paradox = ResolveInDir(dir, file + QStringLiteral(".DB"));
    const QString dbase = ResolveInDir(dir, file + QStringLiteral(".DBF"));
    switch (type) {
    case TTableType::ttParadox: return paradox;
    case TTableType::ttDBase: return dbase;
    case TTableType::ttDefault: break;
    }
    if (QFileInfo::exists(paradox) || !QFileInfo::exists(dbase))
        return paradox;
    return dbase;
}

TTableFormat TableFormatOf(const QString& tablePath)
{
    return QFileInfo(tablePath).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0 ? TTableFormat::DBase
                                                                                                  : TTableFormat::Paradox;
}

QStringList CompanionFiles(const QString& tablePath)
{
    const QFileInfo fi(tablePath);
    const QString base = fi.completeBaseName();
    const TTableFormat format = TableFormatOf(tablePath);
    QStringList files;
    const QDir dir(fi.path());
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QFileInfo ei(e);
        if (ei.completeBaseName().compare(base, Qt::CaseInsensitive) != 0 || !IsCompanionSuffix(ei.suffix(), format))
            continue;
        files << dir.filePath(e);
    }
    return files;
}

bool DeleteTableFiles(const QString& tablePath)
{
    const bool existed = QFileInfo::exists(tablePath);
    for (const QString& f : CompanionFiles(tablePath))
        QFile::remove(f);
    return existed;
}

void RenameTableFiles(const QString& tablePath, const QString& newName)
{
    const QFileInfo fi(tablePath);
    if (!fi.exists())
        throw EDatabaseError(TDbErrorCode::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(tablePath));
    const QDir dir(fi.path());
    QString newBase = QFileInfo(newName).fileName();
    const QString newSuffix = QFileInfo(newBase).suffix().toLower();
    if (newSuffix == QLatin1String("db") || newSuffix == QLatin1String("dbf"))
        newBase = QFileInfo(newBase).completeBaseName();
    std::vector<std::pair<QString, QString>> moves;
    for (const QString& f : CompanionFiles(tablePath)) {
        const QString target = dir.filePath(newBase + QLatin1Char('.') + QFileInfo(f).suffix());
        if (ExistsInDir(dir.path(), QFileInfo(target).fileName()))
            throw EDatabaseError(TDbErrorCode::TableBusy, QStringLiteral("Soubor %1 už existuje.").arg(target));
        moves.emplace_back(f, target);
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        if (!QFile::rename(moves[i].first, moves[i].second)) {
            for (size_t j = 0; j < i; ++j)
                QFile::rename(moves[j].second, moves[j].first);
            throw EDatabaseError(TDbErrorCode::FileError,
                                 QStringLiteral("Soubor %1 nelze přejmenovat.").arg(moves[i].first));
        }
    }
}

} // namespace platform::db
