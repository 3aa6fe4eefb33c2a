#pragma once
// Date serial numbers as the suite's tables and model files hold them:
// days since 1899-12-30, the time of day as the fraction. For negative
// serials the fraction still counts forward from midnight
// (-1.25 is 1899-12-29 06:00).
#include <QDate>
#include <QDateTime>

namespace platform {

QDate DateFromSerial(double serial);
double SerialFromDate(const QDate& date);
QDateTime DateTimeFromSerial(double serial);
double SerialFromDateTime(const QDateTime& dateTime);

} // namespace platform
