#include "platform/text/numbers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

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
    const int length = std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, value);
    const char* end = buf + std::clamp(length, 0, int(sizeof buf) - 1);
    const char* from = buf;
    if (*from == '-' && std::none_of(from, end, [](char c) { return c >= '1' && c <= '9'; }))
        ++from; // no "-0,00"
    return WithSeparator(QString::fromLatin1(from, end - from), separator);
}

QString FormatGeneral(double value, int precision, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    precision = std::clamp(precision, 1, 300);
    // std::to_chars writes what printf's "%.*e" and "%.*f" write (without
    // the format's parsing and the locale): the digits rounded to the
    // precision, then the exponent decides between the two forms. Up to 15
    // digits, the shortest text that reads back as the value is that
    // rounding itself whenever it has no more digits than the precision (a
    // normal double's error is below half a unit of the 15th digit), and it
    // is much quicker to write.
    char buf[400];
    const char* end = buf;
    bool shortest = false;
    if (precision <= 15 && std::isnormal(value)) {
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
        const char* mantissaEnd = std::find(static_cast<const char*>(buf), end, 'e');
        shortest = std::count_if(static_cast<const char*>(buf), mantissaEnd, [](char c) { return c >= '0' && c <= '9'; })
                   <= precision;
    }
    if (!shortest)
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1).ptr;
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    int exponent = 0;
    std::from_chars(e + (e + 1 < end && e[1] == '+' ? 2 : 1), end, exponent);
    if (exponent < -4 || exponent >= precision) {
        QString mantissa = QString::fromLatin1(buf, e - buf);
        StripFractionZeros(mantissa);
        return WithSeparator(mantissa, separator) + QLatin1Char('E') + QString::number(exponent);
    }
    const int decimals = precision - 1 - exponent;
    end = shortest ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr
                   : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals).ptr;
    QString fixed = QString::fromLatin1(buf, end - buf);
    StripFractionZeros(fixed);
    return WithSeparator(fixed, separator);
}

std::optional<double> GeneralFormValue(double value)
{
    if (value == 0)
        return 0.0;
    if (!std::isnormal(value))
        return std::nullopt;
    // Most values are whole or have a few decimals: N / 10^k with N below
    // 10^15 that gives the value back is a form of at most 15 digits that
    // reads back as the value (a decimal text is read to the double nearest
    // to it, as the division rounds), so the shortest form has no more.
    static constexpr double kTens[] = {1, 10, 100, 1000, 10000};
    for (const double ten : kTens) {
        const double scaled = std::nearbyint(value * ten);
        if (std::fabs(scaled) < 1e15 && scaled / ten == value)
            return value;
    }
    // FormatGeneral writes the shortest exact form when it has at most 15
    // digits (it reads back as the value), else the value's 15 significant
    // digits, read back here straight from their scientific form.
    char buf[40];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const char* mantissaEnd = std::find(static_cast<const char*>(buf), end, 'e');
    if (std::count_if(static_cast<const char*>(buf), mantissaEnd, [](char c) { return c >= '0' && c <= '9'; }) <= 15)
        return value;
    end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    double back = 0;
    if (std::from_chars(buf, end, back).ec != std::errc() || !std::isnormal(back))
        return std::nullopt;
    return back;
}

double RoundToSignificant(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    if (value == 0)
        return 0.0; // Qt writes either zero as "0"
    digits = std::clamp(digits, 1, 300);
    // Up to the last digit, the correct rounding to `digits` digits is that
    // of every exact conversion; only an exact half of the last digit tells
    // them apart (to even here, away from zero in Qt's texts). A value
    // whose rounding to one more digit does not end in 5 is no such half.
    char buf[400];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits).ptr;
    const char* mantissaEnd = std::find(static_cast<const char*>(buf), end, 'e');
    if (mantissaEnd > buf && mantissaEnd[-1] != '5') {
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1).ptr;
        double back = 0;
        const auto [last, error] = std::from_chars(buf, end, back);
        if (error == std::errc() && last == end && (back == 0 || std::isnormal(back)))
            return back;
    }
    return QString::number(value, 'g', digits).toDouble();
}

QString FormatFixedWidth(double value, int width, int decimals, QChar separator)
{
    return FormatFixed(value, decimals, separator).rightJustified(width, QLatin1Char(' '));
}

bool ReadPlainDecimal(const QString& text, QStringView points, double* value)
{
    // In ASCII with '.' as the point; a character outside ASCII, or a '.'
    // that is not a point, is never part of a number.
    const QString trimmed = text.trimmed();
    std::string t;
    t.reserve(static_cast<size_t>(trimmed.size()));
    for (const QChar c : trimmed) {
        if (points.contains(c))
            t.push_back('.');
        else if (c.unicode() >= 128 || c == QLatin1Char('.'))
            return false;
        else
            t.push_back(static_cast<char>(c.unicode()));
    }
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const size_t whole = digits();
    size_t fraction = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    if (i != t.size())
        return false;
    double v = 0;
    const char* last = t.data() + t.size();
    const auto [end, error] = std::from_chars(t.data() + (t.front() == '+' ? 1 : 0), last, v);
    bool good = error == std::errc() && end == last && (v == 0 || std::isnormal(v));
    if (!good) // out of range or below the normal numbers: as Qt's conversion reads it
        v = QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())).toDouble(&good);
    if (good)
        *value = v;
    return good;
}

double ParseNumber(const QString& text, bool* ok)
{
    // either separator, at most once
    double v = 0;
    const bool good = ReadPlainDecimal(text, u",.", &v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

namespace {

// Plain decimal digits that fit a qint64 read straight (as toLongLong reads them).
std::optional<qint64> PlainDigits(QStringView s)
{
    if (s.isEmpty() || s.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

qint64 ParseInteger(const QString& text, bool* ok)
{
    if (const std::optional<qint64> v = PlainDigits(text)) {
        if (ok)
            *ok = true;
        return *v;
    }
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
