/*
 * Builds the comma-separated lines of a report template. Text, Pole and Cara each put their
 * arguments into a fixed order and pass them to Radek, which quotes, joins and ends the line.
 * Position carries the meaning, so an unused field stays as an empty string.
 */
#include "tools/gensorvek/ptslines.h"

namespace gensorvek {

QString Radek(const QStringList& pole)
{
    QStringList p;
    // A quote inside a field is doubled: a"b,c becomes "a""b,c".
    for (const QString& x : pole)
        p << (x.contains(QLatin1Char(',')) || x.contains(QLatin1Char('"'))
                  ? QLatin1Char('"') + QString(x).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"')
                  : x);
    return p.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString Text(const QString& pasmo, int x, int y, int sirka, const QString& text, const QString& styl, int velikost,
             const QString& zarovnani)
{
    return Radek({QStringLiteral("T"), pasmo, QString::number(x), QString::number(y), QString::number(sirka),
                  QStringLiteral("50"), zarovnani, QString(), velikost ? QString::number(velikost) : QString(), styl,
                  text});
}

QString Pole(const QString& pasmo, int x, int y, int sirka, const QString& vyraz, const QString& maska,
             const QString& zarovnani, bool zalomit)
{
    // The expression is the eleventh field, as the text is in Text; size and style before it stay
    // empty.
    QStringList f{QStringLiteral("F"), pasmo, QString::number(x), QString::number(y), QString::number(sirka),
                  QStringLiteral("50"), zarovnani, QString(), QString(), QString(), vyraz, maska};
    if (zalomit)
        f << QStringLiteral("W");
    return Radek(f);
}

QString Cara(const QString& pasmo, int x, int y, int sirka)
{
    return Radek({QStringLiteral("L"), pasmo, QString::number(x), QString::number(y), QString::number(sirka),
                  QStringLiteral("0"), QStringLiteral("2")});
}

} // namespace gensorvek
