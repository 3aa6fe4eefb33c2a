#include "platform/fs/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <mutex>

namespace platform {

namespace {

// The names in a directory, listed once while the directory stays as it
// was (its inode and modification time): the programs resolve every table
// and companion file by name at their start, many in one directory. A
// directory changed less than a second ago is listed anew every time, as
// its time stamp may not yet tell a change made within the same tick.
QStringList EntriesOf(const QDir& d)
{
    const auto list = [&d] { return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); };
    struct stat st {};
    const QByteArray path = QFile::encodeName(d.absolutePath());
    if (::stat(path.constData(), &st) != 0)
        return list();
    const qint64 changed = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    if (now - changed < 1000000000)
        return list();
    struct TListing {
        qint64 changed;
        ino_t inode;
        QStringList names;
    };
    static std::mutex mutex;
    static std::map<QByteArray, TListing> listings;
    std::lock_guard<std::mutex> guard(mutex);
    TListing& l = listings[path];
    if (l.names.isEmpty() || l.changed != changed || l.inode != st.st_ino)
        l = {changed, st.st_ino, list()};
    return l.names;
}

} // namespace

QString ResolveInDir(const QString& dir, const QString& name)
{
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (name.isEmpty())
        return d.path();
    if (QFileInfo::exists(d.filePath(name)))
        return d.filePath(name);
    const QStringList entries = EntriesOf(d);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return d.filePath(name);
}

bool ExistsInDir(const QString& dir, const QString& name)
{
    return QFileInfo::exists(ResolveInDir(dir, name));
}

QStringList OtherTablesInDir(const QString& dir, const QStringList& own)
{
    QStringList other;
    const QFileInfoList files =
        QDir(dir).entryInfoList({QStringLiteral("*.db"), QStringLiteral("*.dbf")},
                                QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& f : files)
        if (!own.contains(f.fileName(), Qt::CaseInsensitive))
            other << f.fileName();
    return other;
}

QString MapPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString p = path;
    QString root;
    if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter()) {
        const QByteArray var = "VARDO_DRIVE_" + QByteArray(1, p[0].toUpper().toLatin1());
        root = qEnvironmentVariableIsSet(var.constData()) ? qEnvironmentVariable(var.constData())
                                                         : QStringLiteral("/");
        p = p.mid(2);
    } else if (p.startsWith(QLatin1String("\\\\"))) {
        root = QStringLiteral("/");
        p = p.mid(2);
    } else if (p.startsWith(QLatin1Char('/')) || p.startsWith(QLatin1Char('\\'))) {
        root = QStringLiteral("/");
    }
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool trailing = p.endsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = root.isEmpty() ? QStringLiteral(".") : root;
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            current = QDir::cleanPath(current + QStringLiteral("/.."));
            continue;
        }
        current = ResolveInDir(current, part);
    }
    if (root.isEmpty() && current.startsWith(QLatin1String("./")))
        current = current.mid(2);
    if (trailing && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

QString ProgramFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString DataPathSetting(const QString& value)
{
    QString path = value;
    const qsizetype prefix = path.indexOf(QLatin1String("PATH="), 0, Qt::CaseInsensitive);
    if (prefix >= 0)
        path.remove(prefix, 5);
    return MapPath(path.trimmed());
}

QString ProgramDir()
{
    return QFileInfo(ProgramFile()).absolutePath();
}

} // namespace platform
