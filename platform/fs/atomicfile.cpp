#include "platform/fs/atomicfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {
std::function<bool(const QString&)>& BeforeRenameHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

[[noreturn]] void Fail(const QString& what, const QString& path)
{
    throw FileError(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)))
                        .toStdString());
}
} // namespace

void SetBeforeRenameHookForTests(std::function<bool(const QString&)> hook)
{
    BeforeRenameHook() = std::move(hook);
}

QString TemporaryNameBeside(const QString& path)
{
    return path + QStringLiteral(".~%1.tmp").arg(::getpid());
}

void ReplaceFileAtomically(const QString& temporaryPath, const QString& path)
{
    if (BeforeRenameHook() && !BeforeRenameHook()(path)) {
        QFile::remove(temporaryPath);
        errno = EIO;
        Fail(QStringLiteral("Nelze zapsat soubor"), path);
    }
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(path);
    if (std::rename(from.constData(), to.constData()) != 0) {
        const int saved = errno;
        QFile::remove(temporaryPath);
        errno = saved;
        Fail(QStringLiteral("Nelze zapsat soubor"), path);
    }
}

void WriteTemporaryFile(const QString& tmp, const QByteArray& bytes, const QString& path)
{
    const QByteArray name = QFile::encodeName(tmp);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail(QStringLiteral("Nelze zapsat soubor"), path);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            ::close(fd);
            ::unlink(name.constData());
            errno = saved;
            Fail(QStringLiteral("Nelze zapsat soubor"), path);
        }
        done += n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(name.constData());
        errno = saved;
        Fail(QStringLiteral("Nelze zapsat soubor"), path);
    }
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString tmp = TemporaryNameBeside(path);
    WriteTemporaryFile(tmp, bytes, path);
    ReplaceFileAtomically(tmp, path);
}

} // namespace platform
