/*
 * Loads a DTD template into lines and answers lookups of an element's child and attribute lists.
 * OtevriDTD indexes the ELEMENT lines by upper-cased name; NajdiElement has Rozeber parse an
 * element at its first lookup and then serves it from prvky_. The result is reached through
 * aktualni_, which stays in force until the next lookup or opening.
 */
#include "programs/quindar/xml/dtd.h"

#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>

namespace quindar {

namespace {

const QString kElement = QStringLiteral("<!ELEMENT");
const QString kAttlist = QStringLiteral("<!ATTLIST");

// The name declared by a line of that kind (from position 11); empty for
// any other line.
QString Deklarovany(const QString& radek, const QString& druh)
{
    if (!radek.startsWith(druh))
        return {};
    // Both declaration words have 9 characters and one blank follows, so the name starts at
    // position 11, counted from 1.
    int pozice = 11;
    return TDTDelement::CtiSlovo(radek, pozice);
}

} // namespace

TDTDelement::TDTDelement(std::function<void(const QString&)> hlaseni) : hlaseni_(std::move(hlaseni)) {}

void TDTDelement::Hlas(const QString& text)
{
    if (hlaseni_)
        hlaseni_(text);
    else
        platform::Ui().Warn(text);
}

QString TDTDelement::CtiSlovo(const QString& radek, int& pozice)
{
    const int delka = int(radek.size());
    while (pozice <= delka && (radek[pozice - 1] == QLatin1Char(' ') || radek[pozice - 1] == QLatin1Char(',')))
        ++pozice;
    if (pozice <= delka && radek[pozice - 1] == QLatin1Char('(')) {
        ++pozice;
        return QStringLiteral("(");
    }
    const int zacatek = pozice;
    while (pozice <= delka) {
        const QChar c = radek[pozice - 1];
        if (c == QLatin1Char(' ') || c == QLatin1Char(')') || c == QLatin1Char(',') || c == QLatin1Char('>'))
            break;
        ++pozice;
    }
    return radek.mid(zacatek - 1, pozice - zacatek);
}

bool TDTDelement::OtevriDTD(const QString& soubor)
{
    otevreno_ = false;
    radky_.clear();
    deklarace_.clear();
    prvky_.clear();
    // Clearing prvky_ has just destroyed the entry aktualni_ may point to, so it is moved to the
    // empty element before anything can fail.
    aktualni_ = &prazdny_;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        Hlas(QStringLiteral("Soubor ") + soubor + QStringLiteral(" neexistuje !"));
        return false;
    }
    const QString text = platform::FromCp1250(f.readAll());
    for (QStringView radek : QStringView(text).split(QLatin1Char('\n'))) {
        if (radek.endsWith(QLatin1Char('\r')))
            radek.chop(1);
        radky_.append(radek.toString());
    }
    for (int i = 0; i < radky_.size(); ++i) {
        const QString jmeno = Deklarovany(radky_[i], kElement).toUpper();
        if (!jmeno.isEmpty() && !deklarace_.contains(jmeno))
            deklarace_.insert(jmeno, i);
    }
    otevreno_ = true;
    return true;
}

TDTDelement::TPrvek TDTDelement::Rozeber(const QString& jmeno)
{
    TPrvek prvek;
    const auto deklarace = deklarace_.constFind(jmeno.toUpper());
    if (deklarace == deklarace_.constEnd()) {
        Hlas(QStringLiteral("Nenalezen element ") + jmeno);
        return prvek;
    }
    const QString& radek = radky_[*deklarace];
    int pozice = 11;
    CtiSlovo(radek, pozice);
    const QString obsah = CtiSlovo(radek, pozice);
    if (obsah == QLatin1String("(")) {
        for (;;) {
            // CtiSlovo stays put at ")" and at the line's end, so an unmoved position ends the
            // list. In "(KAT*, PSK)" it yields "KAT*" and "PSK", then stops at ")".
            const int pred = pozice;
            const QString potomek = CtiSlovo(radek, pozice);
            if (pozice == pred)
                break;
            prvek.Potomci.append(potomek);
        }
    } else if (obsah.compare(QLatin1String("EMPTY"), Qt::CaseInsensitive) != 0) {
        Hlas(QStringLiteral("Chybný element ") + jmeno);
        return prvek;
    }
    for (int i = *deklarace + 1; i < radky_.size(); ++i) {
        const QString vlastnik = Deklarovany(radky_[i], kAttlist);
        if (vlastnik.isEmpty())
            continue;
        // The ATTLIST lines of one element must stand together: other lines between them are
        // passed over, but the first one for another element ends the search.
        if (vlastnik.compare(jmeno, Qt::CaseInsensitive) != 0)
            break;
        int za = 11;
        CtiSlovo(radky_[i], za);
        // A line without an attribute name adds none.
        if (const QString atribut = CtiSlovo(radky_[i], za); !atribut.isEmpty())
            prvek.Atributy.append(atribut);
    }
    return prvek;
}

void TDTDelement::NajdiElement(const QString& jmeno)
{
    if (!otevreno_) {
        aktualni_ = &prazdny_;
        return;
    }
    const QString klic = jmeno.toUpper();
    auto nalezeny = prvky_.find(klic);
    // A failed parse is stored as well, as empty lists, which is why its message is not repeated.
    if (nalezeny == prvky_.end())
        nalezeny = prvky_.insert(klic, Rozeber(jmeno));
    // Taken after the insert, since inserting may move the values of the hash.
    aktualni_ = &*nalezeny;
}

} // namespace quindar
