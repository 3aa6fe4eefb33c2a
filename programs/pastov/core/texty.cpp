/*
 * Turns typed text into numbers, padded codes and the parts of a stand designation, and joins such
 * parts into a key text. RozlozOznaceni splits at the first letter: the digits before it give Lhc
 * and Odd, one or two letters give Dil and Por, and RozlozSkupinu divides the rest into Psk and
 * Etaz. Text that cannot be read leaves defaults and raises no error.
 */
#include "programs/pastov/core/texty.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace pastov {

double TextNaCislo(const QString& text, double vychozi)
{
    // The C locale expects a point, so "12,5" becomes 12.5. "1.234,5" ends up with two points, is
    // no number and gives vychozi.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? v : vychozi;
}

QString TextNaKod(const QString& text)
{
    return text.left(3).leftJustified(3, QLatin1Char(' '));
}

QString KodNaText(const QString& kod)
{
    qsizetype a = 0;
    qsizetype b = kod.size();
    while (a < b && kod[a] <= QLatin1Char(' '))
        ++a;
    while (b > a && kod[b - 1] <= QLatin1Char(' '))
        --b;
    return kod.mid(a, b - a);
}

QString JmenoPolozky(const QString& radek)
{
    // A line without "=" comes back whole, trimmed.
    return radek.section(QLatin1Char('='), 0, 0).trimmed();
}

namespace {

bool JePismeno(QChar c)
{
    // Only the unaccented letters A to Z count, in either case.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The designation's stand group and storey from the characters after the
// stand letter.
void RozlozSkupinu(const QString& zbytek, TOznaceni& o)
{
    QString t = zbytek;
    t.replace(QLatin1Char('/'), QLatin1Char(' '));
    const QStringList polozky = t.split(QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts);
    if (polozky.isEmpty())
        return;
    if (polozky.size() == 1) {
        const QString& p = polozky.first();
        // A text made of two equal halves is group and storey: "1010" gives Psk 10 and Etaz 10,
        // "77" gives 7 and 7. Numbers up to 50 with at most three digits are taken as a group
        // alone, so "11" stays Psk 11.
        const qsizetype pul = p.size() / 2;
        bool cislo = false;
        const int n = p.toInt(&cislo);
        const bool maleCislo = p.size() <= 3 && cislo && n <= 50;
        if (p.size() % 2 == 0 && p.left(pul) == p.mid(pul) && !maleCislo) {
            o.Psk = p.left(pul);
            o.Etaz = p.mid(pul);
        } else {
            o.Psk = p;
        }
        return;
    }
    const QString& posledni = polozky.last();
    const QStringList drivejsi = polozky.mid(0, polozky.size() - 1);
    QString psk;
    for (const QString& p : drivejsi)
        psk += p + QLatin1Char('/');
    // The first earlier item that ends the longer last item is the storey. "10/210" gives Etaz 10
    // and Psk "10/2"; "10/2" has no such ending and becomes Psk whole.
    for (const QString& p : drivejsi) {
        if (p.size() < posledni.size() && posledni.endsWith(p)) {
            o.Etaz = p;
            o.Psk = psk + posledni.left(posledni.size() - p.size());
            return;
        }
    }
    o.Psk = psk + posledni;
}

} // namespace

TOznaceni RozlozOznaceni(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    TOznaceni o;
    qsizetype pos = 0;
    while (pos < t.size() && !JePismeno(t[pos]))
        ++pos;
    const bool pismeno = pos < t.size();
    // Digits count only when a letter follows them; "412" alone returns every part at its default.
    const QString cislice = pismeno ? t.left(pos) : QString();
    bool ok = false;
    const qlonglong c = cislice.toLongLong(&ok);
    // More than six digits split after the sixth: "123456012" gives Lhc 123456 and Odd 12. From
    // 1000 up the last three are Odd, so "412012" gives 412 and 12; "412" is Odd alone.
    if (ok && c > 999999) {
        o.Lhc = cislice.left(6).toInt();
        o.Odd = cislice.mid(6).toInt();
    } else if (ok && c >= 1000) {
        o.Lhc = int(c / 1000);
        o.Odd = int(c % 1000);
    } else if (ok) {
        o.Odd = int(c);
    }
    if (!pismeno)
        return o;
    o.Dil = t[pos];
    // "412Bc10" gives Dil B and Por c. With a single letter its case decides: "412c10" sets Por,
    // "412B10" sets Dil. Here pos moves on so that the group starts after the second letter.
    if (pos + 1 < t.size() && JePismeno(t[pos + 1])) {
        ++pos;
        o.Por = t[pos].toLower();
        o.Dil = o.Dil.toUpper();
    } else if (t[pos].isLower()) {
        o.Por = o.Dil;
        o.Dil.clear();
    }
    RozlozSkupinu(t.mid(pos + 1), o);
    return o;
}

QString KlicPorostu(int lhc, int odd, const QString& dil, const QString& por, const QString& psk, const QString& etaz)
{
    QString klic;
    // Odd 412, Por "c" and Psk "10" with Lhc 0 give "412c10".
    if (lhc > 0)
        klic += QString::number(lhc);
    if (odd > 0)
        klic += QString::number(odd);
    klic += dil + por + psk + etaz;
    klic.remove(QLatin1Char(' '));
    return klic;
}

} // namespace pastov
