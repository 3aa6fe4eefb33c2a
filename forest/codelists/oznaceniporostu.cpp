#include "forest/codelists/oznaceniporostu.h"

#include "dialogs/utils/designations.h"

#include <QStringList>

namespace forest {

TOznaceniPorostu RozlozOznaceniPorostu(const QString& oznaceni)
{
    TOznaceniPorostu casti;
    qsizetype i = 0;
    while (i < oznaceni.size() && oznaceni.at(i).isDigit() && oznaceni.at(i).unicode() < 128)
        ++i;
    casti.MaOddeleni = i > 0;
    casti.ODD = casti.MaOddeleni ? oznaceni.left(i).toInt() : 0;
    if (i < oznaceni.size())
        casti.DIL = oznaceni.at(i++);
    if (i < oznaceni.size()) {
        const QChar c = oznaceni.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            casti.PSK = oznaceni.mid(i);
        } else {
            casti.POR = c;
            casti.PSK = oznaceni.mid(i + 1);
        }
    }
    return casti;
}

QString KontrolaOznaceniPorostu(const QString& oznaceni, TOznaceniPorostu& casti)
{
    casti = RozlozOznaceniPorostu(oznaceni);
    const QString q = QLatin1Char('"') + oznaceni + QLatin1Char('"');
    const QString jmeno = QStringLiteral("Jmeno porostu nebo porostni skupiny ") + q;
    if (!casti.MaOddeleni)
        return jmeno + QStringLiteral(" musí obsahovat císlo oddělení.");
    if (casti.DIL.isEmpty())
        return jmeno + QStringLiteral(" musí obsahovat označení dílce.");
    if (casti.DIL.at(0) >= QLatin1Char('a') && casti.DIL.at(0) <= QLatin1Char('z'))
        return jmeno + QStringLiteral(" musí být označení dílce velkým písmenem.");
    if (casti.POR.isEmpty() && casti.PSK.isEmpty())
        return QStringLiteral("V ") + q + QStringLiteral(" musí být jméno porostu nebo porostni skupiny.");
    if (!casti.POR.isEmpty() && !casti.PSK.isEmpty())
        return QStringLiteral("V ") + q + QStringLiteral(" je jméno porostu \"") + casti.POR +
               QStringLiteral("\" a zaroveň jméno por.skupiny \"\" Může být uvedeno buď jedno nebo druhé.");
    if (!casti.PSK.isEmpty()) {
        const QString psk = dialogs::AlignPSK(casti.PSK);
        auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        const bool platna = psk.size() >= 3 && (psk.at(0) == QLatin1Char(' ') || digit(psk.at(0))) && digit(psk.at(1)) &&
                            (psk.at(2) == QLatin1Char(' ') || (psk.at(2) >= QLatin1Char('a') && psk.at(2) <= QLatin1Char('z')));
        if (!platna)
            return QStringLiteral("V ") + q + QStringLiteral(" je jméno porostní skupiny  \"") + casti.PSK +
                   QStringLiteral("\" uvedeno chybně. ");
        casti.PSK = psk;
    }
    return {};
}

bool JeVSeznamuSCarkami(const QString& seznam, const QString& polozka)
{
    return QString(seznam).remove(QLatin1Char(' ')).split(QLatin1Char(',')).contains(polozka);
}

bool ChybiPorostZeSeznamu(const QString& stary, const QString& novy)
{
    const QStringList nove = novy.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& porost : stary.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!nove.contains(porost.trimmed()))
            return true;
    return false;
}

} // namespace forest
