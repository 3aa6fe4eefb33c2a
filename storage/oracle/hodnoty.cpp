/*
 * Carries values between the entity tree's texts and the server's typed columns. HodnotaSloupce
 * goes towards the database and TextSloupce comes back from it, both choosing the conversion by
 * the column's Druh letter, with every letter they don't name treated as text. Nothing is kept
 * between calls.
 */
#include "storage/oracle/hodnoty.h"

#include "platform/db/server/serverquery.h"
#include "platform/db/types.h"
#include "platform/text/numbers.h"
#include "platform/text/dates.h"

namespace storage {

QDate DatumZTextu(const QString& text)
{
    // Pieces after the third are ignored, so "1.2.2020." with a closing point still gives 1
    // February 2020.
    const QStringList casti = text.trimmed().split(QLatin1Char('.'));
    if (casti.size() < 3)
        return {};
    bool d = false, m = false, r = false;
    const QDate datum(casti[2].trimmed().toInt(&r), casti[1].trimmed().toInt(&m), casti[0].trimmed().toInt(&d));
    return d && m && r ? datum : QDate();
}

QString TextDatumu(const QDate& datum) { return platform::DateText(datum); }

QVariant HodnotaSloupce(const TSloupecSchematu& sloupec, const QString& text)
{
    const QString t = text.trimmed();
    switch (sloupec.Druh) {
    case 'I': {
        if (t.isEmpty())
            return {};
        bool ok = false;
        const qint64 i = t.toLongLong(&ok);
        if (ok)
            return i;
        // A text that is no whole number, such as "12.6", is read as a decimal and rounded, here
        // to 13.
        return qRound64(platform::ParseNumber(t));
    }
    case 'R':
        return t.isEmpty() ? QVariant() : QVariant(platform::ParseNumber(t));
    case 'D': {
        const QDate datum = DatumZTextu(t);
        return datum.isValid() ? QVariant(datum) : QVariant();
    }
    case 'N': {
        if (t.isEmpty())
            return {};
        bool ok = false;
        const double n = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw platform::db::EDatabaseError(QStringLiteral("Sloupec %1: „%2“ není číslo.").arg(sloupec.Jmeno, t));
        return n;
    }
    default:
        // Text goes in untrimmed, and a null one becomes an empty string.
        return text.isNull() ? QString(QLatin1String("")) : text;
    }
}

QString TextSloupce(const TSloupecSchematu& sloupec, const platform::db::TServerField& pole, bool& oriznuto)
{
    if (pole.IsNull())
        return {};
    switch (sloupec.Druh) {
    case 'I':
        return QString::number(pole.AsInteger());
    case 'R':
    case 'N': {
        const double n = pole.AsFloat();
        // Fifteen significant digits hide binary noise: 0.30000000000000004 comes out as "0.3".
        return QString::number(n, 'g', 15);
    }
    case 'D':
        return TextDatumu(pole.AsDate());
    default: {
        QString t = pole.AsString();
        // The flag is set here but not cleared, so one variable can collect cuts over many
        // columns.
        if (sloupec.Sirka > 0 && t.size() > sloupec.Sirka) {
            t.truncate(sloupec.Sirka);
            oriznuto = true;
        }
        return t;
    }
    }
}

} // namespace storage
