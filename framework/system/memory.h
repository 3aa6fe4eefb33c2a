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

struct TMemoryStatus {
    quint32 MemoryLoad = 0;
    quint32 TotalPhys = 0;
    quint32 AvailPhys = 0;
    quint32 TotalPageFile = 0;
    quint32 AvailPageFile = 0;
    quint32 TotalVirtual = 0;
    quint32 AvailVirtual = 0;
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
    quint32 GetTotalPhys() const { return status_.TotalPhys; }
    quint32 GetAvailPhys() const { return status_.AvailPhys; }
    quint32 GetTotalPageFile() const { return status_.TotalPageFile; }
    quint32 GetAvailPageFile() const { return status_.AvailPageFile; }
    quint32 GetTotalVirtual() const { return status_.TotalVirtual; }
    quint32 GetAvailVirtual() const { return status_.AvailVirtual; }
    // (TotalPhys - AvailPhys) + (TotalPageFile - AvailPageFile)
    quint32 GetAlocatedMemory() const;
    // (100 - MemoryLoad) * (AlocatedMemory / 100)
    quint32 GetAvailMemory() const;

private:
    TMemoryStatus status_;
};

} // namespace framework
