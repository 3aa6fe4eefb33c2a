/*
 * Replaces files whole: the bytes go to a temporary beside the target, are forced to the disk and
 * then renamed over it, so a reader opening the target finds the old content or the new.
 * TTemporaryFile does this through an open descriptor it owns. Callers that work with names
 * instead reserve one, write it and rename it in separate calls, tied together by a mutex-guarded
 * map of file identities. Failures surface as FileError with a Czech message. Opening a file found
 * in a directory listing applies the same identity check to reading.
 */
#include "platform/fs/atomicfile.h"

#include "platform/fs/staletemps.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kNameAttempts = 100;

// The hooks live in function-local statics, so they exist on first use whatever the order of
// static initialisation. They have no lock: set them before other threads use this code.
std::function<bool(const QString&)>& BeforeRenameHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

std::function<bool(const QString&)>& CreateTemporaryHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

std::function<void(const QString&)>& BeforeOpenListedHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Takes the error as an argument so that callers can save errno before cleanup calls overwrite it.
[[noreturn]] void Fail(const QString& what, const QString& path, int error)
{
    throw FileError(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))).toStdString());
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The files TemporaryNameBeside made, by path: a writer by name must find
// the very file there, not one put in its place.
struct TFileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const TFileId&) const = default;
};

// Guards every access to Reserved(); it is held for the map operation only, not during file work.
std::mutex& ReservedMutex()
{
    static std::mutex m;
    return m;
}

std::map<QString, TFileId>& Reserved()
{
    static std::map<QString, TFileId> reserved;
    return reserved;
}

TFileId IdOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

// Writes every byte; errno on failure.
bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round starts
        // at offset 4096 with 5904 left.
        done += n;
    }
    return true;
}

} // namespace

void SetBeforeRenameHookForTests(std::function<bool(const QString&)> hook)
{
    BeforeRenameHook() = std::move(hook);
}

void SetCreateTemporaryHookForTests(std::function<bool(const QString&)> hook)
{
    CreateTemporaryHook() = std::move(hook);
}

void SetBeforeOpenListedHookForTests(std::function<void(const QString&)> hook)
{
    BeforeOpenListedHook() = std::move(hook);
}

TTemporaryFile::TTemporaryFile(const QString& target, const QString& ending, mode_t mode) : target_(target)
{
    RemoveStaleTemporaries(QFileInfo(target).path());
    // A hook returning false simulates a full disk before any file is created.
    if (CreateTemporaryHook() && !CreateTemporaryHook()(target)) {
        owned_ = false;
        platform::Fail(QStringLiteral("Nelze zapsat soubor"), target_, ENOSPC);
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // For target "a.db", process 4242 and random value 0x1f the name is "a.db.~4242.0000001f"
        // plus the ending. Keeping it in the target's folder keeps both on one file system, which
        // rename needs.
        path_ = target + QStringLiteral(".~%1.%2")
                             .arg(::getpid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                + ending;
        // O_EXCL makes creation fail if the name exists, even as a link, so an existing file is
        // never opened or overwritten here.
        fd_ = ::open(Native(path_).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ >= 0)
            return;
        // Only a name collision is worth another random name; other errors would just repeat.
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    owned_ = false;
    // Qualified because the member Fail hides the namespace's function of that name.
    platform::Fail(QStringLiteral("Nelze zapsat soubor"), target_, error);
}

// Removes the temporary unless ownership was given up by Release, MoveOverTarget or an earlier
// failure.
TTemporaryFile::~TTemporaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (owned_)
        ::unlink(Native(path_).constData());
}

// Cleans up at once and clears both fields, so the destructor that runs later neither closes nor
// unlinks a second time.
void TTemporaryFile::Fail(int error)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (owned_)
        ::unlink(Native(path_).constData());
    owned_ = false;
    platform::Fail(QStringLiteral("Nelze zapsat soubor"), target_, error);
}

void TTemporaryFile::Write(const QByteArray& bytes)
{
    if (fd_ < 0 || !WriteAll(fd_, bytes))
        Fail(fd_ < 0 ? EBADF : errno);
}

// Does nothing once the descriptor is closed, so MoveOverTarget may follow an explicit Finish.
void TTemporaryFile::Finish()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // Cleared before the calls that can fail: Fail would otherwise close the number again, and by
    // then another thread may have been given it.
    fd_ = -1;
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(error);
    }
    if (::close(fd) != 0)
        Fail(errno);
}

void TTemporaryFile::MoveOverTarget()
{
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    Finish();
    owned_ = false; // ReplaceFileAtomically removes it when it fails
    ReplaceFileAtomically(path_, target_);
}

// Hands the file to the caller, who must now rename or remove it; nothing is synced here.
QString TTemporaryFile::Release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    owned_ = false;
    return path_;
}

// Leaves an empty file holding the name and records its device and inode, by which
// WriteTemporaryFile later recognises it. Should fstat fail, the file is still owned and its
// destructor removes it.
QString TemporaryNameBeside(const QString& path)
{
    TTemporaryFile file(path);
    struct stat st;
    if (::fstat(file.Descriptor(), &st) != 0)
        Fail(QStringLiteral("Nelze zapsat soubor"), path, errno);
    const QString name = file.Release();
    std::lock_guard<std::mutex> guard(ReservedMutex());
    Reserved()[name] = IdOf(st);
    return name;
}

void ReplaceFileAtomically(const QString& temporaryPath, const QString& path)
{
    {
        std::lock_guard<std::mutex> guard(ReservedMutex());
        // The reservation ends here whatever the outcome, since the name is about to disappear;
        // for a name never reserved this does nothing.
        Reserved().erase(temporaryPath);
    }
    const QByteArray from = Native(temporaryPath);
    struct stat st;
    // lstat does not follow links, so a symbolic link at the temporary's name is seen as a link
    // and refused below.
    if (::lstat(from.constData(), &st) != 0)
        Fail(QStringLiteral("Nelze zapsat soubor"), path, errno);
    if (!S_ISREG(st.st_mode)) // not the temporary written: left alone
        throw FileError(QStringLiteral("Soubor %1 nebyl zapsán: dočasný soubor %2 mezitím nahradil jiný soubor nebo odkaz.")
                            .arg(path, temporaryPath)
                            .toStdString());
    if (BeforeRenameHook() && !BeforeRenameHook()(path)) {
        ::unlink(from.constData());
        Fail(QStringLiteral("Nelze zapsat soubor"), path, EIO);
    }
    if (std::rename(from.constData(), Native(path).constData()) != 0) {
        // Saved because unlink may change errno before the message is built.
        const int saved = errno;
        ::unlink(from.constData());
        Fail(QStringLiteral("Nelze zapsat soubor"), path, saved);
    }
}

void WriteTemporaryFile(const QString& tmp, const QByteArray& bytes, const QString& path)
{
    const QByteArray name = Native(tmp);
    // Copied out of the map so that the lock is not held while the file is opened and written.
    std::optional<TFileId> reserved;
    {
        std::lock_guard<std::mutex> guard(ReservedMutex());
        const auto it = Reserved().find(tmp);
        if (it != Reserved().end())
            reserved = it->second;
    }
    // The reserved file itself, never what another program put in its
    // place; without a reservation the file is created new.
    int fd = reserved ? ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)
                      : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail(QStringLiteral("Nelze zapsat soubor"), path, errno);
    struct stat st;
    // Checked on the open descriptor, not the path, so the file compared is the one written to. On
    // a mismatch it is closed but not removed, as it belongs to someone else.
    if (reserved && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(IdOf(st) == *reserved))) {
        ::close(fd);
        Fail(QStringLiteral("Nelze zapsat soubor"), path, EEXIST);
    }
    // Emptied only after the identity check; O_TRUNC in the open would already have wiped a
    // foreign file.
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(name.constData());
        Fail(QStringLiteral("Nelze zapsat soubor"), path, saved);
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(name.constData());
        Fail(QStringLiteral("Nelze zapsat soubor"), path, saved);
    }
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes, mode_t mode)
{
    TTemporaryFile file(path, QStringLiteral(".tmp"), mode);
    file.Write(bytes);
    file.MoveOverTarget();
}

void CopyFileAtomically(const QString& source, const QString& target)
{
    const int fd = ::open(Native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(QStringLiteral("Nelze přečíst soubor"), source, errno);
    // Closes the source on every way out, including a FileError thrown by the copy.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    CopyFileAtomically(fd, source, target);
}

// Reads with pread at its own offset, so the caller's descriptor keeps its position and the copy
// starts at byte 0 wherever that is. An exception midway leaves the target untouched, and the
// temporary goes with its owner.
void CopyFileAtomically(int source, const QString& sourcePath, const QString& target)
{
    TTemporaryFile file(target);
    // One buffer of 1 MiB is reused: a 2.5 MiB file normally takes reads of 1, 1 and 0.5 MiB, then
    // one returning 0 that ends the loop.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(source, chunk.data(), static_cast<size_t>(chunk.size()), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(QStringLiteral("Nelze přečíst soubor"), sourcePath, errno);
        if (n == 0)
            break;
        // Wraps the buffer without copying, which works because Write is done with it before the
        // next read.
        file.Write(QByteArray::fromRawData(chunk.constData(), n));
        offset += n;
    }
    file.MoveOverTarget();
}

// Opens a name relative to its directory and returns the descriptor only if it is the regular file
// that `listed` describes; the caller must close it. `path` serves the messages and the hook.
int OpenListedFile(int directory, const QByteArray& name, const struct stat& listed, const QString& path)
{
    if (BeforeOpenListedHook())
        BeforeOpenListedHook()(path);
    // Non-blocking, so that a pipe put in its place cannot stop the open.
    const int fd = ::openat(directory, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    const bool same = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && S_ISREG(listed.st_mode) &&
                      st.st_dev == listed.st_dev && st.st_ino == listed.st_ino;
    if (same)
        return fd;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    // ELOOP (a link refused by O_NOFOLLOW) and ENOENT (the name is gone) mean the entry changed
    // since the listing, so they share the message below with a file of another identity.
    if (fd < 0 && error != ELOOP && error != ENOENT)
        Fail(QStringLiteral("Nelze přečíst soubor"), path, error);
    throw FileError(QStringLiteral("Soubor %1 mezitím nahradil odkaz nebo jiný soubor").arg(path).toStdString());
}

} // namespace platform
