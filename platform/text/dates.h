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
// (the number fields, the calendars) read as the suite's texts do.
void UseCzechLocale();

// Qt's system locale Czech too. Some of Qt's own widgets format through the
// system locale and not the default one (the date column of the file
// dialogs), and Qt takes its system locale from the environment (LC_ALL,
// LC_TIME, LANG) once, while the application object is made; under LANG=C
// those dates read "29 Dec 2026". Begin before the application object is
// made: it names the Czech locale in LC_ALL, which Qt reads from its own
// locale data, whether the C library has that locale or not. End after it:
// Qt's system locale is fixed Czech, LC_ALL is as it was (the programs the
// process starts inherit the user's environment) and the C library's locale
// is the environment's again.
void BeginCzechSystemLocale();
void EndCzechSystemLocale();

} // namespace platform
