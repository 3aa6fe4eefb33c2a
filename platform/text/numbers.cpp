#include "platform/text/numbers.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include <QRegularExpression>

namespace platform {
namespace {
std::atomic<char16_t> g_separator{u','};

QString WithSeparator(QString s, QChar separator)
{
    if (separator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), separator);
    return s;
}

// Strips trailing zeros of the fraction (and the point when nothing is left).
void StripFractionZeros(QString& mantissa)
{
    if (!mantissa.contains(QLatin1Char('.')))
        return;
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.')))
        mantissa.chop(1);
}
} // namespace

QChar DecimalSeparator() { return QChar(g_separator.load()); }
void SetDecimalSeparator(QChar separator) { g_separator.store(separator.unicode()); }

QString FormatFixed(double value, int decimals, QChar separator)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    QString s = QString::fromLatin1(buf);
    if (s.startsWith(QLatin1Char('-')) && s.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0)
        s.remove(0, 1); // no "-0,00"
    return WithSeparator(s, separator);
}

QString FormatGeneral(double value, int precision, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    if (precision < 1)
        precision = 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const QString sci = QString::fromLatin1(buf);
    const int ePos = sci.indexOf(QLatin1Char('e'));
    const int exponent = sci.mid(ePos + 1).toInt();
    if (exponent < -4 || exponent >= precision) {
        QString mantissa = sci.left(ePos);
        StripFractionZeros(mantissa);
        return WithSeparator(mantissa, separator) + QLatin1Char('E') + QString::number(exponent);
    }
    const int decimals = precision - 1 - exponent;
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    QString fixed = QString::fromLatin1(buf);
    StripFractionZeros(fixed);
    return WithSeparator(fixed, separator);
}

QString FormatFixedWidth(double value, int width, int decimals, QChar separator)
{
    return FormatFixed(value, decimals, separator).rightJustified(width, QLatin1Char(' '));
}

double ParseNumber(const QString& text, bool* ok)
{
    QString s = text.trimmed();
    // Exactly one kind of separator may appear, at most once.
    const int commas = s.count(QLatin1Char(','));
    const int dots = s.count(QLatin1Char('.'));
    bool good = false;
    double v = 0;
    if (commas + dots <= 1 && !s.isEmpty()) {
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        // Only plain decimal forms: no "inf", "nan" or hexadecimal floats.
        static const QRegularExpression re(
            QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
        if (re.match(s).hasMatch())
            v = s.toDouble(&good);
    }
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

qint64 ParseInteger(const QString& text, bool* ok)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s.remove(0, 1);
    }
    bool good = false;
    qint64 v = 0;
    if (s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toLongLong(&good, 16);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toLongLong(&good, 16);
    else if (!s.isEmpty() && s[0].isDigit())
        v = s.toLongLong(&good, 10);
    if (ok)
        *ok = good;
    return good ? (negative ? -v : v) : 0;
}

} // namespace platform
