/*
 * Turns the "$" records of one stand into a tally of trees by species and diameter class. The
 * names found by JmenaDrevin form one list and their abbreviations a second, matched by index, so
 * both must keep the same order from the INI lookup through the check to CtiZaznamy. CtiZaznamy
 * walks the records once, founding a species record on first use and counting trees into it. It
 * passes over a name without an abbreviation silently, so KontrolaPrirazeni has to be asked
 * beforehand if the user is to hear of it.
 */
#include "programs/pastov/prumerky/import.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/texty.h"

#include "platform/ini/inifile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace pastov::prumerky {

namespace {

const QString kSekce = QStringLiteral("KodyDrevin");

// The fields of a "$1"/"$2" record after its two characters.
QStringList Pole(const QString& zaznam)
{
    // Runs of blanks and tabs count as one separator: "$1 6  23.4" gives "6" and "23.4". A species
    // name therefore ends at its first blank.
    static const QRegularExpression mezery(QStringLiteral("[ \t]+"));
    return zaznam.mid(2).split(mezery, Qt::SkipEmptyParts);
}

QChar Druh(const QString& zaznam)
{
    // Upper case makes "$d" and "$D" the same kind; DecodeMantaxDump writes the date and area
    // records in lower case.
    return zaznam.size() >= 2 ? zaznam[1].toUpper() : QChar();
}

bool JeZaznam(const QString& t)
{
    return t.size() >= 2 && t[0] == QLatin1Char('$');
}

} // namespace

QStringList JmenaDrevin(const QStringList& zaznamy, bool jedenPorost)
{
    QStringList jmena;
    for (const QString& r : zaznamy) {
        const QString t = r.trimmed();
        if (!JeZaznam(t))
            continue;
        const QChar d = Druh(t);
        if (d == QLatin1Char('9') && jedenPorost)
            break;
        // a "$2" names its species as a "$1" does: the decoder writes a
        // tree's height before the tree
        if (d != QLatin1Char('1') && d != QLatin1Char('2'))
            continue;
        // The cut comes before the duplicate test, so two names that agree in their first ten
        // characters share one entry. CtiZaznamy cuts the same way before its lookup; the two must
        // stay alike.
        const QString jmeno = Pole(t).value(0).left(kDelkaJmena);
        if (!jmeno.isEmpty() && !jmena.contains(jmeno))
            jmena << jmeno;
    }
    return jmena;
}

QStringList PrirazeniZIni(const QStringList& jmena, const QString& ini, bool zname)
{
    QStringList zkratky;
    const bool existuje = QFileInfo::exists(ini);
    const QStringList znameZkratky = DrevZkratky();
    platform::IniFile f(ini);
    for (const QString& jmeno : jmena) {
        if (!existuje) {
            // An empty entry is still added, to keep the result parallel to the names.
            zkratky << QString();
            continue;
        }
        const QString z = f.ReadString(kSekce, jmeno).trimmed();
        // An entry in the INI wins and keeps its letter case; the name itself serves only when
        // that entry is blank, and is then put in upper case.
        zkratky << (z.isEmpty() && zname && znameZkratky.contains(jmeno.trimmed(), Qt::CaseInsensitive) ? jmeno.trimmed().toUpper() : z);
    }
    return zkratky;
}

void UlozPrirazeni(const QString& ini, const QStringList& jmena, const QStringList& zkratky)
{
    platform::IniFile f(ini);
    for (qsizetype i = 0; i < jmena.size() && i < zkratky.size(); ++i)
        if (!jmena[i].trimmed().isEmpty() && !zkratky[i].trimmed().isEmpty())
            f.WriteString(kSekce, jmena[i], zkratky[i].trimmed());
}

EKontrola KontrolaPrirazeni(const QStringList& jmena, const QStringList& zkratky)
{
    if (jmena.isEmpty())
        return EKontrola::Prazdny;
    // This pass must precede the duplicate test: two blank abbreviations would otherwise compare
    // as equal. It also proves that zkratky is at least as long as jmena, since value() gives an
    // empty text past the end, so the plain indexing below stays in range.
    for (qsizetype i = 0; i < jmena.size(); ++i)
        if (zkratky.value(i).trimmed().isEmpty())
            return EKontrola::Neprirazeno;
    for (qsizetype i = 0; i < jmena.size(); ++i)
        for (qsizetype j = i + 1; j < jmena.size(); ++j)
            if (zkratky[i].trimmed().compare(zkratky[j].trimmed(), Qt::CaseInsensitive) == 0)
                return EKontrola::Duplicita;
    return EKontrola::Ok;
}

QString ZpravaKontroly(EKontrola kontrola)
{
    switch (kontrola) {
    case EKontrola::Prazdny:
        return QStringLiteral("Prázdný datový soubor !");
    case EKontrola::Neprirazeno:
        return QStringLiteral(" Nejsou přiřazeny všechny dřeviny !");
    case EKontrola::Duplicita:
        return QStringLiteral(" Duplicita drevin. \r  Mají se duplicitní dřeviny sečíst?");
    default:
        return {};
    }
}

TManual225 NovyZaznamDreviny(const QString& zkratka, const TVrstvaTrid& vrstva)
{
    TManual225 d;
    d.KodDreviny = zkratka.trimmed().toUpper();
    const QStringList zkratky = DrevZkratky();
    const qsizetype i = zkratky.indexOf(d.KodDreviny);
    d.KodPocDle = i >= 0 ? DrevJako().value(i) : QString();
    d.KodTabZasDle = Hodnota(ETabulka::Tab, d.KodDreviny);
    d.SirkaTlSt = vrstva.Sirka;
    d.PrvniTlSt = vrstva.Prvni;
    const int pocet = PocetTlStupnu(vrstva.Sirka, vrstva.Prvni);
    // Entry 0 is kept for the total of all classes, hence one more entry than there are classes.
    // With width 4 and first centre 10, entries 1, 2 and 3 get the centres 10, 14 and 18.
    d.Stupne.resize(static_cast<size_t>(pocet) + 1);
    for (int e = 1; e <= pocet; ++e)
        d.Stupne[static_cast<size_t>(e)].Tloustka = vrstva.Prvni + vrstva.Sirka * (e - 1);
    return d;
}

int TridaTloustky(const TManual225& d, double tloustka)
{
    if (d.SirkaTlSt < 1)
        return -1;
    const double t = std::min(tloustka, 90.0);
    // Picks the nearest class centre, a tie going to the even step under the default rounding
    // mode. With width 4 and first centre 10, a diameter of 12 gives 0.5, rounded to 0, class 1,
    // while 16 gives 1.5, rounded to 2, class 3. A diameter of 7 comes out as entry 0, which holds
    // the total, and is therefore refused.
    const long long e = static_cast<long long>(std::nearbyint((t - d.PrvniTlSt) / d.SirkaTlSt)) + 1;
    return e >= 1 && e < static_cast<long long>(d.Stupne.size()) ? static_cast<int>(e) : -1;
}

void RozlozOznaceniPorostu(TManualy225& porost)
{
    // Oznaceni must already be filled. CtiZaznamy sets it but leaves the parsed parts alone, so
    // this is a separate step after reading.
    const TOznaceni o = RozlozOznaceni(porost.Oznaceni);
    porost.Lhc = o.Lhc;
    porost.Odd = o.Odd;
    porost.Dil = o.Dil;
    porost.Por = o.Por;
    porost.Psk = o.Psk;
    porost.Etaz = o.Etaz;
    porost.KodPorostu = porost.Oznaceni;
}

TManualy225 CtiZaznamy(const QStringList& zaznamy, const QStringList& jmena, const QStringList& zkratky,
                       const TVrstvaTrid& vrstva)
{
    TManualy225 porost;
    // Finds the species record through the mapping, so several caliper names with one abbreviation
    // share a record. The pointer is used only while its own "$" record is handled, as a later
    // push_back may move the entries.
    const auto zaznamDreviny = [&](const QString& jmeno, bool zalozit) -> TManual225* {
        const qsizetype radek = jmena.indexOf(jmeno.left(kDelkaJmena));
        if (radek < 0)
            return nullptr;
        const QString zkratka = zkratky.value(radek).trimmed().toUpper();
        if (zkratka.isEmpty())
            return nullptr;
        for (TManual225& d : porost.Dreviny)
            if (d.KodDreviny == zkratka)
                return &d;
        if (!zalozit)
            return nullptr;
        porost.Dreviny.push_back(NovyZaznamDreviny(zkratka, vrstva));
        return &porost.Dreviny.back();
    };
    for (const QString& r : zaznamy) {
        const QString t = r.trimmed();
        if (!JeZaznam(t))
            continue;
        const QChar druh = Druh(t);
        if (druh == QLatin1Char('9'))
            break;
        if (druh == QLatin1Char('A')) {
            porost.NazevLhc = r.trimmed().mid(2);
        } else if (druh == QLatin1Char('B')) {
            porost.Oznaceni = r.trimmed().mid(2);
        } else if (druh == QLatin1Char('D')) {
            porost.Datum = r.trimmed().mid(2);
        } else if (druh == QLatin1Char('P')) {
            bool ok = false;
            const int setiny = t.mid(2).trimmed().toInt(&ok);
            // The record holds hundredths: "$P 250" gives 2.5. A text that is no whole number
            // counts as 100, an area of 1.
            porost.Plocha = (ok ? setiny : 100) / 100.0;
        } else if (druh == QLatin1Char('1')) {
            const QStringList p = Pole(t);
            TManual225* d = zaznamDreviny(p.value(0), true);
            if (!d)
                continue;
            const int e = TridaTloustky(*d, TextNaCislo(p.value(1), 0));
            // A tree outside the classes is left out of the total as well, yet its species record
            // has been founded and stays in the stand.
            if (e >= 1) {
                d->Stupne[static_cast<size_t>(e)].Cetnost += 1;
                d->Stupne[0].Cetnost += 1;
            }
        } else if (druh == QLatin1Char('2')) {
            const QStringList p = Pole(t);
            // A "$2" holds name, diameter and height. It adds a measured pair but no tree to the
            // classes; that takes a "$1". A missing or zero height is dropped before a species
            // record is founded.
            const double vyska = TextNaCislo(p.value(2), 0);
            if (vyska <= 0)
                continue;
            // the height comes before its tree: it founds the record too
            TManual225* d = zaznamDreviny(p.value(0), true);
            if (!d)
                continue;
            d->StredniVyska += vyska;
            d->CisloKrivky += 1;
            d->Vysky.push_back({TextNaCislo(p.value(1), 0), vyska});
        }
    }
    for (TManual225& d : porost.Dreviny) {
        d.StredniVyska = 0;
        d.CisloKrivky = 0;
    }
    return porost;
}

} // namespace pastov::prumerky
