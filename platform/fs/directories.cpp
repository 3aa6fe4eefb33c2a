#include "platform/fs/directories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace platform {
namespace {

constexpr int kMaxDepth = 256;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Empties the directory open at `fd` (closed here), every entry looked at
// without following links.
bool EmptyDirectory(int fd, int depth)
{
    const std::optional<QList<QByteArray>> names = EntryNames(fd);
    if (!names) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    int error = 0;
    for (const QByteArray& name : *names) {
        struct stat st;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISDIR(st.st_mode)) {
            const int sub = depth < kMaxDepth ? ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
            if (sub < 0 || !EmptyDirectory(sub, depth + 1) || ::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0) {
                ok = false;
                error = errno;
            }
        } else if (::unlinkat(fd, name.constData(), 0) != 0 && errno != ENOENT) {
            ok = false;
            error = errno;
        }
    }
    ::close(fd);
    if (!ok)
        errno = error;
    return ok;
}

bool Rename(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0;
}

bool g_twoRenames = false;

std::function<void()>& BetweenRenames()
{
    static std::function<void()> hook;
    return hook;
}

bool IsEmptyDirectory(const QString& path)
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

std::optional<QList<QByteArray>> EntryNames(int fd)
{
    const int own = ::dup(fd);
    DIR* const d = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!d) {
        if (own >= 0)
            ::close(own);
        return std::nullopt;
    }
    ::rewinddir(d); // the duplicate shares its position with `fd`
    QList<QByteArray> names;
    while (const dirent* e = ::readdir(d))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            names << QByteArray(e->d_name);
    ::closedir(d);
    return names;
}

void SetTwoRenameExchangeForTests(bool twoRenames) { g_twoRenames = twoRenames; }

void SetBetweenRenamesHookForTests(std::function<void()> hook) { BetweenRenames() = std::move(hook); }

bool IsSymbolicLink(const QString& path)
{
    struct stat st;
    return ::lstat(Native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString ResolvedTarget(const QString& target)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(target).absoluteFilePath()));
    const QString resolved = info.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    if (IsSymbolicLink(info.filePath()))
        return {}; // a link to nothing
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.path() : folder).filePath(info.fileName());
}

bool RemoveDirectoryTree(const QString& path)
{
    const QByteArray name = Native(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        return ::unlink(name.constData()) == 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    return EmptyDirectory(fd, 0) && ::rmdir(name.constData()) == 0;
}

bool PutBackIfMissing(const QString& target, const QString& backup)
{
    struct stat st;
    if (::lstat(Native(target).constData(), &st) == 0 || errno != ENOENT)
        return false;
    if (::lstat(Native(backup).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return Rename(backup, target);
}

bool ExchangeDirectories(const QString& fresh, const QString& target, const QString& backup, QString& oldAt)
{
    oldAt.clear();
    struct stat st;
    const bool exists = ::lstat(Native(target).constData(), &st) == 0;
    if (exists && !S_ISDIR(st.st_mode)) {
        errno = ENOTDIR; // a link or a file is never swapped
        return false;
    }
    if (!exists || IsEmptyDirectory(target)) {
        if (exists)
            ::rmdir(Native(target).constData());
        return Rename(fresh, target);
    }
    if (g_twoRenames) {
        errno = EINVAL;
    } else if (::renameat2(AT_FDCWD, Native(fresh).constData(), AT_FDCWD, Native(target).constData(), RENAME_EXCHANGE) == 0) {
        oldAt = fresh;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // Two renames: a kill between them leaves the old directory beside the
    // missing target, put back by PutBackIfMissing.
    if (!Rename(target, backup))
        return false;
    if (BetweenRenames())
        BetweenRenames()();
    if (!Rename(fresh, target)) {
        const int error = errno;
        Rename(backup, target);
        errno = error;
        return false;
    }
    oldAt = backup;
    return true;
}

} // namespace platform
