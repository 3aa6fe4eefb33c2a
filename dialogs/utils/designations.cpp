#include "dialogs/utils/designations.h"

#include "dialogs/utils/texthelpers.h"

namespace dialogs {
namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

QString AlignedCode3(const QString& text)
{
    const QString code = DeleteSpaces(text).toLower();
    if (code.size() == 1)
        return QLatin1Char(' ') + code + QLatin1Char(' ');
    if (code.size() == 2)
        return IsDigit(code[1]) ? code + QLatin1Char(' ') : QLatin1Char(' ') + code;
    return text.toLower();
}

void AlignCode3(QString& text) { text = AlignedCode3(text); }

QString AlignCode3NoZero(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    QString s = AlignedCode3(text);
    if (s.startsWith(QLatin1Char('0')))
        s[0] = QLatin1Char(' ');
    return s;
}

void AlignCodeUpper3(QString& text) { text = PadRight(DeleteSpaces(text).toUpper(), 3, QLatin1Char(' ')); }

void AlignCodeRight(QString& text)
{
    const QString code = DeleteSpaces(text);
    if (code.size() == 1 || (code.size() == 2 && !IsDigit(code[1])))
        text = QLatin1Char(' ') + code;
    if (text != QLatin1String("XXX"))
        text = text.toLower();
}

void AlignCodeRight3(QString& text)
{
    AlignCodeRight(text);
    text = PadRight(text, 3, QLatin1Char(' '));
}

QString AlignPSK(const QString& text)
{
    QString s = text.left(255);
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = s.split(QLatin1Char('/'));
    for (QString& part : parts)
        AlignCode3(part);
    return parts.join(QLatin1Char('/'));
}

bool IsLTCode(const QString& text)
{
    const QString s = DeleteSpaces(text);
    return s.size() == 3 && IsDigit(s[0]) && s[1] >= QLatin1Char('A') && s[1] <= QLatin1Char('Z') && IsDigit(s[2]);
}

bool IsEtazCode(const QString& text)
{
    return text.size() == 3 && (text[0] == QLatin1Char(' ') || IsDigit(text[0])) && IsDigit(text[1])
           && (text[2] == QLatin1Char(' ') || (text[2] >= QLatin1Char('a') && text[2] <= QLatin1Char('z')));
}

bool IsEtazCodeList(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QString& part : DeleteTrailingChar(text, QLatin1Char('/')).split(QLatin1Char('/')))
        if (!IsEtazCode(part))
            return false;
    return true;
}

} // namespace dialogs
