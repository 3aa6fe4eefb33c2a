#pragma once
// The monotonic millisecond clock of the timers: it never goes back, so no
// elapsed time comes out negative (as a time of day would at midnight).
// Tests put a clock of their own in its place.
#include <QtGlobal>

#include <functional>

namespace framework {

// Milliseconds since an arbitrary start (the first call in this process).
qint64 MonotonicMilliseconds();

// Replaces the clock; an empty function restores the system's clock.
void SetMonotonicClock(std::function<qint64()> clock);

} // namespace framework
