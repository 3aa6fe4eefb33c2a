#pragma once
// The header of a data file of the institute's standard exchange format
// (JP.FST, PP.FST ...): line 1 the value separator, line 2 the separator of
// multiple values (the first character of each counts), line 3 the number
// of columns, then one column name a line, then the number of data lines.
// Count lines keep only their digits ("12 " gives 12; none gives 0).
#include <QChar>
#include <QString>
#include <QStringList>

namespace storage {

struct THlavickaFST {
    QChar Oddelovac = QLatin1Char('@');
    QChar OddelovacHodnot = QLatin1Char('&');
    QStringList Sloupce; // as written, in file order
    int PocetRadku = 0;

    // Whether the file has that column (names compared without case).
    bool MaSloupec(const QString& jmeno) const;
    // Its position in the header; -1 when the file lacks it.
    int Sloupec(const QString& jmeno) const;
};

// Reads the header of `soubor` (code page 852). False with a Czech message
// when the file cannot be read or ends inside the header.
bool NactiHlavickuFST(const QString& soubor, THlavickaFST& hlavicka, QString& chyba);

} // namespace storage
