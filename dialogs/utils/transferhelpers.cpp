#include "dialogs/utils/transferhelpers.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/designations.h"
#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/texthelpers.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"

namespace dialogs {

QString DalsiOznaceniPSK(const QString& oznaceni)
{
    QString psk = AlignPSK(oznaceni);
    if (psk.isEmpty())
        return psk;
    const QChar posledni = psk.back();
    if (posledni == QLatin1Char(' '))
        psk.back() = QLatin1Char('a');
    else if (posledni >= QLatin1Char('a') && posledni < QLatin1Char('z'))
        psk.back() = QChar(posledni.unicode() + 1);
    else
        psk += QLatin1Char('a');
    return psk;
}

bool JePolozkouSeznamu(QChar oddelovac, const QString& seznam, const QString& polozka)
{
    return (oddelovac + seznam + oddelovac).contains(oddelovac + polozka + oddelovac);
}

QString JenPismenaACislice(const QString& text)
{
    QString vysledek;
    for (QChar c : text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            vysledek += c;
    return vysledek;
}

QString CisloSCarkou(const QString& text)
{
    QString vysledek;
    for (QChar c : text.trimmed()) {
        if (c == QLatin1Char('.'))
            vysledek += QLatin1Char(',');
        else if (c.isDigit() && c.unicode() < 128)
            vysledek += c;
        else if (c == QLatin1Char(',') || c == QLatin1Char('-'))
            vysledek += c;
    }
    return vysledek;
}

QString SmazZnak(const QString& text, QChar znak)
{
    QString vysledek = text;
    vysledek.remove(znak);
    return vysledek;
}

QString FloatToStrFSTeckou(double hodnota, TFloatFormat format, int presnost, int cislice)
{
    QString text;
    switch (format) {
    case TFloatFormat::ffGeneral: text = platform::FormatGeneral(hodnota, presnost, QLatin1Char(',')); break;
    case TFloatFormat::ffExponent: {
        // d.ddddE+xx: precision significant digits, at least `cislice` exponent digits
        QString e = QString::number(hodnota, 'E', qMax(presnost - 1, 0));
        const qsizetype at = e.indexOf(QLatin1Char('E'));
        QString exponent = e.mid(at + 2);
        while (exponent.size() > qMax(cislice, 1) && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        while (exponent.size() < cislice)
            exponent.prepend(QLatin1Char('0'));
        text = e.left(at + 2).replace(QLatin1Char('.'), QLatin1Char(',')) + exponent;
        break;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: text = platform::FormatFixed(hodnota, cislice, QLatin1Char(',')); break;
    }
    const qsizetype carka = text.indexOf(QLatin1Char(','));
    if (carka >= 0)
        text[carka] = QLatin1Char('.');
    return text;
}

QByteArray PrevedDoCP852(const QString& text)
{
    const CzechLetterBytes& win = CzechLettersWin1250();
    const CzechLetterBytes& dos = CzechLettersDos852();
    QByteArray vysledek;
    vysledek.reserve(text.size());
    for (QChar c : text) {
        char bajt = '?';
        platform::EncodeChar(c, platform::CodePage::Windows1250, &bajt);
        for (int i = 0; i < kCzechLetterCount; ++i)
            if (static_cast<unsigned char>(bajt) == win[size_t(i)]) {
                bajt = char(dos[size_t(i)]);
                break;
            }
        vysledek += bajt;
    }
    return vysledek;
}

bool JeAnoNeboTrue(const QString& text)
{
    return !text.isEmpty() && (text[0] == QLatin1Char('A') || text[0] == QLatin1Char('T'));
}

QString ZamenText(const QString& text, const QString& hledany, const QString& nahrada)
{
    if (hledany.isEmpty())
        return text;
    QString vysledek;
    qsizetype od = 0;
    for (qsizetype at = text.indexOf(hledany, od); at >= 0; at = text.indexOf(hledany, od)) {
        vysledek += text.mid(od, at - od) + nahrada;
        od = at + hledany.size();
    }
    return vysledek + text.mid(od);
}

QString PopisVerze(const QString& verzeSouboru)
{
    struct TPopis {
        const char* Verze;
        const char* Popis;
    };
    static const TPopis popisy[] = {
        {"9.0.1.0", "Betaverze duben"},
        {"9.0.3.0", "Úplná betaverze září"},
        {"9.0.4.0", "Ostrá verze listopad"},
        {"9.0.5.0", "Ostrá verze 1.prosince"},
        {"9.0.6.0", "Zaprac. připomínky 9.února"},
        {"9.0.7.0", "STK - Lštění 26.března"},
        {"9.0.13.0", "2010 - konečná verze"},
    };
    for (const TPopis& p : popisy)
        if (verzeSouboru == QLatin1String(p.Verze))
            return QString::fromUtf8(p.Popis);
    return QStringLiteral("pracovni nepojmenovaná");
}

QString PopisVerzeProgramu() { return PopisVerze(GetExeFileVersion()); }

QString HlavniCisloVerze(const QString& verzeSouboru)
{
    return PadLeft(verzeSouboru.section(QLatin1Char('.'), 0, 0), 2, QLatin1Char('0'));
}

QString HlavniCisloVerze() { return HlavniCisloVerze(GetExeFileVersion()); }

} // namespace dialogs
