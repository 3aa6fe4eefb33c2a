/*
 * Returns milliseconds from an installed clock function if there is one, else from a process-wide
 * elapsed timer.
 */
#include "framework/system/clock.h"

#include <QElapsedTimer>

namespace framework {

namespace {
std::function<qint64()>& InstalledClock()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 SystemMilliseconds()
{
    // Started once, on the first call, so readings count from there and begin near 0.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
} // namespace

qint64 MonotonicMilliseconds()
{
    const auto& clock = InstalledClock();
    return clock ? clock() : SystemMilliseconds();
}

void SetMonotonicClock(std::function<qint64()> clock) { InstalledClock() = std::move(clock); }

} // namespace framework
