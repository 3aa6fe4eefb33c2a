#pragma once
// The map from species abbreviations to growth tables, one line a species
// ("SMP=sm"; only the first two characters of the value count), and the
// table of a species row: a species the map does not list takes sm when
// its code is below 40 (a conifer), else bk, and is reported once.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tezprocenta {

// The default lines of the map, as the computation window shows them.
QStringList VychoziMapaDrevin();

class TMapaDrevin {
public:
    TMapaDrevin() : TMapaDrevin(VychoziMapaDrevin()) {}
    // Lines "ABBR=table"; a line without "=" or with another table is left out.
    explicit TMapaDrevin(const QStringList& radky);

    // The table 0 sm, 1 bo, 2 db, 3 bk of the trimmed abbreviation (letter
    // case ignored); -1 when the map does not list it.
    int Tabulka(const QString& zkratka) const;
    // The table of a species row; for an abbreviation the map does not
    // list, sm below code 40 and bk from 40, the abbreviation then kept
    // once in `Nezname`.
    int TabulkaRadku(const QString& zkratka, int drKod);
    // The abbreviations met without a table, in the order met.
    const QStringList& Nezname() const { return nezname_; }

private:
    QHash<QString, int> tabulky_;
    QStringList nezname_;
    QSet<QString> hlaseno_;
};

// The Czech message naming the abbreviations without a growth table, empty
// when there are none.
QString ZpravaONeznamych(const QStringList& nezname);

} // namespace tezprocenta
