#include "platform/text/delphidate.h"

#include <cmath>

namespace platform {
namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
} // namespace

QDate DateFromSerial(double serial)
{
    return kEpoch.addDays(static_cast<qint64>(std::trunc(serial)));
}

double SerialFromDate(const QDate& date)
{
    return static_cast<double>(kEpoch.daysTo(date));
}

QDateTime DateTimeFromSerial(double serial)
{
    const double days = std::trunc(serial);
    const double fraction = std::fabs(serial - days);
    const auto ms = static_cast<int>(std::llround(fraction * kMsPerDay));
    return QDateTime(kEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
}

double SerialFromDateTime(const QDateTime& dateTime)
{
    const double days = SerialFromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

} // namespace platform
