#pragma once
// Dates and times as the suite writes them wherever it stores, shows or
// prints one: day.month.year without leading zeros ("29.12.2026") and the
// time as hours:minutes:seconds ("8:05:09"), whatever the machine's locale
// (a machine without a Czech locale would otherwise write "29 Dec 2026").
#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform {

// "29.12.2026"; empty for an invalid date.
QString DateText(const QDate& date);
// "29.12.2026 8:05:09"; empty for an invalid date and time.
QString DateTimeText(const QDateTime& dateTime);

// Makes the Czech locale the process's default, so that Qt's own dialogs
// (the file dialog's dates, the number fields) read as the suite's texts do.
void UseCzechLocale();

} // namespace platform
