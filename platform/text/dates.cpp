#include "platform/text/dates.h"

#include <QLocale>

namespace platform {

namespace {
const QString kDateForm = QStringLiteral("d.M.yyyy");
const QString kTimeForm = QStringLiteral("H:mm:ss");
} // namespace

QString DateText(const QDate& date) { return date.isValid() ? date.toString(kDateForm) : QString(); }

QString DateTimeText(const QDateTime& dateTime)
{
    return dateTime.isValid() ? DateText(dateTime.date()) + QLatin1Char(' ') + dateTime.time().toString(kTimeForm)
                              : QString();
}

void UseCzechLocale() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

} // namespace platform
