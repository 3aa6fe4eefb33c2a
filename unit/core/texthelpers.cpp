/*
 * Extracts digits from cell texts and splits or shortens texts joined by a separator. The
 * functions share no state and leave their arguments unchanged.
 */
#include "unit/core/texthelpers.h"

namespace forest {

QString JenCislice(const QString& text)
{
    QString cislice;
    for (QChar c : text.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cislice += c;
    return cislice;
}

QString NenulovyText(const QString& text)
{
    const QString cislice = JenCislice(text);
    // Looking for one non-zero digit needs no number conversion, so long digit runs cannot
    // overflow: "0/00" gives empty, "10a" comes back whole.
    for (QChar c : cislice)
        if (c != QLatin1Char('0'))
            return text;
    return {};
}

QString VlozPredOddelovac(const QString& text, const QString& oddelovac, const QString& vlozka)
{
    // An empty separator would match at 0, so it counts as absent.
    const qsizetype i = oddelovac.isEmpty() ? -1 : text.indexOf(oddelovac);
    if (i < 0)
        return text + vlozka;
    const QString hlava = text.left(i);
    const QString ocas = text.mid(i + oddelovac.size());
    return ocas.isEmpty() ? hlava + vlozka : hlava + vlozka + oddelovac + ocas;
}

QString TextZaOddelovacem(const QString& text, const QString& oddelovac)
{
    const qsizetype i = oddelovac.isEmpty() ? -1 : text.indexOf(oddelovac);
    return i < 0 ? text : text.mid(i + oddelovac.size());
}

QString TiskovyTextPorostu(const QString& text)
{
    static const QString kOddelovac = QStringLiteral("@$&");
    QString s = text;
    if (s.size() > 135) {
        s.truncate(135);
        // Cutting at the last '@' drops a separator split by the limit, or the line broken after a
        // whole one.
        if (s.contains(kOddelovac))
            s.truncate(s.lastIndexOf(QLatin1Char('@')));
    }
    return s.replace(kOddelovac, QStringLiteral("   "));
}

} // namespace forest
