/*
 * Takes a snapshot of the system's memory figures and publishes it as read-only properties that
 * are not stored. The constructor gets the text from the installed source or from /proc/meminfo,
 * and MemoryStatusFromMeminfo turns it into byte counts. A source set later affects only elements
 * made after it.
 */
#include "framework/system/memory.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace framework {

VARDO_DESCRIBE(TMemoryElement)
{
    c.Integer("MemoryLoad", &Self::GetMemoryLoad).NotStored();
    c.Integer("TotalPhys", &Self::GetTotalPhys).NotStored();
    c.Integer("AvailPhys", &Self::GetAvailPhys).NotStored();
    c.Integer("TotalPageFile", &Self::GetTotalPageFile).NotStored();
    c.Integer("AvailPageFile", &Self::GetAvailPageFile).NotStored();
    c.Integer("TotalVirtual", &Self::GetTotalVirtual).NotStored();
    c.Integer("AvailVirtual", &Self::GetAvailVirtual).NotStored();
    c.Integer("AlocatedMemory", &Self::GetAlocatedMemory).NotStored();
    c.Integer("AvailMemory", &Self::GetAvailMemory).NotStored();
}

namespace {
constexpr quint64 kMax32 = std::numeric_limits<quint32>::max();
// The user address space of a 64-bit process (128 TiB): far above the cap.
constexpr quint64 kVirtualSpace = quint64(1) << 47;

std::function<QByteArray()>& Source()
{
    static std::function<QByteArray()> source;
    return source;
}

QByteArray ReadProcFile(const char* name)
{
    QFile f(QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value of "key:" in kB as bytes; 0 when missing.
quint64 Field(const QByteArray& text, const QByteArray& key)
{
    // "MemTotal:   2048 kB" is cut after the colon and simplified to "2048 kB"; its first word
    // times 1024 gives 2097152. The colon in the comparison keeps a key from matching a longer one
    // that begins the same way.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        const QList<QByteArray> words = line.mid(key.size() + 1).simplified().split(' ');
        return words.value(0).toULongLong() * 1024;
    }
    return 0;
}
} // namespace

TMemoryStatus MemoryStatusFromMeminfo(const QByteArray& meminfo)
{
    const quint64 total = Field(meminfo, "MemTotal");
    // Capped at the total, because the unsigned subtraction below would otherwise wrap to a huge
    // number.
    const quint64 avail = std::min(total, Field(meminfo, "MemAvailable"));
    const quint64 swapTotal = Field(meminfo, "SwapTotal");
    const quint64 swapFree = std::min(swapTotal, Field(meminfo, "SwapFree"));
    // Comes from the running process even when the meminfo text is supplied by a replaced source.
    const quint64 used = Field(ReadProcFile("/proc/self/status"), "VmSize");
    TMemoryStatus s;
    // With 8000 in total and 2000 available this is 6000 * 100 / 8000 = 75; a total of 0 skips the
    // division.
    s.MemoryLoad = total ? quint32((total - avail) * 100 / total) : 0;
    s.TotalPhys = total;
    s.AvailPhys = avail;
    s.TotalPageFile = total + swapTotal;
    s.AvailPageFile = avail + swapFree;
    s.TotalVirtual = kVirtualSpace;
    s.AvailVirtual = kVirtualSpace - std::min(used, kVirtualSpace);
    return s;
}

void SetMeminfoSource(std::function<QByteArray()> source) { Source() = std::move(source); }

TMemoryElement::TMemoryElement()
{
    SetName(QStringLiteral("Memory status"));
    status_ = MemoryStatusFromMeminfo(Source() ? Source()() : ReadProcFile("/proc/meminfo"));
}

// Clamps instead of truncating: 5 GiB gives 4294967295, where a plain cast would leave 1 GiB.
quint32 TMemoryElement::Saturated(quint64 bytes) { return quint32(std::min(bytes, kMax32)); }

quint64 TMemoryElement::AllocatedBytes() const
{
    const quint64 phys = status_.TotalPhys - std::min(status_.AvailPhys, status_.TotalPhys);
    const quint64 page = status_.TotalPageFile - std::min(status_.AvailPageFile, status_.TotalPageFile);
    return phys + page;
}

quint32 TMemoryElement::GetAvailMemory() const
{
    // Capped so that 100 - load cannot wrap below zero.
    const quint64 load = std::min<quint32>(status_.MemoryLoad, 100);
    return Saturated((100 - load) * (AllocatedBytes() / 100));
}

} // namespace framework
