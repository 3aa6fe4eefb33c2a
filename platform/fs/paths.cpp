#include "platform/fs/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString ResolveInDir(const QString& dir, const QString& name)
{
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (name.isEmpty())
        return d.path();
    if (QFileInfo::exists(d.filePath(name)))
        return d.filePath(name);
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return d.filePath(name);
}

bool ExistsInDir(const QString& dir, const QString& name)
{
    return QFileInfo::exists(ResolveInDir(dir, name));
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

QString ProgramDir()
{
    return QFileInfo(ProgramFile()).absolutePath();
}

} // namespace platform
