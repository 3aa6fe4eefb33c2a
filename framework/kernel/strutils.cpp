#include "framework/kernel/strutils.h"

#include "platform/fs/paths.h"
#include "platform/text/numbers.h"


#include <algorithm>
#include <limits>

namespace framework {
namespace {

bool IsDelimiter(QChar c, const QString& delimiters)
{
    return c.unicode() >= 32 && c.unicode() <= 127 && delimiters.contains(c);
}

bool IsSpaceOrNul(QChar c) { return c == QLatin1Char(' ') || c.isNull(); }

struct TIntegerScan {
    qint64 Value = 0;
    bool AnyDigit = false;
    bool Whole = false; // the text ended right after the digits
};

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The integer syntax of the framework: leading blanks, sign, decimal digits
// or "$"/"0x" and up to 8 hexadecimal digits. Stops at the first character
// that does not fit or would overflow 32 bits.
TIntegerScan ScanInteger(const QString& text)
{
    TIntegerScan scan;
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    quint64 value = 0;
    int digits = 0;
    for (; i < n; ++i) {
        const int d = hex ? HexDigit(text[i]) : (text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0' : -1);
        if (d < 0)
            break;
        const quint64 next = hex ? value * 16 + quint64(d) : value * 10 + quint64(d);
        const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
        if (next > limit || (hex && digits == 8))
            break;
        value = next;
        ++digits;
    }
    scan.AnyDigit = digits > 0;
    scan.Whole = scan.AnyDigit && i == n;
    qint64 v = hex ? qint64(qint32(quint32(value))) : qint64(value);
    scan.Value = negative ? -v : v;
    return scan;
}

} // namespace

TToken NextTokenRaw(const QString& text, const QString& delimiters, int start)
{
    TToken result;
    result.Next = start;
    if (text.isEmpty())
        return result;
    const int length = int(text.size());
    int stop = start < 1 ? 1 : start;
    while (stop <= length && !IsDelimiter(text[stop - 1], delimiters))
        ++stop;
    if (stop <= length)
        result.Delimiter = text[stop - 1];
    if (stop > start)
        result.Token = text.mid(start - 1, stop - start);
    result.Next = stop + 1;
    return result;
}

TToken NextToken(const QString& text, const QString& delimiters, int start)
{
    TToken result = NextTokenRaw(text, delimiters, start);
    result.Token = TrimSpaces(result.Token);
    return result;
}

QString TrimSpaces(const QString& text)
{
    int from = 0;
    int to = int(text.size());
    while (from < to && IsSpaceOrNul(text[from]))
        ++from;
    while (to > from && IsSpaceOrNul(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

TSplit SplitAtChar(const QString& text, QChar separator)
{
    TSplit split;
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        split.Left = TrimSpaces(text);
        return split;
    }
    split.Left = TrimSpaces(text.left(at));
    split.Right = TrimSpaces(text.mid(at + 1));
    split.Found = true;
    return split;
}

TSplit SplitNameValue(const QString& text) { return SplitAtChar(text, QLatin1Char('=')); }

QString BoolToText(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

bool TextToBool(const QString& text) { return !text.isEmpty() && text[0].toUpper() == QLatin1Char('T'); }

qint32 StrToIntOrZero(const QString& text) { return qint32(ScanInteger(text).Value); }

qint32 ReadWholeInteger(const QString& text, bool* ok)
{
    const TIntegerScan scan = ScanInteger(text);
    if (ok)
        *ok = scan.Whole;
    return scan.Whole ? qint32(scan.Value) : 0;
}

bool ReadNextInteger(const QString& text, qsizetype& pos, qint32& value)
{
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    while (pos < text.size() && !isSign(text[pos]) && !isDigit(text[pos]))
        ++pos;
    const qsizetype start = pos;
    while (pos < text.size() && (isSign(text[pos]) || isDigit(text[pos])))
        ++pos;
    if (pos == start)
        return false;
    bool ok = false;
    value = text.mid(start, pos - start).toInt(&ok);
    return ok;
}

double ReadFloatWith(const QString& text, QChar separator, bool* ok)
{
    // The separator is the point, and so is '#', which stood for it.
    const QChar points[] = {separator, QLatin1Char('#')};
    double value = 0;
    const bool good = platform::ReadPlainDecimal(text, QStringView(points, 2), &value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

namespace {
bool TryDotOrComma(const QString& text, double* value)
{
    QString s = text.left(63);
    bool ok = false;
    double v = ReadFloatWith(s, platform::DecimalSeparator(), &ok);
    if (!ok) {
        SwapFirstDotComma(s, QLatin1Char('.'), QLatin1Char(','));
        v = ReadFloatWith(s, platform::DecimalSeparator(), &ok);
    }
    *value = ok ? v : 0.0;
    return ok;
}
} // namespace

double StrToFloatDotOrComma(const QString& text)
{
    double v = 0;
    TryDotOrComma(text, &v);
    return v;
}

bool IsFloatDotOrComma(const QString& text)
{
    double v = 0;
    return TryDotOrComma(text, &v);
}

void SwapFirstDotComma(QString& text, QChar a, QChar b)
{
    for (QChar& c : text) {
        if (c == a) {
            c = b;
            return;
        }
        if (c == b) {
            c = a;
            return;
        }
    }
}

QString FormatFloatWidth(int width, int decimals, double value)
{
    return platform::FormatFixedWidth(value, width, decimals);
}

QString EnsureTPrefix(QString& text)
{
    if (!text.isEmpty() && text[0].toUpper() != QLatin1Char('T'))
        text.prepend(QLatin1Char('T'));
    return text;
}

QString AppendBackslash(QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("\\");
    if (!path.endsWith(QLatin1Char('\\')))
        path.append(QLatin1Char('\\'));
    return path;
}

QString GetWindowsDir()
{
    const QString configured = qEnvironmentVariable("VARDO_WINDOWS_DIR");
    if (!configured.isEmpty())
        return configured;
    return platform::MapPath(QStringLiteral("C:\\WINDOWS"));
}

QString PStrToStr(const QString* text) { return text ? *text : QString(); }

void AssignPStr(QString*& target, const QString& text)
{
    delete target;
    target = text.isEmpty() ? nullptr : new QString(text);
}

QString AsciiUpper(const QString& text)
{
    const auto isLower = [](QChar c) { return c.unicode() >= 'a' && c.unicode() <= 'z'; };
    // A text without small letters is shared, not copied (names looked up
    // by property are mostly written in capitals already).
    const auto first = std::find_if(text.cbegin(), text.cend(), isLower);
    if (first == text.cend())
        return text;
    QString result = text;
    for (qsizetype i = first - text.cbegin(); i < result.size(); ++i)
        if (isLower(result[i]))
            result[i] = QChar(result[i].unicode() - 32);
    return result;
}

} // namespace framework
