#include "platform/db/fileio.h"

#include "platform/db/faultpoints.h"
#include "platform/db/types.h"
#include "platform/fs/atomicfile.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db::detail {
namespace {

[[noreturn]] void Fail(const QString& what, const QString& path)
{
    throw EDatabaseError(TDbErrorCode::FileError,
                         QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

TFileStamp FromStat(const struct stat& st)
{
    TFileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

std::function<bool(const QString&, qint64, qint64)>& WriteHook()
{
    static std::function<bool(const QString&, qint64, qint64)> hook;
    return hook;
}

} // namespace

void SetWriteHookForTests(std::function<bool(const QString& path, qint64 offset, qint64 size)> hook)
{
    WriteHook() = std::move(hook);
}

TFileStamp StampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FromStat(st);
}

TFile::~TFile()
{
    Close();
}

bool TFile::Open(const QString& path, bool write)
{
    Close();
    const QByteArray name = QFile::encodeName(path);
    fd_ = ::open(name.constData(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    writable_ = fd_ >= 0 && write;
    path_ = path;
    return fd_ >= 0;
}

void TFile::Swap(TFile& other)
{
    std::swap(fd_, other.fd_);
    std::swap(writable_, other.writable_);
    std::swap(path_, other.path_);
}

bool TFile::SameFileAs(const TFileStamp& stamp) const
{
    const TFileStamp mine = Stamp();
    return stamp.size >= 0 && mine.device == stamp.device && mine.inode == stamp.inode;
}

void TFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    writable_ = false;
}

qint64 TFile::Size() const
{
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return -1;
    return st.st_size;
}

TFileStamp TFile::Stamp() const
{
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return {};
    return FromStat(st);
}

QByteArray TFile::ReadAll() const
{
    const qint64 size = Size();
    return size > 0 ? ReadAt(0, size) : QByteArray();
}

QByteArray TFile::ReadAt(qint64 offset, qint64 size) const
{
    // A length taken from a damaged file never allocates more than the
    // file holds.
    if (size > 65536)
        size = std::min(size, std::max<qint64>(0, Size() - offset));
    size = std::max<qint64>(size, 0);
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("Nelze číst soubor"), path_);
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

void TFile::WriteAt(qint64 offset, const char* data, qint64 size)
{
    if (!writable_) {
        errno = EBADF;
        Fail(QStringLiteral("Nelze zapsat soubor"), path_);
    }
    faults::BeforeWrite(path_);
    if (WriteHook() && !WriteHook()(path_, offset, size)) {
        errno = ENOSPC;
        Fail(QStringLiteral("Nelze zapsat soubor"), path_);
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, data + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("Nelze zapsat soubor"), path_);
        }
        done += n;
    }
}

void TFile::Truncate(qint64 size)
{
    if (::ftruncate(fd_, size) != 0)
        Fail(QStringLiteral("Nelze zkrátit soubor"), path_);
}

void TFile::Sync()
{
    if (fd_ >= 0 && ::fsync(fd_) != 0)
        Fail(QStringLiteral("Nelze zapsat soubor"), path_);
}

void TFile::Lock(bool exclusive) const
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = static_cast<short>(exclusive ? F_WRLCK : F_RDLCK);
    fl.l_whence = SEEK_SET;
    // Polled with a growing pause, so that a lock another program never
    // gives up ends in a clear error instead of waiting for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TableLockWait());
    auto pause = std::chrono::microseconds(200);
    while (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EACCES)
            Fail(QStringLiteral("Nelze zamknout soubor"), path_);
        if (std::chrono::steady_clock::now() >= deadline)
            throw EDatabaseError(TDbErrorCode::TableBusy,
                                 QStringLiteral("Tabulku %1 právě používá jiný program (je zamčená). Zkuste to prosím znovu.")
                                     .arg(path_));
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
    }
}

bool TFile::TryLock(bool exclusive) const
{
    if (exclusive && !writable_)
        return false;
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = static_cast<short>(exclusive ? F_WRLCK : F_RDLCK);
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_OFD_SETLK, &fl) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

void TFile::Unlock() const
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    ::fcntl(fd_, F_OFD_SETLK, &fl);
}

QString WriteBeside(const QString& path, const QByteArray& bytes)
{
    try {
        TTemporaryFile file(path);
        file.Write(bytes);
        file.Finish();
        return file.Release();
    } catch (const FileError& e) {
        throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
    }
}

} // namespace platform::db::detail
