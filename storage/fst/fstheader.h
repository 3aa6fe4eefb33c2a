#pragma once
// The header of a data file of the institute's standard exchange format
// (JP.FST, PP.FST ...): line 1 the value separator, line 2 the separator of
// multiple values (the first character of each counts), line 3 the number
// of columns, then one column name a line, then the number of data lines.
// A count line is a decimal number, blanks around it allowed ("12 " gives
// 12); anything else is a damaged header, answered naming file and line.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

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

// Reads the header of `soubor` (exchange-file text, fsttext.h). False with
// a Czech message when the file cannot be read, a count line is not a
// number or the file ends inside the header.
bool NactiHlavickuFST(const QString& soubor, THlavickaFST& hlavicka, QString& chyba);

// The count of a count line of any exchange-file header (a number beyond
// the int range saturates); std::nullopt when the line is not a number.
std::optional<int> PocetZRadku(const QByteArray& radek);
// The messages of a damaged header: a count line that is not a number, and
// a file that ends inside its header (at the line that is missing).
QString ChybaPoctuFST(const QString& soubor, int cisloRadku, const QByteArray& radek);
QString KonecHlavickyFST(const QString& soubor, int cisloRadku);

} // namespace storage
