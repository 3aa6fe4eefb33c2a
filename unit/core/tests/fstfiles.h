#pragma once
// A small exchange data file for the tests: the header with its columns,
// then the lines of values joined by "@", in code page 852 with CR LF.
#include "storage/fst/fsttext.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace forest {

inline QString ZapisSouborFST(const QString& adresar, const char* jmeno, const QStringList& sloupce, const QStringList& radky)
{
    QByteArray obsah = "@\r\n&\r\n" + QByteArray::number(sloupce.size()) + "\r\n";
    for (const QString& s : sloupce)
        obsah += s.toLatin1() + "\r\n";
    obsah += QByteArray::number(radky.size()) + "\r\n";
    for (const QString& r : radky)
        obsah += storage::TextDoFST(r) + "\r\n";
    const QString soubor = QDir(adresar).filePath(QLatin1String(jmeno));
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly))
        f.write(obsah);
    return soubor;
}

} // namespace forest
