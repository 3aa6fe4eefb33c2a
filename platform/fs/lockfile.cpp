#include "platform/fs/lockfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr int kAttempts = 25;
constexpr auto kPause = std::chrono::milliseconds(20);

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Whether the name still names the open file.
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

} // namespace

QString TLockFile::PathFor(const QString& guarded) { return guarded + QStringLiteral(".~zamek"); }

TLockFile::~TLockFile() { Release(); }

bool TLockFile::Acquire(const QString& path, QString& error)
{
    Release();
    error.clear();
    const QByteArray name = Native(path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = errno == ELOOP ? QStringLiteral("Soubor zámku %1 je odkaz; odstraňte ho.").arg(path)
                                   : QStringLiteral("Soubor zámku %1 nelze vytvořit: %2")
                                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            error = QStringLiteral("Soubor zámku %1 není obyčejný soubor; odstraňte ho.").arg(path);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, name)) {
                path_ = path;
                fd_ = fd;
                return true;
            }
            ::close(fd); // its holder removed it meanwhile: a new one
            continue;
        }
        const int failed = errno;
        ::close(fd);
        if (failed != EWOULDBLOCK && failed != EINTR) {
            error = QStringLiteral("Soubor zámku %1 nelze zamknout: %2").arg(path, QString::fromLocal8Bit(std::strerror(failed)));
            return false;
        }
        std::this_thread::sleep_for(kPause); // a holder about to let go, or a clean-up looking at it
    }
    return false;
}

void TLockFile::Release()
{
    if (fd_ < 0)
        return;
    const QByteArray name = Native(path_);
    if (StillNamed(fd_, name))
        ::unlink(name.constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool TLockFile::RemoveIfUnheld(const QString& path)
{
    const QByteArray name = Native(path);
    const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, name))
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace platform
