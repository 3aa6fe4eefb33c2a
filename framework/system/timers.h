#pragma once
// Polled timers. TTickElement alarms when more than Interval milliseconds
// have passed since its last alarm; TTimeElement takes its interval as a
// text "h:m:s.ms" and compares the time since its previous reading. Both
// read the monotonic clock (clock.h).
#include "framework/kernel/element.h"

namespace framework {

class TTickElement : public TOwnerElement {
    VARDO_CLASS(TTickElement, TOwnerElement)
public:
    qint32 GetInterval() const { return interval_; }
    void SetInterval(qint32 interval) { interval_ = interval; }
    bool GetPause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }
    // Both tick counts := now; Pause := false.
    void Restart();
    // False while paused; true (and the alarm tick := now) once more than
    // Interval milliseconds have passed since the last alarm.
    bool GetAlarm();

private:
    qint32 interval_ = 0;
    qint64 lastAlarm_ = 0;
    qint64 lastRestart_ = 0;
    bool pause_ = false;
};

class TTimeElement : public TOwnerElement {
    VARDO_CLASS(TTimeElement, TOwnerElement)
public:
    // A new element counts from its creation.
    TTimeElement();

    QString GetInterval() const;
    // "h:m:s", "m:s" or "s", seconds with an optional ".ms"; a text that
    // gives no valid time of day makes the interval 0.
    void SetInterval(const QString& text);
    qint64 IntervalMilliseconds() const { return intervalMs_; }
    bool GetAlarm();
    qint32 GetAlarmCount() const { return alarmCount_; }
    bool GetMultiAlarm() const { return multiAlarm_; }
    void SetMultiAlarm(bool multi) { multiAlarm_ = multi; }

private:
    qint64 lastReading_ = 0;
    qint64 intervalMs_ = 0;
    qint32 alarmCount_ = 0;
    bool multiAlarm_ = false;
};

} // namespace framework
