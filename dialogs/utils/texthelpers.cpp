#include "dialogs/utils/texthelpers.h"

namespace dialogs {
namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

template <typename Pred>
bool AllOf(const QString& s, Pred pred)
{
    for (QChar c : s)
        if (!pred(c))
            return false;
    return true;
}

} // namespace

QString TrimControlChars(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString DeleteTrailingChar(const QString& text, QChar ch)
{
    return text.endsWith(ch) ? text.left(text.size() - 1) : text;
}

QString DeleteTrailingChars(const QString& text, QChar ch)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ch)
        --end;
    return text.left(end);
}

void SplitAtMarker(QStringList& list, const QString& text)
{
    list = text.split(QStringLiteral("@$&"));
}

void SplitAtText(const QString& text, const QString& separator, QString& before, QString& after)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0) {
        before = text;
        after.clear();
        return;
    }
    before = text.left(at);
    after = text.mid(at + separator.size());
}

QString CopyAfterFirst(const QString& text, QChar ch)
{
    const qsizetype at = text.indexOf(ch);
    return at < 0 ? text : text.mid(at + 1);
}

QString CopyBeforeFirst(const QString& text, QChar ch)
{
    const qsizetype at = text.indexOf(ch);
    return at < 0 ? text : text.left(at);
}

QString CopyUntilLast(const QString& text, QChar ch)
{
    const qsizetype at = text.lastIndexOf(ch);
    return at < 0 ? text : text.left(at);
}

QString CopyAfterLast(const QString& text, QChar ch)
{
    const qsizetype at = text.lastIndexOf(ch);
    return at < 0 ? text : text.mid(at + 1);
}

QString InsertBeforeLast(const QString& text, QChar ch, const QString& insert)
{
    const qsizetype at = text.lastIndexOf(ch);
    if (at < 0)
        return text + insert;
    return text.left(at) + insert + text.mid(at);
}

QString DeleteSpaces(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

QString DeleteSpacesOrZero(const QString& text)
{
    const QString s = DeleteSpaces(text);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

QString DigitsOnly(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (IsAsciiDigit(c))
            digits += c;
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString DeleteDigits1To9(const QString& text)
{
    QString out;
    for (QChar c : TrimControlChars(text))
        if (c < QLatin1Char('1') || c > QLatin1Char('9'))
            out += c;
    return out;
}

QString PadLeft(const QString& text, int length, QChar ch)
{
    return text.size() >= length ? text : QString(length - text.size(), ch) + text;
}

QString PadRight(const QString& text, int length, QChar ch)
{
    return text.size() >= length ? text : text + QString(length - text.size(), ch);
}

QString DistinctItems(QChar sep, const QString& text)
{
    QStringList kept;
    for (const QString& raw : DeleteTrailingChar(text, sep).split(sep)) {
        const QString item = DeleteSpaces(raw);
        if (!item.isEmpty() && !kept.contains(item))
            kept.append(item);
    }
    return kept.join(sep);
}

QString SemicolonItem(const QString& text, int index)
{
    const QStringList items = text.split(QLatin1Char(';'));
    return index >= 1 && index <= items.size() ? items[index - 1] : QString();
}

QString CommaToDot(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

bool IsLetterText(const QString& text)
{
    return AllOf(TrimControlChars(text), [](QChar c) {
        return IsAsciiLetter(c) || c == QLatin1Char(' ') || c == QLatin1Char('-');
    });
}

bool IsDigitText(const QString& text)
{
    const QString s = TrimControlChars(text);
    return !s.isEmpty() && AllOf(s, IsAsciiDigit);
}

bool IsDigitSlashText(const QString& text)
{
    const QString s = TrimControlChars(text);
    return !s.isEmpty() && AllOf(s, [](QChar c) { return IsAsciiDigit(c) || c == QLatin1Char('/'); });
}

} // namespace dialogs
