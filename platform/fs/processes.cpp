#include "platform/fs/processes.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace platform {

namespace {

// The fields of /proc/<pid>/stat after the program name (which may hold
// blanks and parentheses): the state is the first of them, the start time
// the twentieth.
QList<QByteArray> StatFields(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype name = text.lastIndexOf(')');
    if (name < 0)
        return {};
    return text.mid(name + 1).simplified().split(' ');
}

bool Exists(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// When the computer started, in seconds since the epoch (/proc/stat).
std::optional<qint64> BootTime()
{
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("btime ")) {
            bool ok = false;
            const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
            if (ok)
                return seconds;
        }
    return std::nullopt;
}

} // namespace

std::optional<quint64> ProcessStartTicks(qint64 pid)
{
    if (pid <= 0 || pid_t(pid) != pid)
        return std::nullopt;
    const QList<QByteArray> fields = StatFields(pid);
    if (fields.size() < 20)
        return Exists(pid) ? std::optional<quint64>(0) : std::nullopt;
    if (fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return std::nullopt;
    bool ok = false;
    const quint64 start = fields[19].toULongLong(&ok);
    return ok ? start : 0;
}

bool ProcessRuns(qint64 pid, quint64 start)
{
    const std::optional<quint64> actual = ProcessStartTicks(pid);
    return actual && (start == 0 || *actual == 0 || *actual == start);
}

bool ProcessMayHaveWritten(qint64 pid, const QDateTime& change)
{
    const std::optional<quint64> start = ProcessStartTicks(pid);
    if (!start)
        return false;
    const std::optional<qint64> boot = BootTime();
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (*start == 0 || !boot || ticks <= 0)
        return true;
    // Boot time and start are known to the second: a process that started
    // up to two seconds after the change may still be the writer.
    const qint64 started = *boot + qint64(*start / quint64(ticks));
    return started <= change.toSecsSinceEpoch() + 2;
}

} // namespace platform
