/*
 * Builds the strings that go into an XML export; apart from function-local constants, nothing is
 * kept between calls. Text passes character by character through PridejZnak, and TextXml decides
 * about "&" before handing the rest over. Numbers go through Pevne, which fixes the decimals and
 * the point, while CisloXmlZTextu starts from number text and rewrites it only when it holds an
 * exponent.
 */
#include "programs/quindar/xml/kodovani.h"

#include "platform/text/numbers.h"

#include <cmath>
#include <numbers>

namespace quindar {

namespace {

constexpr double kOtacka = 2 * std::numbers::pi;

void PridejZnak(QString& vysledek, QChar c)
{
    switch (c.unicode()) {
    case '&': vysledek += QLatin1String("&amp;"); break;
    case '\'': vysledek += QLatin1String("&apos;"); break;
    case '"': vysledek += QLatin1String("&quot;"); break;
    case '<': vysledek += QLatin1String("&lt;"); break;
    case '>': vysledek += QLatin1String("&gt;"); break;
    // A reader turns a literal CR, LF or TAB inside an attribute into a space, so only the
    // references bring them back.
    case '\r': vysledek += QLatin1String("&#13;"); break;
    case '\n': vysledek += QLatin1String("&#10;"); break;
    case '\t': vysledek += QLatin1String("&#9;"); break;
    default: vysledek += c;
    }
}

QString Pevne(double hodnota, int desetin) { return platform::FormatFixed(hodnota, desetin, QLatin1Char('.')); }

} // namespace

QString EscapeXml(const QString& hodnota)
{
    QString vysledek;
    vysledek.reserve(hodnota.size() + 8);
    for (QChar c : hodnota)
        PridejZnak(vysledek, c);
    return vysledek;
}

QString TextXml(const QString& hodnota, TDruhTextu druh)
{
    static const QString kOddelovac = QStringLiteral("@$&");
    QString vysledek;
    vysledek.reserve(hodnota.size() + 8);
    for (qsizetype i = 0; i < hodnota.size(); ++i) {
        const QChar c = hodnota[i];
        if (c != QLatin1Char('&')) {
            PridejZnak(vysledek, c);
            continue;
        }
        // Looks back two characters, hence i >= 2. With OddelovacRadku set, "x@$&y" becomes
        // "x@$&amp;y"; without either flag "A&B" becomes "A a B".
        const bool oddelovac = druh.OddelovacRadku && i >= 2 && QStringView(hodnota).mid(i - 2, 3) == kOddelovac;
        if (druh.ZachovatAmpersand || oddelovac)
            vysledek += QLatin1String("&amp;");
        else
            vysledek += QLatin1String(" a ");
    }
    return vysledek;
}

QString CisloXmlZTextu(const QString& hodnota)
{
    QString text = hodnota;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // The exchange's numbers are digits with a point: a value the general
    // form writes with an exponent (a residue such as 1E-17, or a huge one)
    // is written in digits, and one below the file's last decimal as 0, so
    // that the suite's own import reads what it wrote.
    if (text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        bool ok = false;
        const double cislo = text.toDouble(&ok);
        if (ok && std::isfinite(cislo)) {
            // Testing the magnitude first also keeps a tiny negative from being written as a
            // signed zero.
            if (std::fabs(cislo) < 0.00005)
                return QStringLiteral("0");
            text = Pevne(cislo, 4);
            // Four decimals are present here, so the trimming stops at the point and spares the
            // zeros before it: 2.5E3 gives "2500.0000", then "2500.", then "2500".
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    // Text that does not parse, or is not finite, arrives here with only its commas changed.
    return EscapeXml(text);
}

QString SouradniceXml(double hodnota) { return Pevne(std::fabs(hodnota), 6); }

QString BodXml(double x, double y) { return SouradniceXml(y) + QLatin1Char('$') + SouradniceXml(x); }

// X comes first here, the reverse of BodXml, so the two are not interchangeable.
QString BodObjektuXml(double x, double y)
{
    return Pevne(std::fabs(x), 3) + QLatin1Char('$') + Pevne(std::fabs(y), 3);
}

QString UhelXml(double uhel)
{
    const double velikost = std::fabs(uhel);
    // Whole turns are dropped from the magnitude and the sign is applied afterwards: -π/2 gives
    // 6.2832 - 1.5708, written "4.71".
    double d = velikost - std::trunc(velikost / kOtacka) * kOtacka;
    if (uhel < 0)
        d = kOtacka - d;
    return Pevne(d, 2);
}

QString UhelZnackyZLinie(double uhelLinie)
{
    const double g = uhelLinie + std::numbers::pi / 2;
    // trunc rounds toward zero: a line at 2π gives 2.5π and "1.57", one at -π gives "-1.57".
    return Pevne(g - std::trunc(g / kOtacka) * kOtacka, 2);
}

QString DeklaraceXml() { return QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>"); }

QString InstrukceIslh(const QString& typPlava, bool osnova)
{
    return QStringLiteral("<?ISLH ") + typPlava + (osnova ? QStringLiteral(" LHO $ ?>") : QStringLiteral(" LHP $ ?>"));
}

QString DoctypeXml(qint32 kod)
{
    return QStringLiteral("<!DOCTYPE DATAISLH SYSTEM \"%1.dtd\">").arg(kod);
}

} // namespace quindar
