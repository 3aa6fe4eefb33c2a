#include "platform/db/lockfiles.h"

#include "platform/fs/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {
namespace {

// The engine's two directory lock files; table lock files (<table>.LCK)
// and the network control file are another program's business.
bool IsLockFileName(const QString& name)
{
    return name.compare(QLatin1String("Pdoxusrs.lck"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Paradox.lck"), Qt::CaseInsensitive) == 0;
}

// (device, inode) of every file that a process of this machine (that we may
// look at) holds open.
QSet<QPair<quint64, quint64>> OpenFiles()
{
    QSet<QPair<quint64, quint64>> open;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        pid.toInt(&numeric);
        if (!numeric)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat st;
            if (::stat(QFile::encodeName(fds.filePath(fd)).constData(), &st) == 0)
                open.insert({static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)});
        }
    }
    return open;
}

// True when another open of the file holds an advisory lock on it: a BSD
// lock, a POSIX record lock of another process, or an open file
// description lock.
bool IsLocked(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool locked = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        locked = errno == EWOULDBLOCK;
    } else {
        ::flock(fd, LOCK_UN);
        struct flock fl;
        std::memset(&fl, 0, sizeof fl);
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK)
            locked = true;
    }
    ::close(fd);
    return locked;
}

} // namespace

bool IsDirectoryWritable(const QString& dir)
{
    const QFileInfo fi(dir);
    if (!fi.isDir())
        return false;
    try {
        const TTemporaryFile probe(QDir(dir).filePath(QStringLiteral("~vardo"))); // removed again at once
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool RemoveStaleLockFiles(const QString& dir)
{
    if (!IsDirectoryWritable(dir))
        return false;
    const QDir d(dir);
    QStringList candidates;
    for (const QString& e : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsLockFileName(e))
            candidates << d.filePath(e);
    if (candidates.isEmpty())
        return true;
    const auto open = OpenFiles();
    for (const QString& f : candidates) {
        struct stat st;
        if (::stat(QFile::encodeName(f).constData(), &st) != 0)
            continue;
        if (open.contains({static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}) || IsLocked(f))
            continue;
        QFile::remove(f);
    }
    return true;
}

} // namespace platform::db
