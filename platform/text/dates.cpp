#include "platform/text/dates.h"

#include <QLocale>

#include <clocale>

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

namespace {

// LC_ALL of the environment while Qt takes its system locale.
struct TSavedLcAll {
    bool Begun = false;
    bool Set = false;
    QByteArray Value;
};

TSavedLcAll& SavedLcAll()
{
    static TSavedLcAll saved;
    return saved;
}

} // namespace

void BeginCzechSystemLocale()
{
    TSavedLcAll& saved = SavedLcAll();
    if (saved.Begun)
        return;
    saved.Begun = true;
    saved.Set = qEnvironmentVariableIsSet("LC_ALL");
    saved.Value = qgetenv("LC_ALL");
    qputenv("LC_ALL", "cs_CZ.UTF-8");
}

void EndCzechSystemLocale()
{
    TSavedLcAll& saved = SavedLcAll();
    if (!saved.Begun)
        return;
    // Qt reads the environment on the system locale's first use, which
    // this is when the application object has not used it yet.
    (void)QLocale::system().name();
    if (saved.Set)
        qputenv("LC_ALL", saved.Value);
    else
        qunsetenv("LC_ALL");
    saved.Begun = false;
    std::setlocale(LC_ALL, "");
}

} // namespace platform
