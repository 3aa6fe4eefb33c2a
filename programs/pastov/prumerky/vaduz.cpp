/*
 * Reads a text export with fixed columns, headed in Czech, Slovak or German wording, and builds
 * one stand record from its tree and height tables. The work takes three passes, each reading the
 * file anew: JeVaduz recognises it, JmenaVaduz lists the species names, and CtiVaduz fills the
 * stand once the caller has given each name an abbreviation. The position of a name in that list
 * links everything: the same index picks its abbreviation and its species record. Names are cut to
 * the same length in both passes, or the trees would not be found again. No state is kept between
 * the calls.
 */
#include "programs/pastov/prumerky/vaduz.h"
#include "programs/pastov/prumerky/chyba.h"
#include "programs/pastov/prumerky/formaty.h"

#include "programs/pastov/core/texty.h"

namespace pastov::prumerky {

namespace {

// The text of `n` characters from position `p` (from 1), blanks and "~"
// trimmed at both ends.
QString Pole(const QString& radek, int p, int n)
{
    // Positions count from 1 and mid from 0. Past the end of the line mid gives a shorter or empty
    // text, so short lines need no check by the callers.
    QString t = radek.mid(p - 1, n);
    const auto okraj = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('~'); };
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && okraj(t[a]))
        ++a;
    while (b > a && okraj(t[b - 1]))
        --b;
    return t.mid(a, b - a);
}

bool JeJednim(const QString& text, std::initializer_list<const char*> moznosti)
{
    for (const char* m : moznosti)
        if (text == QLatin1String(m))
            return true;
    return false;
}

// The keyword must fill the first 15 columns alone. The values are read from column 15 on, so that
// column has to be blank: a value beginning there would become part of the keyword and the line
// would not be recognised.
bool Oddeleni(const QString& r)
{
    return JeJednim(Pole(r, 1, 15), {"Abteilung:", "Oddeleni:", "Oddelenie:"});
}

bool Porost(const QString& r)
{
    return JeJednim(Pole(r, 1, 15), {"Bestand:", "Porast:", "Skupina:"});
}

bool Datum(const QString& r)
{
    return Pole(r, 1, 15) == QLatin1String("Datum:");
}

// The first column turns away most lines cheaply; then the four trimmed headings are joined and
// compared as one text, for example "Cis.stromu" + "Drevina" + "Kvalita" + "d1.3". A heading moved
// out of its column breaks the match.
bool HlavickaStromu(const QString& r)
{
    if (!JeJednim(Pole(r, 1, 12), {"Baumnummer:", "Cis.stromu", "Strom cis."}))
        return false;
    const QString spojeno = Pole(r, 1, 12) + Pole(r, 13, 12) + Pole(r, 30, 12) + Pole(r, 45, 6);
    return JeJednim(spojeno, {"Baumnummer:Baumart:Guete:BHD:", "Cis.stromuDrevinaKvalitad1.3", "Strom cis.DrevinaJakostMVT"});
}

// Both tables have a "Drevina" column, but here it comes first, where the tree table has the tree
// number. That first field keeps the two headers apart.
bool HlavickaVysek(const QString& r)
{
    if (!JeJednim(Pole(r, 1, 15), {"Baumart:", "Drevina"}))
        return false;
    const QString spojeno = Pole(r, 1, 15) + Pole(r, 30, 13) + Pole(r, 45, 7) + Pole(r, 53, 5);
    return JeJednim(spojeno, {"Baumart:Stueckzahl:dBHD:dH:", "DrevinaPocetnostd1.3pv", "DrevinaPocet kusuprVTpV"});
}

// Here an unreadable file is an error and throws, while JeVaduz, which only asks, answers false
// for it.
QStringList Radky(const QString& soubor)
{
    QStringList radky;
    if (!NactiRadky(soubor, radky))
        throw EPrumerka(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
    return radky;
}

} // namespace

// Needs a tree table header and a department or stand line, in any order and anywhere in the file.
// A date line or a height table alone is not enough.
bool JeVaduz(const QString& soubor)
{
    QStringList radky;
    if (!NactiRadky(soubor, radky))
        return false;
    bool stromy = false;
    bool hlavicka = false;
    for (const QString& r : radky) {
        stromy = stromy || HlavickaStromu(r);
        hlavicka = hlavicka || Oddeleni(r) || Porost(r);
    }
    return stromy && hlavicka;
}

// Gives the names in the order of their first tree of at least 8 cm, each once. A species with
// only thinner trees is not listed, so CtiVaduz will skip those trees; a listed one has its thin
// trees considered there as well.
QStringList JmenaVaduz(const QString& soubor)
{
    QStringList jmena;
    bool tabulka = false;
    for (const QString& r : Radky(soubor)) {
        if (!tabulka) {
            tabulka = HlavickaStromu(r);
            continue;
        }
        if (r.trimmed().isEmpty())
            continue;
        bool ok = false;
        // Only lines that begin with a whole number are trees. This also keeps out the height
        // table further down, whose lines begin with a species name, as the search does not stop
        // at its header.
        Pole(r, 1, 13).toInt(&ok);
        if (!ok)
            continue;
        if (TextNaCislo(Pole(r, 45, 7), 0) >= 8) {
            const QString jmeno = Pole(r, 15, 15).left(kDelkaJmena);
            if (!jmeno.isEmpty() && !jmena.contains(jmeno))
                jmena << jmeno;
        }
    }
    return jmena;
}

QString ZpravaDuplicityVaduz()
{
    return QStringLiteral(" Duplicita drevin. \r  Opravte drevinu!");
}

// Expects jmena as JmenaVaduz returned it and zkratky in the same order. Throws EPrumerka if the
// file cannot be read.
TManualy225 CtiVaduz(const QString& soubor, const QStringList& jmena, const QStringList& zkratky, const TVrstvaTrid& vrstva)
{
    const QStringList radky = Radky(soubor);
    TManualy225 porost;
    // One record is made per name, even if two share an abbreviation, so index i fits all three
    // lists. A missing abbreviation is taken as an empty text.
    for (qsizetype i = 0; i < jmena.size(); ++i)
        porost.Dreviny.push_back(NovyZaznamDreviny(zkratky.value(i), vrstva));
    enum class EStav { Zadny, Oddeleni, Porost, Datum, Stromy, Vysky };
    EStav stav = EStav::Zadny;
    for (const QString& r : radky) {
        // These lines carry their values themselves, so after setting the state they run on into
        // the switch. The table headers below hold no data and go straight to the next line.
        if (Oddeleni(r))
            stav = EStav::Oddeleni;
        else if (Porost(r))
            stav = EStav::Porost;
        else if (Datum(r))
            stav = EStav::Datum;
        if (HlavickaVysek(r)) {
            stav = EStav::Vysky;
            continue;
        }
        if (HlavickaStromu(r)) {
            stav = EStav::Stromy;
            continue;
        }
        if (r.trimmed().isEmpty())
            continue;
        switch (stav) {
        case EStav::Oddeleni:
            porost.Oznaceni = Pole(r, 15, 15) + QLatin1Char(' ') + Pole(r, 43, 10);
            break;
        case EStav::Porost:
            // Appends to what the department line has set: "412" and "A" gave "412 A", and "c10"
            // makes it "412 Ac10". The state is then cleared so that later lines do not add to it.
            porost.Oznaceni += Pole(r, 15, 15);
            porost.NazevLhc = Pole(r, 43, 10);
            stav = EStav::Zadny;
            break;
        case EStav::Datum:
            porost.Datum = Pole(r, 15, 15);
            stav = EStav::Zadny;
            break;
        case EStav::Stromy: {
            // trees and heights are found by the name as the grid lists it
            const qsizetype radek = jmena.indexOf(Pole(r, 15, 15).left(kDelkaJmena));
            if (radek < 0)
                break;
            TManual225& d = porost.Dreviny[static_cast<size_t>(radek)];
            // Diameters over 90 cm count as 90, so a tree of 95 cm still lands in a class.
            const double tloustka = std::min(TextNaCislo(Pole(r, 45, 7), 0), 90.0);
            const int e = TridaTloustky(d, tloustka);
            // Class 0 is no diameter class but holds the species total, so each counted tree
            // raises both. With classes from 8 cm in steps of 4, trees of 7.5, 7.5 and 12 cm give
            // a total of 3.
            if (e >= 1) {
                d.Stupne[static_cast<size_t>(e)].Cetnost += 1;
                d.Stupne[0].Cetnost += 1;
            }
            break;
        }
        case EStav::Vysky: {
            // In this table the name begins in column 1, not 15 as with the trees; it is cut to
            // the same length so that it matches the list.
            const qsizetype radek = jmena.indexOf(Pole(r, 1, 14).left(kDelkaJmena));
            const double vyska = TextNaCislo(Pole(r, 51, 8), 0);
            if (radek < 0 || vyska <= 0)
                break;
            TManual225& d = porost.Dreviny[static_cast<size_t>(radek)];
            // While reading, StredniVyska holds the sum of the heights and CisloKrivky their
            // number. Heights of zero were left out above, so they do not pull the mean down.
            d.StredniVyska += vyska;
            d.CisloKrivky += 1;
            break;
        }
        case EStav::Zadny:
            break;
        }
    }
    // Turns sums into means, 24 and 26 into 25, and a species without heights gets 0 instead of a
    // division by zero. CisloKrivky is cleared last, as it served as the divisor and must not
    // leave the count behind as its value.
    for (TManual225& d : porost.Dreviny) {
        d.StredniVyska = d.CisloKrivky > 0 ? d.StredniVyska / d.CisloKrivky : 0;
        d.CisloKrivky = 0;
    }
    return porost;
}

} // namespace pastov::prumerky
