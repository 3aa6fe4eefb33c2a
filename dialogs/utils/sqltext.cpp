#include "dialogs/utils/sqltext.h"

#include "dialogs/utils/texthelpers.h"
#include "platform/text/numbers.h"

#include <array>

namespace dialogs {

QString CommaToDotOrNull(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("null") : CommaToDot(text);
}

QString QuoteApostrophes(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return s;
}

QString DateToOracleLiteral(const QString& text)
{
    static const std::array<QString, 12> months = {
        QStringLiteral("LED"), QStringLiteral("ÚNO"), QStringLiteral("BŘE"), QStringLiteral("DUB"),
        QStringLiteral("KVĚ"), QStringLiteral("ČER"), QStringLiteral("ČVC"), QStringLiteral("SRP"),
        QStringLiteral("ZÁŘ"), QStringLiteral("ŘÍJ"), QStringLiteral("LIS"), QStringLiteral("PRO")};

    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(QLatin1Char('.'), firstDot + 1);
    if (secondDot < 0)
        return QStringLiteral("null");

    QString day = DeleteSpaces(text.left(firstDot));
    if (day.size() == 1)
        day.prepend(QLatin1Char('0'));
    const QString monthText = DeleteSpaces(text.mid(firstDot + 1, secondDot - firstDot - 1));
    bool ok = false;
    const qint64 month = platform::ParseInteger(monthText, &ok);
    if (!ok)
        throw ConversionError(
            QStringLiteral("\"%1\" není platné celé číslo.").arg(monthText).toStdString());
    if (month < 1 || month > 12)
        return QStringLiteral("null");
    const QString year = text.mid(secondDot + 1);
    return QLatin1Char('\'') + day + QLatin1Char('-') + months[month - 1] + QLatin1Char('-') + year
           + QLatin1Char('\'');
}

} // namespace dialogs
