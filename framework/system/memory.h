#pragma once
// The memory status of the computer, read once when the element is made:
// physical memory from /proc/meminfo (available = MemAvailable), the page
// file as physical memory plus swap, the virtual address space of the
// process. Every value is an unsigned 32-bit number that saturates at
// 4,294,967,295 instead of wrapping, so a machine with more than 4 GB does
// not look short of memory.
#include "framework/kernel/element.h"

#include <functional>

namespace framework {

// Byte counts in full; the element's properties saturate them to 32 bits.
struct TMemoryStatus {
    quint32 MemoryLoad = 0;
    quint64 TotalPhys = 0;
    quint64 AvailPhys = 0;
    quint64 TotalPageFile = 0;
    quint64 AvailPageFile = 0;
    quint64 TotalVirtual = 0;
    quint64 AvailVirtual = 0;
};

// The status from the text of /proc/meminfo (values in kB).
TMemoryStatus MemoryStatusFromMeminfo(const QByteArray& meminfo);
// Tests give the text that new elements read; an empty function restores
// the file.
void SetMeminfoSource(std::function<QByteArray()> source);

class TMemoryElement : public TOwnerElement {
    VARDO_CLASS(TMemoryElement, TOwnerElement)
public:
    // Named "Memory status"; reads the status once.
    TMemoryElement();

    const TMemoryStatus& Status() const { return status_; }
    quint32 GetMemoryLoad() const { return status_.MemoryLoad; }
    quint32 GetTotalPhys() const { return Saturated(status_.TotalPhys); }
    quint32 GetAvailPhys() const { return Saturated(status_.AvailPhys); }
    quint32 GetTotalPageFile() const { return Saturated(status_.TotalPageFile); }
    quint32 GetAvailPageFile() const { return Saturated(status_.AvailPageFile); }
    quint32 GetTotalVirtual() const { return Saturated(status_.TotalVirtual); }
    quint32 GetAvailVirtual() const { return Saturated(status_.AvailVirtual); }
    // (TotalPhys - AvailPhys) + (TotalPageFile - AvailPageFile), computed
    // on the full counts and then saturated.
    quint32 GetAlocatedMemory() const { return Saturated(AllocatedBytes()); }
    // (100 - MemoryLoad) * (AlocatedMemory / 100), likewise.
    quint32 GetAvailMemory() const;

    // The count, or the largest 32-bit number when it is larger.
    static quint32 Saturated(quint64 bytes);

private:
    quint64 AllocatedBytes() const;
    TMemoryStatus status_;
};

} // namespace framework
