#include "platform/fs/filenames.h"

namespace platform {
namespace {
bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'); }

// Index just past the last separator (or drive colon).
qsizetype NameStart(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]))
            return i + 1;
    return 0;
}

qsizetype ExtStart(const QString& path)
{
    const qsizetype start = NameStart(path);
    for (qsizetype i = path.size() - 1; i >= start; --i)
        if (path[i] == QLatin1Char('.'))
            return i;
    return -1;
}
} // namespace

QString ExtractFileName(const QString& path) { return path.mid(NameStart(path)); }

QString ExtractFilePath(const QString& path) { return path.left(NameStart(path)); }

QString ExtractFileDir(const QString& path)
{
    QString dir = ExtractFilePath(path);
    if (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))
        && !dir.endsWith(QLatin1String(":\\")) && !dir.endsWith(QLatin1String(":/")))
        dir.chop(1);
    return dir;
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype i = ExtStart(path);
    return i < 0 ? QString() : path.mid(i);
}

QString ChangeFileExt(const QString& path, const QString& ext)
{
    const qsizetype i = ExtStart(path);
    return (i < 0 ? path : path.left(i)) + ext;
}

QString IncludeTrailingSeparator(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + (path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/'));
}

} // namespace platform
