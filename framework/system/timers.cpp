/*
 * Polled timers: nothing happens between calls, and GetAlarm compares the monotonic clock with a
 * stored mark. TTickElement moves its mark only when it alarms or restarts, so short polls add up;
 * TTimeElement moves it on each reading, so the time between two polls must itself exceed the
 * interval.
 */
#include "framework/system/timers.h"

#include "framework/kernel/strutils.h"
#include "framework/system/clock.h"

#include <cmath>
#include <limits>

namespace framework {

VARDO_DESCRIBE(TTickElement)
{
    c.Integer("Interval", &Self::interval_);
    c.Boolean("Pause", &Self::pause_);
    c.Boolean("Alarm", &Self::GetAlarm).NotStored();
}

VARDO_DESCRIBE(TTimeElement)
{
    c.String("Interval", &Self::GetInterval, &Self::SetInterval);
    // Reading this property by name runs GetAlarm, so it moves the mark and can change AlarmCount.
    c.Boolean("Alarm", &Self::GetAlarm).NotStored();
    c.Integer("AlarmCount", &Self::GetAlarmCount).NotStored();
    c.Boolean("MultiAlarm", &Self::multiAlarm_);
}

void TTickElement::Restart()
{
    lastAlarm_ = lastRestart_ = MonotonicMilliseconds();
    pause_ = false;
}

bool TTickElement::GetAlarm()
{
    if (pause_)
        return false;
    const qint64 now = MonotonicMilliseconds();
    // The sum is made in 64 bits. A new element has the mark 0, so without Restart it alarms as
    // soon as the clock reads more than Interval.
    if (lastAlarm_ + interval_ < now) {
        lastAlarm_ = now;
        return true;
    }
    return false;
}

TTimeElement::TTimeElement() : lastReading_(MonotonicMilliseconds()) {}

QString TTimeElement::GetInterval() const
{
    const qint64 ms = intervalMs_;
    // Milliseconds are written without padding and SetInterval reads them as a plain count, so
    // ".5" means 5 ms both ways.
    return QStringLiteral("%1:%2:%3.%4").arg(ms / 3600000).arg(ms / 60000 % 60).arg(ms / 1000 % 60).arg(ms % 1000);
}

void TTimeElement::SetInterval(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(':'));
    while (parts.size() > 3)
        parts.removeFirst();
    while (parts.size() < 3)
        parts.prepend(QStringLiteral("0"));
    const QStringList seconds = parts[2].split(QLatin1Char('.'));
    const QStringList fields{parts[0], parts[1], seconds.value(0), seconds.size() > 1 ? seconds[1] : QStringLiteral("0")};
    qint64 values[4] = {0, 0, 0, 0};
    // An unreadable field ends the loop; the fields before it keep their values and the rest stay
    // 0.
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qint32 v = ReadWholeInteger(fields[i], &ok);
        if (!ok)
            break;
        values[i] = v;
    }
    const auto [h, m, s, ms] = values;
    const bool valid = h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
    intervalMs_ = valid ? ((h * 60 + m) * 60 + s) * 1000 + ms : 0;
}

bool TTimeElement::GetAlarm()
{
    const qint64 now = MonotonicMilliseconds();
    const qint64 elapsed = now - lastReading_;
    lastReading_ = now;
    if (elapsed <= intervalMs_)
        return false;
    if (!multiAlarm_)
        return true;
    // With interval 0 every alarm stands for endlessly many: the count only
    // falls by one.
    if (intervalMs_ > 0) {
        const double n = std::nearbyint(double(elapsed) / double(intervalMs_)); // halves to even
        // Compared as doubles before the cast, since a long time over a short interval can exceed
        // 32 bits. Such a step is left out, and the count still falls by one below.
        if (double(alarmCount_) + n < double(std::numeric_limits<qint32>::max()))
            alarmCount_ += qint32(n);
    }
    if (alarmCount_ > std::numeric_limits<qint32>::min())
        --alarmCount_;
    return true;
}

} // namespace framework
