// A small program for the memory tests of the workbook reader: loads the
// workbook named by its argument and prints how far the load raised the
// peak resident memory, and the text of A1 of the first sheet.
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A "Vm...:  <n> kB" line of /proc/self/status, in bytes. VmHWM is the
// peak of this program's own memory: unlike getrusage's maximum it does
// not carry over the memory of the parent that forked it.
long long StatusBytes(const char* key)
{
    long long kilobytes = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(key);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, key, length) == 0 && line[length] == ':')
                kilobytes = std::atoll(line + length + 1);
        std::fclose(status);
    }
    return kilobytes * 1024;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const long long before = StatusBytes("VmRSS");
    try {
        platform::office::TWorkbook book = platform::office::TWorkbook::Load(QString::fromLocal8Bit(argv[1]));
        const QByteArray a1 = book.Sheet(1).Text(1, 1).toUtf8();
        std::printf("%lld\n%s\n", StatusBytes("VmHWM") - before, a1.constData());
    } catch (const platform::office::TOfficeError& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
    return 0;
}
